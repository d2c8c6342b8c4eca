"""Cuckoo"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    wood = [0.79, 0.6, 0.42, 1]
    objects = backdrop([0.93, 0.9, 0.84, 1]) + [
        obj("Clock", sprite("roundrect", (2.4, 3.0), wood, order=1), pos=(0, 0.72), children=[
            obj("Roof", sprite("triangle", (3.0, 1.0), [0.58, 0.42, 0.27, 1], order=1), pos=(0, 1.9)),
            obj("Door", sprite("rect", (0.6, 0.6), [0.15, 0.1, 0.08, 1], order=2), pos=(0, 1.0)),
            obj("Face", sprite("circle", (1.5, 1.5), WHITE, order=2), pos=(0, -0.35)),
            obj("Minute", sprite("rect", (0.07, 0.6), INK, order=3), pos=(0, -0.05)),
            obj("Hour", sprite("rect", (0.45, 0.1), INK, order=3), pos=(0.22, -0.35)),
            obj("Hub", sprite("circle", (0.12, 0.12), INK, order=4), pos=(0, -0.35)),
            obj("Pendulum", sprite("rect", (0.05, 0.9), [0.96, 0.71, 0.42, 1], order=0), pos=(0, -1.8))]),
        obj("Bird", art("bird-blue.svg", (0.7, 0.7), order=5),
            {"type": "Animation", "clip": "cuckoo", "playAutomatically": False, "wrapMode": "once"},
            {"type": "AnimationEventTrigger", "startAnimation": True, "thisAnimation": "Bird",
             "soundEvent": [call("Bubble", "ScaleEventTrigger", "Active"), call("CuckooAudio", "AudioSource", "Play")]},
            pos=(0, 1.77), scale=(0, 0, 1)),
        obj("Bubble", art("note.svg", (0.6, 0.6), order=6),
            {"type": "ScaleEventTrigger", "targetTransform": "Bubble", "performanceTime": 1,
             "animationCurve": curve((0, 0), (0.15, 1), (0.6, 1), (0.75, 0))}, pos=(0.8, 2.12), scale=(0, 0, 1)),
        obj("CuckooAudio", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(obj("Lever", rect(1.62 * 96, 0.3 * 96, 62, 104), image([0.54, 0.51, 0.48, 1], corner=0.4),
                         button(call("Bird", "AnimationEventTrigger", "Active")), children=[
                             obj("Rim", rect(0, -44, 90, 90), image(WHITE, raycast=False, svg="touch-rim.svg")),
                             obj("Knob", rect(0, 42, 46, 46), image([0.93, 0.54, 0.44, 1], shape="circle",
                                                                    raycast=False))]),
                     number_pad(4, "OK", [BUZZ, WRONG] + pop("Canvas/Listen")),
                     popup("Listen", 0, -100)),
    ]
    return scene(objects)
