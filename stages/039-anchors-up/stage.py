"""Anchors Up"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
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
        stage_canvas(obj("Sail", rect(0.35 * 96, 1.15 * 96, 100, 120), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Held"))),
                     popup("Held", 0, 240)),
    ]
    return scene(objects)
