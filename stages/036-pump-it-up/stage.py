"""Pump It Up"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    air = "Canvas/Air/Fill"
    objects = backdrop([0.95, 0.92, 0.98, 1], floor=[0.7, 0.65, 0.6, 1]) + [
        obj("Tube", sprite("rect", (0.08, 3.5), [0.3, 0.3, 0.35, 1], order=1), pos=(0, -1.15)),
        obj("Balloon", pulse("Balloon"), pos=(0, 0.6), children=[
            obj("Skin", sprite("circle", (1.2, 1.4), [0.95, 0.3, 0.45, 1], order=3),
                {"type": "ScalePerformanceEventTrigger", "targetTransform": "Balloon/Skin", "animationCurve": ease(0.5),
                 "destination": [0.6, 0.6, 0]}, pos=(0, 0.7))]),
        # The second inflation lives on an object of its own (a binding reaches only the first
        # component of a type on an object).
        obj("Inflate", {"type": "ScalePerformanceEventTrigger", "targetTransform": "Balloon/Skin",
                        "animationCurve": ease(0.5), "destination": [1.2, 1.2, 0], "finishEvent": WIN}),
        obj("Pump", sprite("roundrect", (1.0, 1.0), [0.3, 0.5, 0.8, 1], order=2), box(1, 1),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call(air, "GaugeBarKeepClick", "Active"), call(air, "GaugeBarKeepClick", "CountPlus"),
                                 call("Balloon", "ScaleEventTrigger", "Active"), call("Puff", "AudioSource", "Play")],
             "touchExitEvent": [call(air, "GaugeBarKeepClick", "Finish")]}, pos=(0, -3), children=[
                obj("Handle", sprite("rect", (1.2, 0.2), [0.25, 0.25, 0.3, 1], order=3), pos=(0, 0.55))]),
        obj("Puff", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(latched=True),
        stage_canvas(obj("Air", rect(-175, -100, 40, 300), image(WHITE, raycast=False, corner=0.4), children=[
                         obj("Fill", rect(0, 0, 30, 290), image([0.4, 0.75, 0.95, 1], shape="rect", raycast=False,
                                                               fillMethod="vertical", fillAmount=0),
                             {"type": "GaugeBarKeepClick", "targetImage": air, "maxValue": 16,
                              "halfValueEvent": [call("Balloon/Skin", "ScalePerformanceEventTrigger", "Active")]
                              + pop("Canvas/PumpPump"),
                              "maxValueEvent": [call("Inflate", "ScalePerformanceEventTrigger", "Active")]}),
                         obj("Half", rect(0, 0, 44, 4), image(INK, shape="rect", raycast=False))]),
                     popup("PumpPump", 0, 240)),
    ]
    return scene(objects)
