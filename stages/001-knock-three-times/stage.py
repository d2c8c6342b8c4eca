"""Knock Three Times"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    door = obj("Door",
               {"type": "ScaleEventTrigger", "targetTransform": "Door", "animationCurve": PULSE,
                "performanceTime": 0.3},
               {"type": "CountEventTrigger", "maxTouchNumber": 3, "maxTouchEvent": [
                   set_active("Door/KnockArea", False),
                   call("Door", "RotationEventTrigger", "Active")]},
               {"type": "RotationEventTrigger", "targetTransform": "Door", "animationCurve": ease(0.5),
                "destination": [0, 75, 0], "finishEvent": [CLEAR]},
               pos=(-0.8, -1.15), children=[
                   obj("Panel", sprite("rect", (1.6, 2.8), [0.79, 0.6, 0.42, 1], order=2), pos=(0.8, 0)),
                   obj("Inset", sprite("roundrect", (1.1, 1.0), [0.72, 0.53, 0.36, 1], order=3), pos=(0.8, 0.6)),
                   obj("Inset2", sprite("roundrect", (1.1, 1.0), [0.72, 0.53, 0.36, 1], order=3), pos=(0.8, -0.6)),
                   obj("Knob", sprite("circle", (0.18, 0.18), [0.96, 0.84, 0.46, 1], order=4), pos=(1.4, -0.1)),
                   obj("KnockArea", box(1.6, 2.8), {"type": "TouchPoint", "touchEvent": [
                       call("Door", "ScaleEventTrigger", "Active"),
                       call("Door", "CountEventTrigger", "TouchCountUp"),
                       call("Knock", "AudioSource", "Play")]}, pos=(0.8, 0)),
               ])
    objects = backdrop([0.97, 0.89, 0.77, 1], floor=[0.58, 0.42, 0.27, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        # The door stands on the floor (its foot at the horizon, y -2.6).
        obj("Doorway", sprite("rect", (1.7, 2.9), [0.24, 0.21, 0.27, 1], order=1), pos=(0, -1.15)),
        obj("DoorRim", art("touch-rim.svg", (2.3, 2.3)), pos=(0, -2.6 + 0.375 * 2.3)),
        door,
        obj("Bell", art("bell.svg", (0.55, 0.55), order=2), circle(0.25),
            {"type": "TouchPoint", "touchEvent": pop("Canvas/Ding") + [call("Bell", "AudioSource", "Play"), WRONG]},
            {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}, pos=(1.3, -0.6),
            children=[rim(0.75, FOOT * 0.55)]),
        obj("Knock", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(),
        stage_canvas(plated_popup("Ding", 0, 240)),
    ]
    return scene(objects)
