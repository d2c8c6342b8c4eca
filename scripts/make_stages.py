#!/usr/bin/env python3
"""Writes assets/scenes/StageN.json for the stages built so far.

Every stage: an Exit object with ClearButton (the way a stage reaches the main
scene's clear), its pieces and wiring, and pop-ups as feedback for wrong attempts.
The main scene shows the question in its band and the explanation on its clear
panel, both from the stage text tables; a stage lays out its own question only
where the words take part in the trick. Usage: make_stages.py [N ...]
"""
import math
import sys

from scenekit import (INK, PULSE, SNAP, WHITE, box, button, call, canvas, circle, curve, ease, glyph, image,
                      kinematic, label, obj, popup_pair, pop, rect, scene, set_active, sprite, text_pair, write)

CLEAR = call("Exit", "ClearButton", "ClearTouch")
WIN = [call("Exit", "BoxUp", "Success"), call("Exit", "BoxUp", "Active")]


# Digits drawn as world glyphs use the text font: the picture font spaces them apart.
TEXT_FONT = "NanumGothicBold.ttf"
# The main scene's background, which shows behind its question band.
BAND_BACK = [0.96, 0.94, 0.88, 1]


def exit_obj(latched=False):
    clear = {"type": "ClearButton"}
    if latched:
        return obj("Exit", clear, {"type": "BoxUp", "successEvent": [CLEAR]})
    return obj("Exit", clear)


def question(ko, en):
    """A question the stage lays out itself, because the words take part in the trick.
    Its backing hides the main scene's band text (on a canvas below every stage
    canvas) over the band; ordinary questions are shown by the band alone."""
    q = text_pair("Question", ko, en, 0, 380, 500, 110, 30)
    q["components"].append(image(BAND_BACK, shape="rect", raycast=False))
    q["components"][0] = rect(0, 380, 540, 126)
    for lang in q["children"]:
        lang["components"][0] = rect(0, 0, 500, 110)
    return q


def stage_canvas(ko, en, *children, rich=None):
    """The stage's canvas. The main scene's band shows the question (ko, en: the
    table's words, kept here for the authors); `rich` (KO parts, EN parts) lays the
    question out in the stage from pieces of different sizes: (text, size, x, width,
    alignment)."""
    if not rich:
        return obj("Canvas", canvas(), children=list(children))
    q = question(ko, en)
    for lang, parts in zip(("KO", "EN"), rich):
        node = next(c for c in q["children"] if c["name"] == lang)
        node["components"] = [rect(0, 0, 500, 110)]
        node["children"] = [obj(f"Part{i}", rect(x, 0, w, 110), label(t, size, INK, align))
                            for i, (t, size, x, w, align) in enumerate(parts)]
    return obj("Canvas", canvas(), children=[q] + list(children))


def backdrop(color, floor=None):
    objs = [obj("Backdrop", sprite("rect", (5.6, 8.3), color, order=-10), pos=(0, -0.85))]
    if floor:
        objs.append(obj("Floor", sprite("rect", (5.6, 0.5), floor, order=-9), pos=(0, -2.85)))
    return objs


def buzz():
    return obj("Buzz", {"type": "AudioSource", "clip": "buzz.wav", "group": "effect"})


BUZZ = call("Buzz", "AudioSource", "Play")


def ui_to(x, y):
    """World position to canvas position."""
    return x * 96, y * 96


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
        obj("Bell", sprite("circle", (0.4, 0.4), [0.95, 0.75, 0.2, 1], order=2), circle(0.2),
            {"type": "TouchPoint", "touchEvent": pop("Canvas/Ding") + [call("Bell", "AudioSource", "Play")]},
            {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}, pos=(1.3, 0)),
        obj("Knock", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(),
        stage_canvas("문을 세 번 두드려 주세요.", "Knock on the door three times.",
                     popup_pair("Ding", "딩동… 아무도 없나 봐요.", "Ding-dong… nobody's home.", 0, 240)),
    ]
    return scene(objects)


def match_obj(n):
    return {"type": "MatchObject", "matchNumber": n}


def slot(n, *active):
    return {"type": "MatchEventTrigger", "matchNumber": n, "activeEvent": list(active)}


