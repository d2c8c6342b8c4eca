"""Shrink"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    ele = "Elephant"
    def snack(name, x, g, n, tag):
        # The tag says what it does: ↘ smaller, ↗ bigger.
        # Fed to the elephant, a treat is used up (hidden, so its release is not a miss) and
        # the other one is back on the table; dropped anywhere else it goes back, and says so.
        path = "Table/" + name
        return obj(name, art(g, (0.7, 0.7), order=5), box(0.6, 0.6), kinematic(),
                   {"type": "Drag_ObjectMove",
                    "touchExitEvent": [call(path, "Drag_ObjectMove", "PositionInitialize")] + pop("Canvas/Missed")},
                   match_obj(n), pos=(x, 0.06 - FOOT * 0.7), children=[
                       obj("Tag", art(tag, (0.32, 0.32), order=6), pos=(0.34, 0.3)), rim(0.9, FOOT * 0.7, order=4)])
    objects = backdrop([0.95, 0.9, 0.82, 1], floor=[0.6, 0.5, 0.4, 1]) + [
        obj("Table", sprite("roundrect", (2.4, 0.15), [0.79, 0.6, 0.42, 1], order=1), pos=(-1.2, 1.3), children=[
            obj("Leg", sprite("rect", (0.12, 1.0), [0.58, 0.42, 0.27, 1], order=1), pos=(0, -0.5)),
            snack("Potion", -0.6, "test-tube.svg", 2, "arrow-down-right.svg"),
            snack("Cake", 0.6, "birthday-cake.svg", 3, "arrow-up-right.svg")]),
        obj("Wall", sprite("rect", (0.9, 4.2), [0.75, 0.6, 0.5, 1], order=1), pos=(2.3, -0.8)),
        obj("Opening", sprite("roundrect", (0.5, 0.7), [0.2, 0.12, 0.08, 1], order=2), pos=(2, -2.2)),
        obj("DoorBig", box(0.8, 1.0, trigger=True),
            slot(1, call(ele, "Drag_ObjectMove", "DragFinish"), call(ele, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, WRONG, *pop("Canvas/TooBig")), pos=(2, -2.2)),
        obj("DoorSmall", box(0.8, 1.0, trigger=True),
            slot(1, call(ele, "Drag_ObjectMove", "DragFinish"), set_active(ele, False), CLEAR), pos=(2, -2.2),
            active=False),
        # Turned to face the door, so the trunk (where the treats go) is on the right, on the picture.
        # The grip is wider than the picture, so the shrunk elephant (0.3) can still be caught.
        # The object sits at his feet and the picture above it, so he shrinks and grows standing.
        obj(ele, box(2.0, 1.8, offset=(0, 0.7)), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), pos=(-1, -2.6), children=[
                obj("Picture", {**art("elephant.svg", (1.6, 1.6), order=4), "flipX": True}, pos=(0, 0.66)),
                # A treat counts dropped anywhere on him.
                # Its sprite ranks it under the elephant's grip, so a press on him still drags him.
                obj("Mouth", sprite("rect", (0.01, 0.01), [1, 1, 1, 0], order=-20), box(1.5, 1.3, trigger=True),
                    slot(2, call("Table/Potion", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Potion", "Drag_ObjectMove", "PositionInitialize"),
                         set_active("Table/Potion", False), set_active("Table/Cake", True),
                         call("Small", "ScaleInitialize", "Initialize"),
                         set_active("DoorBig", False), set_active("DoorSmall", True)),
                    slot(3, call("Table/Cake", "Drag_ObjectMove", "DragFinish"),
                         call("Table/Cake", "Drag_ObjectMove", "PositionInitialize"),
                         set_active("Table/Cake", False), set_active("Table/Potion", True),
                         call("Big", "ScaleInitialize", "Initialize"),
                         set_active("DoorSmall", False), set_active("DoorBig", True)), pos=(0, 0.7))]),
        obj("Small", {"type": "ScaleInitialize", "targetScale": ele, "localScaleValue": [0.3, 0.3, 1]}),
        obj("Big", {"type": "ScaleInitialize", "targetScale": ele, "localScaleValue": [1, 1, 1]}),
        buzz(), exit_obj(),
        stage_canvas(popup("TooBig", 0, 240), popup("Missed", 0, 240)),
    ]
    return scene(objects)
