"""Shrink"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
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
        # The grip is wider than the picture, so the shrunk elephant (0.3) can still be caught.
        # The object sits at his feet and the picture above it, so he shrinks and grows standing.
        obj(ele, box(2.0, 1.8, offset=(0, 0.7)), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), pos=(-1, -2.6), children=[
                obj("Picture", {**glyph("🐘", (1.6, 1.4), order=4), "flipX": True}, pos=(0, 0.7)),
                obj("Trunk", box(0.3, 0.6, trigger=True),
                    slot(2, call("Table/Potion", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Potion", "Drag_ObjectMove", "PositionInitialize"),
                         call("Small", "ScaleInitialize", "Initialize"),
                         set_active("DoorBig", False), set_active("DoorSmall", True)),
                    slot(3, call("Table/Cake", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Cake", "Drag_ObjectMove", "PositionInitialize"),
                         call("Big", "ScaleInitialize", "Initialize"),
                         set_active("DoorSmall", False), set_active("DoorBig", True)), pos=(0.65, 0.55))]),
        obj("Small", {"type": "ScaleInitialize", "targetScale": ele, "localScaleValue": [0.3, 0.3, 1]}),
        obj("Big", {"type": "ScaleInitialize", "targetScale": ele, "localScaleValue": [1, 1, 1]}),
        buzz(), exit_obj(),
        stage_canvas(popup("TooBig", 0, 240)),
    ]
    return scene(objects)