def draggable(name, pos, art, collider, n, *extra, lerp=False):
    comps = list(art) + [collider, kinematic(), {"type": "Drag_ObjectMove", **({"lerp": True} if lerp else {})},
                         match_obj(n)] + list(extra)
    return obj(name, *comps, pos=pos)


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
            slot(2, call(green, "Drag_ObjectMove", "DragFinish"),
                 call(green, "Drag_ObjectMove", "PositionInitialize"), BUZZ, *pop("Canvas/NotRipe")),
            pos=(0, -3)),
        buzz(), exit_obj(),
        stage_canvas("잘 익은 사과를 바구니에 담아 주세요.", "Put the ripe apple in the basket.",
                     popup_pair("NotRipe", "아직 덜 익었어요!", "Not ripe yet!", 0, 240)),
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
                     popup_pair("NotIt", "그게 제일 커 보이나요?", "Is that the biggest one you see?", 0, 240),
                     rich=(
            [("가장", 30, -150, 80, "middleRight"), ("큰", 64, -75, 70, "middleCenter"),
             ("숫자를 눌러 주세요.", 30, 95, 270, "middleLeft")],
            [("Tap the", 30, -190, 120, "middleRight"), ("BIGGEST", 48, -2, 256, "middleCenter"),
             ("number.", 30, 170, 120, "middleLeft")])),
    ]
    return scene(objects)


