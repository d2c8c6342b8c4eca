"""Rock-a-Bye"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def rocker_arc(r, half_angle, n, color):
    """The cradle's rocker: short planks along an arc of radius r below the cradle's origin, so that
    turning the cradle about its origin rolls the rocker on the floor."""
    parts = []
    for i in range(n):
        a = math.radians(-90 - half_angle + i * 2 * half_angle / (n - 1))
        parts.append(obj(f"Rocker{i}", sprite("rect", (2 * r * math.sin(math.radians(half_angle)) / (n - 1) + 0.06,
                                                       0.12), color, order=2),
                         pos=(r * math.cos(a), r * math.sin(a)), rot=(0, 0, math.degrees(a) + 90)))
    return parts


def build():
    wood = [0.6, 0.4, 0.25, 1]
    night = "Canvas/Night"
    ends = "Track"
    cradle = obj("Cradle", {"type": "RotationEventTrigger", "targetTransform": "Cradle", "animationCurve": ease(0.5),
                            "destination": [0, 0, 12]}, pos=(0, 1.2), rot=(0, 0, -6), children=[
        *rocker_arc(2.2, 28, 9, wood),
        obj("Post", sprite("rect", (0.12, 0.7), wood, order=2), pos=(0, -1.65)),
        obj("Basket", sprite("roundrect", (2.6, 1.1), [0.85, 0.7, 0.5, 1], order=3, corner=0.4), pos=(0, -1.3)),
        obj("Baby", glyph("😭", (0.8, 0.8), order=4), pos=(-0.55, -0.75)),
        obj("Blanket", sprite("roundrect", (1.9, 0.55), [0.95, 0.75, 0.85, 1], order=5, corner=0.5), pos=(0.25, -0.95)),
        obj("Bow", glyph("🎀", (0.45, 0.45), order=6), pos=(1.05, -0.85))])
    objects = backdrop([0.96, 0.9, 0.8, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Rug", sprite("roundrect", (4.6, 0.5), [0.75, 0.55, 0.5, 1], order=-5, corner=0.5), pos=(0, -1.1)),
        obj("Mobile", glyph("⭐", (0.5, 0.5), order=1), pos=(1.9, 2.5)),
        cradle,
        # The rocking weight: invisible, sliding with the tilt inside -0.5..0.5 (the gauge's -2..2 scaled).
        obj(ends, pos=(0, -2.0), scale=(0.25, 1, 1), children=[
            obj("Weight", box(0.2, 0.2), kinematic(), {"type": "Gyro_Gauge"}, match_obj(1))]),
        # Each end arms the other, so only swings from end to end count.
        obj("LeftEnd", box(0.16, 0.5, trigger=True),
            slot(1, set_active("LeftEnd", False), set_active("RightEnd", True),
                 call("Cradle", "RotationEventTrigger", "Active"), call("Swings", "CountEventTrigger", "TouchCountUp")),
            pos=(-0.42, -2.0)),
        obj("RightEnd", box(0.16, 0.5, trigger=True),
            slot(1, set_active("RightEnd", False), set_active("LeftEnd", True),
                 call("Cradle", "RotationEventTrigger", "ReverseActive"),
                 call("Swings", "CountEventTrigger", "TouchCountUp")), pos=(0.42, -2.0)),
        obj("Swings", {"type": "CountEventTrigger", "maxTouchNumber": 6, "maxTouchEvent": WIN}),
        buzz(),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": [set_active("Cradle/Baby", False),
                                               call(night, "FadeEffectEventTrigger", "ActiveFadeIn")]}),
        stage_canvas(pill_button("Rattle", 0, -300, [BUZZ] + pop("Canvas/Louder"), w=150,
                                 color=(0.9, 0.55, 0.7, 1)),
                     popup("Louder", 0, 240),
                     # Night falls over the play area; the sleeping baby and the moon show on top of it.
                     obj("Night", rect(0, -46, 540, 707), image([0.08, 0.1, 0.25, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": night, "speed": 1,
                          "fadeInActiveEvent": [set_active(night + "/Sky", True)], "fadeInFinishEvent": [CLEAR]},
                         children=[obj("Sky", rect(0, 65, 540, 576), children=[
                             obj("Moon", rect(150, 190, 90, 90), image(WHITE, raycast=False, glyph="🌙")),
                             obj("Asleep", rect(*ui_to(-0.6, 0.45), 80, 80), image(WHITE, raycast=False, glyph="😴")),
                             obj("Zzz", rect(*ui_to(0.1, 1.2), 60, 60), image(WHITE, raycast=False, glyph="💤"))],
                             active=False)])),
    ]
    return scene(objects)
