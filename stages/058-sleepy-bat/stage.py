"""Sleepy Bat"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    sleep, night = "Canvas/Sleep/Fill", "Canvas/Night"
    wall = [1, 0.93, 0.7, 1]
    curtain = [0.85, 0.35, 0.35, 1]
    exit_ = obj("Exit", {"type": "ClearButton"},
                {"type": "BoxUp", "successEvent": [call("Dark", "Gyro_RotationY", "SetEnabled", False),
                                                   call(night, "FadeEffectEventTrigger", "ActiveFadeIn"),
                                                   set_active("Canvas/Zzz", True), CLEAR]})
    # The window and its curtains are painted on the wall: pressing them only says so.
    window = obj("Window", rect(-1.3 * 96, 0.3 * 96, 150, 170), image([0.6, 0.85, 1, 1], shape="rect", raycast=False),
                 children=[
                     obj("Sun", rect(10, 30, 60, 60), image(WHITE, raycast=False, svg="sun.svg")),
                     obj("Curtains", rect(0, 0, 190, 190), image([1, 1, 1, 0], shape="rect"),
                         button(BUZZ, set_active("Canvas/NoSwitch", False), set_active("Canvas/Painted", True), *pop("Canvas/Painted")), children=[
                             obj("Left", rect(-70, 0, 50, 190), image(curtain, shape="rect", raycast=False)),
                             obj("Right", rect(70, 0, 50, 190), image(curtain, shape="rect", raycast=False)),
                             obj("Rail", rect(0, 98, 200, 10), image([0.5, 0.35, 0.2, 1], shape="rect", raycast=False))])])
    objects = [
        obj("Room", sprite("rect", (5.6, 8.3), wall, order=-10), pos=(0, -0.85)),
        obj("Floor", sprite("rect", (5.6, 2.0), [0.8, 0.6, 0.4, 1], order=-9), pos=(0, -3.9)),
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Input", {"type": "CameraRaycast"}),
        # The lamp has no switch: a tap on it only says so.
        obj("Lamp", art("bulb.svg", (0.7, 0.7), order=3), circle(0.4), touch_point(BUZZ, set_active("Canvas/Painted", False), set_active("Canvas/NoSwitch", True),
                                                                         *pop("Canvas/NoSwitch")),
            pos=(1.4, 2.3), children=[
            obj("Glow", sprite("circle", (1.7, 1.7), [1, 1, 0.6, 0.45], order=2)),
            obj("Cord", sprite("rect", (0.04, 0.55), INK, order=1), pos=(0, 0.6))]),
        obj("Beam", sprite("rect", (5.6, 0.3), [0.55, 0.38, 0.22, 1], order=1), pos=(0, 1.4)),
        obj("Bat", art("bat.svg", (1.2, 1.2), order=4), pos=(0.6, 0.75), rot=(0, 0, 180)),
        # Face down, every frame fills the sleep gauge a little; any other way up drains it.
        obj("Dark", {"type": "Gyro_RotationY", "range": 0.7,
                     "activeEvent": [call(sleep, "GaugeBar", "CountPlus")],
                     "finishEvent": [call(sleep, "GaugeBar", "CountMinus")]}),
        buzz(), exit_,
        stage_canvas(window,
                     obj("Moon", rect(-150, -2.2 * 96, 50, 50), image(WHITE, raycast=False, svg="moon.svg")),
                     obj("Sleep", rect(20, -2.2 * 96, 260, 30), image([1, 1, 1, 0.9], raycast=False, corner=0.5),
                         children=[obj("Fill", rect(0, 0, 250, 20),
                                       image([0.35, 0.35, 0.7, 1], shape="rect", raycast=False,
                                             fillMethod="horizontal", fillAmount=0),
                                       {"type": "GaugeBar", "targetImage": sleep, "maxValue": 120,
                                        "maxValueEvent": WIN})]),
                     # The two answers share a place: each one showing hides the other.
                     popup("Painted", 0, -100),
                     popup("NoSwitch", 0, -100),
                     obj("Night", rect(0, -62, 540, 760), image([0.03, 0.03, 0.1, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": night, "speed": 1.5}),
                     obj("Zzz", rect(0.95 * 96, 1.1 * 96, 80, 80), image(WHITE, raycast=False, svg="sleep-z.svg"),
                         active=False)),
    ]
    return scene(objects)