def number_pad(answer, ok_name, ok_ko, ok_en, fail, y0=-2.95, display_y=-1.95, letters=None, on_input=None):
    """Keys 0-9, delete and confirm in the keys band, and the entry display above them.
    The pad clears the stage on a right confirm; the confirm key then goes away."""
    pad = "Canvas/Pad"
    keys = []
    order = [1, 2, 3, 4, 5, 6, 7, 8, 9, "Del", 0, ok_name]
    for i, k in enumerate(order):
        col, row = i % 6, i // 6
        x = (col - 2.5) * 84
        y = y0 * 96 - row * 62
        if k == "Del":
            keys.append(obj("Del", rect(x, y, 76, 54), image([0.75, 0.72, 0.7, 1]),
                            button(call(pad, "NumberPad", "Delete")),
                            children=[text_pair("Label", "지움", "Del", 0, 0, 76, 54, 22)]))
        elif k == ok_name:
            keys.append(obj(ok_name, rect(x, y, 76, 54), image([0.3, 0.68, 0.4, 1]),
                            button(call(pad, "NumberPad", "AnswerCheck")),
                            children=[text_pair("Label", ok_ko, ok_en, 0, 0, 76, 54, 22, WHITE)]))
        else:
            small = (letters or {}).get(k)
            face = [obj("Label", rect(0, 8 if small else 0, 76, 40 if small else 54), label(str(k), 28, INK))]
            if small:
                face.append(obj("Letters", rect(0, -16, 76, 20), label(small, 13, [0.4, 0.4, 0.45, 1])))
            keys.append(obj(f"Key{k}", rect(x, y, 76, 54), image([0.98, 0.98, 0.96, 1]),
                            button(call(pad, "NumberPad", "NumberInput", k)), children=face))
    display = obj("Display", rect(0, display_y * 96, 300, 64), image([1, 1, 1, 1]), children=[
        obj("Value", rect(0, 0, 300, 64), label("0", 40, INK))])
    return obj("Pad", rect(0, 0, 540, 960), {"type": "NumberPad", "text": pad + "/Display/Value", "answer": answer,
                                            "clearEvent": [set_active(pad + "/" + ok_name, False),
                                                           ],
                                            "failEvent": fail, **({"inputEvent": on_input} if on_input else {})},
               children=[display] + keys)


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
                     popup_pair("Again", "다시 세어 보세요!", "Count again!", 0, 240)),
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
                   obj("Date", glyph("12", (1.4, 1.2), INK, order=6), pos=(0, -0.2)),
               ])
    objects = backdrop([0.9, 0.86, 0.8, 1]) + [
        obj("Hook", sprite("circle", (0.25, 0.25), [0.4, 0.4, 0.4, 1], order=7), pos=(0, 2.15)),
        obj("Tomorrow", sprite("rect", (2, 2.4), [0.96, 0.96, 0.94, 1], order=1), pos=(0, 0.8), children=[
            obj("Band", sprite("rect", (2, 0.5), [0.85, 0.25, 0.25, 1], order=2), pos=(0, 0.95)),
            obj("Date", glyph("13", (1.4, 1.2), INK, order=3), pos=(0, -0.2)),
        ]),
        page,
        obj("Away", pos=(0, 8.5)),
        buzz(), exit_obj(),
        stage_canvas("내일이 되게 해 주세요.", "Make it tomorrow.",
                     obj("Clock", rect(-170, -250, 110, 110), image([1, 1, 1, 1], shape="circle"),
                         button(BUZZ, *pop("Canvas/Wait")), children=[
                             obj("Face", rect(0, 0, 90, 90), image(WHITE, raycast=False, glyph="🕒"))]),
                     popup_pair("Hooked", "위쪽이 고리에 걸려 있어요.", "It's hooked at the top.", 0, 240),
                     popup_pair("Wait", "기다리기엔 하루가 너무 길어요!", "Waiting would take all day!", 0, 240)),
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
    phone = obj("Phone", rect(0, 100, 220, 380), image([0.2, 0.2, 0.25, 1], raycast=False, corner=0.12), children=[
        obj("Screen", rect(0, 0, 190, 320), image([0.85, 0.9, 0.95, 1], shape="rect", raycast=False)),
        obj("Battery", rect(0, 10, 110, 190), image([0.3, 0.3, 0.35, 1], raycast=False, corner=0.1), children=[
            obj("Cap", rect(0, 104, 44, 18), image([0.3, 0.3, 0.35, 1], shape="rect", raycast=False)),
            obj("Inside", rect(0, 0, 90, 170), image([0.95, 0.95, 0.95, 1], shape="rect", raycast=False)),
            obj("Low", rect(0, -68, 86, 30), image([0.9, 0.3, 0.25, 1], shape="rect", raycast=False)),
            obj("ChargeAnim", rect(0, 0, 60, 60),
                image(WHITE, raycast=False, glyph="⚡"),
                {"type": "ImageEffect", "changeTime": 0.3, "thisImage": "Canvas/Phone/Battery/ChargeAnim",
                 "changeSprite": [{"glyph": "⚡"}, {"shape": "none"}]}, active=False),
            obj("Full", rect(0, 0, 86, 166), image([0.3, 0.75, 0.35, 1], shape="rect", raycast=False), active=False),
        ])])
    objects = backdrop([0.92, 0.9, 0.96, 1]) + [
        obj("Cable", sprite("rect", (0.08, 1.4), [0.2, 0.2, 0.2, 1], order=1), pos=(0, -1.7)),
        obj("Plug", glyph("🔌", (0.9, 0.9), order=3), box(0.8, 0.8),
            {"type": "Touch_Keep", "keepTime": 3,
             "touchEnterEvent": [set_active("Canvas/Phone/Battery/ChargeAnim", True),
                                 call(label_path + "/KO", "TextOutlineEventTrigger", "Active"),
                                 call(label_path + "/EN", "TextOutlineEventTrigger", "Active")],
             "touchExitEvent": [set_active("Canvas/Phone/Battery/ChargeAnim", False)] + stop_label() + pop(
                 "Canvas/NotYet"),
             "finishEvent": [call("Plug", "Touch_Keep", "SetEnabled", False),
                             set_active("Canvas/Phone/Battery/ChargeAnim", False)] + stop_label() + [
                                 set_active("Canvas/Phone/Battery/Full", True), CLEAR]},
            pos=(0, -2.6)),
        exit_obj(),
        stage_canvas("휴대폰을 100%까지 충전해 주세요.", "Charge the phone to 100%.", phone, charge_text,
                     popup_pair("NotYet", "아직 덜 찼어요…", "Not full yet…", 0, -120)),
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
                     popup_pair("NotSwitch", "그건 스위치가 아니라 콘센트예요.", "That's a socket, not a switch.", 0, 240,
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
                     popup_pair("Told", "건드리지 말랬잖아요!", "I said don't touch!", 0, 20)),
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
                     popup_pair("Locked", "잠겨 있어요!", "Locked!", 0, 240)),
    ]
    return scene(objects)


