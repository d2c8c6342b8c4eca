"""Shy Button"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    armed = "Armed"
    def flag(method, n):
        return call(armed, "MatchCountEventTrigger", method, n)
    button_path = "Field/Button"
    face = [0.25, 0.05, 0.08, 1]
    objects = backdrop([0.95, 0.9, 0.93, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        # Anywhere but the button: a press that starts here arms the flag the button's landing takes away.
        obj("Beside", box(5.6, 10), touch_point(flag("CountUp", 0))),
        obj("Field", {"type": "RandomButtonSummon", "buttonTransform": button_path, "countText": "Canvas/Count"},
            pos=(0.4, 0.3, -10), scale=(1.2, 1.4, 1), children=[
                obj("Button", sprite("circle", (1.0, 1.0), [0.92, 0.25, 0.3, 1], order=1), circle(0.4),
                    {"type": "TouchPoint",
                     "touchEvent": [flag("CountDown", 0), call("Field", "RandomButtonSummon", "ButtonTransformChange"),
                                    call("Field", "RandomButtonSummon", "CountDown"),
                                    call("Escapes", "CountEventTrigger", "TouchCountUp"), call("Whoosh", "AudioSource", "Play")],
                     "touchFinishEvent": [flag("CountUp", 1), flag("CountDown", 1)]},
                    pulse(button_path), pos=(0, 0, 10), scale=(0.83, 0.71, 1), children=[
                        obj("Top", sprite("circle", (0.78, 0.78), [1, 0.42, 0.45, 1], order=2)),
                        obj("EyeL", sprite("circle", (0.1, 0.14), face, order=3), pos=(-0.15, 0.08)),
                        obj("EyeR", sprite("circle", (0.1, 0.14), face, order=3), pos=(0.15, 0.08)),
                        obj("BlushL", sprite("circle", (0.14, 0.08), [1, 0.7, 0.75, 1], order=3), pos=(-0.25, -0.08)),
                        obj("BlushR", sprite("circle", (0.14, 0.08), [1, 0.7, 0.75, 1], order=3), pos=(0.25, -0.08)),
                        obj("Mouth", sprite("rect", (0.12, 0.03), face, order=3), pos=(0, -0.12))])]),
        # Flags: 0 this press began beside the button, 1 the finger lifted over it.
        obj(armed, {"type": "MatchCountEventTrigger", "count": 2,
                    "successEvent": [call(button_path, "ScaleEventTrigger", "Active"),
                                     call("Click", "AudioSource", "Play"), call("Pressed", "DelayEventTrigger", "Active")]}),
        obj("Escapes", {"type": "CountEventTrigger", "maxTouchNumber": 10,
                        "maxTouchEvent": [set_active(button_path, False), BUZZ] + pop("Canvas/Gone") + [FAIL]}),
        obj("Pressed", delay(0.4, *WIN)),
        obj("Whoosh", {"type": "AudioSource", "clip": "buzz.wav", "group": "effect"}),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(words("Escapes", -70, 2.75 * 96, 300, 40, 24, align="middleRight"),
                     obj("Count", rect(130, 2.75 * 96, 80, 40), label("10", 30, [0.85, 0.2, 0.3, 1], "middleLeft")),
                     fail_relay(),
                     popup("Gone", 0, -2.3 * 96)),
    ]
    return scene(objects)
