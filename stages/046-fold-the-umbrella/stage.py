"""Fold the Umbrella"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    fold = call("Fold", "BoolEventTrigger", "Input")
    brick = [0.75, 0.42, 0.32, 1]
    rain = [obj(f"Drop{i}", sprite("rect", (0.03, 0.3), [0.6, 0.75, 0.95, 0.8], order=-5), pos=(x, y), rot=(0, 0, -10))
            for i, (x, y) in enumerate([(-2.4, 2.6), (-1.2, 2.9), (0.1, 2.4), (-0.5, 1.5), (-2.0, 0.9), (0.4, 0.6),
                                        (-1.6, -0.2), (2.3, 1.9), (1.1, 2.8), (-0.2, -0.9), (-2.5, -1.3)])]
    man = obj("Man", {**glyph("🚶", (1.5, 1.5), order=5), "flipX": True}, box(0.7, 1.4), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
              pos=(-1.5, -2), children=[
                  obj("Open", box(2.2, 0.6, trigger=True), kinematic(), match_obj(2),
                      touch_point(fold), pos=(0.1, 1.2), children=[
                          obj("Art", glyph("☂️", (2.2, 2.2), order=4), pos=(0, -0.3))]),
                  obj("Closed", glyph("🌂", (0.9, 0.9), order=6), box(0.3, 1.0), touch_point(fold), pos=(0.45, -0.05),
                      active=False)])
    # The wall round the narrow door: left of it, right of it and above it.
    def wall(name, w, h, x, y):
        return obj(name, box(w, h, trigger=True),
                   slot(2, call("Man", "Drag_ObjectMove", "DragFinish"), call("Man", "Drag_ObjectMove", "PositionInitialize"),
                        BUZZ, *pop("Canvas/NoFit")), pos=(x, y))
    frame = obj("Frame", children=[wall("Left", 0.6, 3.2, 0.9, -1.2), wall("Right", 1.0, 3.2, 2.3, -1.2),
                                   wall("Top", 0.6, 1.0, 1.5, -0.1)])
    objects = backdrop([0.62, 0.68, 0.78, 1], floor=[0.45, 0.45, 0.5, 1]) + rain + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Street", sprite("rect", (5.6, 2.2), [0.5, 0.5, 0.55, 1], order=-6), pos=(0, -3.9)),
        obj("House", sprite("rect", (2.2, 3.2), brick, order=1), pos=(1.7, -1.2), children=[
            obj("Roof", sprite("triangle", (2.8, 1.2), [0.45, 0.25, 0.2, 1], order=1), pos=(0, 2.2)),
            obj("Opening", sprite("rect", (0.6, 2.0), [0.18, 0.12, 0.1, 1], order=2), pos=(-0.2, -0.4)),
            obj("DoorLeaf", sprite("rect", (0.12, 2.0), [0.45, 0.3, 0.18, 1], order=2), pos=(0.16, -0.4)),
            obj("Window", sprite("rect", (0.5, 0.5), [1, 0.9, 0.55, 1], order=2), pos=(0.65, 0.9))]),
        man,
        obj("Fold", {"type": "BoolEventTrigger",
                     "activeEvent": [set_active("Man/Open", False), set_active("Man/Closed", True),
                                     set_active("Doorway", True)],
                     "finishEvent": [set_active("Man/Closed", False), set_active("Man/Open", True),
                                     set_active("Doorway", False)]}),
        frame,
        # Open only while the umbrella is folded.
        obj("Doorway", box(0.3, 0.6, trigger=True),
            slot(1, call("Man", "Drag_ObjectMove", "DragFinish"), set_active("Man", False), CLEAR),
            pos=(1.5, -1.6), active=False),
        buzz(), exit_obj(),
        stage_canvas(popup("NoFit", 0, 240)),
    ]
    return scene(objects)
