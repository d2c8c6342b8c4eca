"""Purple"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


LAMP_Y = -2.2
LENS_Y = 0.575  # the lens above the lamp's middle


def lamp(name, x, colour, *extra, children=()):
    """A stage lamp of one fixed colour on its stand: the drawing, its coloured lens and the
    glow it throws on the wall behind it."""
    return obj(name, box(0.8, 1.5), *extra, pos=(x, LAMP_Y), children=[
        obj("Art", art("spotlight.svg", (1.0, 1.5), order=3), pos=(0, 0.2)),
        obj("Lens", sprite("circle", (0.4, 0.4), pal(colour, 0.9), order=4), pos=(0, LENS_Y)),
        obj("Halo", sprite("circle", (1.6, 1.6), pal(colour, 0.3), order=1), pos=(0, LENS_Y + 0.9)),
        *children])


def movable(name):
    """A lamp the finger slides along the floor, on its rim."""
    return [kinematic(), {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True}]


def build():
    # Red and green slide; blue stands. Red light over blue light is purple; green over blue
    # is not (and there is no purple lamp: the paint is purple, not light).
    red = lamp("LampR", -1.7, "berry", *movable("LampR"),
               # Where the red lamp settles once the light is purple: its glow just over blue's.
               {"type": "PositionEventTrigger", "targetTransform": "LampR", "destinationTarget": "Meet",
                "animationCurve": ease(0.2)},
               children=[obj("Glow", circle(0.6, trigger=True), kinematic(), match_obj(3), pos=(0, LENS_Y + 0.9)),
                         rim(1.2, -0.55, 2)])
    green = lamp("LampG", 1.95, "leaf", *movable("LampG"),
                 children=[obj("Glow", circle(0.6, trigger=True), kinematic(), match_obj(4), pos=(0, LENS_Y + 0.9)),
                           rim(1.2, -0.55, 2)])
    blue = lamp("LampB", 0.5, "sky-deep", children=[
        obj("Glow", circle(0.6, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 3, "activeEvent": WIN},
            {"type": "MatchEventTrigger", "matchNumber": 4, "activeEvent": [call("NotYet", "DelayEventTrigger", "Active")]},
            pos=(0, LENS_Y + 0.9)),
        obj("Purple", sprite("circle", (1.1, 1.1), pal("plum", 0), order=5),
            {"type": "ColorChangeEventTrigger", "targetSprite": "LampB/Purple", "r": 0.61, "g": 0.35, "b": 0.8, "a": 0.85},
            pos=(-0.5, LENS_Y + 0.9))])
    objects = backdrop(pal("night"), floor=[0.33, 0.3, 0.42, 1], horizon=-2.4) + [
        obj("Input", {"type": "CameraRaycast"}),
        red, blue, green,
        # The paint is purple, but it is no light: a tap on it gets the not-yet answer.
        obj("Paint", art("paint-tin.svg", (0.9, 0.9), order=3), box(0.8, 0.8),
            touch_point(call("NotYet", "DelayEventTrigger", "Active")), pos=(-1.9, 1.4), children=[
                obj("Shelf", sprite("rect", (1.4, 0.1), pal("wood"), order=2), pos=(0, -0.42))]),
        obj("Meet", pos=(-0.1, LAMP_Y)),
        # Green over blue, or the paint: a moment later, the news.
        obj("NotYet", delay(0.6, BUZZ, *pop("Canvas/NotPurple"))),
        obj("Chime", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        # The latch shows the purple once and lets it glow a moment before the clear.
        obj("Glowing", delay(1.0, CLEAR)),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": [call("LampR", "Drag_ObjectMove", "DragFinish"),
                                               call("LampR", "Drag_ObjectMove", "SetEnabled", False),
                                               call("LampG", "Drag_ObjectMove", "SetEnabled", False),
                                               set_active("NotYet", False), set_active("LampR/Rim", False),
                                               call("LampR", "PositionEventTrigger", "Active"),
                                               call("LampB/Purple", "ColorChangeEventTrigger", "ColorChange"),
                                               call("Chime", "AudioSource", "Play"),
                                               call("Glowing", "DelayEventTrigger", "Active")]}),
        buzz(),
        stage_canvas(popup("NotPurple", 0, 240,
                                color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
