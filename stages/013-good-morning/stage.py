"""Good Morning"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    stars = [obj(f"Star{i}", sprite("circle", (0.08, 0.08), [1, 1, 0.85, 1], order=-8), pos=p)
             for i, p in enumerate([(-2.2, 2.8), (-1.1, 2.3), (0.2, 2.9), (1.2, 2.5), (2.3, 2.9), (-0.4, 1.6),
                                    (2.0, 1.2), (-2.0, 1.0)])]
    objects = [
        obj("Sky", sprite("rect", (5.6, 8.3), [0.08, 0.1, 0.25, 1], order=-10),
            {"type": "ColorChangeEventTrigger", "targetSprite": "Sky", "r": 0.6, "g": 0.85, "b": 1, "a": 1},
            pos=(0, -0.85)),
        obj("Stars", children=stars),
        obj("Sun", sprite("circle", (1.2, 1.2), [1, 0.78, 0.2, 1], order=1), circle(0.6), kinematic(),
            {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "x_Hold": True}, match_obj(1), pos=(1.5, -2.7)),
        obj("Hill", sprite("roundrect", (6.4, 3.0), [0.31, 0.58, 0.38, 1], order=3, corner=0.3), pos=(0, -4.0)),
        obj("DawnZone", box(1.2, 1.2, trigger=True),
            slot(1, call("Sun", "Drag_ObjectMove", "DragFinish"), call("Sun", "Drag_ObjectMove", "SetEnabled", False),
                 set_active("Canvas/RoosterBtn", False), set_active("Stars", False), set_active("Rooster/Zz", False),
                 call("Sky", "ColorChangeEventTrigger", "ColorChange"),
                 call("Rooster", "AnimationEventTrigger", "Active")), pos=(1.5, 1.5)),
        obj("Rooster", art("rooster.svg", (1.1, 1.1), order=5),
            {"type": "Animation", "clip": "crow", "playAutomatically": False, "wrapMode": "once"},
            {"type": "AnimationEventTrigger", "startAnimation": False, "thisAnimation": "Rooster",
             "soundEvent": [call("CrowAudio", "AudioSource", "Play"), CLEAR]}, pos=(-1.2, -2.05), children=[
                obj("Zz", art("sleep-z.svg", (0.5, 0.5), order=6), pos=(0.5, 0.55)), rim(1.4, FOOT * 1.1, order=4)]),
        obj("CrowAudio", {"type": "AudioSource", "clip": "crow.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(obj("RoosterBtn", rect(-1.2 * 96, -2.05 * 96, 110, 110), image([1, 1, 1, 0]),
                         button(BUZZ, WRONG, *pop("Canvas/Snooze"))),
                     plated_popup("Snooze", 0, 240, color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
