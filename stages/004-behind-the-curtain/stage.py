"""Behind the Curtain"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    objects = backdrop([0.89, 0.87, 0.95, 1], floor=[0.79, 0.6, 0.42, 1]) + [
        # The window the curtain hangs over; the kitten sits on its sill.
        obj("Window", sprite("roundrect", (2.5, 2.7), [1, 0.97, 0.93, 1], order=1), pos=(0.8, 0.55), children=[
            obj("Sky", sprite("rect", (2.3, 2.5), [0.84, 0.92, 0.96, 1], order=1)),
            obj("Bar", sprite("rect", (0.1, 2.5), [1, 0.97, 0.93, 1], order=1)),
            obj("Cross", sprite("rect", (2.3, 0.1), [1, 0.97, 0.93, 1], order=1), pos=(0, 0.35))]),
        obj("Sill", sprite("roundrect", (2.8, 0.18), [0.79, 0.6, 0.42, 1], order=2), pos=(0.8, -0.78)),
        obj("Input", {"type": "CameraRaycast"}),
        obj("Rod", sprite("roundrect", (4.6, 0.12), [0.58, 0.42, 0.27, 1], order=8), pos=(0, 2.05)),
        obj("Kitten", art("cat.svg", (0.9, 0.9), order=3), pulse("Kitten"), pos=(0.8, -0.32), children=[
            obj("Hotspot", circle(0.4), touch_point(set_active("Kitten/Hotspot", False),
                                                    call("Kitten", "ScaleEventTrigger", "Active"),
                                                    call("Meow", "DelayEventTrigger", "Active"),
                                                    call("Meow", "AudioSource", "Play")), active=False)]),
        obj("Curtain", art("curtain.svg", (1.6, 3), order=5), box(1.6, 3), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1), pos=(0.8, 0.5)),
        obj("Gap", box(0.8, 0.3, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 1, "finishEvent": [set_active("Kitten/Hotspot", True)]},
            pos=(0.8, 1.8)),
        obj("Cushion", art("cushion.svg", (1.5, 1.5), order=2), box(1.4, 0.8),
            touch_point(BUZZ, WRONG, *pop("Canvas/Cushion")), pos=(-1.4, -2.6 - FOOT * 1.5),
            children=[rim(2.0, FOOT * 1.5)]),
        obj("Meow", delay(0.5, CLEAR), {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("Cushion", 0, 240)),
    ]
    return scene(objects)
