"""Freeze!"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    clock = "Clock"
    digits = clock + "/Face/Digits"
    red = [0.85, 0.25, 0.25, 1]
    frost = [0.85, 0.95, 1, 1]
    face = world_canvas("Face", (110, 110), obj("Dial", rect(0, 0, 110, 110), image(WHITE, shape="circle", raycast=False)),
                        obj("Digits", rect(0, 0, 100, 70), label("10", 54, INK)), order=4, pos=(0, 0))
    objects = backdrop(pal("cream"), floor=pal("wood"), horizon=-1.6) + [
        obj("Skirting", sprite("rect", (5.6, 0.1), pal("wood-deep"), order=-8), pos=(0, -1.6)),
        obj("Fridge", sprite("roundrect", (2.0, 4.2), [0.92, 0.94, 0.96, 1], order=0, corner=0.08), pos=(1.6, 0.5),
            children=[
                shadow(2.1, -2.1, -1),
                obj("Split", sprite("rect", (2.0, 0.05), [0.6, 0.65, 0.7, 1], order=1), pos=(0, -0.35)),
                obj("Handle", sprite("rect", (0.08, 0.8), [0.6, 0.65, 0.7, 1], order=1), pos=(-0.8, -1.1)),
                # The freezer compartment, door open.
                obj("Compartment", sprite("rect", (1.6, 1.4), [0.55, 0.75, 0.92, 1], order=1), pos=(0, 0.6)),
                obj("Shelf", sprite("rect", (1.6, 0.05), WHITE, order=2), pos=(0, 0.35)),
                obj("Ice", art("ice-cube.svg", (0.45, 0.45), order=2), pos=(-0.5, 1.05)),
                obj("Snow", art("snowflake.svg", (0.35, 0.35), order=2), pos=(0.55, 1.1)),
                obj("Door", sprite("rect", (0.3, 1.6), [0.85, 0.88, 0.92, 1], order=1), pos=(-1.15, 0.6),
                    children=[obj("Seal", sprite("rect", (0.05, 1.5), [0.6, 0.65, 0.7, 1], order=2), pos=(0.1, 0))])]),
        obj("Freezer", box(1.4, 1.2, trigger=True),
            {"type": "MatchTimeEventTrigger", "matchNumber": 1, "time": 1.0,
             "activeEvent": [call(clock, "TimerFake", "Stop"), call(clock, "ColorChangeEventTrigger", "ColorChange"),
                             set_active(clock + "/Frost", True)],
             "completeEvent": [call(clock, "Drag_ObjectMove", "SetEnabled", False), call("Chill", "AudioSource", "Play"),
                               *WIN]}, pos=(1.6, 1.1)),
        obj(clock, circle(0.65), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
            {"type": "TimerFake", "remainingTime": 10, "second": digits,
             # At 00 the stage fails, and the latch settles: a clock in hand can no longer clear.
             "failEvent": [call(clock, "TimerFake", "Fail"), call("Exit", "BoxUp", "Fail"),
                           call("Exit", "BoxUp", "Active")]},
            {"type": "ColorChangeEventTrigger", "targetSprite": clock + "/Body", "targetImage": clock + "/Face/Dial",
             "r": frost[0], "g": frost[1], "b": frost[2], "a": 1}, pos=(-1, -0.85), children=[
                obj("BellL", sprite("circle", (0.45, 0.45), red, order=2), pos=(-0.45, 0.55)),
                obj("BellR", sprite("circle", (0.45, 0.45), red, order=2), pos=(0.45, 0.55)),
                obj("FootL", sprite("rect", (0.08, 0.3), INK, order=2), pos=(-0.4, -0.65), rot=(0, 0, -25)),
                obj("FootR", sprite("rect", (0.08, 0.3), INK, order=2), pos=(0.4, -0.65), rot=(0, 0, 25)),
                obj("Body", sprite("circle", (1.35, 1.35), red, order=3)),
                face,
                obj("Frost", art("snowflake.svg", (0.4, 0.4), order=6), pos=(0.45, 0.45), active=False)]),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call(clock, "TimerFake", "Initialize")]}),
        obj("Chill", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(obj("StopBtn", rect(0, -3.1 * 96, 220, 90), image([0.85, 0.2, 0.2, 1]),
                         button(BUZZ, *pop("Canvas/NiceTry")),
                         children=[words("Label", 0, 0, 220, 90, 44, WHITE, key="Stop")]),
                     popup("NiceTry", 0, 240)),
    ]
    return scene(objects)
