"""Pump It Up"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    air = "Canvas/Air/Fill"
    objects = backdrop([0.95, 0.92, 0.98, 1], floor=[0.79, 0.6, 0.42, 1]) + [
        # The hose runs from the pump up to the balloon's knot; the balloon, small and limp at
        # first, grows up from the knot.
        obj("Tube", sprite("rect", (0.05, 3.1), INK, order=1), pos=(0.52, -1.0)),
        obj("Balloon", pulse("Balloon"), pos=(0.52, 0.55), children=[
            obj("Skin", {"type": "ScalePerformanceEventTrigger", "targetTransform": "Balloon/Skin",
                         "animationCurve": ease(0.5), "destination": [0.6, 0.6, 0]}, children=[
                obj("Picture", art("balloon.svg", (1.0, 1.0), order=3), pos=(0, 0.46))])]),
        # The second inflation lives on an object of its own (a binding reaches only the first
        # component of a type on an object).
        obj("Inflate", {"type": "ScalePerformanceEventTrigger", "targetTransform": "Balloon/Skin",
                        "animationCurve": ease(0.5), "destination": [1.2, 1.2, 0], "finishEvent": WIN}),
        obj("Pump", art("pump.svg", (1.5, 1.5), order=2), box(1, 1.3),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call(air, "GaugeBarKeepClick", "Active"), call(air, "GaugeBarKeepClick", "CountPlus"),
                                 call("Balloon", "ScaleEventTrigger", "Active"), call("Puff", "AudioSource", "Play")],
             "touchExitEvent": [call(air, "GaugeBarKeepClick", "Finish")]}, pos=(0, -3), children=[
                rim(2.0, FOOT * 1.5, order=1)]),
        obj("Puff", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(latched=True),
        stage_canvas(obj("Air", rect(-175, -100, 40, 300), image(WHITE, raycast=False, corner=0.4), children=[
                         obj("Fill", rect(0, 0, 30, 290), image([0.44, 0.65, 0.84, 1], shape="rect", raycast=False,
                                                               fillMethod="vertical", fillAmount=0),
                             {"type": "GaugeBarKeepClick", "targetImage": air, "maxValue": 16,
                              "halfValueEvent": [call("Balloon/Skin", "ScalePerformanceEventTrigger", "Active")]
                              + pop("Canvas/PumpPump"),
                              "maxValueEvent": [call("Inflate", "ScalePerformanceEventTrigger", "Active")]}),
                         obj("Half", rect(0, 0, 44, 4), image(INK, shape="rect", raycast=False))]),
                     # Beside the hose, off the balloon and the pump.
                     popup("PumpPump", 40, -150, w=300)),
    ]
    return scene(objects)
