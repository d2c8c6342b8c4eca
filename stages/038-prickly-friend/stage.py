"""Prickly Friend"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    squish = curve((0, 0), (0.5, -0.15), (1, 0))
    # A pet is a stroke the way his spines lie, from his head (on the right) to his tail; a
    # stroke the other way pricks, up or down he only bristles, and a tap does nothing.
    pet = [call("Hog", "ScaleEventTrigger", "Active"), call("Canvas/PatsLeft", "TextCountDown", "CountDown"),
           call("Pats", "CountEventTrigger", "TouchCountUp"), call("Pat", "AudioSource", "Play")]
    bristle = [call("Hog", "ScaleEventTrigger", "Active"), BUZZ, WRONG]
    objects = backdrop([0.84, 0.92, 0.96, 1], floor=[0.8, 0.9, 0.75, 1]) + [
        obj("Hog", art("hedgehog.svg", (1.8, 1.8), order=2), circle(0.8),
            {"type": "Drag_Direction", "leftDragEvent": pet, "rightDragEvent": bristle + pop("Canvas/Ouch"),
             "upDragEvent": bristle, "downDragEvent": bristle},
            {"type": "ScaleEventTrigger", "targetTransform": "Hog", "animationCurve": squish, "performanceTime": 0.3},
            pos=(0, -2.7 - FOOT * 1.8), children=[rim(2.4, FOOT * 1.8, order=1)]),
        obj("Pats", {"type": "CountEventTrigger", "maxTouchNumber": 3,
                     "maxTouchEvent": [call("Hog", "Drag_Direction", "SetEnabled", False), *WIN]}),
        obj("Pat", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(obj("Heart", rect(-40, 190, 60, 60), image(WHITE, raycast=False, svg="heart-white.svg")),
                     obj("PatsLeft", rect(30, 190, 80, 70), label("3", 48, INK),
                         {"type": "TextCountDown", "count": 2, "targetText": "Canvas/PatsLeft"}),
                     popup("Ouch", 0, 60)),
    ]
    return scene(objects)
