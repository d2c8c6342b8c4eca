"""Pop Them All"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


# A tall wave: neighbours are 1.5 apart, so tapping them one by one takes longer than the clock
# gives, while one swipe along the wave takes under a second.
BALLOON_SPOTS = [(-2.2, 0.6), (-1.71, 2.1), (-1.22, 0.6), (-0.72, -0.9), (-0.23, 0.6), (0.27, 2.1), (0.77, 0.6),
                 (1.26, -0.9), (1.76, 0.6), (2.2, 2.1)]


def wave_dots(spots, step=0.2):
    """Faint dots along a smooth curve through the spots (Catmull-Rom), the wavy line the balloons hang on."""
    pts = [spots[0]] + list(spots) + [spots[-1]]
    dots = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(2, int(math.dist(p1, p2) / step))
        for k in range(n):
            t = k / n
            xy = [0.5 * (2 * p1[j] + (p2[j] - p0[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                         + (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)]
            dots.append(obj(f"Dot{len(dots)}", sprite("circle", (0.07, 0.07), [1, 1, 1, 0.85], order=1),
                            pos=tuple(xy)))
    return dots


BALLOON_COLORS = [[0.95, 0.3, 0.35, 1], [1, 0.6, 0.2, 1], [0.98, 0.85, 0.25, 1], [0.45, 0.8, 0.4, 1],
                  [0.35, 0.65, 0.95, 1], [0.6, 0.45, 0.9, 1], [0.95, 0.45, 0.75, 1]]


def build():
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
        obj("Wave", children=wave_dots(BALLOON_SPOTS)),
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
        stage_canvas(obj("ClockFace", rect(205, 265, 100, 64), image([1, 1, 1, 0.9], raycast=False, corner=0.3)),
                     # At 00 the timer fails the stage itself; the latch is settled so a late pop clears nothing.
                     obj("Clock", rect(205, 265, 100, 64), label("03", 40, [0.85, 0.25, 0.2, 1]),
                         {"type": "Timer", "remainingTime": 3, "second": clock,
                          "failEvent": [call("Exit", "BoxUp", "Fail"), call("Exit", "BoxUp", "Active")]})),
    ]
    return scene(objects)