def touch_point(*on_touch):
    return {"type": "TouchPoint", "touchEvent": list(on_touch)}


def pulse(target):
    return {"type": "ScaleEventTrigger", "targetTransform": target, "animationCurve": PULSE, "performanceTime": 0.3}


def delay(seconds, *then):
    return {"type": "DelayEventTrigger", "delayTime": seconds, "finishEvent": list(then)}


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
                     popup_pair("Cushion", "그냥 쿠션이에요.", "Just a cushion.", 0, 240)),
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
                     popup_pair("NotNumber", "그건 숫자가 아닌데요…", "That's not a number…", 0, 240)),
    ]
    return scene(objects)


# 17 · Lefty Loosey -------------------------------------------------------------------------
def rim_arrow(r):
    """A small ↺ along the top of a lid of radius r: an arc of short strokes from the
    right, and a head at the left end pointing on round the circle."""
    parts = []
    for i in range(10):
        a = math.radians(40 + i * 10.5)
        parts.append(obj(f"Arc{i}", sprite("rect", (0.16, 0.07), INK, order=4),
                         pos=(r * math.cos(a), r * math.sin(a)), rot=(0, 0, math.degrees(a) + 90)))
    a = math.radians(146)
    parts.append(obj("ArrowHead", sprite("triangle", (0.26, 0.24), INK, order=4),
                     pos=(r * math.cos(a), r * math.sin(a)), rot=(0, 0, math.degrees(a) + 180)))
    return parts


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
                     popup_pair("Tight", "이미 꽉 잠겼어요!", "It's already tight!", 0, 240)),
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
                     popup_pair("NoFit", "그 구멍에는 안 맞아요!", "It doesn't fit that hole!", 0, 40)),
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
                     popup_pair("WrongNumber", "전화를 잘못 걸었어요!", "Wrong number!", 0, 30)),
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
                     popup_pair("Closer", "더 자세히 보세요…", "Look closer…", 0, -300)),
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
                     popup_pair("Both", "둘 다 동시에 눌러야 해요!", "Both at the same time!", 0, -50)),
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
                     popup_pair("Snooze", "5분만 더…", "Five more minutes…", 0, 240, color=[1, 1, 0.9, 1])),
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
                     popup_pair("NoTouch", "손대면 안 돼요!", "No touching!", 0, 240)),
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
                     popup_pair("Tied", "벤치에 묶여 있어요!", "It's tied to the bench!", 0, 240)),
    ]
    return scene(objects)


# 8 · Tall Order ---------------------------------------------------------------------------------
NECK_SCALE = 96 * 2.8 / 300  # pixels per neck-canvas unit: the neck grows as fast as the face rises


