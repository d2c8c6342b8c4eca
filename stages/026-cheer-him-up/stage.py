"""Cheer Him Up"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    # Eyes above a frown, smile lines below it: turned round, the frown is a grin under
    # the lines, which read as laughing eyes.
    face = obj("Face", art("face-sad-flip.svg", (3.8, 3.8), order=1), pos=(0, 0.2))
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
                         button(BUZZ, WRONG, *pop("Canvas/StillSad"))),
                     pill_button("JokeBook", -130, -320, [BUZZ, WRONG] + pop("Canvas/StillSad"), icon="joke-book.svg"),
                     pill_button("Gift", 130, -320, [BUZZ, WRONG] + pop("Canvas/StillSad"), icon="gift.svg"),
                     popup("StillSad", 0, 240)),
    ]
    return scene(objects)
