"""Behind the Question"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    wood, dark = [0.72, 0.52, 0.34, 1], [0.25, 0.18, 0.16, 1]
    empty = [BUZZ, WRONG] + pop("Canvas/Empty")
    question = words("Question", 0, 0, 480, 110, 30)
    objects = backdrop([0.95, 0.9, 0.82, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        band_cover(),
        obj("Floor", sprite("rect", (5.6, 2.4), [0.62, 0.47, 0.36, 1], order=2), pos=(0, -3.8)),
        # The decoys: a jar on the counter, the cupboard on the wall, a mouse hole by the floor.
        obj("Counter", sprite("rect", (2.4, 2.75), wood, order=1), pos=(-1.6, -1.22), children=[
            obj("Top", sprite("rect", (2.6, 0.16), [0.55, 0.38, 0.25, 1], order=1), pos=(0, 1.4)),
            obj("Door", sprite("roundrect", (1.8, 1.9), [0.78, 0.6, 0.42, 1], order=1, corner=0.08), pos=(0, -0.1)),
            obj("Knob", sprite("circle", (0.14, 0.14), dark, order=1), pos=(0.7, 0.1))]),
        obj("Jar", sprite("roundrect", (0.8, 0.95), [0.75, 0.88, 0.92, 0.9], order=1, corner=0.25), box(0.8, 1.2),
            touch_point(*empty), pos=(-1.6, 0.8), children=[
                obj("Lid", sprite("roundrect", (0.66, 0.2), [0.8, 0.35, 0.3, 1], order=1), pos=(0, 0.55))]),
        obj("Cupboard", sprite("roundrect", (1.8, 1.6), wood, order=1, corner=0.06), box(1.8, 1.6),
            touch_point(*empty), pos=(1.5, 1.2), children=[
                obj("Left", sprite("roundrect", (0.8, 1.4), [0.78, 0.6, 0.42, 1], order=1, corner=0.06), pos=(-0.42, 0)),
                obj("Right", sprite("roundrect", (0.8, 1.4), [0.78, 0.6, 0.42, 1], order=1, corner=0.06), pos=(0.42, 0)),
                obj("KnobL", sprite("circle", (0.12, 0.12), dark, order=1), pos=(-0.1, 0)),
                obj("KnobR", sprite("circle", (0.12, 0.12), dark, order=1), pos=(0.1, 0))]),
        obj("Hole", sprite("circle", (0.7, 0.8), dark, order=1), box(0.7, 0.8), touch_point(*empty),
            pos=(1.2, -2.3), children=[obj("Foot", sprite("rect", (0.7, 0.4), dark, order=1), pos=(0, -0.2))]),
        obj("Cheese", art("cheese.svg", (0.55, 0.55), order=3), pos=(0.4, -2.6 - FOOT * 0.55)),
        # The mouse sits in the band, behind the question.
        obj("Mouse", art("mouse.svg", (0.7, 0.7), order=2), pulse("Mouse"), pos=(0, BAND_Y), children=[
            obj("Zone", box(0.7, 0.5, trigger=True),
                {"type": "MatchEventTrigger", "matchNumber": 1,
                 "finishEvent": [set_active("Mouse/Zone", False), set_active("Mouse/Hotspot", True)]}),
            obj("Hotspot", circle(0.4), touch_point(set_active("Mouse/Hotspot", False),
                                                    call("Mouse", "ScaleEventTrigger", "Active"),
                                                    call("Squeak", "AudioSource", "Play"), CLEAR), active=False)]),
        # The question itself: a card that can be dragged; its words do not take the pointer.
        obj("QuestionPanel", sprite("roundrect", (5.24, 1.22), [0.82, 0.78, 0.7, 1], order=3, corner=0.12),
            box(5.24, 1.22), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1), pos=(0, BAND_Y), children=[
                obj("Card", sprite("roundrect", (5.16, 1.14), [1, 0.99, 0.95, 1], order=3, corner=0.11)),
                band_canvas("Canvas", 500, 126, 3, question)]),
        obj("Squeak", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(popup("Empty", 0, 250)),
    ]
    return scene(objects)
