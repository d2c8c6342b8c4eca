"""Let It Fly"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    cut = [set_active("String", False), call("Balloon", "HoldPosition", "SetEnabled", False),
           call("Balloon", "Drag_ObjectMove", "SetEnabled", False), call("Balloon", "PositionEventTrigger", "Active"),
           call("Snip", "AudioSource", "Play")]
    segments = [obj(f"Segment{i}", box(0.6, 1.3, trigger=True), {"type": "MatchEventTrigger", "matchNumber": 9,
                                                                  "activeEvent": cut},
                    pos=(0, -1.45 + i * 1.3)) for i in range(3)]  # world y -2.05, -0.75, 0.55 under String at -0.6
    objects = backdrop([0.84, 0.92, 0.96, 1], floor=[0.8, 0.9, 0.75, 1]) + [
        # The bench stands on the grass; the string is tied to its seat.
        obj("Bench", art("bench.svg", (2.4, 2.4), order=2), pos=(0, -3.3 - FOOT * 2.4)),
        obj("String", sprite("rect", (0.04, 4.1), INK, order=1), pos=(0, -0.55), children=segments),
        obj("Balloon", art("balloon.svg", (1.8, 1.8), order=4), circle(0.7), kinematic(),
            {"type": "Drag_ObjectMove",
             "touchEnterEvent": [call("Blade", "Drag_LineCut", "SetEnabled", False), BUZZ, WRONG] + pop("Canvas/Tied"),
             "touchExitEvent": [call("Blade", "Drag_LineCut", "SetEnabled", True)]},
            {"type": "HoldPosition", "x_Hold": True, "y_Hold": True, "z_Hold": True},
            {"type": "PositionEventTrigger", "targetTransform": "Balloon", "animationCurve": ease(1.5),
             "destination": [0, 8, 0], "finishEvent": [CLEAR]}, pos=(0, 2.3)),
        obj("Blade", sprite("circle", (0.2, 0.2), [1, 1, 1, 0], order=9), {**circle(0.1, trigger=True), "enabled": False},
            {"type": "Drag_LineCut", "thisCollider": "Blade"}, match_obj(9), kinematic(), pos=(0, -4.5)),
        obj("Snip", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("Tied", 0, 40)),
    ]
    return scene(objects)
