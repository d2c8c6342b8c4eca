"""Stages 27 to 53 (27, 33, 40, 42, 43, 44, 46, 51, 52, 53): each stageN() returns the scene of StageN."""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)

GLOW = curve((0, 0.2), (0.5, 1), (1, 0.2))


def key(name, x, y, w, h, on_click, face, color=(0.98, 0.98, 0.96, 1)):
    """A pad key in the keys band: a rounded button with its own face (label objects)."""
    return obj(name, rect(x, y, w, h), image(list(color)), button(*on_click), children=face)
# 27 · Foggy Window -------------------------------------------------------------------------------
def stage27():
    sky = [0.62, 0.82, 0.96, 1]
    wood = [0.55, 0.36, 0.2, 1]
    # Rubbing stamps these clear patches on the fog; each reports the bird spot under it.
    wipe = obj("Wipe", sprite("circle", (0.5, 0.5), sky, order=2), circle(0.1, trigger=True), kinematic(), match_obj(5))
    hidden = [("BirdSpot1", -1.0, 2.2, "🐦"), ("BirdSpot2", 1.1, 1.3, "🐤"), ("BirdSpot3", -0.5, -0.4, "🕊️")]
    spots = [obj(name, circle(0.2, trigger=True), slot(5, call(name + "/Bird", "ColorChangeEventTrigger", "ColorChange")),
                 pos=(x, y), children=[
                     obj("Bird", glyph(g, (0.6, 0.6), [1, 1, 1, 0], order=3),
                         {"type": "ColorChangeEventTrigger", "targetSprite": name + "/Bird", "r": 1, "g": 1, "b": 1,
                          "a": 1})])
             for name, x, y, g in hidden]
    def bar(name, w, h, x, y):
        # The frame takes no wipes: a rub that slides onto it stops stamping.
        return obj(name, sprite("rect", (w, h), wood, order=11), box(w, h), {"type": "ScratchEffectObject"},
                   {"type": "ScratchEffectMaskObject"}, pos=(x, y))
    objects = backdrop([0.9, 0.84, 0.74, 1]) + [
        obj("Fog", sprite("rect", (4, 3.8), [0.8, 0.82, 0.85, 1], order=1), pos=(0, 1.0)),
        # Invisible, and in front of everything on the glass, so every rub starts on it.
        obj("Glass", sprite("rect", (4, 3.8), [1, 1, 1, 0], order=10), box(4, 3.8),
            {"type": "TextureScratch", "maskPrefab": "Templates/Wipe", "childTransform": "Glass/Wipes"},
            {"type": "ScratchEffectObject"}, pos=(0, 1.0), children=[obj("Wipes")]),
        *spots,
        obj("Frame", children=[bar("Left", 0.3, 4.4, -2.15, 1.0), bar("Right", 0.3, 4.4, 2.15, 1.0),
                               bar("Top", 4.6, 0.3, 0, 3.05), bar("Bottom", 4.6, 0.3, 0, -1.05)]),
        obj("Sill", sprite("rect", (5.0, 0.25), [0.48, 0.3, 0.16, 1], order=11), pos=(0, -1.32)),
        obj("SillBird", glyph("🐦", (0.6, 0.6), order=12), pos=(1.2, -0.95)),
        # Never drawn: the wipe that copies are made from.
        obj("Templates", children=[wipe], active=False),
        buzz(), exit_obj(),
        stage_canvas("창문에 김이 서렸어요. 밖에 새가 몇 마리 있나요?", "The window is fogged up. How many birds are outside?",
                     number_pad(4, "OK", "확인", "OK", [BUZZ] + pop("Canvas/Again")),
                     popup_pair("Again", "다시 세어 보세요.", "Count again.", 0, 1.0 * 96)),
    ]
    return scene(objects)


