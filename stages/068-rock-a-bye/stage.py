"""Rock-a-Bye"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    night = "Canvas/Night"
    ends = "Track"
    cradle = obj("Cradle", {"type": "RotationEventTrigger", "targetTransform": "Cradle", "animationCurve": ease(0.5),
                            "destination": [0, 0, 12]}, pos=(0, 1.2), rot=(0, 0, -6), children=[
        # The drawing's rocker is an arc of radius 2.2 about the cradle's origin, so turning the
        # cradle rolls it on the floor.
        obj("Art", art("cradle.svg", (3.125, 2.063), order=3), pos=(0, -1.32)),
        obj("Baby", art("face-crying.svg", (0.75, 0.75), order=4), pos=(-0.82, -0.5)),
        obj("Bow", art("ribbon.svg", (0.45, 0.45), order=6), pos=(1.2, -0.9))])
    mobile = obj("Mobile", pos=(1.7, 2.4), children=[
        obj("String", sprite("rect", (0.03, 0.9), pal("ink"), order=0), pos=(0, 0.45)),
        obj("Bar", sprite("rect", (1.0, 0.04), pal("wood-deep"), order=0), pos=(0, 0.0)),
        obj("StarString", sprite("rect", (0.02, 0.35), pal("ink"), order=0), pos=(-0.45, -0.17)),
        obj("Star", art("star.svg", (0.45, 0.45), order=1), pos=(-0.45, -0.5)),
        obj("MoonString", sprite("rect", (0.02, 0.25), pal("ink"), order=0), pos=(0.45, -0.12)),
        obj("Moon", art("moon.svg", (0.45, 0.45), order=1), pos=(0.45, -0.45))])
    objects = backdrop(pal("blush"), floor=pal("wood"), horizon=-0.6) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Rug", sprite("circle", (4.6, 0.6), pal("coral", 0.45), order=-5), pos=(0, -1.05)),
        mobile,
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
        # The rattle lies on the rug on its rim: shaking it only makes her louder.
        stage_canvas(obj("Rattle", rect(1.6 * 96, -1.75 * 96, 90, 90), image([1, 1, 1, 0]), button(BUZZ, *pop("Canvas/Louder")),
                         children=[obj("Rim", rect(0, 10, 126, 126), image(WHITE, raycast=False, svg="touch-rim.svg")),
                                   obj("Art", rect(0, 0, 90, 90), image(WHITE, raycast=False, svg="rattle.svg"),
                                       rot=(0, 0, -30))]),
                     popup("Louder", 0, 240),
                     # Night falls over the play area; the sleeping baby and the moon show on top of it.
                     obj("Night", rect(0, -46, 540, 707), image([0.08, 0.1, 0.25, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": night, "speed": 1,
                          "fadeInActiveEvent": [set_active(night + "/Sky", True)], "fadeInFinishEvent": [CLEAR]},
                         children=[obj("Sky", rect(0, 65, 540, 576), children=[
                             obj("Moon", rect(-170, 190, 90, 90), image(WHITE, raycast=False, svg="moon.svg")),
                             obj("Asleep", rect(*ui_to(-0.82, 0.5), 75, 75), image(WHITE, raycast=False, svg="face-sleeping.svg")),
                             obj("Zzz", rect(*ui_to(-0.3, 1.25), 60, 60), image(WHITE, raycast=False, svg="sleep-z.svg"))],
                             active=False)])),
    ]
    return scene(objects)
