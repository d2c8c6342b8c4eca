"""Hands Off"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    clock = "Canvas/Clock/Count"
    touched = [call(clock, "TimerFake", "Stop"), call(clock, "TextChangeEventTrigger", "ChangeText", "05"),
               BUZZ, WRONG] + pop("Canvas/Told")
    restart = [call(clock, "TimerFake", "Initialize")]
    press = {"type": "PointerEvents", "pointerDownEvent": touched, "pointerUpEvent": restart}
    objects = backdrop([0.95, 0.92, 0.88, 1]) + [
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": restart}),
        buzz(), exit_obj(),
        stage_canvas(obj("Anywhere", rect(0, -40, 540, 740), image([1, 1, 1, 0], shape="rect"), dict(press)),
                     obj("Clock", rect(0, 160, 220, 220), image([1, 1, 1, 1], shape="circle", raycast=False), children=[
                         obj("Count", rect(0, 0, 200, 120), label("05", 90, INK),
                             {"type": "TimerFake", "remainingTime": 5, "second": clock,
                              "failEvent": [set_active("Canvas/Anywhere", False), set_active("Canvas/PressMe", False),
                                            CLEAR]},
                             {"type": "TextChangeEventTrigger", "targetText": clock})]),
                     obj("PressMe", rect(0, -150, 260, 260), image([0.83, 0.4, 0.31, 1], shape="circle"), dict(press),
                         children=[words("Label", 0, 0, 240, 80, 40, WHITE, key="PressMe")]),
                     plated_popup("Told", 0, 20)),
    ]
    return scene(objects)
