"""Seesaw"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    objects = backdrop([0.85, 0.93, 0.98, 1]) + [
        # The grass from y -1.62 down: the plank's low end rests on it, the pivot stands in it.
        obj("Ground", sprite("rect", (5.6, 3.4), [0.8, 0.9, 0.75, 1], order=1), pos=(0, -3.32)),
        # The point of the plank that will rest on the moved pivot; the lift turns about it.
        obj("Seesaw", {"type": "RotationEventTrigger", "targetTransform": "Seesaw", "animationCurve": ease(0.6),
                       "destination": [0, 0, -20]}, pos=(-1.6, -1.35), rot=(0, 0, 12), children=[
            obj("Plank", sprite("roundrect", (5, 0.2), [0.79, 0.6, 0.42, 1], order=3), pos=(1.6, 0), children=[
                obj("Elephant", art("elephant.svg", (1.4, 1.4), order=4), pos=(-2.0, 0.67)),
                obj("Mouse", art("mouse.svg", (0.6, 0.6), order=4), pos=(2.2, 0.34))])]),
        # The grip is a little larger than the drawn wedge, so a finger finds it.
        obj("Pivot", sprite("triangle", (0.7, 0.4), [0.54, 0.51, 0.48, 1], order=2), box(0.8, 0.7), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1),
            {"type": "PositionEventTrigger", "targetTransform": "Pivot", "destinationTarget": "NearZone",
             "animationCurve": SNAP}, pos=(0, -1.55), children=[rim(1.0, -0.2, order=1)]),
        obj("NearZone", box(0.6, 0.6, trigger=True),
            slot(1, call("Pivot", "Drag_ObjectMove", "DragFinish"), call("Pivot", "Drag_ObjectMove", "SetEnabled", False),
                 call("Pivot", "PositionEventTrigger", "Active"), call("Seesaw", "RotationEventTrigger", "Active"),
                 set_active("Pivot/Rim", False),
                 call("Lift", "DelayEventTrigger", "Active")), pos=(-1.6, -1.55)),
        obj("Lift", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas(obj("ElephantBtn", rect(-2.35 * 96, -0.95 * 96, 110, 110), image([1, 1, 1, 0]),
                         button(BUZZ, WRONG, *pop("Canvas/Heavy"))),
                     obj("MouseBtn", rect(2.2 * 96, -0.05 * 96, 70, 70), image([1, 1, 1, 0]),
                         button(BUZZ, WRONG, *pop("Canvas/Light"))),
                     popup("Heavy", 0, 240),
                     popup("Light", 0, 240)),
    ]
    return scene(objects)