def stage8():
    def neck_units(v):
        return v * 96 / NECK_SCALE
    giraffe = [1, 0.78, 0.3, 1]
    spot = [0.75, 0.45, 0.15, 1]
    chew = [{"shape": "rect", "size": [0.3, 0.06]}, {"shape": "rect", "size": [0.3, 0.16]}]
    objects = backdrop([0.78, 0.9, 0.98, 1], floor=[0.75, 0.65, 0.35, 1]) + [
        obj("Branch", sprite("rect", (2.8, 0.14), [0.45, 0.3, 0.2, 1], order=1), pos=(0.55, 2.6)),
        obj("Leaves", glyph("🌿", (1.3, 1.3), order=2), pos=(-0.5, 2.95)),
        obj("Trunk", sprite("rect", (0.9, 6.0), [0.45, 0.3, 0.2, 1], order=1), pos=(1.9, -0.2)),
        obj("Crown", sprite("circle", (2.2, 1.6), [0.3, 0.6, 0.3, 1], order=2), pos=(1.9, 2.8)),
        obj("Body", sprite("roundrect", (1.6, 0.9), giraffe, order=3), pos=(-0.5, -3.7), children=[
            obj("Spot1", sprite("circle", (0.3, 0.25), spot, order=4), pos=(-0.4, 0.1)),
            obj("Spot2", sprite("circle", (0.25, 0.2), spot, order=4), pos=(0.35, -0.1)),
            obj("LegL", sprite("rect", (0.16, 0.5), giraffe, order=2), pos=(-0.55, -0.5)),
            obj("LegR", sprite("rect", (0.16, 0.5), giraffe, order=2), pos=(0.55, -0.5))]),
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
                     popup_pair("TooHigh", "너무 높아요!", "Too high!", 0, 240)),
    ]
    return scene(objects)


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
        obj("Pivot", sprite("triangle", (0.6, 0.7), [0.45, 0.45, 0.5, 1], order=2), box(0.6, 0.5), kinematic(),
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
        obj(letter, glyph("✉️", (0.6, 0.45), order=6), box(0.5, 0.35), kinematic(), {"type": "Drag_ObjectMove"},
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
        obj(ele, {**glyph("🐘", (1.6, 1.4), order=4), "flipX": True}, box(1.6, 1.4), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), pos=(-1, -1.2), children=[
                obj("Trunk", box(0.3, 0.6, trigger=True),
                    slot(2, call("Table/Potion", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Potion", "Drag_ObjectMove", "PositionInitialize"),
                         call("Small", "ScaleInitialize", "Initialize"),
                         set_active("DoorBig", False), set_active("DoorSmall", True)),
                    slot(3, call("Table/Cake", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Cake", "Drag_ObjectMove", "PositionInitialize"),
                         call("Big", "ScaleInitialize", "Initialize"),
                         set_active("DoorSmall", False), set_active("DoorBig", True)), pos=(0.65, -0.15))]),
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
                     pill_button("JokeBook", "유머집", "Jokes", -130, -320, [BUZZ] + pop("Canvas/StillSad")),
                     pill_button("Gift", "선물", "Gift", 130, -320, [BUZZ] + pop("Canvas/StillSad")),
                     popup_pair("StillSad", "여전히 시무룩해요…", "He's still sad…", 0, 240)),
    ]
    return scene(objects)


def pill_button(name, ko, en, x, y, on_click, w=180, h=64, color=(0.95, 0.6, 0.3, 1)):
    return obj(name, rect(x, y, w, h), image(list(color)), button(*on_click),
               children=[text_pair("Label", ko, en, 0, 0, w, h, 26, WHITE)])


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
                     popup_pair("Shape", "바늘의 모양을 보세요.", "Look at the shape of the hands.", 0, 10)),
    ]
    return scene(objects)


