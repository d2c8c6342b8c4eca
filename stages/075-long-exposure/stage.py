"""Long Exposure"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def burst(name, x, y, color, r=0.7, dot=0.16, active=False, order=2, extra=()):
    """A firework: a ring of sparks round a bright core."""
    sparks = [obj(f"Spark{i}", sprite("circle", (dot, dot), color, order=order),
                  pos=(r * math.cos(i * math.pi / 6), r * math.sin(i * math.pi / 6))) for i in range(12)]
    inner = [obj(f"Inner{i}", sprite("circle", (dot * 0.7, dot * 0.7), WHITE, order=order),
                 pos=(0.5 * r * math.cos((i + 0.5) * math.pi / 4), 0.5 * r * math.sin((i + 0.5) * math.pi / 4)))
             for i in range(8)]
    return obj(name, *extra, pos=(x, y), active=active, children=[
        obj("Core", sprite("circle", (dot * 1.6, dot * 1.6), color, order=order))] + sparks + inner)


SHOW = [(-1.3, 2.2, [1, 0.35, 0.4, 1]), (1.2, 1.6, [0.4, 0.85, 1, 1]), (-0.6, 0.5, [1, 0.85, 0.3, 1]),
        (1.5, -0.2, [0.6, 1, 0.5, 1])]


def build():
    film = "Film"
    fireworks = [burst(f"FW{n + 1}", x, y, c,
                       extra=[{"type": "AbleEventTrigger",
                               "activeEvent": [call(film, "MatchCountEventTrigger", "CountUp", n)]}])
                 for n, (x, y, c) in enumerate(SHOW)]
    # The picture taken: all four bursts in one frame.
    photo = obj("Photo", sprite("rect", (3.0, 2.3), WHITE, order=8), pos=(0, 0.8), active=False, children=[
        obj("Night", sprite("rect", (2.7, 1.75), [0.08, 0.1, 0.25, 1], order=9), pos=(0, 0.14)),
        *[burst(f"Shot{n}", x * 0.42, 0.14 + (y - 1.0) * 0.42, c, r=0.3, dot=0.07, active=True, order=10)
          for n, (x, y, c) in enumerate(SHOW)]])
    shut = [call(film, "MatchCountEventTrigger", "CountDown", 4), BUZZ] + pop("Canvas/Partial")
    objects = backdrop([0.06, 0.08, 0.2, 1]) + [
        # The skyline: dark blocks with a few lit windows, on the ground down to the banner.
        *[obj(f"Building{i}", sprite("rect", (w, h), [0.12, 0.12, 0.18, 1], order=1), pos=(x, -2.8 + h / 2), children=[
            obj(f"Window{k}", sprite("rect", (0.12, 0.16), pal("butter", 0.85), order=2),
                pos=(-w / 2 + 0.2 + (k % 3) * (w - 0.4) / 2, h / 2 - 0.3 - (k // 3) * 0.35))
            for k in range(3 * int(h / 0.5)) if (k * 7 + i * 3) % 5 < 2])
          for i, (x, w, h) in enumerate([(-2.3, 1.0, 1.2), (-1.3, 0.9, 0.8), (-0.3, 1.1, 1.5), (0.8, 0.9, 1.0),
                                         (1.9, 1.3, 1.3)])],
        obj("Ground", sprite("rect", (5.6, 2.2), [0.1, 0.1, 0.15, 1], order=1), pos=(0, -3.9)),
        *[obj(f"Star{i}", sprite("circle", (0.05, 0.05), [1, 1, 0.9, 0.8]), pos=p)
          for i, p in enumerate([(-2.3, 2.9), (-0.2, 2.7), (0.6, 3.0), (2.4, 2.5), (-2.0, 0.8), (2.5, 0.9)])],
        *fireworks, photo,
        obj("Show", {"type": "ButtonLight", "onButtons": [f"FW{n + 1}" for n in range(4)],
                     "finishEvent": [call("Show", "ButtonLight", "Active")]}),
        # Flags 0-3: the bursts caught on this film; 4: the shutter is open.
        obj(film, {"type": "MatchCountEventTrigger", "count": 5, "successEvent": WIN}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Show", "ButtonLight", "Active")]}),
        obj("Shutter", sprite("circle", (1.1, 1.1), WHITE, order=3), circle(0.5),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call(film, "MatchCountEventTrigger", "CountDown", i) for i in range(4)]
             + [call(film, "MatchCountEventTrigger", "CountUp", 4), call("Click", "AudioSource", "Play")],
             "touchExitEvent": shut}, pos=(0, -3.6), children=[
                obj("Ring", sprite("circle", (0.9, 0.9), [0.3, 0.3, 0.35, 1], order=4)),
                obj("Button", sprite("circle", (0.75, 0.75), [0.92, 0.92, 0.95, 1], order=5)),
                obj("Camera", art("camera.svg", (0.5, 0.5), order=6))]),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        # The photo develops for a moment before the clear; the latch lets it happen once.
        obj("Develop", delay(1.5, CLEAR)),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": [call("Shutter", "Touch_Keep", "SetEnabled", False),
                                               call("Canvas/Flash", "FadeEffectEventTrigger", "ActiveFadeOut"),
                                               set_active("Photo", True), call("Develop", "DelayEventTrigger", "Active")]}),
        buzz(),
        stage_canvas(obj("Flash", rect(0, 0, 540, 960), image([1, 1, 1, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": "Canvas/Flash", "speed": 2}),
                     popup("Partial", 0, -1.9 * 96,
                                color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
