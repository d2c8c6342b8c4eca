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
               pos=(-0.8, -0.5), children=[
                   obj("Panel", sprite("rect", (1.6, 2.8), [0.55, 0.33, 0.18, 1], order=2), pos=(0.8, 0)),
                   obj("Inset", sprite("roundrect", (1.1, 1.0), [0.48, 0.28, 0.15, 1], order=3), pos=(0.8, 0.6)),
                   obj("Inset2", sprite("roundrect", (1.1, 1.0), [0.48, 0.28, 0.15, 1], order=3), pos=(0.8, -0.6)),
                   obj("Knob", sprite("circle", (0.18, 0.18), [0.95, 0.8, 0.3, 1], order=4), pos=(1.4, -0.1)),
                   obj("KnockArea", box(1.6, 2.8), {"type": "TouchPoint", "touchEvent": [
                       call("Door", "ScaleEventTrigger", "Active"),
                       call("Door", "CountEventTrigger", "TouchCountUp"),
                       call("Knock", "AudioSource", "Play")]}, pos=(0.8, 0)),
               ])
    objects = backdrop([0.93, 0.88, 0.78, 1], floor=[0.62, 0.5, 0.38, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Doorway", sprite("rect", (1.7, 2.9), [0.12, 0.1, 0.1, 1], order=1), pos=(0, -0.5)),
        door,
        obj("Bell", glyph("🔔", (0.5, 0.5), order=2), circle(0.25),
            {"type": "TouchPoint", "touchEvent": pop("Canvas/Ding") + [call("Bell", "AudioSource", "Play")]},
            {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}, pos=(1.3, 0)),
        obj("Knock", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(),
        stage_canvas(plated_popup("Ding", 0, 240)),
    ]
    return scene(objects)