# 30 · Surprise! ---------------------------------------------------------------------------------------
def stage30():
    fuse = "Canvas/Bomb/Count"
    spark = [{"glyph": "✨", "size": [0.5, 0.5]}, {"glyph": "💥", "size": [0.4, 0.4]}]
    confetti = [{"glyph": "🎉", "size": [2.2, 2.2]}, {"glyph": "🎊", "size": [2.2, 2.2]}]
    objects = backdrop([0.95, 0.9, 0.95, 1]) + [
        obj("Bomb", sprite("circle", (2.0, 2.0), [0.15, 0.15, 0.2, 1], order=2), pos=(0, 0.8), children=[
            obj("Shine", sprite("circle", (0.4, 0.4), [1, 1, 1, 0.35], order=3), pos=(-0.5, 0.5)),
            obj("Neck", sprite("rect", (0.5, 0.3), [0.3, 0.3, 0.35, 1], order=2), pos=(0, 1.05)),
            obj("Fuse", sprite("rect", (0.06, 0.5), [0.6, 0.5, 0.3, 1], order=1), pos=(0.1, 1.4), rot=(0, 0, -20)),
            obj("Spark", glyph("✨", (0.5, 0.5), order=4),
                {"type": "SpriteEffect", "thisSprite": "Bomb/Spark", "changeSprite": spark}, pos=(0.2, 1.7)),
            obj("Ribbon", sprite("rect", (2.0, 0.25), [0.9, 0.3, 0.5, 1], order=3), pos=(0, -0.2)),
            obj("Tag", sprite("roundrect", (1.3, 0.45), [1, 1, 0.9, 1], order=4), pos=(1.25, -0.75),
                rot=(0, 0, -12))]),
        obj("Confetti", glyph("🎉", (2.2, 2.2), order=6),
            {"type": "SpriteEffect", "thisSprite": "Confetti", "changeSprite": confetti}, pos=(0, 0.8), active=False),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call(fuse, "TimerFake", "Initialize")]}),
        obj("Party", delay(1.5, CLEAR)),
        obj("Spoiled", delay(1.5, call(fuse, "TimerFake", "Fail"))),
        buzz(), exit_obj(),
        stage_canvas("10초 뒤에 폭탄이 터져요! 어떻게 할까요?", "The bomb goes off in 10 seconds! What will you do?",
                     obj("Bomb", rect(0, 0.8 * 96, 200, 200), children=[
                         obj("Count", rect(0, 0, 140, 90), label("10", 64, [1, 0.35, 0.3, 1]),
                             {"type": "TimerFake", "remainingTime": 10, "second": fuse,
                              "failEvent": [set_active("Canvas/CutWire", False), set_active("Canvas/Run", False),
                                            set_active("Confetti", True), set_active("Bomb/Spark", False),
                                            call("Party", "DelayEventTrigger", "Active")] + pop("Canvas/Surprise")}),
                         text_pair("Tag", "생일 축하해!", "HAPPY BIRTHDAY!", 120, -72, 130, 40, 14)]),
                     pill_button("CutWire", "선 자르기", "CUT WIRE", -130, -300,
                                 [set_active("Canvas/CutWire", False), set_active("Canvas/Run", False),
                                  call(fuse, "TimerFake", "Stop"), BUZZ, call("Spoiled", "DelayEventTrigger", "Active")]
                                 + pop("Canvas/Ruined"), color=(0.85, 0.3, 0.3, 1)),
                     pill_button("Run", "도망치기", "RUN", 130, -300, [BUZZ] + pop("Canvas/Miss"),
                                 color=(0.3, 0.5, 0.85, 1)),
                     popup_pair("Surprise", "짜잔!", "Surprise!", 0, 240, size=40),
                     popup_pair("Ruined", "깜짝 파티를 망쳤어요!", "You ruined the surprise!", 0, 240),
                     popup_pair("Miss", "파티를 놓치겠어요!", "You'll miss the party!", 0, 240)),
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
                     obj("Lever", rect(1.6 * 96, 0.3 * 96, 50, 100), image([0.4, 0.4, 0.45, 1], corner=0.4),
                         button(call("Bird", "AnimationEventTrigger", "Active")), children=[
                             obj("Knob", rect(0, 40, 40, 40), image([0.85, 0.25, 0.25, 1], shape="circle",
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
        obj("Hands", sprite("roundrect", (2, 1.2), frost, order=2), box(2, 1.2),
            {"type": "Drag_Direction",
             "leftDragEvent": [call("Canvas/Warmth/Fill", "GaugeBar", "CountPlus")],
             "rightDragEvent": [call("Canvas/Warmth/Fill", "GaugeBar", "CountPlus")]},
            {"type": "ColorChangeEventTrigger", "targetSprite": "Hands", "r": 1, "g": 0.75, "b": 0.7, "a": 1},
            pos=(0, -0.5), children=[obj("Palms", glyph("🤲", (1.1, 1.1), order=3))]),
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
             "finishEvent": [set_active(dry, True), call(dry, "GaugeBarKeep", "Active")],
             "activeEvent": [call(dry, "GaugeBarKeep", "Finish")]}, pos=(0.8, 2.4)),
        obj("Cloud", sprite("roundrect", (1.6, 1.0), [0.6, 0.62, 0.68, 1], order=4, corner=0.5), box(1.6, 1.0),
            kinematic(), {"type": "Drag_ObjectMove"}, match_obj(3), pos=(0.8, 2.4)),
        buzz(), exit_obj(),
        stage_canvas("빨래를 말려 주세요.", "Dry the laundry.",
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
                     popup_pair("NoPlug", "플러그가 없어요!", "No plug!", 0, 240)),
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
             "failEvent": [call(result, "TextChangeEventTrigger", "ChangeText", "X"), BUZZ]},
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
                     popup_pair("NotResponding", "(응답 없음)", "(Not responding)", 0, -60)),
    ]
    return scene(objects)


