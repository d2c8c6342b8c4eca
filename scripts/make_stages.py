#!/usr/bin/env python3
"""Writes assets/scenes/StageN.json for the stages built so far.

Every stage: its question as a text pair in the question band, an Exit object with
ClearButton (the way a stage reaches the main scene's clear), its pieces and wiring,
and pop-ups as feedback for wrong attempts. Usage: make_stages.py [N ...]
"""
import sys

from scenekit import (INK, PULSE, SNAP, WHITE, box, button, call, canvas, circle, curve, ease, glyph, image,
                      kinematic, label, obj, popup_pair, pop, rect, scene, set_active, sprite, text_pair, write)

CLEAR = call("Exit", "ClearButton", "ClearTouch")
WIN = [call("Exit", "BoxUp", "Success"), call("Exit", "BoxUp", "Active")]


SHOW_EXPLANATION = set_active("Explain/Text", True)


def exit_obj(latched=False):
    clear = {"type": "ClearButton", "clearTouchEvent": [SHOW_EXPLANATION]}
    if latched:
        return obj("Exit", clear, {"type": "BoxUp", "successEvent": [CLEAR]})
    return obj("Exit", clear)


def explanation(ko, en):
    """The stage's explanation, shown on the main scene's clear panel: a canvas in
    front of the panel's, its text pair hidden until the stage clears."""
    pair = text_pair("Text", ko, en, 0, 10, 420, 160, 26, active=False)
    return obj("Explain", canvas(sorting=200), children=[pair])


def question(ko, en):
    return text_pair("Question", ko, en, 0, 380, 500, 110, 30)


def stage_canvas(ko, en, *children):
    return obj("Canvas", canvas(), children=[question(ko, en)] + list(children))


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
        explanation("두드린다는 건 문을 직접 톡톡 치는 거예요. 세 번 두드리면 문이 열려요.",
                    "Knocking means tapping the door itself. Three knocks, and it opens."),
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
        explanation("손가락으로 물건을 끌어 옮길 수 있어요. 빨간 사과가 잘 익은 사과예요.",
                    "You can drag things with your finger. The red apple is the ripe one."),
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
                     popup_pair("NotIt", "그게 제일 커 보이나요?", "Is that the biggest one you see?", 0, 240)),
        explanation("값이 제일 높은 숫자가 아니라 제일 '큰' 숫자를 물었어요. 가장 크게 쓰인 건 2예요.",
                    "It asked for the biggest number, not the highest. The 2 is drawn the biggest."),
    ]
    return scene(objects)


def number_pad(answer, ok_name, ok_ko, ok_en, fail, y0=-2.95, display_y=-1.95):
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
            keys.append(obj(f"Key{k}", rect(x, y, 76, 54), image([0.98, 0.98, 0.96, 1]),
                            button(call(pad, "NumberPad", "NumberInput", k)),
                            children=[obj("Label", rect(0, 0, 76, 54), label(str(k), 28, INK))]))
    display = obj("Display", rect(0, display_y * 96, 300, 64), image([1, 1, 1, 1]), children=[
        obj("Value", rect(0, 0, 300, 64), label("0", 40, INK))])
    return obj("Pad", rect(0, 0, 540, 960), {"type": "NumberPad", "text": pad + "/Display/Value", "answer": answer,
                                            "clearEvent": [set_active(pad + "/" + ok_name, False),
                                                           SHOW_EXPLANATION],
                                            "failEvent": fail}, children=[display] + keys)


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
        explanation("2 + 2 + 1 + 1 = 6개예요. 안대 밑의 눈은 보이지 않잖아요.",
                    "2 + 2 + 1 + 1 = 6. The eye under the patch can't be seen."),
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
        explanation("달력 한 장을 휙 뜯어내면 바로 밑에 내일이 있어요.",
                    "Swipe the page away: tomorrow is right underneath."),
    ]
    return scene(objects)


STAGES = {1: stage1, 2: stage2, 3: stage3, 5: stage5, 6: stage6}

if __name__ == "__main__":
    wanted = [int(a) for a in sys.argv[1:]] or sorted(STAGES)
    for n in wanted:
        print(write(f"Stage{n}", STAGES[n]()))
