"""One Plus One"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def key(name, x, y, w, h, on_click, face, color=(0.98, 0.98, 0.96, 1)):
    """A pad key in the keys band: a rounded button with its own face (label objects)."""
    return obj(name, rect(x, y, w, h), image(list(color)), button(*on_click), children=face)


def build():
    pad = "Canvas/Pad"
    green = [0.35, 1, 0.45, 1]
    blink = curve((0, 1), (0.5, 1), (0.51, 0), (1, 0))
    wrong = [call("Canvas/Tries/Count", "TextCountDown", "CountDown"), call("Wrong", "CountEventTrigger", "TouchCountUp"),
             BUZZ] + pop("Canvas/Error")
    digit = lambda d: [obj("Label", rect(0, 0, 110, 80), label(str(d), 44, INK))]
    keys = [
        key("Key0", -195, -330, 110, 80, [call(pad, "NumberPad", "NumberInput", 0)], digit(0)),
        key("Key1", -65, -330, 110, 80, [call(pad, "NumberPad", "NumberInput", 1)], digit(1)),
        key("Del", 65, -330, 110, 80, [call(pad, "NumberPad", "Delete")],
            [words("Label", 0, 0, 110, 80, 26, key="pad.Del")], color=(0.75, 0.72, 0.7, 1)),
        key("OK", 195, -330, 110, 80, [call(pad, "NumberPad", "AnswerCheck")],
            [words("Label", 0, 0, 110, 80, 26, WHITE, key="OK")], color=(0.3, 0.68, 0.4, 1)),
    ]
    screen = obj("Screen", rect(0, 40, 340, 200), image([0.06, 0.12, 0.08, 1], shape="rect", raycast=False), children=[
        obj("Prompt", rect(-20, 50, 280, 60), label("1 + 1 =", 40, green, "middleLeft")),
        obj("Value", rect(-10, -30, 240, 70), label("0", 52, green, "middleRight")),
        # The blinking cursor just after the entry.
        obj("Cursor", rect(130, -34, 30, 70), label("_", 52, green, "middleLeft"),
            {"type": "TextOutlineEventTrigger", "outlineEffect": "Canvas/Pad/Case/Screen/Cursor", "animationCurve": blink,
             "performanceTime": 1, "startActive": True})])
    case = obj("Case", rect(0, 90, 420, 360), image([0.86, 0.83, 0.72, 1], raycast=False, corner=0.06), children=[
        screen,
        obj("Plate", rect(-90, -125, 150, 44), image([0.6, 0.6, 0.62, 1], raycast=False, corner=0.2),
            children=[words("Label", 0, 0, 150, 44, 24, INK, key="Binary")]),
        obj("Vent", rect(110, -125, 120, 8), image([0.6, 0.57, 0.5, 1], shape="rect", raycast=False))])
    computer = obj("Pad", rect(0, 0, 540, 960), {"type": "NumberPad", "text": pad + "/Case/Screen/Value", "answer": 10,
                                                 "clearEvent": [set_active(pad + "/OK", False)], "failEvent": wrong},
                   children=[case] + keys)
    # The computer stands on a desk top that runs down to the banner; the keyboard lies on it.
    objects = backdrop(pal("sky"), floor=pal("wood"), horizon=-0.98) + [
        obj("Desk", sprite("rect", (5.6, 0.12), pal("wood-deep"), order=1), pos=(0, -1.04)),
        obj("Stand", sprite("rect", (1.0, 0.3), pal("stone"), order=1), pos=(0, -0.85)),
        obj("Keyboard", sprite("roundrect", (5.3, 1.3), pal("stone"), order=1, corner=0.15), pos=(0, -3.45),
            children=[shadow(5.2, -0.68, 0)]),
        obj("Wrong", {"type": "CountEventTrigger", "maxTouchNumber": 3,
                      "maxTouchEvent": [set_active(pad + "/OK", False), call("FailRelay", "TimerFake", "Fail")]}),
        # Never started: it only reports the stage failed.
        obj("FailRelay", {"type": "TimerFake", "second": "Canvas/Tries/Count"}),
        buzz(), exit_obj(),
        stage_canvas(computer,
                     obj("Tries", rect(0, -170, 300, 40), children=[
                         words("Label", -30, 0, 200, 40, 24, key="Tries"),
                         obj("Count", rect(75, 0, 50, 40), label("3", 30, [0.8, 0.2, 0.2, 1]),
                             {"type": "TextCountDown", "count": 2, "targetText": "Canvas/Tries/Count"})]),
                     popup("Error", 0, -225, size=34, color=[0.85, 0.15, 0.15, 1])),
    ]
    return scene(objects)
