"""Stages 1 to 20: each stageN() returns the scene of StageN."""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def text_width(words, size):
    """About how wide a line of the UI font is, in canvas units."""
    def one(ch):
        if ch == " ":
            return 0.3
        if ord(ch) >= 0x1100:
            return 0.95  # Hangul and other wide letters
        return 0.36 if ch in ".,!?'…" else 0.55
    return sum(one(ch) for ch in words) * size


def plated_popup(name, ko, en, x, y, w=460, h=70, size=26, color=INK):
    """A pop-up whose words sit on a plate of their own, so they read on any art: each
    language's object carries the plate (an Image, faded with the words by its
    PopupEventTrigger) and the words on a child. Dark words get a light plate, light
    words a dark one."""
    p = popup_pair(name, ko, en, x, y, w, h, size, color)
    light = sum(color[:3]) / 3 > 0.6
    plate = [0.13, 0.13, 0.18, 0] if light else [1, 0.98, 0.93, 0]
    for lang, words in zip(p["children"], (ko, en)):
        text, trigger = lang["components"][1], lang["components"][2]
        pw = min(w, text_width(words, size) + 2 * size)
        lang["components"] = [lang["components"][0], image(plate, raycast=False, corner=0.35), trigger]
        lang["children"] = [obj("Words", rect(0, 0, w, h), text)]
        trigger["popupText"], trigger["popupImge"] = "./Words", "."
        lang["components"][0] = rect(0, 0, pw, round(size * 2.1))
    return p

