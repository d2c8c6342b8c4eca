"""Seesaw"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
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
        stage_canvas(obj("ElephantBtn", rect(-2.35 * 96, -0.95 * 96, 110, 110), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Heavy"))),
                     obj("MouseBtn", rect(2.2 * 96, -0.05 * 96, 70, 70), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Light"))),
                     popup("Heavy", 0, 240),
                     popup("Light", 0, 240)),
    ]
    return scene(objects)
