"""Not a Star"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    real = [BUZZ, WRONG] + pop("Canvas/RealStar")
    # Kept off the plane's lane (y 1.6 to 2.8); Star3 is the brightest.
    spots = [(-2.0, 3.0, 0.22), (1.3, 3.0, 0.18), (-1.1, 1.1, 0.34), (0.8, 0.6, 0.2), (2.2, 1.2, 0.24),
             (-2.1, -0.4, 0.2), (0.1, -0.9, 0.26), (1.7, -1.7, 0.18)]
    stars = [obj(f"Star{i + 1}", sprite("circle", (d, d), [1, 1, 0.92, 1], order=1), circle(0.3), touch_point(*real),
                 pos=(x, y), children=[obj("Halo", sprite("circle", (d * 1.7, d * 1.7), [1, 1, 0.85, 0.1]))])
             for i, (x, y, d) in enumerate(spots)]
    # A short red flash once every 1.2 s.
    flash = curve((0, 1), (0.1, 1), (0.11, 0), (1, 0))
    plane = obj("Plane", sprite("circle", (0.14, 0.14), WHITE, order=3), circle(0.3), kinematic(),
                touch_point(call("Sky/Plane", "CircleCollider2D", "SetEnabled", False), CLEAR),
                {"type": "TeleportObject", "targetTransform": "Sky/Plane"},
                {"type": "PositionEventTrigger", "targetTransform": "Sky/Plane", "animationCurve": curve((0, 1), (1, 1)),
                 "destination": [0.002, 0, 0], "loop": True, "startActive": True},
                pos=(-1.8, 2.2), children=[
                    obj("Glow", sprite("circle", (0.3, 0.3), [1, 0.15, 0.1, 1], order=2),
                        {"type": "OutlineEventTrigger", "outlineEffect": "Sky/Plane/Glow", "animationCurve": flash,
                         "performanceTime": 1.2, "startActive": True})])
    objects = backdrop([0.05, 0.07, 0.2, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Sky", children=stars + [
            plane,
            obj("Moon", sprite("circle", (0.7, 0.7), [0.95, 0.93, 0.8, 1], order=1), pos=(-2.0, -1.35), children=[
                obj("Shade", sprite("circle", (0.62, 0.62), [0.05, 0.07, 0.2, 1], order=2), pos=(0.2, 0.12))]),
            # Where a plane that has crossed the sky comes round again.
            obj("PlaneStart", pos=(-3.1, 2.2)),
            obj("Edge", box(0.2, 1.2, trigger=True),
                {"type": "TeleportEventTrigger", "targetTransform": "Sky/PlaneStart",
                 "finishEvent": [call("Sky/Plane", "PositionEventTrigger", "Active")]}, pos=(3.3, 2.2))]),
        obj("Hills", sprite("circle", (9.0, 3.0), [0.17, 0.2, 0.33, 1], order=4), pos=(0.6, -3.5)),
        buzz(), exit_obj(),
        stage_canvas(popup("RealStar", 0, -150,
                                color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
