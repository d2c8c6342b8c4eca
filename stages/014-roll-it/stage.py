"""Roll It"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    objects = backdrop([0.88, 0.95, 0.9, 1], floor=[0.8, 0.9, 0.75, 1], horizon=-1.2) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Input", {"type": "CameraRaycast"}),
        obj("Tray", sprite("rect", (5.6, 0.2), [0.58, 0.42, 0.27, 1], order=1), pos=(0, -1.1)),
        obj("Pole", sprite("rect", (0.06, 1.6), [0.35, 0.35, 0.35, 1], order=1), pos=(1.8, -0.2), children=[
            obj("Cloth", sprite("triangle", (0.6, 0.5), [0.93, 0.54, 0.44, 1], order=2), pos=(0.3, 0.55),
                rot=(0, 0, -90))]),
        obj("Flag", box(0.2, 1, trigger=True),
            {"type": "MatchTimeEventTrigger", "matchNumber": 1, "time": 1.5,
             "completeEvent": [call("Ball", "Gyro_RotationX", "SetEnabled", False), CLEAR]}, pos=(1.8, -0.7)),
        obj("BallStart", pos=(-1.8, -0.7)),
        obj("Ball", sprite("circle", (0.6, 0.6), [0.96, 0.71, 0.42, 1], order=3), circle(0.3), kinematic(),
            {"type": "Gyro_RotationX", "direction": "All", "speed": 1.5, "range": 0.15}, match_obj(1),
            {"type": "TeleportObject", "targetTransform": "Ball"},
            touch_point(BUZZ, WRONG, *pop("Canvas/NoTouch")), pos=(-1.8, -0.7)),
        obj("EdgeL", box(0.4, 3, trigger=True), {"type": "TeleportEventTrigger", "targetTransform": "BallStart"},
            pos=(-3.2, -0.7)),
        obj("EdgeR", box(0.4, 3, trigger=True), {"type": "TeleportEventTrigger", "targetTransform": "BallStart"},
            pos=(3.2, -0.7)),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("NoTouch", 0, 240)),
    ]
    return scene(objects)
