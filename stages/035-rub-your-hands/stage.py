"""Rub Your Hands"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    frost = [0.84, 0.92, 0.96, 1]
    objects = backdrop([0.86, 0.92, 0.98, 1]) + [
        obj("Boy", art("face-cold.svg", (2.0, 2.0), order=1), pos=(0, 1.6)),
        obj("Snow", art("snowflake.svg", (0.6, 0.6), order=1), pos=(-2.0, 2.6)),
        # The pad follows the finger (and springs back), so the hands are seen being rubbed.
        obj("Hands", sprite("roundrect", (2, 1.2), frost, order=2), box(2, 1.2), {"type": "Drag_Direction"},
            {"type": "ColorChangeEventTrigger", "targetSprite": "Hands", "r": 1, "g": 0.75, "b": 0.7, "a": 1},
            pos=(0, -0.5), children=[obj("Palms", art("hands-open.svg", (1.1, 1.1), order=3)),
                                      rim(2.4, -0.5, order=1)]),
        # A rub is the finger reaching one side of the hands after the other, lifted between
        # swipes or not, so a finger rubbing to and fro without lifting warms them too. A side
        # counts again only once the other has been reached: taps on one side warm once. Up and
        # down in the middle reaches neither side.
        obj("Fingertip", {**circle(0.1, trigger=True), "enabled": False},
            {"type": "Drag_LineCut", "thisCollider": "Fingertip"}, kinematic(), match_obj(4), pos=(0, -4.5)),
        *[obj(name, box(0.6, 1.6, trigger=True),
              slot(4, call("Canvas/Warmth/Fill", "GaugeBar", "CountPlus"), set_active(name, False),
                   set_active(other, True)), pos=(x, -0.5))
          for name, other, x in (("RubLeft", "RubRight", -0.8), ("RubRight", "RubLeft", 0.8))],
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Cool", "DelayEventTrigger", "Active")]}),
        obj("Cool", delay(1.5, call("Canvas/Warmth/Fill", "GaugeBar", "CountMinus"),
                          call("Cool", "DelayEventTrigger", "Active"))),
        buzz(), exit_obj(latched=True),
        stage_canvas(obj("Warmth", rect(-60, -175, 300, 36), image([1, 1, 1, 1], raycast=False, corner=0.5), children=[
                         obj("Thermometer", rect(-175, 4, 56, 56), image(WHITE, raycast=False, svg="thermometer.svg")),
                         obj("Fill", rect(0, 0, 292, 28), image([0.83, 0.4, 0.31, 1], shape="rect", raycast=False,
                                                                fillMethod="horizontal", fillAmount=0),
                             {"type": "GaugeBar", "targetImage": "Canvas/Warmth/Fill", "maxValue": 8,
                              "maxValueEvent": [call("Hands", "ColorChangeEventTrigger", "ColorChange"), *WIN]})]),
                     pill_button("Heater", 1.8 * 96 - 20, -3.3 * 96, [BUZZ, WRONG] + pop("Canvas/Unplugged"),
                                 w=130, color=(0.54, 0.51, 0.48, 1), icon="heater.svg"),
                     popup("Unplugged", 0, 240)),
    ]
    return scene(objects)