# 33 · Not a Star ---------------------------------------------------------------------------------
def stage33():
    real = [BUZZ] + pop("Canvas/RealStar")
    # Kept off the plane's lane (y 1.6 to 2.8); Star3 is the brightest.
    spots = [(-2.0, 3.0, 0.22), (1.3, 3.0, 0.18), (-1.1, 1.1, 0.34), (0.8, 0.6, 0.2), (2.2, 1.2, 0.24),
             (-2.1, -0.4, 0.2), (0.1, -0.9, 0.26), (1.7, -1.7, 0.18)]
    stars = [obj(f"Star{i + 1}", sprite("circle", (d, d), [1, 1, 0.92, 1], order=1), circle(0.3), touch_point(*real),
                 pos=(x, y), children=[obj("Halo", sprite("circle", (d * 1.7, d * 1.7), [1, 1, 0.85, 0.1]))])
             for i, (x, y, d) in enumerate(spots)]
    # A short red flash once every 1.2 s.
    flash = curve((0, 1), (0.1, 1), (0.11, 0), (1, 0))
    plane = obj("Plane", sprite("circle", (0.14, 0.14), WHITE, order=3), circle(0.3), kinematic(),
                touch_point(call("Sky/Plane", "CircleCollider2D", "SetEnabled", False), CLEAR),
                {"type": "TeleportObject", "targetTransform": "Sky/Plane"},
                {"type": "PositionEventTrigger", "targetTransform": "Sky/Plane", "animationCurve": curve((0, 1), (1, 1)),
                 "destination": [0.002, 0, 0], "loop": True, "startActive": True},
                pos=(-1.8, 2.2), children=[
                    obj("Glow", sprite("circle", (0.3, 0.3), [1, 0.15, 0.1, 1], order=2),
                        {"type": "OutlineEventTrigger", "outlineEffect": "Sky/Plane/Glow", "animationCurve": flash,
                         "performanceTime": 1.2, "startActive": True})])
    objects = backdrop([0.05, 0.07, 0.2, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Sky", children=stars + [
            plane,
            obj("Moon", sprite("circle", (0.7, 0.7), [0.95, 0.93, 0.8, 1], order=1), pos=(-2.0, -1.35), children=[
                obj("Shade", sprite("circle", (0.62, 0.62), [0.05, 0.07, 0.2, 1], order=2), pos=(0.2, 0.12))]),
            # Where a plane that has crossed the sky comes round again.
            obj("PlaneStart", pos=(-3.1, 2.2)),
            obj("Edge", box(0.2, 1.2, trigger=True),
                {"type": "TeleportEventTrigger", "targetTransform": "Sky/PlaneStart",
                 "finishEvent": [call("Sky/Plane", "PositionEventTrigger", "Active")]}, pos=(3.3, 2.2))]),
        obj("Hills", sprite("roundrect", (9.0, 3.0), [0.03, 0.04, 0.1, 1], order=4, corner=0.3), pos=(0.6, -3.7)),
        buzz(), exit_obj(),
        stage_canvas("이 중 하나는 별이 아니에요. 어느 것일까요?", "One of these is not a star. Which one?",
                     popup_pair("RealStar", "그건 진짜 별이에요.", "That's a real star.", 0, -150,
                                color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)

# 40 · Needle in the Hay --------------------------------------------------------------------------
def stage40():
    straw = [0.93, 0.78, 0.35, 1]
    dark = [0.78, 0.6, 0.22, 1]
    strands = [obj(f"Strand{i}", sprite("rect", (0.9, 0.05), dark, order=3), pos=(x, y), rot=(0, 0, a))
               for i, (x, y, a) in enumerate([(-0.9, 0.3, 20), (0.2, 0.55, -15), (0.9, 0.1, 35), (-0.4, -0.3, -25),
                                              (0.6, -0.5, 10), (-1.1, -0.55, 40), (0.0, 0.0, 70)])]
    flown = [call("Needle", "SpriteRenderer", "SetSortingOrder", 8), call("Needle", "PositionEventTrigger", "Active"),
             call("Needle/Glint", "OutlineEventTrigger", "Active")]
    hay = obj("Hay", sprite("roundrect", (3.2, 2.0), straw, order=2, corner=0.45), pulse("Hay"), pos=(0, -0.6), children=[
        obj("Top", sprite("circle", (2.0, 1.4), straw, order=2), pos=(0, 0.75)),
        *strands,
        # A tap on the hay rustles it: its zone takes the tap, while the magnet, in front, keeps its own.
        obj("Zone", box(2.4, 1.6, trigger=True),
            touch_point(call("Hay", "ScaleEventTrigger", "Active"), call("Rustle", "AudioSource", "Play")),
            {"type": "MatchTimeEventTrigger", "matchNumber": 6, "time": 1.5,
             "activeEvent": [call("Hay", "ScaleEventTrigger", "Active"), call("Rustle", "AudioSource", "Play")],
             "completeEvent": [set_active("Hay/Zone", False), call("Magnet", "Drag_ObjectMove", "DragFinish"),
                               call("Magnet", "Drag_ObjectMove", "SetEnabled", False)] + flown})])
    # The magnet is drawn as a red horseshoe, poles down; Tip is between the poles.
    red = [0.85, 0.15, 0.15, 1]
    arch = [obj(f"Arch{i}", sprite("rect", (0.22, 0.16), red, order=5),
                pos=(0.29 * math.cos(math.radians(a)), 0.1 + 0.29 * math.sin(math.radians(a))), rot=(0, 0, a))
            for i, a in enumerate(range(0, 181, 30))]
    magnet = obj("Magnet", box(0.8, 0.8), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(6), pos=(1.8, -3),
                 children=arch + [
                     obj("ArmL", sprite("rect", (0.22, 0.4), red, order=5), pos=(-0.29, -0.1)),
                     obj("ArmR", sprite("rect", (0.22, 0.4), red, order=5), pos=(0.29, -0.1)),
                     obj("PoleL", sprite("rect", (0.22, 0.14), [0.85, 0.85, 0.88, 1], order=6), pos=(-0.29, -0.35)),
                     obj("PoleR", sprite("rect", (0.22, 0.14), [0.85, 0.85, 0.88, 1], order=6), pos=(0.29, -0.35)),
                     obj("Tip", pos=(0, -0.42))])
    needle = obj("Needle", sprite("rect", (0.7, 0.05), [0.55, 0.58, 0.62, 1], order=1),
                 {"type": "PositionEventTrigger", "targetTransform": "Needle", "destinationTarget": "Magnet/Tip",
                  "animationCurve": ease(0.3), "finishEvent": [CLEAR]}, pos=(0.5, -0.8), children=[
                     obj("Glint", sprite("circle", (0.3, 0.3), [1, 1, 0.9, 0], order=9),
                         {"type": "OutlineEventTrigger", "outlineEffect": "Needle/Glint", "animationCurve": GLOW,
                          "performanceTime": 1, "oneMore": True}, pos=(0.25, 0))])
    fork = [obj("Shaft", rect(0, -20, 10, 120), image([0.55, 0.38, 0.2, 1], shape="rect", raycast=False)),
            obj("Head", rect(0, 42, 50, 8), image([0.6, 0.6, 0.65, 1], shape="rect", raycast=False))] + [
            obj(f"Tine{i}", rect(x, 62, 6, 40), image([0.6, 0.6, 0.65, 1], shape="rect", raycast=False))
            for i, x in enumerate([-22, 0, 22])]
    objects = backdrop([0.72, 0.45, 0.3, 1]) + [
        obj("Planks", children=[obj(f"Plank{i}", sprite("rect", (5.6, 0.04), [0.6, 0.36, 0.24, 1], order=-8),
                                    pos=(0, y)) for i, y in enumerate([2.6, 1.8, 1.0, 0.2, -0.6, -1.4])]),
        obj("Ground", sprite("rect", (5.6, 3.4), [0.62, 0.5, 0.38, 1], order=-8), pos=(0, -3.3)),
        obj("Input", {"type": "CameraRaycast"}),
        hay, needle, magnet,
        obj("Rustle", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("건초 더미에서 바늘을 찾아 주세요.", "Find the needle in the haystack.",
                     obj("Pitchfork", rect(-1.8 * 96, -2.2 * 96 + 20, 90, 150), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/TooMuch")), children=fork),
                     popup_pair("TooMuch", "건초가 너무 많아요!", "Way too much hay!", 0, 240)),
    ]
    return scene(objects)

# 42 · Firefly Jar --------------------------------------------------------------------------------
def stage42():
    meadow = "Meadow"
    fly = meadow + "/Firefly"
    hop = call(meadow, "RandomButtonSummon", "ButtonTransformChange")
    # The firefly's 12 resting places: a hop puts it at local (x, y, 10) of the meadow.
    flowers = [obj(f"Flower{i}", glyph("🌼", (0.5, 0.5), order=1), pos=(0.5 + 1.1 * x, 0.5 + 1.2 * y - 0.2))
               for i, (x, y) in enumerate((x, y) for y in (-1, 0, 1) for x in (-2, -1, 0, 1))]
    caught = [set_active("Hop", False), call(fly, "CircleCollider2D", "SetEnabled", False),
              call("Jar", "Drag_ObjectMove", "DragFinish"), call("Jar", "Drag_ObjectMove", "SetEnabled", False),
              call("Jar/Lid", "PositionEventTrigger", "Active"), call("Jar/Lid", "RotationEventTrigger", "Active")]
    firefly = obj("Firefly", sprite("circle", (0.45, 0.45), [0.85, 1, 0.35, 1], order=2),
                  {"type": "OutlineEventTrigger", "outlineEffect": fly, "animationCurve": GLOW, "performanceTime": 1,
                   "startActive": True},
                  circle(0.3), kinematic(),
                  touch_point(hop, call(meadow, "RandomButtonSummon", "CountDown"),
                              call("Chases", "CountEventTrigger", "TouchCountUp")),
                  match_obj(3), pos=(1, 1, 10), children=[
                      obj("Core", sprite("circle", (0.14, 0.14), [1, 1, 0.75, 1], order=3))])
    glass = [0.7, 0.88, 0.95, 0.4]
    jar = obj("Jar", sprite("roundrect", (0.9, 1.1), glass, order=3, corner=0.25), box(0.9, 1.1), kinematic(),
              {"type": "Drag_ObjectMove"}, pos=(0, -3), children=[
                  obj("Shine", sprite("rect", (0.08, 0.6), [1, 1, 1, 0.5], order=4), pos=(-0.27, 0.05)),
                  obj("Rim", sprite("roundrect", (0.8, 0.12), [0.75, 0.8, 0.85, 1], order=4), pos=(0, 0.55)),
                  obj("Inside", box(0.7, 0.9, trigger=True), slot(3, *caught, call("Chime", "AudioSource", "Play"))),
                  obj("LidSpot", pos=(0, 0.64)),
                  obj("Lid", sprite("roundrect", (0.9, 0.18), [0.85, 0.55, 0.2, 1], order=5),
                      {"type": "PositionEventTrigger", "targetTransform": "Jar/Lid", "destinationTarget": "Jar/LidSpot",
                       "animationCurve": ease(0.4), "finishEvent": WIN},
                      {"type": "RotationEventTrigger", "targetTransform": "Jar/Lid", "animationCurve": ease(0.4),
                       "destination": [0, 0, -80]}, pos=(0.9, -0.45), rot=(0, 0, 80))])
    objects = [
        obj("Sky", sprite("rect", (5.6, 1.2), [0.08, 0.1, 0.22, 1], order=-10), pos=(0, 2.7)),
        obj("Grass", sprite("rect", (5.6, 7.1), [0.1, 0.26, 0.16, 1], order=-10), pos=(0, -1.45)),
        obj("Moon", sprite("circle", (0.5, 0.5), [0.95, 0.93, 0.8, 1], order=-9), pos=(2.1, 2.75)),
        obj("Input", {"type": "CameraRaycast"}),
        *flowers,
        obj(meadow, {"type": "RandomButtonSummon", "buttonTransform": fly, "countText": "Canvas/HUD/Escapes"},
            pos=(0.5, 0.5, -10), scale=(1.1, 1.2, 1), children=[firefly]),
        obj("Hop", delay(0.6, hop, call("Hop", "DelayEventTrigger", "Active"))),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Hop", "DelayEventTrigger", "Active")]}),
        # Ten chases and the count runs out: from then on each chase only says why it fails.
        obj("Chases", {"type": "CountEventTrigger", "maxTouchNumber": 10,
                       "maxTouchEvent": [set_active("Canvas/HUD/Escapes", False), BUZZ] + pop("Canvas/TooQuick")}),
        jar,
        obj("Chime", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("반딧불이를 잡아 주세요.", "Catch the firefly.",
                     obj("HUD", rect(-190, 285, 120, 44), image([0, 0, 0, 0.3], raycast=False, corner=0.5), children=[
                         obj("Icon", rect(-30, 0, 36, 36), image([0.85, 1, 0.35, 1], shape="circle", raycast=False)),
                         obj("Escapes", rect(20, 0, 60, 44), label("10", 28, WHITE))]),
                     popup_pair("TooQuick", "손으로 잡기엔 너무 빨라요!", "Too quick to catch by hand!", 0, -150,
                                color=WHITE)),
    ]
    return scene(objects)


# 43 · One Plus One -------------------------------------------------------------------------------
def stage43():
    pad = "Canvas/Pad"
    green = [0.35, 1, 0.45, 1]
    blink = curve((0, 1), (0.5, 1), (0.51, 0), (1, 0))
    wrong = [call("Canvas/Tries/Count", "TextCountDown", "CountDown"), call("Wrong", "CountEventTrigger", "TouchCountUp"),
             BUZZ] + pop("Canvas/Error")
    digit = lambda d: [obj("Label", rect(0, 0, 110, 80), label(str(d), 44, INK))]
    keys = [
        key("Key0", -195, -330, 110, 80, [call(pad, "NumberPad", "NumberInput", 0)], digit(0)),
        key("Key1", -65, -330, 110, 80, [call(pad, "NumberPad", "NumberInput", 1)], digit(1)),
        key("Del", 65, -330, 110, 80, [call(pad, "NumberPad", "Delete")],
            [text_pair("Label", "지움", "Del", 0, 0, 110, 80, 26)], color=(0.75, 0.72, 0.7, 1)),
        key("OK", 195, -330, 110, 80, [call(pad, "NumberPad", "AnswerCheck")],
            [text_pair("Label", "확인", "OK", 0, 0, 110, 80, 26, WHITE)], color=(0.3, 0.68, 0.4, 1)),
    ]
    screen = obj("Screen", rect(0, 40, 340, 200), image([0.06, 0.12, 0.08, 1], shape="rect", raycast=False), children=[
        obj("Prompt", rect(-20, 50, 280, 60), label("1 + 1 =", 40, green, "middleLeft")),
        obj("Value", rect(-10, -30, 240, 70), label("0", 52, green, "middleRight")),
        # The blinking cursor just after the entry.
        obj("Cursor", rect(130, -34, 30, 70), label("_", 52, green, "middleLeft"),
            {"type": "TextOutlineEventTrigger", "outlineEffect": "Canvas/Pad/Case/Screen/Cursor", "animationCurve": blink,
             "performanceTime": 1, "startActive": True})])
    case = obj("Case", rect(0, 90, 420, 360), image([0.86, 0.83, 0.72, 1], raycast=False, corner=0.06), children=[
        screen,
        obj("Plate", rect(-90, -125, 150, 44), image([0.6, 0.6, 0.62, 1], raycast=False, corner=0.2),
            children=[text_pair("Label", "2진법", "BINARY", 0, 0, 150, 44, 24, INK)]),
        obj("Vent", rect(110, -125, 120, 8), image([0.6, 0.57, 0.5, 1], shape="rect", raycast=False))])
    computer = obj("Pad", rect(0, 0, 540, 960), {"type": "NumberPad", "text": pad + "/Case/Screen/Value", "answer": 10,
                                                 "clearEvent": [set_active(pad + "/OK", False)], "failEvent": wrong},
                   children=[case] + keys)
    objects = backdrop([0.78, 0.8, 0.86, 1]) + [
        obj("Desk", sprite("rect", (5.6, 0.25), [0.5, 0.38, 0.28, 1], order=1), pos=(0, -1.1)),
        obj("Stand", sprite("rect", (1.0, 0.3), [0.7, 0.67, 0.58, 1], order=1), pos=(0, -0.85)),
        obj("Keyboard", sprite("roundrect", (5.3, 1.3), [0.7, 0.67, 0.58, 1], order=1, corner=0.15), pos=(0, -3.45)),
        obj("Wrong", {"type": "CountEventTrigger", "maxTouchNumber": 3,
                      "maxTouchEvent": [set_active(pad + "/OK", False), call("FailRelay", "TimerFake", "Fail")]}),
        # Never started: it only reports the stage failed.
        obj("FailRelay", {"type": "TimerFake", "second": "Canvas/Tries/Count"}),
        buzz(), exit_obj(),
        stage_canvas("1 + 1 = ?", "1 + 1 = ?", computer,
                     obj("Tries", rect(0, -170, 300, 40), children=[
                         text_pair("Label", "남은 기회", "Tries left", -30, 0, 200, 40, 24),
                         obj("Count", rect(75, 0, 50, 40), label("3", 30, [0.8, 0.2, 0.2, 1]),
                             {"type": "TextCountDown", "count": 2, "targetText": "Canvas/Tries/Count"})]),
                     popup_pair("Error", "오류", "ERROR", 0, -225, size=34, color=[0.85, 0.15, 0.15, 1])),
    ]
    return scene(objects)
# 44 · Rain Maker ---------------------------------------------------------------------------------
def stage44():
    drops = [obj(f"Drop{i}", sprite("rect", (0.05, 0.35), [0.45, 0.65, 0.95, 1], order=6), pos=(x, y), rot=(0, 0, -8))
             for i, (x, y) in enumerate([(-0.4, -0.8), (-0.1, -1.4), (0.25, -0.9), (0.45, -1.6), (-0.3, -2.1),
                                         (0.1, -2.5), (-0.5, -1.7), (0.35, -2.2)])]
    # The cloud is drawn only while held; the sky darkens with it.
    art = obj("Art", glyph("☁️", (2.0, 2.0), [0.75, 0.78, 0.85, 1], order=7), children=drops, active=False)
    cloud = obj("Cloud", sprite("rect", (12, 6), [1, 1, 1, 0], order=10), box(12, 6),
                {"type": "Drag_ObjectSummon", "thisImage": "Canvas/Overcast"},
                {"type": "Touch_Keep", "keepTime": 999, "touchEnterEvent": [set_active("Cloud/Art", True)],
                 "touchExitEvent": [set_active("Cloud/Art", False), call("Cloud", "PositionEventTrigger", "Active")]},
                {"type": "PositionEventTrigger", "targetTransform": "Cloud", "destinationTarget": "Park",
                 "animationCurve": SNAP},
                pos=(0, 3.5), children=[
                    art, obj("Rain", box(1, 2, trigger=True), kinematic(), match_obj(4), pos=(0, -2))])
    # Drooping while thirsty; it perks up and grows once watered for 2 s.
    # A tap on it gets a nod (its zone takes the tap; the held cloud, in front, keeps its own).
    flower = obj("Flower", glyph("🌷", (0.9, 0.9), order=3), pulse("Flower"),
                 {"type": "ScalePerformanceEventTrigger", "targetTransform": "Flower", "animationCurve": ease(0.5),
                  "destination": [0.4, 0.4, 0], "finishEvent": [CLEAR]},
                 {"type": "RotationEventTrigger", "targetTransform": "Flower", "animationCurve": ease(0.5),
                  "destination": [0, 0, -18]}, pos=(0, -2.35), rot=(0, 0, 18), children=[
                     obj("Zone", circle(0.4, trigger=True), touch_point(call("Flower", "ScaleEventTrigger", "Active")),
                         {"type": "MatchTimeEventTrigger", "matchNumber": 4, "time": 2,
                          "completeEvent": [set_active("Flower/Zone", False), call("Flower", "RotationEventTrigger", "Active"),
                                            call("Flower", "ScalePerformanceEventTrigger", "Active")]}, pos=(0, 0.15))])
    can = [obj("Body", rect(0, -6, 56, 50), image([0.45, 0.65, 0.55, 1], raycast=False, corner=0.2)),
           obj("Spout", rect(38, 8, 40, 10), image([0.45, 0.65, 0.55, 1], shape="rect", raycast=False), rot=(0, 0, 35)),
           obj("Handle", rect(-30, 4, 12, 36), image([0.35, 0.5, 0.45, 1], raycast=False, corner=0.5))]
    objects = backdrop([0.75, 0.88, 0.98, 1]) + [
        obj("Grass", sprite("rect", (5.6, 2.4), [0.5, 0.75, 0.4, 1], order=-9), pos=(0, -3.8)),
        obj("Park", pos=(0, 3.5)),
        obj("Input", {"type": "CameraRaycast"}),
        cloud,
        obj("Pot", sprite("roundrect", (0.7, 0.5), [0.75, 0.4, 0.25, 1], order=4, corner=0.15), pos=(0, -2.95)),
        flower,
        buzz(), exit_obj(),
        stage_canvas("꽃이 목말라해요.", "The flower is thirsty.",
                     obj("Overcast", rect(0, -62, 540, 758), image([0.25, 0.3, 0.4, 0.2], shape="rect", raycast=False,
                                                                 enabled=False)),
                     obj("WateringCan", rect(-1.8 * 96, -2.4 * 96, 110, 80), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Empty")), children=can),
                     popup_pair("Empty", "물이 하나도 없어요!", "It's empty!", 0, 0)),
    ]
    return scene(objects)


# 46 · Fold the Umbrella --------------------------------------------------------------------------
def stage46():
    fold = call("Fold", "BoolEventTrigger", "Input")
    brick = [0.75, 0.42, 0.32, 1]
    rain = [obj(f"Drop{i}", sprite("rect", (0.03, 0.3), [0.6, 0.75, 0.95, 0.8], order=-5), pos=(x, y), rot=(0, 0, -10))
            for i, (x, y) in enumerate([(-2.4, 2.6), (-1.2, 2.9), (0.1, 2.4), (-0.5, 1.5), (-2.0, 0.9), (0.4, 0.6),
                                        (-1.6, -0.2), (2.3, 1.9), (1.1, 2.8), (-0.2, -0.9), (-2.5, -1.3)])]
    man = obj("Man", {**glyph("🚶", (1.5, 1.5), order=5), "flipX": True}, box(0.7, 1.4), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
              pos=(-1.5, -2), children=[
                  obj("Open", box(2.2, 0.6, trigger=True), kinematic(), match_obj(2),
                      touch_point(fold), pos=(0.1, 1.2), children=[
                          obj("Art", glyph("☂️", (2.2, 2.2), order=4), pos=(0, -0.3))]),
                  obj("Closed", glyph("🌂", (0.9, 0.9), order=6), box(0.3, 1.0), touch_point(fold), pos=(0.45, -0.05),
                      active=False)])
    # The wall round the narrow door: left of it, right of it and above it.
    def wall(name, w, h, x, y):
        return obj(name, box(w, h, trigger=True),
                   slot(2, call("Man", "Drag_ObjectMove", "DragFinish"), call("Man", "Drag_ObjectMove", "PositionInitialize"),
                        BUZZ, *pop("Canvas/NoFit")), pos=(x, y))
    frame = obj("Frame", children=[wall("Left", 0.6, 3.2, 0.9, -1.2), wall("Right", 1.0, 3.2, 2.3, -1.2),
                                   wall("Top", 0.6, 1.0, 1.5, -0.1)])
    objects = backdrop([0.62, 0.68, 0.78, 1], floor=[0.45, 0.45, 0.5, 1]) + rain + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Street", sprite("rect", (5.6, 2.2), [0.5, 0.5, 0.55, 1], order=-6), pos=(0, -3.9)),
        obj("House", sprite("rect", (2.2, 3.2), brick, order=1), pos=(1.7, -1.2), children=[
            obj("Roof", sprite("triangle", (2.8, 1.2), [0.45, 0.25, 0.2, 1], order=1), pos=(0, 2.2)),
            obj("Opening", sprite("rect", (0.6, 2.0), [0.18, 0.12, 0.1, 1], order=2), pos=(-0.2, -0.4)),
            obj("DoorLeaf", sprite("rect", (0.12, 2.0), [0.45, 0.3, 0.18, 1], order=2), pos=(0.16, -0.4)),
            obj("Window", sprite("rect", (0.5, 0.5), [1, 0.9, 0.55, 1], order=2), pos=(0.65, 0.9))]),
        man,
        obj("Fold", {"type": "BoolEventTrigger",
                     "activeEvent": [set_active("Man/Open", False), set_active("Man/Closed", True),
                                     set_active("Doorway", True)],
                     "finishEvent": [set_active("Man/Closed", False), set_active("Man/Open", True),
                                     set_active("Doorway", False)]}),
        frame,
        # Open only while the umbrella is folded.
        obj("Doorway", box(0.3, 0.6, trigger=True),
            slot(1, call("Man", "Drag_ObjectMove", "DragFinish"), set_active("Man", False), CLEAR),
            pos=(1.5, -1.6), active=False),
        buzz(), exit_obj(),
        stage_canvas("아저씨를 집 안으로 들여보내 주세요.", "Get him into the house.",
                     popup_pair("NoFit", "안 들어가요!", "It doesn't fit!", 0, 240)),
    ]
    return scene(objects)

# 51 · Pattern Lock -------------------------------------------------------------------------------
def stage51():
    # The U, in stroke order: down the left column, along the bottom row, up the right column.
    u = [("DotTL", -1, 0.8), ("DotML", -1, -0.2), ("DotBL", -1, -1.2), ("DotBM", 0, -1.2), ("DotBR", 1, -1.2),
         ("DotMR", 1, -0.2), ("DotTR", 1, 0.8)]
    others = [("DotTM", 0, 0.8), ("DotC", 0, -0.2)]
    lock = call("Lock", "MatchValueEventTrigger", "Active")
    # A stroke that has gone wrong stays dead until the finger lifts: the blade lets go of its collider.
    reset = ([call("Blade", "CircleCollider2D", "SetEnabled", False)]
             + [call("Pattern", "MatchCountEventTrigger", "CountDown", k) for k in range(7)]
             + [set_active(f"Dots/{name}/Lit", False) for name, _, _ in u] + [BUZZ] + pop("Canvas/WrongPattern"))
    grey = [0.75, 0.78, 0.85, 1]
    def dot(name, x, y, *on_enter, lit=False):
        kids = [obj("Lit", sprite("circle", (0.45, 0.45), [0.45, 0.85, 1, 1], order=4), active=False)] if lit else []
        return obj(name, sprite("circle", (0.24, 0.24), grey, order=5), circle(0.3, trigger=True), slot(7, *on_enter),
                   pos=(x, y), children=kids)
    dots = [dot(name, x, y, set_active(f"Dots/{name}/Lit", True), call("Pattern", "MatchCountEventTrigger", "CountUp", k),
                lit=True) for k, (name, x, y) in enumerate(u)]
    dots += [dot(name, x, y, lock) for name, x, y in others]
    # The greasy trace of the owner's finger, faint on the glass.
    grease = [0.85, 0.85, 0.78, 0.1]
    smudge = [obj("Left", sprite("roundrect", (0.26, 2.3), grease, order=3, corner=0.5), pos=(-1.02, -0.22)),
              obj("Bottom", sprite("roundrect", (2.3, 0.26), grease, order=3, corner=0.5), pos=(0, -1.22)),
              obj("Right", sprite("roundrect", (0.26, 2.3), grease, order=3, corner=0.5), pos=(0.98, -0.2))]
    icons = [obj(f"App{i}", glyph(g, (0.6, 0.6), order=12), pos=(-0.9 + (i % 3) * 0.9, 1.4 - (i // 3) * 0.9))
             for i, g in enumerate(["📷", "🎵", "📅", "💬", "🗺️", "⚙️"])]
    phone = obj("Phone", sprite("roundrect", (3.4, 5.8), [0.12, 0.12, 0.14, 1], order=1, corner=0.12), pos=(0, 0.2),
                children=[
                    obj("Screen", sprite("rect", (3.1, 5.0), [0.16, 0.22, 0.38, 1], order=2)),
                    obj("Clock", sprite("rect", (1.6, 0.6), WHITE, order=3, glyph="12:30", font=TEXT_FONT), pos=(0, 1.9)),
                    obj("Padlock", glyph("🔒", (0.4, 0.4), order=3), pos=(0, 1.3)),
                    obj("Smudge", children=smudge, pos=(0, -0.2)),
                    obj("Camera", sprite("circle", (0.12, 0.12), [0.3, 0.3, 0.35, 1], order=3), pos=(0, 2.7)),
                    obj("Unlocked", sprite("rect", (3.1, 5.0), [0.55, 0.8, 0.7, 1], order=11), children=icons,
                        active=False)])
    objects = backdrop([0.85, 0.82, 0.78, 1]) + [
        phone,
        obj("Dots", children=dots),
        obj("LockScreen", box(3, 3, trigger=True), {**slot(7), "finishEvent": [lock]}, pos=(0, -0.2)),
        # Follows the finger in one stroke; its collider is on only while the finger is down.
        obj("Blade", {**circle(0.15, trigger=True), "enabled": False}, {"type": "Drag_LineCut", "thisCollider": "Blade"},
            kinematic(), match_obj(7), pos=(0, -4.5)),
        obj("Pattern", {"type": "MatchCountEventTrigger", "count": 7,
                        "successEvent": [call("Blade", "Drag_LineCut", "SetEnabled", False),
                                         call("Lock", "MatchValueEventTrigger", "Finish")]}),
        # A relay both ways: Active resets the pattern, Finish opens the phone.
        obj("Lock", {"type": "MatchValueEventTrigger", "activeEvent": reset,
                     "finishEvent": [set_active("Phone/Unlocked", True), call("Open", "DelayEventTrigger", "Active"),
                                     call("Chime", "AudioSource", "Play")]}),
        obj("Open", delay(0.8, CLEAR)),
        obj("Chime", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("휴대폰 잠금을 풀어 주세요.", "Unlock the phone.",
                     popup_pair("WrongPattern", "패턴이 틀렸어요", "Wrong pattern", 0, -2.0 * 96, color=WHITE)),
    ]
    return scene(objects)


# 52 · Neon Code ----------------------------------------------------------------------------------
def stage52():
    pink = [1, 0.35, 0.75, 1]
    def neon(g):
        return {"glyph": g, "font": TEXT_FONT}
    sign = obj("Sign", rect(0, 2.05 * 96, 150, 150), image(pink, raycast=False, glyph="★", font=TEXT_FONT),
               {"type": "ImageEffect", "changeTime": 0.6, "thisImage": "Canvas/Sign",
                "changeSprite": [neon(g) for g in ("★", "4", "7", "1", "9")]})
    objects = backdrop([0.12, 0.1, 0.16, 1]) + [
        obj("Wall", sprite("rect", (5.6, 4.6), [0.3, 0.22, 0.24, 1], order=-8), pos=(0, 0.6)),
        obj("Pavement", sprite("rect", (5.6, 0.3), [0.42, 0.4, 0.42, 1], order=-7), pos=(0, -1.6)),
        obj("SignBoard", sprite("roundrect", (2.0, 1.9), [0.08, 0.06, 0.1, 1], order=1, corner=0.1), pos=(0, 2.05),
            children=[obj("Tube", sprite("roundrect", (2.1, 2.0), [1, 0.35, 0.75, 0.35], order=0, corner=0.1))]),
        obj("Door", sprite("roundrect", (1.6, 2.4), [0.35, 0.2, 0.12, 1], order=1, corner=0.06), pos=(-0.6, -0.25),
            children=[obj("Knob", sprite("circle", (0.14, 0.14), [0.85, 0.75, 0.3, 1], order=2), pos=(0.55, -0.1)),
                      obj("Window", sprite("roundrect", (0.8, 0.35), [0.2, 0.15, 0.1, 1], order=2), pos=(0, 0.75))]),
        obj("Keypad", sprite("roundrect", (0.5, 0.7), [0.6, 0.6, 0.65, 1], order=1), pos=(0.9, -0.1), children=[
            obj("Led", sprite("circle", (0.1, 0.1), [0.9, 0.2, 0.2, 1], order=2), pos=(0, 0.22))]),
        buzz(), exit_obj(),
        stage_canvas("비밀번호가 뭘까요? 네온사인이 알고 있어요.", "What's the code? The neon sign knows.", sign,
                     number_pad(4719, "OK", "확인", "OK", [BUZZ] + pop("Canvas/Denied")),
                     popup_pair("Denied", "출입 불가", "Access denied", 0, -150, color=[1, 0.45, 0.45, 1])),
    ]
    return scene(objects)

# 53 · Domino Gap ---------------------------------------------------------------------------------
def domino_art(order=2):
    """A standing domino 0.2 x 0.8 whose foot is at the origin: dark tile, a white bar and pips."""
    return [obj("Tile", sprite("roundrect", (0.2, 0.8), [0.15, 0.15, 0.2, 1], order=order, corner=0.3), pos=(0, 0.4)),
            obj("Bar", sprite("rect", (0.14, 0.03), WHITE, order=order + 1), pos=(0, 0.4)),
            obj("PipTop", sprite("circle", (0.07, 0.07), WHITE, order=order + 1), pos=(0, 0.6)),
            obj("PipLow", sprite("circle", (0.07, 0.07), WHITE, order=order + 1), pos=(0, 0.2))]


def fall(target, *then):
    return {"type": "RotationEventTrigger", "targetTransform": target, "animationCurve": ease(0.25),
            "destination": [0, 0, -80], "finishEvent": [CLACK, *then]}


CLACK = call("ClackAudio", "AudioSource", "Play")


def stage53():
    row = "Row"
    xs = [-2.3, -1.8, -1.3, 0.2, 0.7, 1.2]
    def nxt(i):
        if i == 2:  # D3 falls against the gap
            return [call("Stall", "DelayEventTrigger", "Active"), call("Gap", "MatchCountEventTrigger", "CountUp", 1)]
        if i == 5:
            return WIN
        return [call(f"{row}/D{i + 2}", "RotationEventTrigger", "Active")]
    dominoes = []
    for i, x in enumerate(xs):
        name = f"D{i + 1}"
        extra = [obj("Tap", box(0.5, 0.9),
                     touch_point(set_active(f"{row}/D1/Tap", False), call(f"{row}/D1", "RotationEventTrigger", "Active")),
                     pos=(0, 0.4))] if i == 0 else []
        dominoes.append(obj(name, fall(f"{row}/{name}", *nxt(i)), pos=(x, -1.6), children=domino_art() + extra))
    # The grip is wider than the thin tile, so a finger can pick it up.
    spare = obj("Spare", box(0.5, 0.9), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
                {"type": "PositionEventTrigger", "targetTransform": "Spare", "destinationTarget": "Slot",
                 "animationCurve": SNAP},
                pos=(2.2, -1.2), children=[
                    obj("Pivot", fall("Spare/Pivot", call(f"{row}/D4", "RotationEventTrigger", "Active")),
                        pos=(0, -0.4), children=domino_art(order=5))])
    wood = [0.6, 0.42, 0.28, 1]
    objects = backdrop([0.93, 0.89, 0.8, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Table", sprite("rect", (5.6, 0.25), wood, order=1), pos=(0, -1.725), children=[
            obj("LegL", sprite("rect", (0.2, 1.3), [0.5, 0.35, 0.22, 1], order=1), pos=(-2.2, -0.75)),
            obj("LegR", sprite("rect", (0.2, 1.3), [0.5, 0.35, 0.22, 1], order=1), pos=(2.2, -0.75))]),
        obj("Rug", sprite("rect", (5.6, 2.2), [0.8, 0.72, 0.6, 1], order=-9), pos=(0, -3.9)),
        obj("Window", sprite("rect", (2.0, 1.8), [0.55, 0.42, 0.3, 1], order=-8), pos=(-1.1, 1.4), children=[
            obj("Glass", sprite("rect", (1.8, 1.6), [0.7, 0.85, 0.97, 1], order=-7)),
            obj("Bar", sprite("rect", (0.08, 1.6), [0.55, 0.42, 0.3, 1], order=-6)),
            obj("Cross", sprite("rect", (1.8, 0.08), [0.55, 0.42, 0.3, 1], order=-6))]),
        obj("Plant", glyph("🪴", (0.9, 0.9), order=-5), pos=(1.6, 0.93)),
        obj("Shelf", sprite("rect", (1.4, 0.1), [0.55, 0.42, 0.3, 1], order=-6), pos=(1.6, 0.5)),
        obj(row, children=dominoes),
        obj("Slot", box(0.3, 0.8, trigger=True),
            slot(1, call("Spare", "Drag_ObjectMove", "DragFinish"), call("Spare", "Drag_ObjectMove", "SetEnabled", False),
                 call("Spare", "PositionEventTrigger", "Active"), call("Gap", "MatchCountEventTrigger", "CountUp", 0)),
            pos=(-0.55, -1.2)),
        spare,
        # Flag 0: the spare stands in the gap; flag 1: D3 is down. Both: the back half goes.
        obj("Gap", {"type": "MatchCountEventTrigger", "count": 2,
                    "successEvent": [call("Relay", "BaseEventTrigger", "Active")]}),
        obj("Relay", {"type": "BaseEventTrigger",
                      "activeEvent": [set_active("Stall", False), call("Spare/Pivot", "RotationEventTrigger", "Active")]}),
        # The chain stopped at the gap: said once it has been still for a moment.
        obj("Stall", delay(0.8, BUZZ, *pop("Canvas/Stopped"))),
        obj("ClackAudio", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("도미노를 모두 쓰러뜨려 주세요.", "Knock down all the dominoes.",
                     popup_pair("Stopped", "도미노가 멈췄어요!", "The chain stopped!", 0, -20)),
    ]
    return scene(objects)


STAGES = {27: stage27, 33: stage33, 40: stage40, 42: stage42, 43: stage43, 44: stage44, 46: stage46, 51: stage51, 52: stage52, 53: stage53}
