#!/usr/bin/env python3
"""Writes assets/scenes/StageN.json for the stages built after 20, with the same pieces
as make_stages.py: the question in the band, an Exit with ClearButton, the explanation
for the clear panel, and pop-ups (with a buzz) for wrong attempts.
Usage: make_stages_more.py [N ...]
"""
import sys

from make_stages import (BUZZ, CLEAR, backdrop, buzz, delay, exit_obj, explanation, match_obj, pulse, slot,
                         stage_canvas, touch_point, ui_to)
from scenekit import (INK, SNAP, WHITE, box, button, call, circle, ease, glyph, image, kinematic, obj, pop, popup_pair, rect,
                      scene, set_active, sprite, write)


def color_change(target, rgba):
    r, g, b, a = rgba
    return {"type": "ColorChangeEventTrigger", "targetImage": target, "r": r, "g": g, "b": b, "a": a}


# 22 · Seesaw ----------------------------------------------------------------------------------
def stage22():
    # Seesaw is the point of the plank that will rest on the moved pivot; the plank
    # leans +12° about it (elephant's end down) and turns -20° about it when lifted.
    ex, ey = ui_to(-2.15, -0.8)
    mx, my = ui_to(2.06, -0.27)
    objects = backdrop([0.8, 0.92, 0.98, 1]) + [
        obj("Ground", sprite("rect", (5.6, 3.2), [0.5, 0.75, 0.42, 1], order=-8), pos=(0, -3.45)),
        obj("Seesaw", {"type": "RotationEventTrigger", "targetTransform": "Seesaw", "destination": [0, 0, -20],
                       "animationCurve": ease(0.6)}, pos=(-1.6, -1.35), rot=(0, 0, 12), children=[
            obj("Plank", sprite("roundrect", (5.0, 0.2), [0.6, 0.4, 0.22, 1], order=2, corner=0.4),
                pos=(1.6, 0), children=[
                    obj("Elephant", glyph("🐘", (1.2, 1.1), order=3), pos=(-2.0, 0.6)),
                    obj("Mouse", glyph("🐭", (0.5, 0.5), order=3), pos=(2.2, 0.33))])]),
        obj("Pivot", sprite("triangle", (0.6, 0.5), [0.45, 0.45, 0.5, 1], order=4), box(0.6, 0.5), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1),
            {"type": "PositionEventTrigger", "targetTransform": "Pivot", "destinationTarget": "NearZone",
             "animationCurve": SNAP}, pos=(0, -1.6)),
        # Next to the elephant, under the plank's resting point: the pivot locks there.
        obj("NearZone", box(0.6, 0.6, trigger=True),
            slot(1, call("Pivot", "Drag_ObjectMove", "DragFinish"), call("Pivot", "Drag_ObjectMove", "SetEnabled", False),
                 call("Pivot", "PositionEventTrigger", "Active"), call("Seesaw", "RotationEventTrigger", "Active"),
                 call("Lift", "AudioSource", "Play"), call("Lift", "DelayEventTrigger", "Active")), pos=(-1.6, -1.6)),
        obj("Lift", delay(1.0, CLEAR), {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("생쥐로 코끼리를 들어 올려 주세요.", "Lift the elephant using the mouse.",
                     obj("ElephantBtn", rect(ex, ey, 96, 86), image([1, 1, 1, 0]), button(BUZZ, *pop("Canvas/Heavy"))),
                     obj("MouseBtn", rect(mx, my, 58, 58), image([1, 1, 1, 0]), button(BUZZ, *pop("Canvas/Light"))),
                     popup_pair("Heavy", "너무 무거워요!", "Too heavy!", 0, 150, size=30),
                     popup_pair("Light", "너무 가벼워요!", "Too light!", 0, 150, size=30)),
        explanation("받침대를 코끼리 쪽으로 옮기면 긴 쪽에 앉은 생쥐도 코끼리를 들 수 있어요.",
                    "Move the pivot next to the elephant: on the long side, even a mouse can lift it."),
    ]
    return scene(objects)


# 23 · Mailbox ---------------------------------------------------------------------------------
def stage23():
    letter = "Letter"
    def mailbox_art():
        return [obj("Post", sprite("rect", (0.12, 0.9), [0.4, 0.3, 0.25, 1], order=1), pos=(0, -0.65)),
                obj("Box", sprite("roundrect", (0.9, 0.6), [0.85, 0.25, 0.25, 1], order=2)),
                obj("Mouth", sprite("rect", (0.55, 0.08), [0.3, 0.1, 0.1, 1], order=3), pos=(0, 0.08))]
    objects = backdrop([0.78, 0.9, 0.98, 1]) + [
        obj("BankL", sprite("rect", (2.2, 8.3), [0.55, 0.78, 0.45, 1], order=-8), pos=(-1.7, -0.85)),
        obj("BankR", sprite("rect", (2.2, 8.3), [0.55, 0.78, 0.45, 1], order=-8), pos=(1.7, -0.85)),
        # The river runs the whole height, so the letter cannot be carried round it.
        obj("River", sprite("rect", (1.2, 8.3), [0.3, 0.55, 0.9, 1], order=-7), box(1.2, 10, trigger=True),
            slot(1, call(letter, "Drag_ObjectMove", "DragFinish"), call(letter, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, *pop("Canvas/Wet")), pos=(0, -0.85), children=[
                obj(f"Wave{i}", sprite("rect", (0.5, 0.05), [0.75, 0.88, 1, 1], order=-6), pos=(x, y))
                for i, (x, y) in enumerate([(-0.2, 3.2), (0.25, 2.0), (-0.15, 0.9), (0.2, -0.3), (-0.2, -1.4)])]),
        obj("MyHouse", glyph("🏠", (1.3, 1.3), order=1), pos=(-1.7, 1.4)),
        obj("GrandmaHouse", glyph("🏡", (1.3, 1.3), order=1), pos=(1.7, 1.4)),
        obj("Grandma", glyph("👵", (0.7, 0.7), order=2), pos=(2.3, 0.6)),
        # Your mailbox: what goes in arrives in Grandma's.
        obj("MyMailbox", box(0.8, 0.5, trigger=True),
            {"type": "TeleportEventTrigger", "targetTransform": "GrandmaBox/Inside",
             "activeEvent": [call(letter, "Drag_ObjectMove", "DragFinish"),
                             call(letter, "Drag_ObjectMove", "SetEnabled", False)],
             "finishEvent": [call("GrandmaBox/Flag", "ScaleEventTrigger", "Active"),
                             call("Read", "AudioSource", "Play"), call("Read", "DelayEventTrigger", "Active")]},
            pos=(-1.8, -0.5), children=mailbox_art()),
        obj("GrandmaBox", pos=(1.8, -0.5), children=mailbox_art() + [
            obj("Flag", sprite("rect", (0.08, 0.5), [0.95, 0.8, 0.2, 1], order=3), pulse("GrandmaBox/Flag"),
                pos=(0.5, 0.2)),
            obj("Inside", pos=(0, 0.08))]),
        obj(letter, glyph("✉️", (0.55, 0.45), order=6), box(0.5, 0.35), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), {"type": "TeleportObject", "targetTransform": letter}, pos=(-1.1, -3)),
        obj("Read", delay(1.0, CLEAR), {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("할머니께 편지를 보내 주세요.", "Send the letter to Grandma.",
                     popup_pair("Wet", "편지가 젖겠어요!", "It'll get wet!", 0, 270, size=30)),
        explanation("우리 집 우체통에 넣으면 강 건너 할머니 우체통까지 배달돼요.",
                    "Post it in your mailbox: the mail carries it across the river to Grandma's box."),
    ]
    return scene(objects)


# 24 · Night Vision ----------------------------------------------------------------------------
def stage24():
    hotspot = "Cat/Hotspot"
    shadows = [obj(f"Shadow{i}", sprite("roundrect", size, [0.13, 0.13, 0.16, 1], order=1), box(*size),
                   touch_point(BUZZ, *pop("Canvas/Shadow")), pos=p)
               for i, (p, size) in enumerate([((-1.3, -0.8), (1.0, 0.7)), ((0.2, 0.9), (0.8, 1.0)),
                                              ((1.6, 1.7), (0.9, 0.6))], start=1)]
    gx, gy = ui_to(-1.8, 2.4)
    objects = backdrop([0.02, 0.02, 0.03, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Hook", sprite("circle", (0.12, 0.12), [0.3, 0.3, 0.32, 1], order=1), pos=(-1.8, 2.85)),
        *shadows,
        # The black cat: nothing to find until the goggles light up its eyes.
        obj("Cat", glyph("🐈‍⬛", (1.1, 1.1), [0.055, 0.055, 0.075, 1], order=2), pos=(1.2, -1.6), children=[
            obj("Eyes", active=False, children=[
                obj("Left", sprite("circle", (0.16, 0.12), [0.75, 1, 0.3, 1], order=4), pos=(0.32, 0.24)),
                obj("Right", sprite("circle", (0.16, 0.12), [0.75, 1, 0.3, 1], order=4), pos=(0.5, 0.24))]),
            obj("Hotspot", circle(0.5), touch_point(call("Canvas/Goggles", "Button", "SetInteractable", False),
                                                    set_active(hotspot, False), CLEAR), active=False)]),
        obj("NV", {"type": "BoolEventTrigger",
                   "activeEvent": [call("Canvas/Tint/Green", "ColorChangeEventTrigger", "ColorChange"),
                                   set_active("Cat/Eyes", True), set_active(hotspot, True)],
                   "finishEvent": [call("Canvas/Tint/Off", "ColorChangeEventTrigger", "ColorChange"),
                                   set_active("Cat/Eyes", False), set_active(hotspot, False)]}),
        buzz(), exit_obj(),
        stage_canvas("깜깜한 방에서 검은 고양이를 찾아 주세요.", "Find the black cat in the dark room.",
                     # The tint lies behind the goggles and never takes the pointer. Its two colours
                     # are triggers on children: a binding reaches the first component of a type.
                     obj("Tint", rect(0, -82, 537, 797), image([0, 0, 0, 0], shape="rect", raycast=False), children=[
                         obj("Green", color_change("Canvas/Tint", (0, 1, 0.3, 0.35))),
                         obj("Off", color_change("Canvas/Tint", (0, 0, 0, 0)))]),
                     obj("Goggles", rect(gx, gy, 90, 70), image(WHITE, glyph="🥽"),
                         button(call("NV", "BoolEventTrigger", "Input"))),
                     popup_pair("Shadow", "그냥 그림자예요.", "Just a shadow.", 0, 150, color=WHITE)),
        explanation("야간 투시경을 쓰면 초록빛 화면 속에서 고양이 눈이 반짝여요.",
                    "Put on the night-vision goggles: the cat's eyes glow in the green view."),
    ]
    return scene(objects)


# 25 · Shrink ----------------------------------------------------------------------------------
def stage25():
    el = "Elephant"

    def drink(item, scale_holder, door_on, door_off, sound):
        path = "Table/" + item
        return [call(path, "Drag_ObjectMove", "DragFinish"), call(path, "Drag_ObjectMove", "PositionInitialize"),
                call(scale_holder, "ScaleInitialize", "Initialize"), set_active(door_off, False),
                set_active(door_on, True), call(sound, "AudioSource", "Play")]

    def treat(name, x, g, tag, n):
        return obj(name, glyph(g, (0.65, 0.65), order=6), circle(0.3), kinematic(), {"type": "Drag_ObjectMove"},
                   match_obj(n), pos=(x, 0.3), children=[obj("Tag", glyph(tag, (0.3, 0.3), order=7), pos=(0.3, 0.3))])

    # Both door zones have one shape; which one is on says whether he fits, from any side.
    def door_zone(name, active, *then):
        return obj(name, box(0.8, 1.0, trigger=True), slot(1, *then), pos=(2, -2.2), active=active)

    objects = backdrop([0.95, 0.9, 0.82, 1], floor=[0.7, 0.55, 0.4, 1]) + [
        obj("Wall", sprite("rect", (0.9, 1.4), [0.75, 0.6, 0.5, 1], order=-8), pos=(2, -2.0)),
        obj("Door", sprite("roundrect", (0.5, 0.7), [0.45, 0.28, 0.16, 1], order=1), pos=(2, -2.25), children=[
            obj("Knob", sprite("circle", (0.07, 0.07), [0.95, 0.8, 0.3, 1], order=2), pos=(0.15, -0.05))]),
        obj("Table", sprite("rect", (2.6, 0.15), [0.55, 0.36, 0.22, 1], order=1), pos=(-1.2, 1.3), children=[
            obj("LegL", sprite("rect", (0.1, 1.0), [0.55, 0.36, 0.22, 1], order=1), pos=(-1.1, -0.55)),
            obj("LegR", sprite("rect", (0.1, 1.0), [0.55, 0.36, 0.22, 1], order=1), pos=(1.1, -0.55)),
            treat("Potion", -0.6, "🧪", "↘️", 2),
            treat("Cake", 0.6, "🍰", "↗️", 3)]),
        # Turned to face the door, so his trunk (where the treats go) is on the right.
        obj(el, {**glyph("🐘", (1.6, 1.4), order=5), "flipX": True}, box(1.6, 1.4), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), pos=(-1, -1.2), children=[
                obj("Trunk", box(0.3, 0.6, trigger=True),
                    slot(2, *drink("Potion", "Shrink", "DoorSmall", "DoorBig", "Gulp")),
                    slot(3, *drink("Cake", "Grow", "DoorBig", "DoorSmall", "Gulp")), pos=(0.65, -0.15))]),
        obj("Shrink", {"type": "ScaleInitialize", "targetScale": el, "localScaleValue": [0.3, 0.3, 1]}),
        obj("Grow", {"type": "ScaleInitialize", "targetScale": el, "localScaleValue": [1, 1, 1]}),
        door_zone("DoorBig", True, call(el, "Drag_ObjectMove", "DragFinish"),
                  call(el, "Drag_ObjectMove", "PositionInitialize"), BUZZ, *pop("Canvas/TooBig")),
        door_zone("DoorSmall", False, call(el, "Drag_ObjectMove", "DragFinish"), set_active(el, False), CLEAR),
        obj("Gulp", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("코끼리를 작은 문으로 들여보내 주세요.", "Get the elephant through the little door.",
                     popup_pair("TooBig", "너무 커요!", "Too big!", 0, 60, size=30)),
        explanation("코끼리에게 작아지는 물약을 먹이면 문을 통과할 수 있어요.",
                    "Give the elephant the shrinking potion; then it fits through the door."),
    ]
    return scene(objects)


STAGES = {22: stage22, 23: stage23, 24: stage24, 25: stage25}


if __name__ == "__main__":
    wanted = [int(a) for a in sys.argv[1:]] or sorted(STAGES)
    for n in wanted:
        print(write(f"Stage{n}", STAGES[n]()))