# 47 · Warm Hen -----------------------------------------------------------------------------------------------
def stage47():
    warmth = "Canvas/Warmth"
    hatch = [{"glyph": "🥚", "size": [0.8, 0.8]}, {"glyph": "🐣", "size": [0.9, 0.9]}]
    objects = backdrop([0.95, 0.9, 0.78, 1], floor=[0.75, 0.6, 0.35, 1]) + [
        obj("Nest", sprite("roundrect", (1.6, 0.5), [0.6, 0.45, 0.25, 1], order=1, corner=0.5), box(1.2, 0.6, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 2,
             "activeEvent": [set_active(warmth, True), call(warmth, "GaugeBarKeep", "Active")],
             "finishEvent": [call(warmth, "GaugeBarKeep", "Finish")]}, pos=(0, -1.5), children=[
                obj("Egg", glyph("🥚", (0.6, 0.6), order=2), pos=(0, 0.1))]),
        obj("Chick", glyph("🥚", (0.8, 0.8), order=6), {"type": "SpriteEffect", "thisSprite": "Chick", "changeSprite": hatch},
            pos=(0.9, -1.2), active=False),
        obj("Hen", glyph("🐔", (1.0, 1.0), order=4), box(0.8, 0.8), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(2),
            pos=(-2, -3)),
        obj("Hatch", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas("달걀이 부화하도록 도와주세요.", "Help the egg hatch.",
                     obj("EggBtn", rect(0, -1.25 * 96, 77, 77), image([1, 1, 1, 0]), button(BUZZ, *pop("Canvas/Cold"))),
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
        obj("Card", sprite("roundrect", (1.2, 1.8), WHITE, order=2, corner=0.1), box(1.2, 1.8),
            touch_point(call("Card", "BoxCollider2D", "SetEnabled", False), call("Card", "RotationEventTrigger", "Active")),
            {"type": "RotationEventTrigger", "targetTransform": "Card", "animationCurve": ease(0.3),
             "destination": [0, 0, 90], "finishEvent": [call("Card", "BoxCollider2D", "SetEnabled", True)]},
            pos=(0, 0.5), children=[
                obj("Six", glyph("6", (1.0, 1.3), INK, order=3)),
                obj("TopMarker", circle(0.1), kinematic(), match_obj(1), pos=(0, 0.8))]),
        obj("BottomZone", box(0.4, 0.3, trigger=True),
            slot(1, set_active("BottomZone", False), CLEAR), pos=(0, -0.45)),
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
        obj("Match", sprite("rect", (1.2, 0.08), [0.85, 0.7, 0.45, 1], order=5), box(1.2, 0.15), kinematic(),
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


# 85 · Shake Hands ----------------------------------------------------------------------------------------------
def stage85():
    zones = "ShakeZones"
    confetti = [{"glyph": "🎉", "size": [1.4, 1.4]}, {"glyph": "🎊", "size": [1.4, 1.4]}]
    bulbs = [obj(f"Bulb{i}", sprite("circle", (0.35, 0.35), [0.5, 0.5, 0.55, 1], order=1), pos=(x, 3.0), children=[
        obj("On", sprite("circle", (0.45, 0.45), c, order=2), active=False)])
        for i, (x, c) in enumerate([(-1.2, [1, 0.4, 0.4, 1]), (0, [1, 0.9, 0.3, 1]), (1.2, [0.4, 0.8, 1, 1])])]
    exit_ = obj("Exit", {"type": "ClearButton", "clearTouchEvent": [call("ToEnding", "DelayEventTrigger", "Active")]},
                {"type": "BoxUp", "successEvent": [call("Hand", "Touch_Keep", "SetEnabled", False),
                                                   set_active("Confetti", True), call("Lights", "ButtonLight", "Active")]})
    objects = backdrop([0.88, 0.92, 0.98, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Robot", glyph("🤖", (2.2, 2.2), order=2), pos=(0, 1.0)),
        obj("Arm", sprite("rect", (0.25, 1.4), [0.6, 0.65, 0.72, 1], order=1),
            {"type": "RotationEventTrigger", "targetTransform": "Arm", "animationCurve": ease(0.3),
             "destination": [0, 0, 10]}, pos=(0, -0.8), rot=(0, 0, -5)),
        obj("Hand", glyph("✋", (1.0, 1.0), order=3), circle(0.5),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call("Shakes", "CountEventTrigger", "Initialize"), set_active(zones + "/L", True),
                                 set_active(zones + "/R", True), set_active(zones, True)],
             "touchExitEvent": [set_active(zones, False)]}, pos=(0, -1.5)),
        # The shake track: away from the hand, invisible, scaled so the gauge's -2..2 is -0.5..0.5.
        obj("Shake", pos=(0, -4.2), scale=(0.25, 1, 1), children=[
            obj("Weight", box(0.2, 0.2), kinematic(), {"type": "Gyro_Gauge"}, match_obj(1))]),
        obj(zones, pos=(0, -4.2), active=False, children=[
            obj("L", box(0.16, 0.5, trigger=True),
                slot(1, set_active(zones + "/L", False), set_active(zones + "/R", True),
                     call("Shakes", "CountEventTrigger", "TouchCountUp"), call("Arm", "RotationEventTrigger", "Active")),
                pos=(-0.42, 0)),
            obj("R", box(0.16, 0.5, trigger=True),
                slot(1, set_active(zones + "/R", False), set_active(zones + "/L", True),
                     call("Shakes", "CountEventTrigger", "TouchCountUp"),
                     call("Arm", "RotationEventTrigger", "ReverseActive")), pos=(0.42, 0))]),
        obj("Shakes", {"type": "CountEventTrigger", "maxTouchNumber": 4, "maxTouchEvent": WIN}),
        obj("Confetti", glyph("🎉", (1.4, 1.4), order=6),
            {"type": "SpriteEffect", "thisSprite": "Confetti", "changeSprite": confetti}, pos=(1.6, 1.6), active=False),
        obj("Bulbs", children=bulbs),
        obj("Lights", {"type": "ButtonLight", "onButtons": [f"Bulbs/Bulb{i}/On" for i in range(3)],
                       "finishEvent": [CLEAR]}),
        # After the last stage's clear has opened and saved, the ending takes over (there is no next stage).
        obj("ToEnding", delay(4.0, call("ToEnding", "SceneLoad", "Active")), {"type": "SceneLoad", "sceneName": "Ending"}),
        buzz(), exit_,
        stage_canvas("마지막이에요! 로봇과 악수하며 작별 인사를 해 주세요.",
                     "This is the end! Shake hands with the robot to say goodbye.",
                     pill_button("Bye", "안녕!", "Bye!", 1.6 * 96, -2.6 * 96, [BUZZ] + pop("Canvas/Wave"), w=130),
                     popup_pair("Wave", "손만 흔들지 말고 악수해 줘요!", "Don't just wave — shake my hand!", 0, 240)),
    ]
    return scene(objects)


STAGES = {1: stage1, 2: stage2, 3: stage3, 4: stage4, 5: stage5, 6: stage6, 7: stage7, 8: stage8, 9: stage9, 10: stage10,
          11: stage11, 12: stage12, 13: stage13, 14: stage14, 15: stage15, 16: stage16, 17: stage17, 18: stage18,
          19: stage19, 20: stage20, 22: stage22, 23: stage23, 24: stage24, 25: stage25,
          26: stage26, 28: stage28, 30: stage30, 31: stage31, 32: stage32, 34: stage34,
          35: stage35, 36: stage36, 37: stage37, 38: stage38, 39: stage39, 41: stage41,
          45: stage45, 47: stage47, 48: stage48, 49: stage49, 50: stage50, 85: stage85}


if __name__ == "__main__":
    wanted = [int(a) for a in sys.argv[1:]] or sorted(STAGES)
    for n in wanted:
        print(write(f"Stage{n}", STAGES[n]()))
