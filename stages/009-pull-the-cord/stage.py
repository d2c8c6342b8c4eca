"""Pull the Cord"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    knob = "Knob"
    objects = backdrop([0.85, 0.82, 0.75, 1], floor=[0.55, 0.45, 0.35, 1]) + [
        obj("Ceiling", sprite("rect", (5.6, 0.3), [0.6, 0.55, 0.5, 1], order=1), pos=(0, 3.15)),
        obj("Lamp", sprite("triangle", (1.6, 0.9), [0.3, 0.45, 0.4, 1], order=3), pos=(0, 2.3), children=[
            obj("Stem", sprite("rect", (0.06, 0.7), [0.3, 0.3, 0.3, 1], order=2), pos=(0, 0.6))]),
        obj("Bulb", sprite("circle", (0.55, 0.55), [0.55, 0.55, 0.5, 1], order=2),
            {"type": "ColorChangeEventTrigger", "targetSprite": "Bulb", "r": 1, "g": 0.9, "b": 0.4, "a": 1},
            pos=(0, 1.8)),
        obj(knob, sprite("circle", (0.4, 0.4), [0.93, 0.54, 0.44, 1], order=4), circle(0.2), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "x_Hold": True},
            {"type": "HoldPositionY", "y_DownFreeze": True}, match_obj(1), pos=(1, 1), children=[
                obj("Cord", sprite("rect", (0.04, 2.0), [0.3, 0.3, 0.3, 1], order=2), pos=(0, 1.0)),
                rim(0.6, -0.2, order=3)]),
        obj("PullZone", box(0.6, 0.4, trigger=True),
            slot(1, call(knob, "Drag_ObjectMove", "DragFinish"), call(knob, "Drag_ObjectMove", "PositionInitialize"),
                 call("Bulb", "ColorChangeEventTrigger", "ColorChange"),
                 call("Canvas/Dark", "FadeEffectEventTrigger", "ActiveFadeOut"),
                 call("Click", "AudioSource", "Play"), set_active("PullZone", False)),
            pos=(1, -0.2)),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(obj("Socket", rect(-1.8 * 96, -1.2 * 96, 70, 90), image([0.95, 0.95, 0.92, 1], corner=0.15),
                         button(BUZZ, WRONG, *pop("Canvas/NotSwitch")), children=[
                             obj("HoleL", rect(-12, 8, 10, 20), image(INK, shape="rect", raycast=False)),
                             obj("HoleR", rect(12, 8, 10, 20), image(INK, shape="rect", raycast=False))]),
                     obj("Dark", rect(0, -80, 540, 800), image([0.02, 0.02, 0.06, 0.8], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": "Canvas/Dark", "speed": 2,
                          "fadeOutFinishEvent": [CLEAR]}),
                     plated_popup("NotSwitch", 0, 240,
                                color=[1, 1, 0.85, 1])),
    ]
    return scene(objects)
