"""Fold the Umbrella"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    fold = call("Fold", "BoolEventTrigger", "Input")
    rain = [obj(f"Drop{i}", sprite("rect", (0.03, 0.3), pal("sky", 0.8), order=-5), pos=(x, y), rot=(0, 0, -10))
            for i, (x, y) in enumerate([(-2.4, 2.6), (-1.2, 2.9), (0.1, 2.4), (-0.5, 1.5), (-2.0, 0.9), (0.4, 0.6),
                                        (-1.6, -0.2), (2.3, 1.9), (1.1, 2.8), (-0.2, -0.9), (-2.5, -1.3)])]
    man = obj("Man", box(0.7, 1.4), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1), pos=(-1.5, -2.05), children=[
                  obj("Art", {**art("walker.svg", (1.5, 1.5), order=5), "flipX": True}),
                  rim(1.2, FOOT * 1.5, 3),
                  obj("Open", box(2.2, 0.6, trigger=True), kinematic(), match_obj(2),
                      touch_point(fold), pos=(0.1, 1.2), children=[
                          obj("Art", art("umbrella-open.svg", (2.0, 2.0), order=4), pos=(0.05, -0.35))]),
                  obj("Closed", art("umbrella-closed.svg", (0.9, 0.9), order=6), box(0.3, 1.0), touch_point(fold),
                      pos=(0.45, -0.05), active=False)])
    # The wall round the narrow door: left of it, right of it and above it.
    def wall(name, w, h, x, y):
        return obj(name, box(w, h, trigger=True),
                   slot(2, call("Man", "Drag_ObjectMove", "DragFinish"), call("Man", "Drag_ObjectMove", "PositionInitialize"),
                        BUZZ, *pop("Canvas/NoFit")), pos=(x, y))
    frame = obj("Frame", children=[wall("Left", 0.6, 3.2, 0.9, -1.2), wall("Right", 1.0, 3.2, 2.3, -1.2),
                                   wall("Top", 0.6, 1.0, 1.5, -0.1)])
    objects = backdrop(pal("night", 0.55), floor=pal("stone"), horizon=-2.6) + rain + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Kerb", sprite("rect", (5.6, 0.12), pal("stone-deep"), order=-8), pos=(0, -2.66)),
        obj("House", art("house-narrow-door.svg", (2.8125, 4.406), order=1), pos=(1.69, -0.64)),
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
