"""Stages 22 to 50: each stageN() returns the scene of StageN."""
from stagekit import *  # noqa: F401,F403 (the shared pieces)

# 22 · Seesaw -------------------------------------------------------------------------------------
def stage22():
    objects = backdrop([0.85, 0.93, 0.98, 1]) + [
        obj("Ground", sprite("rect", (5.6, 3.2), [0.55, 0.75, 0.45, 1], order=1), pos=(0, -3.45)),
        # The point of the plank that will rest on the moved pivot; the lift turns about it.
        obj("Seesaw", {"type": "RotationEventTrigger", "targetTransform": "Seesaw", "animationCurve": ease(0.6),
                       "destination": [0, 0, -20]}, pos=(-1.6, -1.35), rot=(0, 0, 12), children=[
            obj("Plank", sprite("rect", (5, 0.2), [0.6, 0.4, 0.25, 1], order=3), pos=(1.6, 0), children=[
                obj("Elephant", glyph("🐘", (1.3, 1.3), order=4), pos=(-2.0, 0.6)),
                obj("Mouse", glyph("🐭", (0.55, 0.55), order=4), pos=(2.2, 0.35))])]),
        # The grip is a little larger than the drawn wedge, so a finger finds it.
        obj("Pivot", sprite("triangle", (0.6, 0.7), [0.45, 0.45, 0.5, 1], order=2), box(0.8, 0.7), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1),
            {"type": "PositionEventTrigger", "targetTransform": "Pivot", "destinationTarget": "NearZone",
             "animationCurve": SNAP}, pos=(0, -1.6)),
        obj("NearZone", box(0.6, 0.6, trigger=True),
            slot(1, call("Pivot", "Drag_ObjectMove", "DragFinish"), call("Pivot", "Drag_ObjectMove", "SetEnabled", False),
                 call("Pivot", "PositionEventTrigger", "Active"), call("Seesaw", "RotationEventTrigger", "Active"),
                 call("Lift", "DelayEventTrigger", "Active")), pos=(-1.6, -1.6)),
        obj("Lift", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas("생쥐로 코끼리를 들어 올려 주세요.", "Lift the elephant using the mouse.",
                     obj("ElephantBtn", rect(-2.35 * 96, -0.95 * 96, 110, 110), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Heavy"))),
                     obj("MouseBtn", rect(2.2 * 96, -0.05 * 96, 70, 70), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Light"))),
                     popup_pair("Heavy", "너무 무거워요!", "Too heavy!", 0, 240),
                     popup_pair("Light", "너무 가벼워요!", "Too light!", 0, 240)),
    ]
    return scene(objects)


# 23 · Mailbox ------------------------------------------------------------------------------------
def stage23():
    letter = "Letter"
    def house(name, x, g):
        return obj(name, glyph(g, (1.3, 1.3), order=2), pos=(x, 1.0))
    def mailbox(name, x, *extra, children=None):
        return obj(name, sprite("roundrect", (0.7, 0.6), [0.85, 0.25, 0.25, 1], order=2), *extra, pos=(x, -0.5),
                   children=[obj("Post", sprite("rect", (0.1, 0.9), [0.4, 0.3, 0.2, 1], order=1), pos=(0, -0.7)),
                             obj("Slit", sprite("rect", (0.4, 0.05), INK, order=3), pos=(0, 0.1))] + (children or []))
    objects = backdrop([0.8, 0.92, 0.75, 1]) + [
        obj("RiverArt", sprite("rect", (1.2, 8.3), [0.35, 0.6, 0.9, 1], order=-5), pos=(0, -0.85)),
        house("MyHouse", -1.8, "🏠"), house("GrandmaHouse", 1.8, "🏡"),
        obj("Grandma", glyph("👵", (0.7, 0.7), order=3), pos=(1.2, 0.2)),
        mailbox("MyMailbox", -1.8, box(0.8, 0.5, trigger=True),
                {"type": "TeleportEventTrigger", "targetTransform": "GrandmaBox/Inside",
                 "activeEvent": [call(letter, "Drag_ObjectMove", "DragFinish"),
                                 call(letter, "Drag_ObjectMove", "SetEnabled", False)],
                 "finishEvent": [call("GrandmaBox/Flag", "ScaleEventTrigger", "Active"),
                                 call("Read", "DelayEventTrigger", "Active"), call("Ding", "AudioSource", "Play")]}),
        mailbox("GrandmaBox", 1.8, children=[
            obj("Flag", sprite("rect", (0.08, 0.4), [0.95, 0.8, 0.2, 1], order=3), pulse("GrandmaBox/Flag"),
                pos=(0.4, 0.2)),
            obj("Inside", pos=(0, 0.1))]),
        obj("River", box(1.2, 10, trigger=True),
            slot(1, call(letter, "Drag_ObjectMove", "DragFinish"), call(letter, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, *pop("Canvas/Wet")), pos=(0, 0)),
        obj(letter, glyph("✉️", (0.7, 0.52), order=6), box(0.7, 0.55), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), {"type": "TeleportObject", "targetTransform": letter}, pos=(-1.1, -3)),
        obj("Read", delay(1.0, CLEAR)),
        obj("Ding", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("할머니께 편지를 보내 주세요.", "Send the letter to Grandma.",
                     popup_pair("Wet", "편지가 젖겠어요!", "It'll get wet!", 0, 240)),
    ]
    return scene(objects)


# 24 · Night Vision --------------------------------------------------------------------------------
def stage24():
    tint = "Canvas/Tint"
    shadows = [obj(f"Shadow{i + 1}", sprite("circle", (0.9, 0.6), [0.1, 0.1, 0.12, 1], order=1), circle(0.4),
                   touch_point(BUZZ, *pop("Canvas/Shadow")), pos=p)
               for i, p in enumerate([(-1.3, -0.8), (0.2, 0.9), (1.6, 1.7)])]
    objects = [
        obj("Room", sprite("rect", (5.6, 8.3), [0.05, 0.05, 0.07, 1], order=-10), pos=(0, -0.85)),
        obj("Input", {"type": "CameraRaycast"}),
        obj("Hook", sprite("circle", (0.15, 0.15), [0.3, 0.3, 0.3, 1], order=1), pos=(-1.8, 2.85)),
        *shadows,
        obj("Cat", sprite("circle", (1.0, 0.8), [0.06, 0.06, 0.08, 1], order=2), pos=(1.2, -1.6), children=[
            obj("Eyes", children=[
                obj("L", sprite("circle", (0.16, 0.16), [0.8, 1, 0.3, 1], order=3), pos=(-0.18, 0.1)),
                obj("R", sprite("circle", (0.16, 0.16), [0.8, 1, 0.3, 1], order=3), pos=(0.18, 0.1))],
                active=False),
            obj("Hotspot", circle(0.5), touch_point(call("Canvas/Goggles", "Button", "SetInteractable", False),
                                                    set_active("Cat/Hotspot", False), CLEAR), active=False)]),
        obj("NV", {"type": "BoolEventTrigger",
                   "activeEvent": [call(tint, "ColorChangeEventTrigger", "ColorChange"),
                                   set_active("Cat/Eyes", True), set_active("Cat/Hotspot", True)],
                   "finishEvent": [call(tint + "/Off", "ColorChangeEventTrigger", "ColorChange"),
                                   set_active("Cat/Eyes", False), set_active("Cat/Hotspot", False)]}),
        buzz(), exit_obj(),
        stage_canvas("깜깜한 방에서 검은 고양이를 찾아 주세요.", "Find the black cat in the dark room.",
                     # The tint lies behind the goggles and takes no presses.
                     obj("Tint", rect(0, -80, 540, 800), image([0, 0, 0, 0], shape="rect", raycast=False),
                         {"type": "ColorChangeEventTrigger", "targetImage": tint, "r": 0, "g": 1, "b": 0.3, "a": 0.35},
                         children=[obj("Off", {"type": "ColorChangeEventTrigger", "targetImage": tint,
                                               "r": 0, "g": 0, "b": 0, "a": 0})]),
                     obj("Goggles", rect(-1.8 * 96, 2.4 * 96, 110, 70), image([1, 1, 1, 0]),
                         button(call("NV", "BoolEventTrigger", "Input")), children=[
                             obj("Art", rect(0, 0, 100, 60), image(WHITE, raycast=False, glyph="🥽"))]),
                     popup_pair("Shadow", "그냥 그림자예요.", "Just a shadow.", 0, 240, color=[0.9, 0.9, 0.95, 1])),
    ]
    return scene(objects)


# 25 · Shrink ---------------------------------------------------------------------------------------
def stage25():
    ele = "Elephant"
    def snack(name, x, g, n, tag):
        # The tag says what it does: ↘ smaller, ↗ bigger.
        return obj(name, glyph(g, (0.6, 0.6), order=5), box(0.5, 0.5), kinematic(), {"type": "Drag_ObjectMove"},
                   match_obj(n), pos=(x, 0.3), children=[obj("Tag", glyph(tag, (0.28, 0.28), order=6), pos=(0.3, 0.3))])
    objects = backdrop([0.95, 0.9, 0.82, 1], floor=[0.6, 0.5, 0.4, 1]) + [
        obj("Table", sprite("rect", (2.4, 0.15), [0.5, 0.35, 0.2, 1], order=1), pos=(-1.2, 1.3), children=[
            obj("Leg", sprite("rect", (0.12, 1.0), [0.5, 0.35, 0.2, 1], order=1), pos=(0, -0.5)),
            snack("Potion", -0.6, "🧪", 2, "↘️"), snack("Cake", 0.6, "🎂", 3, "↗️")]),
        obj("Wall", sprite("rect", (0.9, 4.2), [0.75, 0.6, 0.5, 1], order=1), pos=(2.3, -0.8)),
        obj("Opening", sprite("roundrect", (0.5, 0.7), [0.2, 0.12, 0.08, 1], order=2), pos=(2, -2.2)),
        obj("DoorBig", box(0.8, 1.0, trigger=True),
            slot(1, call(ele, "Drag_ObjectMove", "DragFinish"), call(ele, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, *pop("Canvas/TooBig")), pos=(2, -2.2)),
        obj("DoorSmall", box(0.8, 1.0, trigger=True),
            slot(1, call(ele, "Drag_ObjectMove", "DragFinish"), set_active(ele, False), CLEAR), pos=(2, -2.2),
            active=False),
        # Turned to face the door, so the trunk (where the treats go) is on the right, on the picture.
        # The grip is wider than the picture, so the shrunk elephant (0.3) can still be caught.
        # The object sits at his feet and the picture above it, so he shrinks and grows standing.
        obj(ele, box(2.0, 1.8, offset=(0, 0.7)), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), pos=(-1, -2.6), children=[
                obj("Picture", {**glyph("🐘", (1.6, 1.4), order=4), "flipX": True}, pos=(0, 0.7)),
                obj("Trunk", box(0.3, 0.6, trigger=True),
                    slot(2, call("Table/Potion", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Potion", "Drag_ObjectMove", "PositionInitialize"),
                         call("Small", "ScaleInitialize", "Initialize"),
                         set_active("DoorBig", False), set_active("DoorSmall", True)),
                    slot(3, call("Table/Cake", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Cake", "Drag_ObjectMove", "PositionInitialize"),
                         call("Big", "ScaleInitialize", "Initialize"),
                         set_active("DoorSmall", False), set_active("DoorBig", True)), pos=(0.65, 0.55))]),
        obj("Small", {"type": "ScaleInitialize", "targetScale": ele, "localScaleValue": [0.3, 0.3, 1]}),
        obj("Big", {"type": "ScaleInitialize", "targetScale": ele, "localScaleValue": [1, 1, 1]}),
        buzz(), exit_obj(),
        stage_canvas("코끼리를 작은 문으로 들여보내 주세요.", "Get the elephant through the little door.",
                     popup_pair("TooBig", "너무 커요!", "Too big!", 0, 240)),
    ]
    return scene(objects)


# 26 · Cheer Him Up ----------------------------------------------------------------------------------
def stage26():
    skin = [1, 0.82, 0.35, 1]
    dark = [0.25, 0.18, 0.12, 1]
    # Eyes above a frown, dimples below it: turned round, the frown is a grin under the dimples' eyes.
    face = obj("Face", sprite("circle", (3.8, 3.8), skin, order=1), pos=(0, 0.2), children=[
        obj("EyeL", sprite("circle", (0.42, 0.42), dark, order=2), pos=(-0.65, 0.75)),
        obj("EyeR", sprite("circle", (0.42, 0.42), dark, order=2), pos=(0.65, 0.75)),
        obj("Mouth", sprite("circle", (1.7, 1.7), dark, order=2), pos=(0, -0.55)),
        obj("MouthInside", sprite("circle", (1.35, 1.35), skin, order=3), pos=(0, -0.6)),
        obj("MouthCut", sprite("rect", (1.9, 1.0), skin, order=4), pos=(0, -1.05)),
        obj("DimpleL", sprite("circle", (0.42, 0.42), dark, order=5), pos=(-0.65, -1.25)),
        obj("DimpleR", sprite("circle", (0.42, 0.42), dark, order=5), pos=(0.65, -1.25))])
    objects = backdrop([0.8, 0.85, 0.95, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        face,
        obj("Smile", {"type": "ScaleInitialize", "targetScale": "Face", "localScaleValue": [1, -1, 1]}),
        obj("Tilt", {"type": "Gyro_RotationZ", "range": 0.6,
                     "finishEvent": [call("Hold", "DelayEventTrigger", "Active")]}),
        obj("Hold", delay(1.0, call("Smile", "ScaleInitialize", "Initialize"), *WIN)),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Hold", "DelayEventTrigger", "Active")]}),
        buzz(), exit_obj(latched=True),
        stage_canvas("시무룩한 친구의 기분을 풀어 주세요.", "Cheer him up.",
                     # A tap on his face is the first thing a player tries.
                     obj("FaceBtn", rect(0, 0.2 * 96, 340, 340), image([1, 1, 1, 0], shape="circle"),
                         button(BUZZ, *pop("Canvas/StillSad"))),
                     pill_button("JokeBook", "유머집", "Jokes", -130, -320, [BUZZ] + pop("Canvas/StillSad")),
                     pill_button("Gift", "선물", "Gift", 130, -320, [BUZZ] + pop("Canvas/StillSad")),
                     popup_pair("StillSad", "여전히 시무룩해요…", "He's still sad…", 0, 240)),
    ]
    return scene(objects)


# 28 · Three O'Clock Letter ---------------------------------------------------------------------------
def stage28():
    letters = [obj(chr(65 + i), rect(0, 0, 120, 120), label(chr(65 + i), 80, INK), active=(i == 0))
               for i in range(26)]
    wheel = obj("Wheel", rect(0, -170, 140, 140), image(WHITE, raycast=False, corner=0.15),
                {"type": "EnglishPad", "text": [f"Canvas/Wheel/{chr(65 + i)}" for i in range(26)], "answer": 11,
                 "successEvent": [set_active("Canvas/OkRight", True), set_active("Canvas/OkWrong", False)],
                 "failEvent": [set_active("Canvas/OkRight", False), set_active("Canvas/OkWrong", True)]},
                children=letters)
    def arrow(name, y, method, up):
        return obj(name, rect(0, y, 120, 56), image([0.3, 0.5, 0.85, 1]), button(call("Canvas/Wheel", "EnglishPad", method)),
                   children=[obj("Head", rect(0, 0, 40, 30), image(WHITE, shape="triangle", raycast=False))]
                   if up else [obj("Head", rect(0, 0, 40, 30), image(WHITE, shape="triangle", raycast=False))])
    up = arrow("Up", -65, "Up", True)
    down = arrow("Down", -275, "Down", False)
    down["children"][0]["rotation"] = [0, 0, 180]
    ok_label = lambda: [text_pair("Label", "확인", "OK", 0, 0, 120, 64, 28, WHITE)]
    clock = obj("Clock", sprite("circle", (2.6, 2.6), WHITE, order=1), pos=(0, 1.6), children=[
        obj("Rim", sprite("circle", (2.8, 2.8), INK, order=0)),
        *[obj(f"Tick{h}", sprite("rect", (0.06, 0.22), INK, order=2), pos=(1.1 * __import__("math").sin(h * 0.5236),
                                                                           1.1 * __import__("math").cos(h * 0.5236)),
              rot=(0, 0, -30 * h)) for h in range(12)],
        obj("Minute", sprite("rect", (0.1, 1.0), INK, order=3), pos=(0, 0.5)),
        obj("Hour", sprite("rect", (0.75, 0.14), INK, order=3), pos=(0.37, 0)),
        obj("Hub", sprite("circle", (0.18, 0.18), INK, order=4))])
    objects = backdrop([0.93, 0.92, 0.88, 1]) + [
        clock,
        buzz(), exit_obj(),
        stage_canvas("시곗바늘이 만드는 알파벳은 무엇일까요?", "Which letter do the clock hands make?",
                     wheel, up, down,
                     obj("OkRight", rect(170, -170, 120, 64), image([0.3, 0.68, 0.4, 1]),
                         button(call("Canvas/OkRight", "Button", "SetInteractable", False), CLEAR),
                         children=ok_label(), active=False),
                     obj("OkWrong", rect(170, -170, 120, 64), image([0.3, 0.68, 0.4, 1]),
                         button(BUZZ, *pop("Canvas/Shape")), children=ok_label()),
                     popup_pair("Shape", "바늘의 모양을 보세요.", "Look at the shape of the hands.", 0, -350)),
    ]
    return scene(objects)


# 30 · Surprise! ---------------------------------------------------------------------------------------
def stage30():
    fuse = "Canvas/Bomb/Count"
    spark = [{"glyph": "✨", "size": [0.5, 0.5]}, {"glyph": "💥", "size": [0.4, 0.4]}]
    confetti = [{"glyph": "🎉", "size": [2.2, 2.2]}, {"glyph": "🎊", "size": [2.2, 2.2]}]
    objects = backdrop([0.95, 0.9, 0.95, 1]) + [
        obj("Bomb", sprite("circle", (2.0, 2.0), [0.15, 0.15, 0.2, 1], order=2), pos=(0, 0.8), children=[
            obj("Shine", sprite("circle", (0.4, 0.4), [1, 1, 1, 0.35], order=3), pos=(-0.64, 0.4)),
            obj("Neck", sprite("rect", (0.5, 0.3), [0.3, 0.3, 0.35, 1], order=2), pos=(0, 1.05)),
            obj("Fuse", sprite("rect", (0.06, 0.5), [0.6, 0.5, 0.3, 1], order=1), pos=(0.1, 1.4), rot=(0, 0, -20)),
            obj("Spark", glyph("✨", (0.5, 0.5), order=4),
                {"type": "SpriteEffect", "thisSprite": "Bomb/Spark", "changeSprite": spark}, pos=(0.2, 1.7)),
            obj("Ribbon", sprite("rect", (2.0, 0.25), [0.9, 0.3, 0.5, 1], order=3), pos=(0, -0.2)),
            # Upright, as its words on the canvas cannot turn with it.
            obj("Tag", sprite("roundrect", (1.7, 0.55), [1, 1, 0.9, 1], order=4), pos=(1.15, -0.8))]),
        obj("Confetti", glyph("🎉", (2.2, 2.2), order=6),
            {"type": "SpriteEffect", "thisSprite": "Confetti", "changeSprite": confetti}, pos=(0, 0.8), active=False),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call(fuse, "TimerFake", "Initialize")]}),
        obj("Party", delay(1.5, CLEAR)),
        obj("Spoiled", delay(1.5, call(fuse, "TimerFake", "Fail"))),
        buzz(), exit_obj(),
        stage_canvas("10초 뒤에 폭탄이 터져요! 어떻게 할까요?", "The bomb goes off in 10 seconds! What will you do?",
                     obj("Bomb", rect(0, 0.8 * 96, 200, 200), children=[
                         # Above the ribbon, so the red digits do not sit on pink.
                         obj("Count", rect(0, 42, 140, 80), label("10", 60, [1, 0.35, 0.3, 1]),
                             {"type": "TimerFake", "remainingTime": 10, "second": fuse,
                              "failEvent": [set_active("Canvas/CutWire", False), set_active("Canvas/Run", False),
                                            set_active("Confetti", True), set_active("Bomb/Spark", False),
                                            call("Party", "DelayEventTrigger", "Active")] + pop("Canvas/Surprise")}),
                         text_pair("Tag", "생일 축하해!", "HAPPY BIRTHDAY!", 110, -77, 160, 50, 16)]),
                     pill_button("CutWire", "선 자르기", "CUT WIRE", -130, -300,
                                 [set_active("Canvas/CutWire", False), set_active("Canvas/Run", False),
                                  call(fuse, "TimerFake", "Stop"), BUZZ, call("Spoiled", "DelayEventTrigger", "Active")]
                                 + pop("Canvas/Ruined"), color=(0.85, 0.3, 0.3, 1)),
                     pill_button("Run", "도망치기", "RUN", 130, -300, [BUZZ] + pop("Canvas/Miss"),
                                 color=(0.3, 0.5, 0.85, 1)),
                     popup_pair("Surprise", "짜잔!", "Surprise!", 0, 240, size=40),
                     # Below the bomb, clear of the sparkling fuse.
                     popup_pair("Ruined", "깜짝 파티를 망쳤어요!", "You ruined the surprise!", 0, -190),
                     popup_pair("Miss", "파티를 놓치겠어요!", "You'll miss the party!", 0, -190)),
    ]
    return scene(objects)


# 31 · The Red Dot --------------------------------------------------------------------------------------
def stage31():
    red = [0.9, 0.1, 0.1, 1]
    def sentence(words, end_x):
        period = [call("Canvas/Question/KO/Period", "Button", "SetInteractable", False),
                  call("Canvas/Question/EN/Period", "Button", "SetInteractable", False), CLEAR]
        return [obj("Words", rect(end_x - 250, 0, 500, 110), label(words, 30, INK, "middleRight")),
                obj("Stop", rect(end_x + 60, 0, 120, 110), label(".", 30, red, "middleLeft")),
                obj("Period", rect(end_x + 6, -8, 58, 58), image([1, 1, 1, 0]), button(*period))]
    q = question("빨간 점을 눌러 주세요.", "Tap the red dot.")
    for lang, (words, end_x) in zip(q["children"], [("빨간 점을 눌러 주세요", 140), ("Tap the red dot", 105)]):
        lang["components"] = [rect(0, 0, 500, 110)]
        lang["children"] = sentence(words, end_x)
    colors = [[0.25, 0.45, 0.9, 1], [0.3, 0.7, 0.35, 1], [0.95, 0.85, 0.2, 1]]
    dots = []
    spots = [(-1.8, 2.2), (-0.6, 2.5), (0.7, 2.1), (1.9, 2.6), (-2.0, 0.9), (-0.7, 1.2), (0.5, 0.8), (1.7, 1.2),
             (-1.5, -0.4), (-0.2, -0.2), (1.1, -0.5), (2.1, 0.1), (-2.1, -1.7), (-0.8, -1.5), (0.6, -1.8), (1.8, -1.4)]
    for i, (x, y) in enumerate(spots):
        name = f"Dot{i + 1}"
        dots.append(obj(name, sprite("circle", (0.7, 0.7), colors[i % 3], order=2), circle(0.35), pulse(name),
                        touch_point(call(name, "ScaleEventTrigger", "Active"), BUZZ, *pop("Canvas/NotRed")),
                        pos=(x, y)))
    objects = backdrop([0.97, 0.96, 0.93, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Board", sprite("roundrect", (5.2, 5.6), [0.88, 0.87, 0.84, 1], order=1), pos=(0, 0.45)),
        *dots,
        buzz(), exit_obj(),
        obj("Canvas", canvas(), children=[q, popup_pair("NotRed", "그건 빨간색이 아니에요.", "That one isn't red.", 0, -300)]),
    ]
    return scene(objects)


# 32 · Broken Bulb ----------------------------------------------------------------------------------------
def stage32():
    bulbs = []
    for i in range(5):
        n = i + 1
        x = (i - 2) * 96
        glow = (obj(f"Glow{n}", active=False) if n == 4 else
                obj(f"Glow{n}", rect(0, 0, 90, 90), image([1, 0.9, 0.3, 0.85], shape="circle", raycast=False),
                    active=False))
        on_click = ([call(f"Canvas/Bulb{n}", "Button", "SetInteractable", False), CLEAR] if n == 4 else
                    [BUZZ] + pop("Canvas/Works"))
        bulbs.append(obj(f"Bulb{n}", rect(x, 60, 70, 70), image([0.75, 0.75, 0.72, 1], shape="circle"),
                         button(*on_click), children=[
                             glow,
                             obj("Base", rect(0, 46, 30, 24), image([0.45, 0.45, 0.5, 1], shape="rect", raycast=False))]))
    objects = backdrop([0.2, 0.2, 0.28, 1]) + [
        obj("Wire", sprite("rect", (5.2, 0.05), [0.6, 0.6, 0.6, 1], order=1), pos=(0, 1.22)),
        obj("Chain", {"type": "ButtonLight", "onButtons": [f"Canvas/Bulb{n}/Glow{n}" for n in range(1, 6)],
                      "finishEvent": [call("Chain", "ButtonLight", "Active")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Chain", "ButtonLight", "Active")]}),
        buzz(), exit_obj(),
        stage_canvas("전구 하나가 고장 났어요. 그 전구를 눌러 주세요.", "One bulb is broken. Tap it.", *bulbs,
                     popup_pair("Works", "이건 멀쩡해요.", "This one works.", 0, -150, color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)


# 34 · Cuckoo ------------------------------------------------------------------------------------------
def stage34():
    wood = [0.55, 0.35, 0.2, 1]
    objects = backdrop([0.93, 0.9, 0.84, 1]) + [
        obj("Clock", sprite("roundrect", (2.4, 3.0), wood, order=1), pos=(0, 0.9), children=[
            obj("Roof", sprite("triangle", (3.0, 1.0), [0.45, 0.25, 0.15, 1], order=1), pos=(0, 1.9)),
            obj("Door", sprite("rect", (0.6, 0.6), [0.15, 0.1, 0.08, 1], order=2), pos=(0, 1.0)),
            obj("Face", sprite("circle", (1.5, 1.5), WHITE, order=2), pos=(0, -0.35)),
            obj("Minute", sprite("rect", (0.07, 0.6), INK, order=3), pos=(0, -0.05)),
            obj("Hour", sprite("rect", (0.45, 0.1), INK, order=3), pos=(0.22, -0.35)),
            obj("Hub", sprite("circle", (0.12, 0.12), INK, order=4), pos=(0, -0.35)),
            obj("Pendulum", sprite("rect", (0.05, 1.1), [0.8, 0.65, 0.2, 1], order=0), pos=(0, -1.9))]),
        obj("Bird", glyph("🐦", (0.7, 0.7), order=5),
            {"type": "Animation", "clip": "cuckoo", "playAutomatically": False, "wrapMode": "once"},
            {"type": "AnimationEventTrigger", "startAnimation": True, "thisAnimation": "Bird",
             "soundEvent": [call("Bubble", "ScaleEventTrigger", "Active"), call("CuckooAudio", "AudioSource", "Play")]},
            pos=(0, 1.95), scale=(0, 0, 1)),
        obj("Bubble", glyph("🎵", (0.6, 0.6), order=6),
            {"type": "ScaleEventTrigger", "targetTransform": "Bubble", "performanceTime": 1,
             "animationCurve": curve((0, 0), (0.15, 1), (0.6, 1), (0.75, 0))}, pos=(0.8, 2.3), scale=(0, 0, 1)),
        obj("CuckooAudio", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("뻐꾸기가 몇 번 울었나요?", "How many times did the cuckoo sing?",
                     obj("Lever", rect(1.62 * 96, 0.3 * 96, 62, 104), image([0.4, 0.4, 0.45, 1], corner=0.4),
                         button(call("Bird", "AnimationEventTrigger", "Active")), children=[
                             obj("Knob", rect(0, 42, 46, 46), image([0.85, 0.25, 0.25, 1], shape="circle",
                                                                    raycast=False))]),
                     number_pad(4, "OK", "확인", "OK", [BUZZ] + pop("Canvas/Listen")),
                     popup_pair("Listen", "레버를 당겨서 다시 들어 보세요.", "Listen again — pull the lever.", 0, -100)),
    ]
    return scene(objects)


# 39 · Anchors Up ------------------------------------------------------------------------------------------
def stage39():
    anchor = "Seabed/Anchor"
    objects = [
        obj("Sky", sprite("rect", (5.6, 3.0), [0.75, 0.88, 0.98, 1], order=-10), pos=(0, 1.8)),
        obj("Sea", sprite("rect", (5.6, 5.3), [0.2, 0.45, 0.75, 1], order=-9), pos=(0, -2.35)),
        obj("Boat", {"type": "PositionEventTrigger", "targetTransform": "Boat", "animationCurve": ease(1.5),
                     "destination": [6, 0, 0], "finishEvent": [CLEAR]}, pos=(0.8, 0.3), children=[
            obj("Hull", sprite("roundrect", (1.8, 0.5), [0.55, 0.3, 0.2, 1], order=3), pos=(0, -0.1)),
            obj("Mast", sprite("rect", (0.07, 1.5), [0.4, 0.3, 0.2, 1], order=2), pos=(0, 0.8)),
            obj("SailArt", sprite("triangle", (1.0, 1.2), WHITE, order=2), pos=(-0.45, 0.85)),
            obj("AnchorOnBoard", glyph("⚓", (0.35, 0.35), order=4), pos=(0.55, 0.25), active=False),
            obj("Deck", box(1.2, 0.4, trigger=True),
                slot(1, call(anchor, "Drag_ObjectMove", "DragFinish"), set_active(anchor, False),
                     set_active("Chain", False), set_active("Canvas/Sail", False),
                     set_active("Boat/AnchorOnBoard", True), call("Boat", "PositionEventTrigger", "Active")),
                pos=(0, -0.3))]),
        obj("Chain", sprite("rect", (0.05, 3.6), [0.3, 0.3, 0.32, 1], order=1), pos=(0.8, -1.8)),
        obj("Seabed", children=[
            obj("Sand", sprite("rect", (5.6, 0.5), [0.85, 0.78, 0.55, 1], order=-8), pos=(0, -3.9)),
            obj("Anchor", glyph("⚓", (0.7, 0.7), order=5), box(0.6, 0.6), kinematic(), {"type": "Drag_ObjectMove"},
                {"type": "HoldPosition", "x_Hold": True}, {"type": "HoldPositionY", "y_UpFreeze": True}, match_obj(1),
                pos=(0.8, -3.6))]),
        buzz(), exit_obj(),
        stage_canvas("배가 떠나고 싶어 해요. 보내 주세요.", "The boat wants to sail away. Let it go.",
                     obj("Sail", rect(0.35 * 96, 1.15 * 96, 100, 120), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Held"))),
                     popup_pair("Held", "무언가가 배를 붙잡고 있어요.", "Something is holding it back.", 0, 240)),
    ]
    return scene(objects)


# 35 · Rub Your Hands ---------------------------------------------------------------------------------------
def stage35():
    frost = [0.75, 0.88, 1, 1]
    objects = backdrop([0.86, 0.92, 0.98, 1]) + [
        obj("Boy", glyph("🥶", (2.0, 2.0), order=1), pos=(0, 1.6)),
        obj("Snow", glyph("❄️", (0.6, 0.6), order=1), pos=(-2.0, 2.6)),
        # The pad follows the finger (and springs back), so the hands are seen being rubbed.
        obj("Hands", sprite("roundrect", (2, 1.2), frost, order=2), box(2, 1.2), {"type": "Drag_Direction"},
            {"type": "ColorChangeEventTrigger", "targetSprite": "Hands", "r": 1, "g": 0.75, "b": 0.7, "a": 1},
            pos=(0, -0.5), children=[obj("Palms", glyph("🤲", (1.1, 1.1), order=3))]),
        # A rub is the finger reaching one side of the hands after the other, lifted between
        # swipes or not, so a finger rubbing to and fro without lifting warms them too. A side
        # counts again only once the other has been reached: taps on one side warm once. Up and
        # down in the middle reaches neither side.
        obj("Fingertip", {**circle(0.1, trigger=True), "enabled": False},
            {"type": "Drag_LineCut", "thisCollider": "Fingertip"}, kinematic(), match_obj(4), pos=(0, -4.5)),
        *[obj(name, box(0.6, 1.6, trigger=True),
              slot(4, call("Canvas/Warmth/Fill", "GaugeBar", "CountPlus"), set_active(name, False),
                   set_active(other, True)), pos=(x, -0.5))
          for name, other, x in (("RubLeft", "RubRight", -0.8), ("RubRight", "RubLeft", 0.8))],
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Cool", "DelayEventTrigger", "Active")]}),
        obj("Cool", delay(1.5, call("Canvas/Warmth/Fill", "GaugeBar", "CountMinus"),
                          call("Cool", "DelayEventTrigger", "Active"))),
        buzz(), exit_obj(latched=True),
        stage_canvas("으슬으슬 추워요! 손을 따뜻하게 해 주세요.", "Brr! Warm up his hands.",
                     obj("Warmth", rect(0, -175, 300, 36), image([1, 1, 1, 1], raycast=False, corner=0.5), children=[
                         obj("Fill", rect(0, 0, 292, 28), image([0.95, 0.4, 0.3, 1], shape="rect", raycast=False,
                                                                fillMethod="horizontal", fillAmount=0),
                             {"type": "GaugeBar", "targetImage": "Canvas/Warmth/Fill", "maxValue": 8,
                              "maxValueEvent": [call("Hands", "ColorChangeEventTrigger", "ColorChange"), *WIN]})]),
                     pill_button("Heater", "난로", "Heater", 1.8 * 96 - 20, -2.9 * 96, [BUZZ] + pop("Canvas/Unplugged"),
                                 w=130, color=(0.55, 0.55, 0.6, 1)),
                     popup_pair("Unplugged", "플러그가 빠져 있어요.", "It's not plugged in.", 0, 240)),
    ]
    return scene(objects)


# 38 · Prickly Friend ---------------------------------------------------------------------------------------
def stage38():
    squish = curve((0, 0), (0.5, -0.15), (1, 0))
    objects = backdrop([0.9, 0.95, 0.85, 1], floor=[0.6, 0.75, 0.45, 1]) + [
        obj("Hog", glyph("🦔", (1.8, 1.8), order=2), circle(0.8),
            {"type": "Touch_Keep_Stop", "keepTime": 0,
             "successEvent": [call("Hog", "ScaleEventTrigger", "Active"),
                              call("Canvas/PatsLeft", "TextCountDown", "CountDown"),
                              call("Pats", "CountEventTrigger", "TouchCountUp"), call("Pat", "AudioSource", "Play")],
             "failEvent": [call("Hog", "CircleCollider2D", "SetEnabled", False), BUZZ] + pop("Canvas/Ouch"),
             "touchExitEvent": [call("Hog", "CircleCollider2D", "SetEnabled", True)]},
            {"type": "ScaleEventTrigger", "targetTransform": "Hog", "animationCurve": squish, "performanceTime": 0.3},
            pos=(0, -0.5)),
        obj("Pats", {"type": "CountEventTrigger", "maxTouchNumber": 3,
                     "maxTouchEvent": [call("Hog", "Touch_Keep_Stop", "SetEnabled", False), *WIN]}),
        obj("Pat", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("고슴도치를 세 번 쓰다듬어 주세요.", "Pet the hedgehog three times.",
                     obj("Heart", rect(-40, 190, 60, 60), image(WHITE, raycast=False, glyph="🤍")),
                     obj("PatsLeft", rect(30, 190, 80, 70), label("3", 48, INK),
                         {"type": "TextCountDown", "count": 2, "targetText": "Canvas/PatsLeft"}),
                     popup_pair("Ouch", "아야! 너무 오래 눌렀어요!", "Ouch! Too long!", 0, -250)),
    ]
    return scene(objects)


# 36 · Pump It Up ------------------------------------------------------------------------------------------
def stage36():
    air = "Canvas/Air/Fill"
    objects = backdrop([0.95, 0.92, 0.98, 1], floor=[0.7, 0.65, 0.6, 1]) + [
        obj("Tube", sprite("rect", (0.08, 3.5), [0.3, 0.3, 0.35, 1], order=1), pos=(0, -1.15)),
        obj("Balloon", pulse("Balloon"), pos=(0, 0.6), children=[
            obj("Skin", sprite("circle", (1.2, 1.4), [0.95, 0.3, 0.45, 1], order=3),
                {"type": "ScalePerformanceEventTrigger", "targetTransform": "Balloon/Skin", "animationCurve": ease(0.5),
                 "destination": [0.6, 0.6, 0]}, pos=(0, 0.7))]),
        # The second inflation lives on an object of its own (a binding reaches only the first
        # component of a type on an object).
        obj("Inflate", {"type": "ScalePerformanceEventTrigger", "targetTransform": "Balloon/Skin",
                        "animationCurve": ease(0.5), "destination": [1.2, 1.2, 0], "finishEvent": WIN}),
        obj("Pump", sprite("roundrect", (1.0, 1.0), [0.3, 0.5, 0.8, 1], order=2), box(1, 1),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call(air, "GaugeBarKeepClick", "Active"), call(air, "GaugeBarKeepClick", "CountPlus"),
                                 call("Balloon", "ScaleEventTrigger", "Active"), call("Puff", "AudioSource", "Play")],
             "touchExitEvent": [call(air, "GaugeBarKeepClick", "Finish")]}, pos=(0, -3), children=[
                obj("Handle", sprite("rect", (1.2, 0.2), [0.25, 0.25, 0.3, 1], order=3), pos=(0, 0.55))]),
        obj("Puff", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(latched=True),
        stage_canvas("풍선을 끝까지 가득 불어 주세요.", "Blow the balloon up all the way.",
                     obj("Air", rect(-175, -100, 40, 300), image(WHITE, raycast=False, corner=0.4), children=[
                         obj("Fill", rect(0, 0, 30, 290), image([0.4, 0.75, 0.95, 1], shape="rect", raycast=False,
                                                               fillMethod="vertical", fillAmount=0),
                             {"type": "GaugeBarKeepClick", "targetImage": air, "maxValue": 16,
                              "halfValueEvent": [call("Balloon/Skin", "ScalePerformanceEventTrigger", "Active")]
                              + pop("Canvas/PumpPump"),
                              "maxValueEvent": [call("Inflate", "ScalePerformanceEventTrigger", "Active")]}),
                         obj("Half", rect(0, 0, 44, 4), image(INK, shape="rect", raycast=False))]),
                     popup_pair("PumpPump", "펌프질! 펌프질!", "Pump! Pump!", 0, 240)),
    ]
    return scene(objects)


# 41 · Sunny Day --------------------------------------------------------------------------------------------
def stage41():
    dry = "Canvas/Dry"
    # Wet laundry is tinted grey-blue; dry, each piece gets its own colours back.
    shirts = [obj(f"Shirt{i}", glyph(g, (0.9, 0.9), [0.6, 0.65, 0.78, 1], order=3),
                  {"type": "ColorChangeEventTrigger", "targetSprite": f"Laundry/Shirt{i}", "r": 1, "g": 1, "b": 1, "a": 1},
                  pos=(x, -0.3)) for i, (g, x) in enumerate([("👕", -1.5), ("👗", 0), ("🧦", 1.5)])]
    drips = [obj(f"Drip{i}", glyph("💧", (0.3, 0.3), order=3), pos=(x, -1.0)) for i, x in enumerate([-1.5, 0, 1.5])]
    objects = backdrop([0.75, 0.85, 0.95, 1], floor=[0.55, 0.75, 0.45, 1]) + [
        obj("Line", sprite("rect", (5.0, 0.04), [0.3, 0.3, 0.3, 1], order=2), pos=(0, 0.1)),
        obj("Laundry", sprite("rect", (4.4, 0.08), [0.5, 0.55, 0.65, 1], order=2),
            {"type": "ColorChangeEventTrigger", "targetSprite": "Laundry", "r": 1, "g": 0.85, "b": 0.3, "a": 1},
            pos=(0, 0.12), children=shirts),
        obj("Drips", children=drips),
        obj("Sun", sprite("circle", (1.0, 1.0), [1, 0.8, 0.2, 1], order=1), circle(0.5, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 3,
             "finishEvent": [set_active("Canvas/DryTrack", True), set_active(dry, True),
                             call(dry, "GaugeBarKeep", "Active")],
             "activeEvent": [call(dry, "GaugeBarKeep", "Finish")]}, pos=(0.8, 2.4)),
        obj("Cloud", sprite("roundrect", (1.6, 1.0), [0.6, 0.62, 0.68, 1], order=4, corner=0.5), box(1.6, 1.0),
            kinematic(), {"type": "Drag_ObjectMove"}, match_obj(3), pos=(0.8, 2.4)),
        buzz(), exit_obj(),
        stage_canvas("빨래를 말려 주세요.", "Dry the laundry.",
                     # The bar's track shows with it, so a part-filled bar reads as part-filled.
                     obj("DryTrack", rect(0, -175, 308, 36), image(WHITE, raycast=False, corner=0.5), active=False),
                     obj("Dry", rect(0, -175, 300, 28), image([1, 0.8, 0.3, 1], shape="rect", raycast=False,
                                                              fillMethod="horizontal", fillAmount=0),
                         {"type": "GaugeBarKeep", "targetImage": dry, "maxTime": 30,
                          "maxValueEvent": [call("Laundry", "ColorChangeEventTrigger", "ColorChange")]
                          + [call(f"Laundry/Shirt{i}", "ColorChangeEventTrigger", "ColorChange") for i in range(3)]
                          + [set_active("Drips", False), CLEAR]}, active=False),
                     obj("HairDryer", rect(-1.8 * 96, -2.6 * 96, 110, 90), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/NoPlug")), children=[
                             obj("Art", rect(0, 0, 90, 70), image(WHITE, raycast=False, glyph="🔌")),
                             obj("Cut", rect(20, -20, 50, 6), image([0.85, 0.2, 0.2, 1], shape="rect", raycast=False)),
                             text_pair("Label", "드라이어", "Hair dryer", 0, -60, 140, 30, 18)]),
                     # Between the line and the cloud: over the cloud, grey on grey, it was lost.
                     popup_pair("NoPlug", "플러그가 없어요!", "No plug!", 0, 100)),
    ]
    return scene(objects)


# 37 · Soft-Boiled --------------------------------------------------------------------------------------------
def stage37():
    result = "Canvas/Result"
    objects = backdrop([0.95, 0.93, 0.88, 1], floor=[0.55, 0.5, 0.45, 1]) + [
        obj("Clock", sprite("circle", (1.4, 1.4), WHITE, order=1), pos=(1.4, 2.2), children=[
            obj("Rim", sprite("circle", (1.55, 1.55), INK, order=0)),
            obj("Hub", sprite("circle", (0.1, 0.1), INK, order=3))]),
        obj("SecondHand", {"type": "RotationEventTrigger", "targetTransform": "SecondHand", "animationCurve": SNAP,
                           "destination": [0, 0, -6]}, pos=(1.4, 2.2), children=[
            obj("Needle", sprite("rect", (0.04, 0.6), [0.85, 0.2, 0.2, 1], order=2), pos=(0, 0.28))]),
        obj("Stove", sprite("rect", (3.0, 0.5), [0.3, 0.3, 0.32, 1], order=1), pos=(0, -2.55)),
        obj("Pot", sprite("roundrect", (2.4, 1.5), [0.55, 0.58, 0.62, 1], order=2, corner=0.15), pos=(0, -1.6),
            children=[obj("Water", sprite("rect", (2.1, 0.3), [0.55, 0.75, 0.95, 1], order=3), pos=(0, 0.55))]),
        obj("Ladle", sprite("rect", (1.8, 0.08), [0.4, 0.3, 0.2, 1], order=4), pos=(1.0, -0.75), rot=(0, 0, 20)),
        obj("Egg", glyph("🥚", (0.8, 0.8), [0.95, 0.95, 0.95, 1], order=5), circle(0.45),
            {"type": "Touch_Keep_Stop", "keepTime": 3,
             "touchEnterEvent": [call(result, "TextChangeEventTrigger", "RemoveText"),
                                 call("Tick", "DelayEventTrigger", "Active")],
             "successEvent": [call("Egg", "Touch_Keep_Stop", "SetEnabled", False),
                              call("Egg", "ColorChangeEventTrigger", "ColorChange"),
                              call(result, "TextChangeEventTrigger", "ChangeText", "O"), CLEAR],
             # Held too long, the egg lets go of the finger for a frame, which ends the hold:
             # the fail is shown and buzzed once, not on every frame of the press.
             "failEvent": [call(result, "TextChangeEventTrigger", "ChangeText", "X"), BUZZ,
                           call("Egg", "CircleCollider2D", "SetEnabled", False)],
             "touchExitEvent": [call("Egg", "CircleCollider2D", "SetEnabled", True)]},
            {"type": "ColorChangeEventTrigger", "targetSprite": "Egg", "r": 1, "g": 0.93, "b": 0.8, "a": 1},
            pos=(0, -1)),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Tick", "DelayEventTrigger", "Active")]}),
        obj("Tick", delay(1.0, call("SecondHand", "RotationEventTrigger", "Active"),
                          call("Tick", "DelayEventTrigger", "Active"))),
        buzz(), exit_obj(),
        stage_canvas("달걀을 딱 3초만 삶아 주세요.", "Boil the egg for exactly 3 seconds.",
                     obj("Result", rect(-150, 120, 120, 120), label("", 90, [0.85, 0.25, 0.2, 1]),
                         {"type": "TextChangeEventTrigger", "targetText": result})),
    ]
    return scene(objects)


# 45 · Turn It Off and On -------------------------------------------------------------------------------------
def stage45():
    screen = "Canvas/Monitor/Screen"
    monitor = obj("Monitor", rect(0, 0.8 * 96, 380, 280), image([0.2, 0.2, 0.25, 1], raycast=False, corner=0.06), children=[
        obj("Display", rect(0, 0, 350, 250), image([0.3, 0.5, 0.8, 1], shape="rect", raycast=False)),
        obj("Frozen", rect(0, 0, 260, 150), image([0.92, 0.92, 0.92, 1], shape="rect", raycast=False), children=[
            obj("Bar", rect(0, 62, 260, 26), image([0.3, 0.3, 0.5, 1], shape="rect", raycast=False)),
            obj("Hourglass", rect(-70, 0, 60, 60), image(WHITE, raycast=False, glyph="⏳")),
            obj("FrozenOK", rect(60, -40, 90, 40), image([0.8, 0.8, 0.85, 1]), button(BUZZ, *pop("Canvas/NotResponding")),
                children=[obj("Label", rect(0, 0, 90, 40), label("OK", 22, INK))])]),
        obj("Ready", rect(0, 0, 350, 250), image([0.25, 0.6, 0.35, 1], shape="rect", raycast=False), children=[
            obj("Smile", rect(0, 0, 110, 110), image(WHITE, raycast=False, glyph="🙂"))], active=False),
        # Over the display, at alpha 0 and taking no presses, so the frozen OK stays pressable.
        obj("Screen", rect(0, 0, 350, 250), image([0, 0, 0, 0], shape="rect", raycast=False),
            {"type": "FadeEffectEventTrigger", "fadeImage": screen, "speed": 2})])
    power = obj("Power", rect(1.6 * 96, -2.2 * 96, 90, 90), image([0.3, 0.3, 0.35, 1], shape="circle"),
                {"type": "Touchpad", "thisImage": "Canvas/Power/Led",
                 "activeEvent": [set_active("Canvas/Monitor/Frozen", False),
                                 call(screen, "FadeEffectEventTrigger", "ActiveFadeIn")],
                 "deactiveEvent": [call("Canvas/Power", "Button", "SetInteractable", False),
                                   call(screen, "FadeEffectEventTrigger", "ActiveFadeOut"),
                                   set_active("Canvas/Monitor/Ready", True), call("Boot", "DelayEventTrigger", "Active")]},
                button(call("Canvas/Power", "Touchpad", "Active"), call("Click", "AudioSource", "Play")), children=[
                    # The power symbol: a ring broken by a bar at the top.
                    obj("Ring", rect(0, -3, 46, 46), image(WHITE, shape="circle", raycast=False)),
                    obj("RingInside", rect(0, -3, 34, 34), image([0.3, 0.3, 0.35, 1], shape="circle", raycast=False)),
                    obj("Gap", rect(0, 16, 16, 16), image([0.3, 0.3, 0.35, 1], shape="rect", raycast=False)),
                    obj("Bar", rect(0, 10, 6, 26), image(WHITE, shape="rect", raycast=False)),
                    obj("Led", rect(0, -62, 20, 20), image(WHITE, shape="circle", raycast=False))])
    objects = backdrop([0.9, 0.9, 0.92, 1]) + [
        obj("Desk", sprite("rect", (5.6, 0.3), [0.55, 0.4, 0.3, 1], order=1), pos=(0, -0.9)),
        obj("Stand", sprite("rect", (0.3, 0.4), [0.2, 0.2, 0.25, 1], order=1), pos=(0, -0.6)),
        obj("Case", sprite("roundrect", (1.2, 2.0), [0.35, 0.35, 0.4, 1], order=1), pos=(1.6, -2.2)),
        obj("Boot", delay(1.5, CLEAR)),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("컴퓨터가 멈췄어요. 고쳐 주세요.", "The computer froze. Fix it.", monitor, power,
                     # Above the monitor: below it, the words fell on its stand and the desk.
                     popup_pair("NotResponding", "(응답 없음)", "(Not responding)", 0, 262)),
    ]
    return scene(objects)


# 47 · Warm Hen -----------------------------------------------------------------------------------------------
def stage47():
    warmth = "Canvas/Warmth"
    hatch = [{"glyph": "🥚", "size": [0.8, 0.8]}, {"glyph": "🐣", "size": [0.9, 0.9]}]
    objects = backdrop([0.95, 0.9, 0.78, 1], floor=[0.75, 0.6, 0.35, 1]) + [
        obj("Nest", sprite("roundrect", (1.6, 0.5), [0.6, 0.45, 0.25, 1], order=1, corner=0.5), box(1.2, 0.6, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 2,
             # While she sits on it, a press there is on the hen, not the egg's button.
             "activeEvent": [set_active("Canvas/WarmthTrack", True), set_active(warmth, True),
                             call(warmth, "GaugeBarKeep", "Active"), set_active("Canvas/EggBtn", False)],
             "finishEvent": [call(warmth, "GaugeBarKeep", "Finish"), set_active("Canvas/EggBtn", True)]},
            pos=(0, -1.5), children=[
                obj("Egg", glyph("🥚", (0.6, 0.6), order=2), pos=(0, 0.1))]),
        obj("Chick", glyph("🥚", (0.8, 0.8), order=6), {"type": "SpriteEffect", "thisSprite": "Chick", "changeSprite": hatch},
            pos=(0.9, -1.2), active=False),
        obj("Hen", glyph("🐔", (1.0, 1.0), order=4), box(0.8, 0.8), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(2),
            pos=(-2, -3)),
        obj("Hatch", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas("달걀이 부화하도록 도와주세요.", "Help the egg hatch.",
                     obj("EggBtn", rect(0, -1.25 * 96, 77, 77), image([1, 1, 1, 0]), button(BUZZ, *pop("Canvas/Cold"))),
                     # The bar's track shows with it, so a part-filled bar reads as part-filled.
                     obj("WarmthTrack", rect(0, 60, 308, 36), image(WHITE, raycast=False, corner=0.5), active=False),
                     obj("Warmth", rect(0, 60, 300, 28), image([0.95, 0.5, 0.3, 1], shape="rect", raycast=False,
                                                               fillMethod="horizontal", fillAmount=0),
                         {"type": "GaugeBarKeep", "targetImage": warmth, "maxTime": 40,
                          "maxValueEvent": [set_active("Chick", True), call("Hatch", "DelayEventTrigger", "Active")]},
                         active=False),
                     popup_pair("Cold", "으, 아직 차가워요.", "Brr, still cold.", 0, 240)),
    ]
    return scene(objects)


# 48 · Six into Nine -----------------------------------------------------------------------------------------
def stage48():
    objects = backdrop([0.92, 0.9, 0.96, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Stand", sprite("rect", (1.8, 0.2), [0.4, 0.3, 0.25, 1], order=1), pos=(0, -0.55)),
        # The card turns about a point 0.3 right of its middle, so it rests on the stand at every
        # quarter turn (upright, on its side, upside down), rolling from left to right.
        obj("Turn", {"type": "RotationEventTrigger", "targetTransform": "Turn", "animationCurve": ease(0.3),
                     "destination": [0, 0, 90], "finishEvent": [call("Turn/Card", "BoxCollider2D", "SetEnabled", True)]},
            pos=(0, 0.5), children=[
                obj("Card", sprite("roundrect", (1.2, 1.8), WHITE, order=2, corner=0.1), box(1.2, 1.8),
                    touch_point(call("Turn/Card", "BoxCollider2D", "SetEnabled", False),
                                call("Turn", "RotationEventTrigger", "Active")),
                    pos=(-0.3, 0), children=[
                        obj("Six", glyph("6", (1.0, 1.3), INK, order=3)),
                        obj("TopMarker", circle(0.1), kinematic(), match_obj(1), pos=(0, 0.8))])]),
        # Upside down: the card takes no more taps (the raycaster goes) and the 9 is seen for a
        # moment before the clear.
        obj("BottomZone", box(0.4, 0.3, trigger=True),
            slot(1, set_active("BottomZone", False), set_active("Input", False),
                 call("Shown", "DelayEventTrigger", "Active")), pos=(0.3, -0.45)),
        obj("Shown", delay(0.8, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas("아무것도 더하지 말고 이 숫자를 더 큰 수로 만들어 주세요.",
                     "Make this number bigger — without adding anything.",
                     pill_button("PlusOne", "+1", "+1", 0, -260, [BUZZ] + pop("Canvas/Broken"), w=140,
                                 color=(0.55, 0.55, 0.6, 1)),
                     popup_pair("Broken", "고장 났어요.", "Out of order.", 0, 240)),
    ]
    return scene(objects)


# 49 · Phone Words ---------------------------------------------------------------------------------------------
def stage49():
    letters = {2: "ABC", 3: "DEF", 4: "GHI", 5: "JKL", 6: "MNO", 7: "PQRS", 8: "TUV", 9: "WXYZ"}
    objects = backdrop([0.9, 0.88, 0.84, 1]) + [
        obj("Handset", glyph("☎️", (1.2, 1.2), order=3), pulse("Handset"), pos=(-1.5, 1.5)),
        obj("Line", {"type": "MatchValueEventTrigger",
                     "activeEvent": [call("Handset", "ScaleEventTrigger", "Active")],
                     "finishEvent": [BUZZ] + pop("Canvas/WrongNumber")}),
        buzz(), exit_obj(),
        stage_canvas("'C-A-T'에게 전화를 걸어 주세요.", "Call C-A-T.",
                     obj("Contact", rect(0.9 * 96, 1.5 * 96, 200, 150), image(WHITE, raycast=False, corner=0.1), children=[
                         obj("Photo", rect(0, 20, 90, 90), image(WHITE, raycast=False, glyph="🐱")),
                         obj("Name", rect(0, -50, 180, 40), label("CAT", 28, INK))]),
                     number_pad(228, "Call", "통화", "Call", [call("Line", "MatchValueEventTrigger", "Finish")],
                                letters=letters, on_input=[call("Line", "MatchValueEventTrigger", "Active")]),
                     popup_pair("WrongNumber", "전화를 잘못 걸었어요!", "Wrong number!", 0, 30)),
    ]
    return scene(objects)


# 50 · Strike First -------------------------------------------------------------------------------------------
def stage50():
    flicker = [{"glyph": "🔥", "size": [0.35, 0.45]}, {"glyph": "🔥", "size": [0.3, 0.5]}]
    big = [{"glyph": "🔥", "size": [0.5, 0.65]}, {"glyph": "🔥", "size": [0.45, 0.7]}]
    objects = backdrop([0.25, 0.22, 0.3, 1], floor=[0.4, 0.3, 0.25, 1]) + [
        obj("Candle", sprite("rect", (0.6, 1.4), [0.95, 0.93, 0.85, 1], order=1), pos=(0, 0), children=[
            obj("WickArt", sprite("rect", (0.04, 0.2), INK, order=2), pos=(0, 0.8))]),
        obj("Wick", box(0.4, 0.4, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 2,
             "activeEvent": [set_active("Wick", False), set_active("CandleFlame", True),
                             call("Glow", "DelayEventTrigger", "Active")]},
            {"type": "MatchEventTrigger", "matchNumber": 1, "activeEvent": [BUZZ] + pop("Canvas/Nothing")},
            pos=(0, 0.8)),
        obj("CandleFlame", glyph("🔥", (0.5, 0.65), order=3),
            {"type": "SpriteEffect", "thisSprite": "CandleFlame", "changeSprite": big}, pos=(0, 1.15), active=False),
        obj("Matchbox", sprite("roundrect", (1.2, 0.7), [0.85, 0.3, 0.2, 1], order=1, corner=0.1), pos=(1.6, -3.1),
            children=[obj("Strip", sprite("rect", (0.8, 0.15), [0.35, 0.25, 0.2, 1], order=2), pos=(0, 0.3))]),
        obj("Striker", box(0.8, 0.3, trigger=True),
            slot(1, set_active("Match/HeadTag", False), set_active("Match/Flame", True),
                 call("StrikeAudio", "AudioSource", "Play")), pos=(1.6, -2.8)),
        # The grip is taller than the thin stick, so a finger can pick it up.
        obj("Match", sprite("rect", (1.2, 0.08), [0.85, 0.7, 0.45, 1], order=5), box(1.2, 0.5), kinematic(),
            {"type": "Drag_ObjectMove"}, pos=(-1.5, -3), children=[
                obj("Head", sprite("circle", (0.18, 0.18), [0.8, 0.15, 0.15, 1], order=6), pos=(0.55, 0)),
                obj("HeadTag", circle(0.1), kinematic(), match_obj(1), pos=(0.55, 0)),
                obj("Flame", glyph("🔥", (0.35, 0.45), order=7), circle(0.15, trigger=True), kinematic(), match_obj(2),
                    {"type": "SpriteEffect", "thisSprite": "Match/Flame", "changeSprite": flicker},
                    pos=(0.6, 0.15), active=False)]),
        obj("StrikeAudio", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Glow", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas("촛불을 켜 주세요.", "Light the candle.",
                     popup_pair("Nothing", "아무 일도 일어나지 않아요…", "Nothing happens…", 0, 240, color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)


STAGES = {22: stage22, 23: stage23, 24: stage24, 25: stage25, 26: stage26, 28: stage28, 30: stage30, 31: stage31, 32: stage32, 34: stage34, 35: stage35, 36: stage36, 37: stage37, 38: stage38, 39: stage39, 41: stage41, 45: stage45, 47: stage47, 48: stage48, 49: stage49, 50: stage50}