# 1 · Knock Three Times -----------------------------------------------------------
def stage1():
    door = obj("Door",
               {"type": "ScaleEventTrigger", "targetTransform": "Door", "animationCurve": PULSE,
                "performanceTime": 0.3},
               {"type": "CountEventTrigger", "maxTouchNumber": 3, "maxTouchEvent": [
                   set_active("Door/KnockArea", False),
                   call("Door", "RotationEventTrigger", "Active")]},
               {"type": "RotationEventTrigger", "targetTransform": "Door", "animationCurve": ease(0.5),
                "destination": [0, 75, 0], "finishEvent": [CLEAR]},
               pos=(-0.8, -0.5), children=[
                   obj("Panel", sprite("rect", (1.6, 2.8), [0.55, 0.33, 0.18, 1], order=2), pos=(0.8, 0)),
                   obj("Inset", sprite("roundrect", (1.1, 1.0), [0.48, 0.28, 0.15, 1], order=3), pos=(0.8, 0.6)),
                   obj("Inset2", sprite("roundrect", (1.1, 1.0), [0.48, 0.28, 0.15, 1], order=3), pos=(0.8, -0.6)),
                   obj("Knob", sprite("circle", (0.18, 0.18), [0.95, 0.8, 0.3, 1], order=4), pos=(1.4, -0.1)),
                   obj("KnockArea", box(1.6, 2.8), {"type": "TouchPoint", "touchEvent": [
                       call("Door", "ScaleEventTrigger", "Active"),
                       call("Door", "CountEventTrigger", "TouchCountUp"),
                       call("Knock", "AudioSource", "Play")]}, pos=(0.8, 0)),
               ])
    objects = backdrop([0.93, 0.88, 0.78, 1], floor=[0.62, 0.5, 0.38, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Doorway", sprite("rect", (1.7, 2.9), [0.12, 0.1, 0.1, 1], order=1), pos=(0, -0.5)),
        door,
        obj("Bell", glyph("🔔", (0.5, 0.5), order=2), circle(0.25),
            {"type": "TouchPoint", "touchEvent": pop("Canvas/Ding") + [call("Bell", "AudioSource", "Play")]},
            {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}, pos=(1.3, 0)),
        obj("Knock", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(),
        stage_canvas("문을 세 번 두드려 주세요.", "Knock on the door three times.",
                     plated_popup("Ding", "딩동… 아무도 없나 봐요.", "Ding-dong… nobody's home.", 0, 240)),
    ]
    return scene(objects)


# 2 · The Ripe One -----------------------------------------------------------------
def stage2():
    red, green = "RedApple", "GreenApple"
    objects = backdrop([0.8, 0.92, 0.98, 1], floor=[0.5, 0.75, 0.4, 1]) + [
        obj("Trunk", sprite("rect", (0.5, 3.2), [0.5, 0.33, 0.2, 1], order=-5), pos=(0, 0.3)),
        obj("Crown", sprite("circle", (3.6, 2.4), [0.3, 0.62, 0.3, 1], order=-4), pos=(0, 2.1)),
        draggable(red, (-1, 2), [glyph("🍎", (0.7, 0.7), order=5)], circle(0.3), 1),
        draggable(green, (0.9, 2.3), [glyph("🍏", (0.7, 0.7), order=5)], circle(0.3), 2),
        obj("Basket", glyph("🧺", (1.8, 1.4), order=3), box(1.6, 0.8, trigger=True),
            slot(1, call(red, "Drag_ObjectMove", "DragFinish"),
                 call(red, "Drag_ObjectMove", "SetEnabled", False), CLEAR),
            # A green apple in the basket loses the run: it goes back, both apples stay put,
            # and once the pop-up has been read the stage fails.
            slot(2, call(green, "Drag_ObjectMove", "DragFinish"),
                 call(green, "Drag_ObjectMove", "PositionInitialize"),
                 call(green, "Drag_ObjectMove", "SetEnabled", False),
                 call(red, "Drag_ObjectMove", "SetEnabled", False),
                 BUZZ, *pop("Canvas/NotRipe"), call("Spoil", "DelayEventTrigger", "Active")),
            pos=(0, -3)),
        obj("Spoil", delay(1.6, call("Canvas/Spoil", "TimerFake", "Fail"))),
        buzz(), exit_obj(),
        stage_canvas("잘 익은 사과를 바구니에 담아 주세요.", "Put the ripe apple in the basket.",
                     plated_popup("NotRipe", "아직 덜 익었어요!", "Not ripe yet!", 0, 40),
                     # Never started: its Fail is how this stage fails the run.
                     obj("Spoil", rect(0, 0, 10, 10), label("", 10),
                         {"type": "TimerFake", "second": "Canvas/Spoil"})),
    ]
    return scene(objects)


# 3 · The Biggest Number -------------------------------------------------------------
def stage3():
    def num(name, digit, size, x, y, hit, extra):
        path = "Canvas/" + name
        cx, cy = ui_to(x, y)
        return obj(name, rect(cx, cy, hit[0], hit[1]), image([1, 1, 1, 0]),
                   {"type": "ButtonPerformance", "animationCurve": ease(0.12),
                    "finishEvent": [call(path, "ButtonPerformance", "ReverseActive")]},
                   button(call(path, "ButtonPerformance", "Active"), *extra),
                   children=[obj("Glyph", rect(0, 0, hit[0], hit[1]), label(digit, size, INK))])
    wrong = [BUZZ] + pop("Canvas/NotIt")
    objects = backdrop([0.97, 0.95, 0.9, 1]) + [
        buzz(), exit_obj(),
        stage_canvas("가장 큰 숫자를 눌러 주세요.", "Tap the BIGGEST number.",
                     num("Num9", "9", 40, -1.6, 0.5, (80, 80), wrong),
                     num("Num5", "5", 90, 1.4, 1.2, (90, 110), wrong),
                     num("Num2", "2", 320, 0, -1.4, (220, 300),
                         [call("Canvas/Num2", "Button", "SetInteractable", False), CLEAR]),
                     plated_popup("NotIt", "그게 제일 커 보이나요?", "Is that the biggest one you see?", 0, 240),
                     rich=(
            [("가장", 30, -150, 80, "middleRight"), ("큰", 64, -75, 70, "middleCenter"),
             ("숫자를 눌러 주세요.", 30, 95, 270, "middleLeft")],
            [("Tap the", 30, -190, 120, "middleRight"), ("BIGGEST", 48, -2, 256, "middleCenter"),
             ("number.", 30, 170, 120, "middleLeft")])),
    ]
    return scene(objects)


# 5 · Count the Eyes -------------------------------------------------------------------
def stage5():
    def face(name, x, y, g):
        return obj(name, glyph(g, (1.3, 1.3), order=2), pos=(x, y))
    objects = backdrop([0.9, 0.94, 0.86, 1]) + [
        face("Cat", -1.3, 2.0, "🐱"), face("Owl", 1.3, 2.0, "🦉"), obj("Alien", sprite("circle", (1.1, 1.2), [0.55, 0.8, 0.4, 1], order=2), pos=(-1.3, 0.1), children=[
            obj("Eye", sprite("circle", (0.5, 0.5), WHITE, order=3), pos=(0, 0.12)),
            obj("Pupil", sprite("circle", (0.22, 0.22), INK, order=4), pos=(0, 0.12)),
            obj("Mouth", sprite("rect", (0.3, 0.05), INK, order=3), pos=(0, -0.3)),
            obj("Antenna", sprite("rect", (0.05, 0.4), [0.4, 0.6, 0.3, 1], order=1), pos=(0, 0.72))]),
        obj("Pirate", glyph("🧔", (1.3, 1.3), order=2), pos=(1.3, 0.1), children=[
            obj("Patch", sprite("circle", (0.32, 0.3), [0.08, 0.08, 0.08, 1], order=3), pos=(-0.22, 0.1)),
            obj("Strap", sprite("rect", (1.2, 0.06), [0.08, 0.08, 0.08, 1], order=3), pos=(0, 0.2),
                rot=(0, 0, -12))]),
        buzz(), exit_obj(),
        stage_canvas("눈이 모두 몇 개 보이나요?", "How many eyes can you see?",
                     number_pad(6, "OK", "확인", "OK", [BUZZ] + pop("Canvas/Again")),
                     plated_popup("Again", "다시 세어 보세요!", "Count again!", 0, -105)),
    ]
    return scene(objects)


# 6 · Tear Off Today --------------------------------------------------------------------
def stage6():
    hooked = [BUZZ] + pop("Canvas/Hooked")
    page = obj("Page", sprite("rect", (2, 2.4), [0.98, 0.98, 0.97, 1], order=4), box(2, 2.4),
               {"type": "Drag_Direction",
                "upDragEvent": [call("Page", "Drag_Direction", "SetEnabled", False),
                                call("Page", "PositionEventTrigger", "Active"),
                                call("Page", "RotationEventTrigger", "Active")],
                "downDragEvent": [call("Page", "Drag_Direction", "SetEnabled", False),
                                  call("Page", "PositionEventTrigger", "Active"),
                                  call("Page", "RotationEventTrigger", "Active")],
                "leftDragEvent": hooked, "rightDragEvent": hooked},
               {"type": "PositionEventTrigger", "targetTransform": "Page", "destinationTarget": "Away",
                "animationCurve": ease(0.6), "finishEvent": [CLEAR]},
               {"type": "RotationEventTrigger", "targetTransform": "Page", "animationCurve": ease(0.6),
                "destination": [0, 0, 30]},
               pos=(0, 0.8), children=[
                   obj("Band", sprite("rect", (2, 0.5), [0.85, 0.25, 0.25, 1], order=5), pos=(0, 0.95)),
                   obj("Date", {**glyph("12", (1.4, 1.2), INK, order=6), "font": TEXT_FONT}, pos=(0, -0.2)),
               ])
    objects = backdrop([0.9, 0.86, 0.8, 1]) + [
        obj("Hook", sprite("circle", (0.25, 0.25), [0.4, 0.4, 0.4, 1], order=7), pos=(0, 2.15)),
        obj("Tomorrow", sprite("rect", (2, 2.4), [0.96, 0.96, 0.94, 1], order=1), pos=(0, 0.8), children=[
            obj("Band", sprite("rect", (2, 0.5), [0.85, 0.25, 0.25, 1], order=2), pos=(0, 0.95)),
            obj("Date", {**glyph("13", (1.4, 1.2), INK, order=3), "font": TEXT_FONT}, pos=(0, -0.2)),
        ]),
        page,
        obj("Away", pos=(0, 8.5)),
        buzz(), exit_obj(),
        stage_canvas("내일이 되게 해 주세요.", "Make it tomorrow.",
                     obj("Clock", rect(-170, -250, 110, 110), image([1, 1, 1, 1], shape="circle"),
                         button(BUZZ, *pop("Canvas/Wait")), children=[
                             obj("Face", rect(0, 0, 90, 90), image(WHITE, raycast=False, glyph="🕒"))]),
                     plated_popup("Hooked", "위쪽이 고리에 걸려 있어요.", "It's hooked at the top.", 0, 240),
                     plated_popup("Wait", "기다리기엔 하루가 너무 길어요!", "Waiting would take all day!", 0, -110)),
    ]
    return scene(objects)


# 7 · Charge It ------------------------------------------------------------------------
def stage7():
    glow = curve((0, 0.2), (0.5, 1), (1, 0.2))
    label_path = "Canvas/ChargeText"
    def stop_label():
        return [call(label_path + "/KO", "TextOutlineEventTrigger", "Finish"),
                call(label_path + "/EN", "TextOutlineEventTrigger", "Finish"),
                call(label_path + "/KO", "Text", "SetAlpha", 0.0),
                call(label_path + "/EN", "Text", "SetAlpha", 0.0)]
    charge_text = text_pair("ChargeText", "충전 중…", "Charging…", 0, -120, 300, 50, 30, [0.2, 0.6, 0.3, 1],
                            hidden=True)
    for child in charge_text["children"]:
        child["components"].append({"type": "TextOutlineEventTrigger", "outlineEffect": ".",
                                    "animationCurve": glow, "performanceTime": 1})
    green, battery = [0.3, 0.75, 0.35, 1], "Canvas/Phone/Battery"
    levels_off = [set_active(f"{battery}/Level{i + 1}", False) for i in range(2)]
    phone = obj("Phone", rect(0, 100, 220, 380), image([0.2, 0.2, 0.25, 1], raycast=False, corner=0.12), children=[
        obj("Screen", rect(0, 0, 190, 320), image([0.85, 0.9, 0.95, 1], shape="rect", raycast=False)),
        obj("Battery", rect(0, 10, 110, 190), image([0.3, 0.3, 0.35, 1], raycast=False, corner=0.1), children=[
            obj("Cap", rect(0, 104, 44, 18), image([0.3, 0.3, 0.35, 1], shape="rect", raycast=False)),
            obj("Inside", rect(0, 0, 90, 170), image([0.95, 0.95, 0.95, 1], shape="rect", raycast=False)),
            obj("Low", rect(0, -68, 86, 30), image([0.9, 0.3, 0.25, 1], shape="rect", raycast=False)),
            # The charge while the plug is held: a third more each second (the third is Full).
            *[obj(f"Level{i + 1}", rect(0, -56 + 56 * i, 86, 54), image(green, shape="rect", raycast=False),
                  active=False) for i in range(2)],
            # The waits live under the bolt, so letting go (which hides it) stops them too.
            obj("ChargeAnim", rect(0, 0, 60, 60),
                image(WHITE, raycast=False, glyph="⚡"),
                {"type": "ImageEffect", "changeTime": 0.3, "thisImage": "Canvas/Phone/Battery/ChargeAnim",
                 "changeSprite": [{"glyph": "⚡"}, {"shape": "none"}]}, active=False, children=[
                    obj(f"Third{i + 1}", delay(i + 1.0, set_active(f"{battery}/Level{i + 1}", True)))
                    for i in range(2)]),
            obj("Full", rect(0, 0, 86, 166), image(green, shape="rect", raycast=False), active=False),
        ])])
    objects = backdrop([0.92, 0.9, 0.96, 1]) + [
        obj("Cable", sprite("rect", (0.08, 1.4), [0.2, 0.2, 0.2, 1], order=1), pos=(0, -1.7)),
        obj("Plug", glyph("🔌", (0.9, 0.9), order=3), box(0.8, 0.8),
            {"type": "Touch_Keep", "keepTime": 3,
             "touchEnterEvent": [set_active("Canvas/Phone/Battery/ChargeAnim", True),
                                 call(battery + "/ChargeAnim/Third1", "DelayEventTrigger", "Active"),
                                 call(battery + "/ChargeAnim/Third2", "DelayEventTrigger", "Active"),
                                 call(label_path + "/KO", "TextOutlineEventTrigger", "Active"),
                                 call(label_path + "/EN", "TextOutlineEventTrigger", "Active")],
             "touchExitEvent": [set_active("Canvas/Phone/Battery/ChargeAnim", False)] + levels_off + stop_label() + pop(
                 "Canvas/NotYet"),
             "finishEvent": [call("Plug", "Touch_Keep", "SetEnabled", False),
                             set_active("Canvas/Phone/Battery/ChargeAnim", False)] + stop_label() + [
                                 set_active("Canvas/Phone/Battery/Full", True), CLEAR]},
            pos=(0, -2.6)),
        exit_obj(),
        stage_canvas("휴대폰을 100%까지 충전해 주세요.", "Charge the phone to 100%.", phone, charge_text,
                     plated_popup("NotYet", "아직 덜 찼어요…", "Not full yet…", 0, -340)),
    ]
    return scene(objects)


# 9 · Pull the Cord ----------------------------------------------------------------------
def stage9():
    knob = "Knob"
    objects = backdrop([0.85, 0.82, 0.75, 1], floor=[0.55, 0.45, 0.35, 1]) + [
        obj("Ceiling", sprite("rect", (5.6, 0.3), [0.6, 0.55, 0.5, 1], order=1), pos=(0, 3.15)),
        obj("Lamp", sprite("triangle", (1.6, 0.9), [0.3, 0.45, 0.4, 1], order=3), pos=(0, 2.3), children=[
            obj("Stem", sprite("rect", (0.06, 0.7), [0.3, 0.3, 0.3, 1], order=2), pos=(0, 0.6))]),
        obj("Bulb", sprite("circle", (0.55, 0.55), [0.55, 0.55, 0.5, 1], order=2),
            {"type": "ColorChangeEventTrigger", "targetSprite": "Bulb", "r": 1, "g": 0.9, "b": 0.4, "a": 1},
            pos=(0, 1.8)),
        obj(knob, sprite("circle", (0.4, 0.4), [1, 0.85, 0.35, 1], order=4), circle(0.2), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "x_Hold": True},
            {"type": "HoldPositionY", "y_DownFreeze": True}, match_obj(1), pos=(1, 1), children=[
                obj("Cord", sprite("rect", (0.04, 2.0), [0.3, 0.3, 0.3, 1], order=2), pos=(0, 1.0))]),
        obj("PullZone", box(0.6, 0.4, trigger=True),
            slot(1, call(knob, "Drag_ObjectMove", "DragFinish"), call(knob, "Drag_ObjectMove", "PositionInitialize"),
                 call("Bulb", "ColorChangeEventTrigger", "ColorChange"),
                 call("Canvas/Dark", "FadeEffectEventTrigger", "ActiveFadeOut"),
                 call("Click", "AudioSource", "Play"), set_active("PullZone", False)),
            pos=(1, -0.2)),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("전등을 켜 주세요.", "Turn on the lamp.",
                     obj("Socket", rect(-1.8 * 96, -1.2 * 96, 70, 90), image([0.95, 0.95, 0.92, 1], corner=0.15),
                         button(BUZZ, *pop("Canvas/NotSwitch")), children=[
                             obj("HoleL", rect(-12, 8, 10, 20), image(INK, shape="rect", raycast=False)),
                             obj("HoleR", rect(12, 8, 10, 20), image(INK, shape="rect", raycast=False))]),
                     obj("Dark", rect(0, -80, 540, 800), image([0.02, 0.02, 0.06, 0.8], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": "Canvas/Dark", "speed": 2,
                          "fadeOutFinishEvent": [CLEAR]}),
                     plated_popup("NotSwitch", "그건 스위치가 아니라 콘센트예요.", "That's a socket, not a switch.", 0, 240,
                                color=[1, 1, 0.85, 1])),
    ]
    return scene(objects)


# 10 · Hands Off ---------------------------------------------------------------------------
def stage10():
    clock = "Canvas/Clock/Count"
    touched = [call(clock, "TimerFake", "Stop"), call(clock, "TextChangeEventTrigger", "ChangeText", "05"),
               BUZZ] + pop("Canvas/Told")
    restart = [call(clock, "TimerFake", "Initialize")]
    press = {"type": "PointerEvents", "pointerDownEvent": touched, "pointerUpEvent": restart}
    objects = backdrop([0.95, 0.92, 0.88, 1]) + [
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": restart}),
        buzz(), exit_obj(),
        stage_canvas("5초 동안 아무것도 건드리지 마세요.", "Don't touch anything for 5 seconds.",
                     obj("Anywhere", rect(0, -40, 540, 740), image([1, 1, 1, 0], shape="rect"), dict(press)),
                     obj("Clock", rect(0, 160, 220, 220), image([1, 1, 1, 1], shape="circle", raycast=False), children=[
                         obj("Count", rect(0, 0, 200, 120), label("05", 90, INK),
                             {"type": "TimerFake", "remainingTime": 5, "second": clock,
                              "failEvent": [set_active("Canvas/Anywhere", False), set_active("Canvas/PressMe", False),
                                            CLEAR]},
                             {"type": "TextChangeEventTrigger", "targetText": clock})]),
                     obj("PressMe", rect(0, -150, 260, 260), image([0.9, 0.2, 0.2, 1], shape="circle"), dict(press),
                         children=[obj("Label", rect(0, 0, 240, 80), label("PRESS ME", 40, WHITE))]),
                     plated_popup("Told", "건드리지 말랬잖아요!", "I said don't touch!", 0, 20)),
    ]
    return scene(objects)


# 12 · The Open Window --------------------------------------------------------------------
def stage12():
    kid = "Kid"
    curtain = [{"shape": "rect", "size": [0.35, 1.2]}, {"shape": "rect", "size": [0.5, 1.2]},
               {"shape": "rect", "size": [0.42, 1.2]}]
    objects = backdrop([0.93, 0.87, 0.76, 1], floor=[0.6, 0.45, 0.3, 1]) + [
        obj("Door", sprite("rect", (1.1, 1.9), [0.5, 0.3, 0.18, 1], order=1), pos=(-1.8, -1.5), children=[
            obj("Lock", glyph("🔒", (0.5, 0.5), order=3), pos=(0.25, 0))]),
        obj("DoorZone", box(1, 1.6, trigger=True),
            slot(1, call(kid, "Drag_ObjectMove", "DragFinish"), call(kid, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, *pop("Canvas/Locked")), pos=(-1.8, -1.5)),
        obj("Window", sprite("rect", (1.4, 1.4), [0.55, 0.8, 0.98, 1], order=1), pos=(1.8, 1.2), children=[
            obj("Frame", sprite("rect", (1.5, 0.1), [0.95, 0.95, 0.95, 1], order=2), pos=(0, -0.72)),
            obj("CurtainL", sprite("rect", (0.35, 1.2), [0.9, 0.45, 0.45, 1], order=2),
                {"type": "SpriteEffect", "thisSprite": "Window/CurtainL", "changeSprite": curtain}, pos=(-0.55, 0.05)),
            obj("CurtainR", sprite("rect", (0.35, 1.2), [0.9, 0.45, 0.45, 1], order=2),
                {"type": "SpriteEffect", "thisSprite": "Window/CurtainR", "changeSprite": curtain[::-1]},
                pos=(0.55, 0.05))]),
        obj("WindowZone", box(1.2, 1.2, trigger=True),
            slot(1, call(kid, "Drag_ObjectMove", "DragFinish"), set_active(kid, False), CLEAR), pos=(1.8, 1.2)),
        draggable(kid, (0, -2.5), [glyph("🧒", (0.8, 0.8), order=5)], circle(0.35), 1),
        buzz(), exit_obj(),
        stage_canvas("방에서 나가 주세요.", "Get out of the room.",
                     plated_popup("Locked", "잠겨 있어요!", "Locked!", 0, 240)),
    ]
    return scene(objects)


# 4 · Behind the Curtain ------------------------------------------------------------------
def stage4():
    objects = backdrop([0.88, 0.9, 0.95, 1], floor=[0.55, 0.45, 0.5, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Rod", sprite("rect", (4.6, 0.12), [0.45, 0.3, 0.2, 1], order=8), pos=(0, 2.05)),
        obj("Kitten", glyph("🐱", (0.9, 0.9), order=2), pulse("Kitten"), pos=(0.8, -0.3), children=[
            obj("Hotspot", circle(0.4), touch_point(set_active("Kitten/Hotspot", False),
                                                    call("Kitten", "ScaleEventTrigger", "Active"),
                                                    call("Meow", "DelayEventTrigger", "Active"),
                                                    call("Meow", "AudioSource", "Play")), active=False)]),
        obj("Curtain", sprite("rect", (1.6, 3), [0.75, 0.25, 0.3, 1], order=5), box(1.6, 3), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1), pos=(0.8, 0.5),
            children=[obj("Fold1", sprite("rect", (0.06, 3), [0.6, 0.18, 0.22, 1], order=6), pos=(-0.4, 0)),
                      obj("Fold2", sprite("rect", (0.06, 3), [0.6, 0.18, 0.22, 1], order=6), pos=(0.4, 0))]),
        obj("Gap", box(0.8, 0.3, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 1, "finishEvent": [set_active("Kitten/Hotspot", True)]},
            pos=(0.8, 1.8)),
        obj("Cushion", sprite("roundrect", (1.2, 0.6), [0.45, 0.6, 0.85, 1], order=2), box(1.2, 0.6),
            touch_point(BUZZ, *pop("Canvas/Cushion")), pos=(-1.4, -2.2)),
        obj("Meow", delay(0.5, CLEAR), {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("아기 고양이를 찾아 주세요.", "Find the kitten.",
                     plated_popup("Cushion", "그냥 쿠션이에요.", "Just a cushion.", 0, 240)),
    ]
    return scene(objects)


# 15 · Make It 100 --------------------------------------------------------------------------
def stage15():
    def snack(name, x, g, n, extra=(), upright=None):
        # The donut's picture sits on a child, stood upright so that in the slot it reads as a 0.
        art = [] if upright else [glyph(g, (0.8, 0.8), order=5)]
        kids = [obj("Art", glyph(g, (0.8, 0.8), order=5), scale=upright)] if upright else None
        return obj(name, *art, circle(0.35), kinematic(), {"type": "Drag_ObjectMove"},
                   match_obj(n), *extra, pos=(x, 0.2), children=kids)
    def refuse(name):
        path = "Plate/" + name
        return slot({"Cake": 2, "Candy": 3}[name], call(path, "Drag_ObjectMove", "DragFinish"),
                    call(path, "Drag_ObjectMove", "PositionInitialize"), BUZZ, *pop("Canvas/NotNumber"))
    donut = "Plate/Donut"
    objects = backdrop([0.98, 0.93, 0.85, 1], floor=[0.7, 0.55, 0.4, 1]) + [
        obj("Sign", sprite("roundrect", (3.2, 1.6), WHITE, order=1), pulse("Sign"), pos=(0.3, 1.5), children=[
            obj("Ten", {**glyph("10", (1.5, 1.2), INK, order=2), "font": TEXT_FONT}, pos=(-0.3, 0))]),
        obj("Slot", box(0.9, 0.9, trigger=True),
            slot(1, call(donut, "Drag_ObjectMove", "DragFinish"), call(donut, "Drag_ObjectMove", "SetEnabled", False),
                 call(donut, "PositionEventTrigger", "Active"), call("Sign", "ScaleEventTrigger", "Active"),
                 call("Tada", "DelayEventTrigger", "Active")),
            refuse("Cake"), refuse("Candy"), pos=(1.1, 1.5)),
        obj("Plate", sprite("circle", (3.4, 0.9), [0.95, 0.95, 0.97, 1], order=1), pos=(0, -2), children=[
            snack("Donut", -1, "🍩", 1, [{"type": "PositionEventTrigger", "targetTransform": donut,
                                          "destinationTarget": "Slot", "animationCurve": SNAP}],
                  upright=[0.8, 1.5, 1]),
            snack("Cake", 0, "🍰", 2), snack("Candy", 1, "🍬", 3)]),
        obj("Tada", delay(0.6, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas("100을 만들어 주세요.", "Make it 100.",
                     plated_popup("NotNumber", "그건 숫자가 아닌데요…", "That's not a number…", 0, -40)),
    ]
    return scene(objects)


def stage17():
    objects = backdrop([0.93, 0.9, 0.85, 1]) + [
        obj("Jar", sprite("circle", (3.0, 3.0), [0.75, 0.35, 0.45, 0.9], order=1), pos=(0, 0.3)),
        obj("Lid", sprite("circle", (2.6, 2.6), [0.95, 0.8, 0.3, 1], order=2),
            {"type": "RotationEventTrigger", "targetTransform": "Lid", "animationCurve": ease(0.2),
             "destination": [0, 0, 40]},
            {"type": "PositionEventTrigger", "targetTransform": "Lid", "animationCurve": ease(0.4),
             "destination": [0, 1.5, 0], "finishEvent": [CLEAR]}, pos=(0, 0.3), children=[
                obj("Rim", sprite("circle", (2.2, 2.2), [0.9, 0.72, 0.25, 1], order=3)),
                obj("Jam", glyph("🍓", (0.9, 0.9), order=4)),
                # The loosening way: an anticlockwise arrow bent along the top rim, head at the left.
                *rim_arrow(0.88)]),
        obj("Tighten", {"type": "RotationEventTrigger", "targetTransform": "Lid", "animationCurve": ease(0.2),
                        "destination": [0, 0, -40]}),
        obj("LidPad", circle(1.3), {"type": "Drag_Direction",
                                    "leftDragEvent": [call("Turns", "CountEventTrigger", "TouchCountUp"),
                                                      call("Lid", "RotationEventTrigger", "Active")],
                                    "rightDragEvent": [call("Turns", "CountEventTrigger", "TouchCountDown"),
                                                       call("Tighten", "RotationEventTrigger", "Active")]},
            pos=(0, 0.3)),
        obj("Turns", {"type": "CountEventTrigger", "maxTouchNumber": 3,
                      "finishEvent": [BUZZ] + pop("Canvas/Tight"),
                      "maxTouchEvent": [set_active("LidPad", False), call("Lid", "PositionEventTrigger", "Active")]}),
        buzz(), exit_obj(),
        stage_canvas("병뚜껑을 열어 주세요.", "Open the jar.",
                     plated_popup("Tight", "이미 꽉 잠겼어요!", "It's already tight!", 0, 240)),
    ]
    return scene(objects)


# 18 · Four Holes ----------------------------------------------------------------------------
def stage18():
    holes = [("H1", -1.5, "Square", (-1.6, -1.6), "rect", [0.35, 0.55, 0.9, 1]),
             ("H2", -0.5, "Triangle", (-0.4, -1.6), "triangle", [0.95, 0.6, 0.2, 1]),
             ("H3", 0.5, "Star", (0.9, -1.6), "star", [0.95, 0.8, 0.2, 1]),
             ("H4", 1.5, "Circle", (0.9, -1.6), "circle", [0.4, 0.75, 0.45, 1])]
    objects = backdrop([0.92, 0.93, 0.9, 1]) + [
        obj("Board", sprite("roundrect", (4.8, 1.3), [0.6, 0.45, 0.3, 1], order=1),
            {"type": "MatchGroupEventTrigger", "matchEventTriggers": [h[0] for h in holes],
             "matchClearEvent": WIN}, pos=(0, 1.8)),
    ]
    for n, (hole, hx, block, bpos, shape, color) in enumerate(holes, start=1):
        small = block == "Circle"
        size = 0.36 if small else 0.8
        art = glyph("⭐", (0.85, 0.85), order=6) if shape == "star" else sprite(
            shape, (size, size), color, order=4 if small else 6)
        hole_art = glyph("⭐", (0.85, 0.85), [0.2, 0.15, 0.1, 1], order=2) if shape == "star" else sprite(
            shape, (size, size), [0.25, 0.18, 0.12, 1], order=2)
        # A block that does not fit this hole goes back to where it lay, with a buzz.
        misfits = [slot(m, call(other, "Drag_ObjectMove", "DragFinish"),
                        call(other, "Drag_ObjectMove", "PositionInitialize"), BUZZ, *pop("Canvas/NoFit"))
                   for m, (_, _, other, _, _, _) in enumerate(holes, start=1) if m != n]
        objects.append(obj(hole, hole_art, box(0.3, 0.3, trigger=True),
                           {"type": "MatchEventTrigger", "matchNumber": n, "matchGroupEventTrigger": "Board",
                            "activeEvent": [call(block, "Drag_ObjectMove", "DragFinish"),
                                            call(block, "PositionEventTrigger", "Active"),
                                            call("Click", "AudioSource", "Play")]},
                           *misfits, pos=(hx, 1.8)))
        collider = circle(size / 2) if shape in ("circle", "star") else box(size, size)
        objects.append(obj(block, art, collider, kinematic(), {"type": "Drag_ObjectMove"}, match_obj(n),
                           {"type": "PositionEventTrigger", "targetTransform": block, "destinationTarget": hole,
                            "animationCurve": SNAP}, pos=bpos))
    objects += [
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("모든 블록을 알맞은 구멍에 넣어 주세요.", "Put every block in its hole.",
                     plated_popup("NoFit", "그 구멍에는 안 맞아요!", "It doesn't fit that hole!", 0, 40)),
    ]
    return scene(objects)


# 19 · Mirror Note ----------------------------------------------------------------------------
def stage19():
    wrong = [call("Handset", "ScaleEventTrigger", "Active"), BUZZ] + pop("Canvas/WrongNumber")
    # The note is world art: its number is a glyph sprite drawn flipped left to right.
    note = obj("Note", sprite("rect", (2.0, 1.6), [1, 0.93, 0.45, 1], order=1), pos=(-1.15, 1.77), children=[
        obj("Number", sprite("rect", (1.7, 0.75), INK, order=2, glyph="3841", font=TEXT_FONT, flipX=True))])
    mirror = obj("Mirror", rect(110, 170, 170, 190), image([0.55, 0.6, 0.65, 1], shape="circle", raycast=False),
                 children=[obj("Glass", rect(0, 0, 150, 170), image([0.85, 0.93, 0.97, 1], shape="circle",
                                                                        raycast=False)),
                           obj("Reflection", rect(0, 0, 140, 60), label("3841", 36, [0.3, 0.35, 0.45, 1]))])
    objects = backdrop([0.86, 0.78, 0.68, 1]) + [
        obj("Handset", glyph("📞", (0.8, 0.8), order=3), pulse("Handset"), pos=(-2.1, -1.95)),
        note,
        buzz(), exit_obj(),
        stage_canvas("쪽지에 적힌 번호로 전화를 걸어 주세요.", "Call the number on the note.", mirror,
                     number_pad(3841, "Call", "통화", "Call", wrong),
                     plated_popup("WrongNumber", "전화를 잘못 걸었어요!", "Wrong number!", 0, 30)),
    ]
    return scene(objects)


# 20 · The Winker -----------------------------------------------------------------------------
def stage20():
    faces = []
    for i in range(9):
        n = i + 1
        path = f"Grid/Face{n}"
        x, y = (i % 3 - 1) * 1.6, 1.8 - (i // 3) * 1.5
        bounce = {"type": "ButtonPerformance", "animationCurve": ease(0.12),
                  "finishEvent": [call(path, "ButtonPerformance", "ReverseActive")]}
        on_touch = [call(path, "ButtonPerformance", "Active")]
        extra = []
        if n == 7:
            on_touch += [call(path, "CircleCollider2D", "SetEnabled", False), CLEAR]
            extra = [{"type": "SpriteEffect", "thisSprite": path,
                      "changeSprite": [{"glyph": "🙂", "size": [1.1, 1.1]}] * 8 + [{"glyph": "😉", "size": [1.1, 1.1]}] * 2}]
        else:
            on_touch += [BUZZ] + pop("Canvas/Closer")
        faces.append(obj(f"Face{n}", glyph("🙂", (1.1, 1.1), order=2), circle(0.5), touch_point(*on_touch),
                         bounce, *extra, pos=(x, y)))
    objects = backdrop([0.85, 0.93, 0.97, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Grid", children=faces),
        buzz(), exit_obj(),
        stage_canvas("하나만 다른 얼굴을 찾아 주세요.", "Find the one who is different.",
                     plated_popup("Closer", "더 자세히 보세요…", "Look closer…", 0, -300)),
    ]
    return scene(objects)


# 11 · Two Thumbs ---------------------------------------------------------------------------
def stage11():
    def thumb_button(name, x, y, color):
        path = "Canvas/" + name
        cx, cy = ui_to(x, y)
        return obj(name, rect(cx, cy, 96, 96),
                   {"type": "PointerEvents",
                    "pointerDownEvent": [call(path + "/Hit", "Image", "SetEnabled", False),
                                         call(path, "Touch_MultiParts", "TouchEnter"),
                                         call(path, "ButtonPerformance", "Active")],
                    "pointerUpEvent": [call(path + "/Hit", "Image", "SetEnabled", True),
                                       call(path, "Touch_MultiParts", "TouchExit"),
                                       call(path, "ButtonPerformance", "ReverseActive")] + pop("Canvas/Both")},
                   {"type": "Touch_MultiParts", "touchExitEvent": [call("Click", "AudioSource", "Play")]},
                   {"type": "ButtonPerformance", "animationCurve": ease(0.12)},
                   children=[obj("Face", rect(0, 0, 96, 96), image(color, shape="circle", raycast=False)),
                             obj("Shine", rect(-18, 18, 30, 30), image([1, 1, 1, 0.5], shape="circle", raycast=False)),
                             obj("Hit", rect(0, 0, 96, 96), image([1, 1, 1, 0], shape="circle"))])
    objects = backdrop([0.9, 0.92, 0.96, 1]) + [
        obj("Group", {"type": "Touch_MultiMain", "touch_MultiParts": ["Canvas/ButtonA", "Canvas/ButtonB"],
                      "oneActive": True, "completeEvent": [set_active("Canvas/Both", False), CLEAR]}),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(),
        stage_canvas("두 버튼을 동시에 눌러 주세요.", "Press both buttons at the same time.",
                     thumb_button("ButtonA", -2, 2.6, [0.9, 0.3, 0.3, 1]),
                     thumb_button("ButtonB", 2, -3.55, [0.3, 0.5, 0.9, 1]),
                     # Each lift says both must be down; gone once they were.
                     plated_popup("Both", "둘 다 동시에 눌러야 해요!", "Both at the same time!", 0, -50)),
    ]
    return scene(objects)


# 13 · Good Morning ----------------------------------------------------------------------------
def stage13():
    stars = [obj(f"Star{i}", sprite("circle", (0.08, 0.08), [1, 1, 0.85, 1], order=-8), pos=p)
             for i, p in enumerate([(-2.2, 2.8), (-1.1, 2.3), (0.2, 2.9), (1.2, 2.5), (2.3, 2.9), (-0.4, 1.6),
                                    (2.0, 1.2), (-2.0, 1.0)])]
    objects = [
        obj("Sky", sprite("rect", (5.6, 8.3), [0.08, 0.1, 0.25, 1], order=-10),
            {"type": "ColorChangeEventTrigger", "targetSprite": "Sky", "r": 0.6, "g": 0.85, "b": 1, "a": 1},
            pos=(0, -0.85)),
        obj("Stars", children=stars),
        obj("Sun", sprite("circle", (1.2, 1.2), [1, 0.78, 0.2, 1], order=1), circle(0.6), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "x_Hold": True}, match_obj(1), pos=(1.5, -2.7)),
        obj("Hill", sprite("roundrect", (6.4, 3.0), [0.2, 0.45, 0.25, 1], order=3, corner=0.3), pos=(0, -4.0)),
        obj("DawnZone", box(1.2, 1.2, trigger=True),
            slot(1, call("Sun", "Drag_ObjectMove", "DragFinish"), call("Sun", "Drag_ObjectMove", "SetEnabled", False),
                 set_active("Canvas/RoosterBtn", False), set_active("Stars", False), set_active("Rooster/Zz", False),
                 call("Sky", "ColorChangeEventTrigger", "ColorChange"),
                 call("Rooster", "AnimationEventTrigger", "Active")), pos=(1.5, 1.5)),
        obj("Rooster", glyph("🐓", (1.1, 1.1), order=5),
            {"type": "Animation", "clip": "crow", "playAutomatically": False, "wrapMode": "once"},
            {"type": "AnimationEventTrigger", "startAnimation": False, "thisAnimation": "Rooster",
             "soundEvent": [call("CrowAudio", "AudioSource", "Play"), CLEAR]}, pos=(-1.2, -1.9), children=[
                obj("Zz", glyph("💤", (0.5, 0.5), order=6), pos=(0.5, 0.55))]),
        obj("CrowAudio", {"type": "AudioSource", "clip": "crow.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("수탉을 깨워 주세요.", "Wake up the rooster.",
                     obj("RoosterBtn", rect(-1.2 * 96, -1.9 * 96, 110, 110), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Snooze"))),
                     plated_popup("Snooze", "5분만 더…", "Five more minutes…", 0, 240, color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)


# 14 · Roll It ---------------------------------------------------------------------------------
def stage14():
    objects = backdrop([0.88, 0.95, 0.9, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Input", {"type": "CameraRaycast"}),
        obj("Tray", sprite("rect", (5.4, 0.2), [0.5, 0.38, 0.28, 1], order=1), pos=(0, -1.1)),
        obj("Pole", sprite("rect", (0.06, 1.6), [0.35, 0.35, 0.35, 1], order=1), pos=(1.8, -0.2), children=[
            obj("Cloth", sprite("triangle", (0.6, 0.5), [0.9, 0.25, 0.25, 1], order=2), pos=(0.3, 0.55),
                rot=(0, 0, -90))]),
        obj("Flag", box(0.2, 1, trigger=True),
            {"type": "MatchTimeEventTrigger", "matchNumber": 1, "time": 1.5,
             "completeEvent": [call("Ball", "Gyro_RotationX", "SetEnabled", False), CLEAR]}, pos=(1.8, -0.7)),
        obj("BallStart", pos=(-1.8, -0.7)),
        obj("Ball", sprite("circle", (0.6, 0.6), [0.95, 0.5, 0.2, 1], order=3), circle(0.3), kinematic(),
            {"type": "Gyro_RotationX", "direction": "All", "speed": 1.5, "range": 0.15}, match_obj(1),
            {"type": "TeleportObject", "targetTransform": "Ball"},
            touch_point(BUZZ, *pop("Canvas/NoTouch")), pos=(-1.8, -0.7)),
        obj("EdgeL", box(0.4, 3, trigger=True), {"type": "TeleportEventTrigger", "targetTransform": "BallStart"},
            pos=(-3.2, -0.7)),
        obj("EdgeR", box(0.4, 3, trigger=True), {"type": "TeleportEventTrigger", "targetTransform": "BallStart"},
            pos=(3.2, -0.7)),
        buzz(), exit_obj(),
        stage_canvas("공을 건드리지 말고 깃발까지 굴려 보내 주세요.", "Roll the ball to the flag — without touching it.",
                     plated_popup("NoTouch", "손대면 안 돼요!", "No touching!", 0, 240)),
    ]
    return scene(objects)


# 16 · Let It Fly ------------------------------------------------------------------------------
def stage16():
    cut = [set_active("String", False), call("Balloon", "HoldPosition", "SetEnabled", False),
           call("Balloon", "Drag_ObjectMove", "SetEnabled", False), call("Balloon", "PositionEventTrigger", "Active"),
           call("Snip", "AudioSource", "Play")]
    segments = [obj(f"Segment{i}", box(0.6, 1.3, trigger=True), {"type": "MatchEventTrigger", "matchNumber": 9,
                                                                  "activeEvent": cut},
                    pos=(0, -1.45 + i * 1.3)) for i in range(3)]  # world y -2.05, -0.75, 0.55 under String at -0.6
    objects = backdrop([0.75, 0.88, 0.98, 1], floor=[0.5, 0.75, 0.4, 1]) + [
        obj("Bench", sprite("roundrect", (2.4, 0.35), [0.55, 0.35, 0.2, 1], order=2), pos=(0, -3.0)),
        obj("String", sprite("rect", (0.04, 4.2), [0.3, 0.3, 0.3, 1], order=1), pos=(0, -0.6), children=segments),
        obj("Balloon", sprite("circle", (1.4, 1.6), [0.9, 0.25, 0.35, 1], order=4), circle(0.7), kinematic(),
            {"type": "Drag_ObjectMove",
             "touchEnterEvent": [call("Blade", "Drag_LineCut", "SetEnabled", False), BUZZ] + pop("Canvas/Tied"),
             "touchExitEvent": [call("Blade", "Drag_LineCut", "SetEnabled", True)]},
            {"type": "HoldPosition", "x_Hold": True, "y_Hold": True, "z_Hold": True},
            {"type": "PositionEventTrigger", "targetTransform": "Balloon", "animationCurve": ease(1.5),
             "destination": [0, 8, 0], "finishEvent": [CLEAR]}, pos=(0, 2.2), children=[
                obj("Shine", sprite("circle", (0.3, 0.4), [1, 1, 1, 0.5], order=5), pos=(-0.3, 0.3)),
                obj("Knot", sprite("triangle", (0.25, 0.2), [0.8, 0.2, 0.3, 1], order=4), pos=(0, -0.85))]),
        obj("Blade", sprite("circle", (0.2, 0.2), [1, 1, 1, 0], order=9), {**circle(0.1, trigger=True), "enabled": False},
            {"type": "Drag_LineCut", "thisCollider": "Blade"}, match_obj(9), kinematic(), pos=(0, -4.5)),
        obj("Snip", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("풍선을 하늘로 날려 보내 주세요.", "Let the balloon fly away.",
                     plated_popup("Tied", "벤치에 묶여 있어요!", "It's tied to the bench!", 0, 40)),
    ]
    return scene(objects)


def stage8():
    def neck_units(v):
        return v * 96 / NECK_SCALE
    giraffe = [1, 0.78, 0.3, 1]
    spot = [0.75, 0.45, 0.15, 1]
    chew = [{"shape": "rect", "size": [0.3, 0.06]}, {"shape": "rect", "size": [0.3, 0.16]}]
    objects = backdrop([0.78, 0.9, 0.98, 1], floor=[0.75, 0.65, 0.35, 1]) + [
        obj("Branch", sprite("rect", (2.8, 0.14), [0.45, 0.3, 0.2, 1], order=1), pos=(0.55, 2.6)),
        # Kept below the question band: its top stops at y 3.35.
        obj("Leaves", glyph("🌿", (1.0, 1.0), order=2), pos=(-0.5, 2.85)),
        obj("Trunk", sprite("rect", (0.9, 6.0), [0.45, 0.3, 0.2, 1], order=1), pos=(1.9, -0.2)),
        obj("Crown", sprite("circle", (2.2, 1.6), [0.3, 0.6, 0.3, 1], order=2), pos=(1.9, 2.6)),
        # Standing clear of the banner (its top is at y -4.17): the legs end at -4.1.
        obj("Body", sprite("roundrect", (1.6, 0.7), giraffe, order=3), pos=(-0.5, -3.4), children=[
            obj("Spot1", sprite("circle", (0.3, 0.25), spot, order=4), pos=(-0.4, 0.08)),
            obj("Spot2", sprite("circle", (0.25, 0.2), spot, order=4), pos=(0.35, -0.1)),
            obj("LegL", sprite("rect", (0.16, 0.4), giraffe, order=2), pos=(-0.55, -0.5)),
            obj("LegR", sprite("rect", (0.16, 0.4), giraffe, order=2), pos=(0.55, -0.5))]),
        obj("Face", sprite("roundrect", (0.9, 0.8), giraffe, order=6), pos=(-0.5, -2.8), children=[
            obj("EyeL", sprite("circle", (0.12, 0.12), INK, order=7), pos=(-0.2, 0.12)),
            obj("EyeR", sprite("circle", (0.12, 0.12), INK, order=7), pos=(0.2, 0.12)),
            obj("HornL", sprite("rect", (0.08, 0.3), spot, order=5), pos=(-0.22, 0.5)),
            obj("HornR", sprite("rect", (0.08, 0.3), spot, order=5), pos=(0.22, 0.5)),
            obj("Jaw", sprite("rect", (0.3, 0.06), [0.5, 0.2, 0.15, 1], order=7),
                {"type": "SpriteEffect", "thisSprite": "Face/Jaw", "changeSprite": chew}, pos=(0, -0.2),
                active=False)]),
        obj("Meter", sprite("rect", (0.3, 1.1), [1, 1, 1, 0.7], order=1), pos=(-2.3, -3.3), children=[
            obj("StretchMeter", sprite("rect", (0.2, 5), [0.9, 0.45, 0.2, 1], order=2), scale=(1, 0, 1))]),
        obj("Head", box(1, 1), {"type": "LengthenObject", "targetRectTransform": "NeckCanvas/Neck",
                                "targetEyes": "Face", "switchTransform": "Meter/StretchMeter",
                                "completeEvent": [set_active("Face/Jaw", True), call("Munch", "DelayEventTrigger", "Active")]},
            pos=(-0.5, -2.8)),
        obj("Munch", delay(1.5, CLEAR)),
        # The neck is a UI rectangle on a canvas scaled so that 300 of its units are 2.8 world units;
        # it starts just below the face, so its top stays under the face as both rise.
        obj("NeckCanvas", {"type": "Canvas", "uiScaleMode": "constantPixelSize", "scaleFactor": NECK_SCALE},
            children=[obj("Neck", {**rect(neck_units(-0.5), neck_units(-3.3), 60, 12), "pivot": [0.5, 0]},
                          image(giraffe, shape="rect", raycast=False))]),
        buzz(), exit_obj(),
        stage_canvas("기린이 나뭇잎을 먹을 수 있게 도와주세요.", "Help the giraffe eat the leaves.",
                     obj("Tree", rect(1.9 * 96, -0.8 * 96, 90, 460), image([1, 1, 1, 0], shape="rect"),
                         button(BUZZ, *pop("Canvas/TooHigh"))),
                     plated_popup("TooHigh", "너무 높아요!", "Too high!", 0, 240)),
    ]
    return scene(objects)


STAGES = {1: stage1, 2: stage2, 3: stage3, 4: stage4, 5: stage5, 6: stage6, 7: stage7, 8: stage8, 9: stage9, 10: stage10, 11: stage11, 12: stage12, 13: stage13, 14: stage14, 15: stage15, 16: stage16, 17: stage17, 18: stage18, 19: stage19, 20: stage20}
