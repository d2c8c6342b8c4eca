"""Z in a Hurry"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    wheel = "Canvas/Wheel"
    cx, cy, r = 0, 60, 180
    letters = [chr(65 + i) for i in range(26)]
    spots = [(cx + r * math.cos(math.radians(90 - i * 360 / 26)), cy + r * math.sin(math.radians(90 - i * 360 / 26)))
             for i in range(26)]
    # The letter shown: a highlight at its place on the ring and the big letter in the middle.
    shown = [obj(ch, rect(0, 0, 540, 540), children=[
        obj("Mark", rect(x, y, 44, 44), image([1, 0.8, 0.25, 1], shape="circle", raycast=False)),
        obj("Big", rect(cx, cy, 200, 200), label(ch, 140, INK))], active=(i == 0))
        for i, (ch, (x, y)) in enumerate(zip(letters, spots))]
    ring = obj("Ring", rect(0, 0, 540, 540), children=[
        obj(f"L{ch}", rect(x, y, 40, 40), label(ch, 26, INK)) for ch, (x, y) in zip(letters, spots)])
    first_press = [call("ClockGo", "BoxUp", "Success"), call("ClockGo", "BoxUp", "Active")]

    def arrow(name, x, method, turn):
        return obj(name, rect(x, -2.35 * 96, 120, 64), image([0.3, 0.5, 0.85, 1]),
                   button(*first_press, call(wheel, "EnglishPad", method), call("Tick", "AudioSource", "Play")),
                   children=[obj("Head", rect(0, 0, 40, 30), image(WHITE, shape="triangle", raycast=False),
                                 rot=(0, 0, turn))])
    objects = backdrop([0.94, 0.93, 0.9, 1]) + [
        obj("Dial", sprite("circle", (4.6, 4.6), [0.82, 0.85, 0.9, 1], order=1), pos=(0, 0.63), children=[
            obj("Face", sprite("circle", (3.0, 3.0), WHITE, order=2))]),
        # The clock starts with the first press, not with the stage.
        obj("ClockGo", {"type": "BoxUp", "successEvent": [call("Canvas/Clock/Time", "Timer", "Initialize")]}),
        obj("Tick", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Exit", {"type": "ClearButton"}, {"type": "BoxUp", "successEvent": [CLEAR]}),
        stage_canvas(obj("Wheel", rect(0, 0, 540, 540),
                         {"type": "EnglishPad", "text": [f"{wheel}/{ch}" for ch in letters], "answer": 25,
                          "successEvent": [set_active("Canvas/Clock", False), *WIN]}, children=shown),
                     ring,
                     arrow("Down", -80, "Down", 180), arrow("Up", 80, "Up", 0),
                     obj("Clock", rect(180, 280, 130, 56), image([0.2, 0.2, 0.25, 1], raycast=False, corner=0.5),
                         children=[
                             obj("Icon", rect(-34, 0, 40, 40), image(WHITE, raycast=False, svg="stopwatch.svg")),
                             obj("Time", rect(18, 0, 70, 50), label("03", 34, [1, 0.45, 0.4, 1]),
                                 {"type": "Timer", "remainingTime": 3, "second": "Canvas/Clock/Time",
                                  "failEvent": [call("Exit", "BoxUp", "Fail"), call("Exit", "BoxUp", "Active")]})])),
    ]
    return scene(objects)
