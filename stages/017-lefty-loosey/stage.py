"""Lefty Loosey"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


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


def build():
    objects = backdrop([0.93, 0.9, 0.85, 1]) + [
        obj("Jar", sprite("circle", (3.0, 3.0), [0.75, 0.35, 0.45, 0.9], order=1), pos=(0, 0.3)),
        obj("Lid", sprite("circle", (2.6, 2.6), [0.95, 0.8, 0.3, 1], order=2),
            {"type": "RotationEventTrigger", "targetTransform": "Lid", "animationCurve": ease(0.2),
             "destination": [0, 0, 40]},
            {"type": "PositionEventTrigger", "targetTransform": "Lid", "animationCurve": ease(0.4),
             "destination": [0, 1.5, 0], "finishEvent": [CLEAR]}, pos=(0, 0.3), children=[
                obj("Rim", sprite("circle", (2.2, 2.2), [0.9, 0.72, 0.25, 1], order=3)),
                obj("Jam", art("strawberry.svg", (0.9, 0.9), order=4)),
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
                      "finishEvent": [BUZZ, WRONG] + pop("Canvas/Tight"),
                      "maxTouchEvent": [set_active("LidPad", False), call("Lid", "PositionEventTrigger", "Active")]}),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("Tight", 0, 240)),
    ]
    return scene(objects)
