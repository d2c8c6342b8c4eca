"""Behind the Curtain"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    objects = backdrop([0.88, 0.9, 0.95, 1], floor=[0.55, 0.45, 0.5, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Rod", sprite("rect", (4.6, 0.12), [0.45, 0.3, 0.2, 1], order=8), pos=(0, 2.05)),
        obj("Kitten", glyph("🐱", (0.9, 0.9), order=2), pulse("Kitten"), pos=(0.8, -0.3), children=[
            obj("Hotspot", circle(0.4), touch_point(set_active("Kitten/Hotspot", False),
                                                    call("Kitten", "ScaleEventTrigger", "Active"),
                                                    call("Meow", "DelayEventTrigger", "Active"),
                                                    call("Meow", "AudioSource", "Play")), active=False)]),
        obj("Curtain", sprite("rect", (1.6, 3), [0.75, 0.25, 0.3, 1], order=5), box(1.6, 3), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1), pos=(0.8, 0.5),
            children=[obj("Fold1", sprite("rect", (0.06, 3), [0.6, 0.18, 0.22, 1], order=6), pos=(-0.4, 0)),
                      obj("Fold2", sprite("rect", (0.06, 3), [0.6, 0.18, 0.22, 1], order=6), pos=(0.4, 0))]),
        obj("Gap", box(0.8, 0.3, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 1, "finishEvent": [set_active("Kitten/Hotspot", True)]},
            pos=(0.8, 1.8)),
        obj("Cushion", sprite("roundrect", (1.2, 0.6), [0.45, 0.6, 0.85, 1], order=2), box(1.2, 0.6),
            touch_point(BUZZ, *pop("Canvas/Cushion")), pos=(-1.4, -2.2)),
        obj("Meow", delay(0.5, CLEAR), {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("Cushion", 0, 240)),
    ]
    return scene(objects)
