"""Prickly Friend"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    squish = curve((0, 0), (0.5, -0.15), (1, 0))
    objects = backdrop([0.9, 0.95, 0.85, 1], floor=[0.6, 0.75, 0.45, 1]) + [
        obj("Hog", glyph("🦔", (1.8, 1.8), order=2), circle(0.8),
            {"type": "Touch_Keep_Stop", "keepTime": 0,
             "successEvent": [call("Hog", "ScaleEventTrigger", "Active"),
                              call("Canvas/PatsLeft", "TextCountDown", "CountDown"),
                              call("Pats", "CountEventTrigger", "TouchCountUp"), call("Pat", "AudioSource", "Play")],
             "failEvent": [call("Hog", "CircleCollider2D", "SetEnabled", False), BUZZ] + pop("Canvas/Ouch"),
             "touchExitEvent": [call("Hog", "CircleCollider2D", "SetEnabled", True)]},
            {"type": "ScaleEventTrigger", "targetTransform": "Hog", "animationCurve": squish, "performanceTime": 0.3},
            pos=(0, -0.5)),
        obj("Pats", {"type": "CountEventTrigger", "maxTouchNumber": 3,
                     "maxTouchEvent": [call("Hog", "Touch_Keep_Stop", "SetEnabled", False), *WIN]}),
        obj("Pat", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(obj("Heart", rect(-40, 190, 60, 60), image(WHITE, raycast=False, glyph="🤍")),
                     obj("PatsLeft", rect(30, 190, 80, 70), label("3", 48, INK),
                         {"type": "TextCountDown", "count": 2, "targetText": "Canvas/PatsLeft"}),
                     popup("Ouch", 0, -250)),
    ]
    return scene(objects)
