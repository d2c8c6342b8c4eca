"""Cheer Him Up"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    skin = [1, 0.82, 0.35, 1]
    dark = [0.25, 0.18, 0.12, 1]
    # Eyes above a frown, dimples below it: turned round, the frown is a grin under the dimples' eyes.
    face = obj("Face", sprite("circle", (3.8, 3.8), skin, order=1), pos=(0, 0.2), children=[
        obj("EyeL", sprite("circle", (0.42, 0.42), dark, order=2), pos=(-0.65, 0.75)),
        obj("EyeR", sprite("circle", (0.42, 0.42), dark, order=2), pos=(0.65, 0.75)),
        obj("Mouth", sprite("circle", (1.7, 1.7), dark, order=2), pos=(0, -0.55)),
        obj("MouthInside", sprite("circle", (1.35, 1.35), skin, order=3), pos=(0, -0.6)),
        obj("MouthCut", sprite("rect", (1.9, 1.0), skin, order=4), pos=(0, -1.05)),
        obj("DimpleL", sprite("circle", (0.42, 0.42), dark, order=5), pos=(-0.65, -1.25)),
        obj("DimpleR", sprite("circle", (0.42, 0.42), dark, order=5), pos=(0.65, -1.25))])
    objects = backdrop([0.8, 0.85, 0.95, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        face,
        obj("Smile", {"type": "ScaleInitialize", "targetScale": "Face", "localScaleValue": [1, -1, 1]}),
        obj("Tilt", {"type": "Gyro_RotationZ", "range": 0.6,
                     "finishEvent": [call("Hold", "DelayEventTrigger", "Active")]}),
        obj("Hold", delay(1.0, call("Smile", "ScaleInitialize", "Initialize"), *WIN)),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Hold", "DelayEventTrigger", "Active")]}),
        buzz(), exit_obj(latched=True),
        stage_canvas(# A tap on his face is the first thing a player tries.
                     obj("FaceBtn", rect(0, 0.2 * 96, 340, 340), image([1, 1, 1, 0], shape="circle"),
                         button(BUZZ, *pop("Canvas/StillSad"))),
                     pill_button("JokeBook", -130, -320, [BUZZ] + pop("Canvas/StillSad")),
                     pill_button("Gift", 130, -320, [BUZZ] + pop("Canvas/StillSad")),
                     popup("StillSad", 0, 240)),
    ]
    return scene(objects)
