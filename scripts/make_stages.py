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
    objs = [obj("Backdrop", sprite("rect", (5.6, 6.2), color, order=-10), pos=(0, 0.2))]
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


STAGES = {1: stage1}

if __name__ == "__main__":
    wanted = [int(a) for a in sys.argv[1:]] or sorted(STAGES)
    for n in wanted:
        print(write(f"Stage{n}", STAGES[n]()))
