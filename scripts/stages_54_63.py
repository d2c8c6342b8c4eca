"""Stages 54 to 63: each stageN() returns the scene of StageN."""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def sound(name, clip):
    return obj(name, {"type": "AudioSource", "clip": clip, "group": "effect"})


def fail_relay():
    """A TimerFake that is never started: its Fail only fails the stage."""
    return obj("FailRelay", rect(0, 0, 10, 10), label("", 10), {"type": "TimerFake", "second": "Canvas/FailRelay"})


FAIL = call("Canvas/FailRelay", "TimerFake", "Fail")


# 54 · Pop Them All ---------------------------------------------------------------------------------------------
BALLOON_SPOTS = [(-2.5, 1), (-1.95, 1.5), (-1.4, 1.7), (-0.85, 1.3), (-0.3, 0.6), (0.25, 0.1), (0.8, 0), (1.35, 0.3),
                 (1.9, 0.2), (2.45, -0.5)]
BALLOON_COLORS = [[0.95, 0.3, 0.35, 1], [1, 0.6, 0.2, 1], [0.98, 0.85, 0.25, 1], [0.45, 0.8, 0.4, 1],
                  [0.35, 0.65, 0.95, 1], [0.6, 0.45, 0.9, 1], [0.95, 0.45, 0.75, 1]]


def stage54():
    clock = "Canvas/Clock"
    balloons = []
    for i, (x, y) in enumerate(BALLOON_SPOTS):
        name = f"Balloon{i + 1}"
        color = BALLOON_COLORS[i % len(BALLOON_COLORS)]
        balloons.append(obj(name, sprite("circle", (0.5, 0.6), color, order=3), circle(0.25, trigger=True),
                            slot(2, set_active("Balloons/" + name, False), call("PopAudio", "AudioSource", "Play"),
                                 call("ClockGo", "BoxUp", "Success"), call("ClockGo", "BoxUp", "Active"),
                                 call("Popped", "CountEventTrigger", "TouchCountUp")),
                            pos=(x, y), children=[
                                obj("Shine", sprite("circle", (0.12, 0.16), [1, 1, 1, 0.55], order=4), pos=(-0.1, 0.12)),
                                obj("Knot", sprite("triangle", (0.12, 0.1), color, order=3), pos=(0, -0.33), rot=(0, 0, 180)),
                                obj("String", sprite("rect", (0.02, 0.6), [0.4, 0.4, 0.45, 1], order=2),
                                    pos=(0, -0.68))]))
    objects = backdrop([0.82, 0.92, 0.99, 1]) + [
        obj("Grass", sprite("rect", (5.6, 2.4), [0.55, 0.78, 0.45, 1], order=-9), pos=(0, -3.8)),
        obj("Cloud1", sprite("roundrect", (1.4, 0.5), [1, 1, 1, 0.8], order=-5, corner=0.5), pos=(-1.4, 2.7)),
        obj("Cloud2", sprite("roundrect", (1.0, 0.4), [1, 1, 1, 0.8], order=-5, corner=0.5), pos=(1.6, 2.2)),
        obj("Balloons", children=balloons),
        # The blade waits off screen with its collider off, so nothing pops before the first press.
        obj("Blade", sprite("circle", (0.3, 0.3), [1, 1, 1, 0], order=9), {**circle(0.15, trigger=True), "enabled": False},
            {"type": "Drag_LineCut", "thisCollider": "Blade"}, match_obj(2), kinematic(), pos=(0, -6)),
        # The three seconds start with the first pop, so reading the question costs nothing.
        obj("ClockGo", {"type": "BoxUp", "successEvent": [call(clock, "Timer", "Initialize")]}),
        obj("Popped", {"type": "CountEventTrigger", "maxTouchNumber": 10,
                       "maxTouchEvent": [set_active(clock, False), *WIN]}),
        sound("PopAudio", "click.wav"),
        exit_obj(latched=True),
        stage_canvas("3초 안에 풍선 10개를 모두 터뜨려 주세요!", "Pop all 10 balloons in 3 seconds!",
                     obj("ClockFace", rect(205, 265, 100, 64), image([1, 1, 1, 0.9], raycast=False, corner=0.3)),
                     # At 00 the timer fails the stage itself; the latch is settled so a late pop clears nothing.
                     obj("Clock", rect(205, 265, 100, 64), label("03", 40, [0.85, 0.25, 0.2, 1]),
                         {"type": "Timer", "remainingTime": 3, "second": clock,
                          "failEvent": [call("Exit", "BoxUp", "Fail"), call("Exit", "BoxUp", "Active")]})),
    ]
    return scene(objects)


STAGES = {54: stage54}
