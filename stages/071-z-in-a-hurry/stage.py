"""Z in a Hurry"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    wheel = "Canvas/Wheel"
    cx, cy, r = 40, 150, 140
    letters = [chr(65 + i) for i in range(26)]
    spots = [(cx + r * math.cos(math.radians(90 - i * 360 / 26)), cy + r * math.sin(math.radians(90 - i * 360 / 26)))
             for i in range(26)]
    # The letter shown: a highlight at its place on the ring and the big letter in the middle.
    shown = [obj(ch, rect(0, 0, 540, 540), children=[
        obj("Mark", rect(x, y, 36, 36), image(pal("butter"), shape="circle", raycast=False)),
        obj("Big", rect(cx, cy, 160, 160), label(ch, 110, INK))], active=(i == 0))
        for i, (ch, (x, y)) in enumerate(zip(letters, spots))]
    ring = obj("Ring", rect(0, 0, 540, 540), children=[
        obj(f"L{ch}", rect(x, y, 34, 34), label(ch, 22, INK)) for ch, (x, y) in zip(letters, spots)])
    first_press = [call("ClockGo", "BoxUp", "Success"), call("ClockGo", "BoxUp", "Active")]
    step = "Canvas/Next"
    # The wheel only steps forward, and the key needs a moment between presses: the long way
    # round from A to Z does not fit in the three seconds.
    next_key = obj("Next", rect(cx, -1.45 * 96, 130, 64), image(pal("sky-deep")),
                   button(*first_press, call(wheel, "EnglishPad", "Up"), call("Tick", "AudioSource", "Play"),
                          call(step, "Button", "SetInteractable", False), call("Rest", "DelayEventTrigger", "Active")),
                   children=[obj("Head", rect(0, 0, 40, 30), image(WHITE, shape="triangle", raycast=False))])
    # The sleepy cat by the lamp: in the dark it curls up and the Zs rise.
    lamp_off = [set_active("Lamp/Glow", False), set_active("Lamp/Switch", False), *first_press,
                set_active("Canvas/Dim", True), call("Click", "AudioSource", "Play"),
                call("Doze", "DelayEventTrigger", "Active")]
    objects = backdrop(pal("lilac"), floor=pal("wood"), horizon=-1.9) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Rug", sprite("circle", (2.4, 0.45), pal("coral", 0.4), order=-8), pos=(-1.2, -2.9)),
        obj("Lamp", pos=(-2.15, -0.78), children=[
            obj("Art", art("floor-lamp.svg", (0.9, 2.25), order=2)),
            obj("Glow", sprite("circle", (1.6, 1.6), pal("butter", 0.35), order=1), pos=(0, 0.75)),
            # The lamp's switch is its whole shade and cord.
            obj("Switch", box(0.9, 1.0), touch_point(*lamp_off), pos=(0, 0.6))]),
        obj("Cat", pos=(-1.1, -2.6), children=[
            obj("Sleepy", art("cat-sitting-sleepy.svg", (1.2, 1.2), order=3)),
            obj("Asleep", art("cat-curled-asleep.svg", (1.3, 1.3), order=3), pos=(0, -0.05), active=False),
            obj("Zzz", art("sleep-z.svg", (0.8, 0.8), order=4), pulse("Cat/Zzz"), pos=(0.55, 0.75), active=False)]),
        obj("Doze", delay(1.0, set_active("Cat/Sleepy", False), set_active("Cat/Asleep", True),
                          set_active("Cat/Zzz", True), call("Cat/Zzz", "ScaleEventTrigger", "Active"),
                          set_active("Canvas/Clock", False), *WIN)),
        obj("Rest", delay(0.15, call(step, "Button", "SetInteractable", True))),
        # The clock starts with the first press, not with the stage.
        obj("ClockGo", {"type": "BoxUp", "successEvent": [call("Canvas/Clock/Time", "Timer", "Initialize")]}),
        obj("Tick", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Exit", {"type": "ClearButton"}, {"type": "WrongMove"}, {"type": "BoxUp", "successEvent": [CLEAR]}),
        stage_canvas(obj("Board", rect(cx, cy, 330, 330), image(pal("stone"), shape="circle", raycast=False), children=[
                         obj("Face", rect(0, 0, 220, 220), image(WHITE, shape="circle", raycast=False))]),
                     obj("Wheel", rect(0, 0, 540, 540),
                         {"type": "EnglishPad", "text": [f"{wheel}/{ch}" for ch in letters], "answer": 25,
                          "successEvent": [set_active("Canvas/Clock", False), *WIN]}, children=shown),
                     ring, next_key,
                     obj("Clock", rect(200, 280, 130, 56), image(pal("ink"), raycast=False, corner=0.5),
                         children=[
                             obj("Icon", rect(-34, 0, 40, 40), image(WHITE, raycast=False, svg="stopwatch.svg")),
                             obj("Time", rect(18, 0, 70, 50), label("03", 34, pal("coral")),
                                 {"type": "Timer", "remainingTime": 3, "second": "Canvas/Clock/Time",
                                  "failEvent": [call("Exit", "BoxUp", "Fail"), call("Exit", "BoxUp", "Active")]})]),
                     # The room darkens with the lamp off (over the play area, taking no presses).
                     obj("Dim", rect(0, -46, 540, 707), image([0.1, 0.1, 0.25, 0.45], shape="rect", raycast=False),
                         active=False)),
    ]
    return scene(objects)
