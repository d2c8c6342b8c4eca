"""Widescreen"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    def turn(name, angle):
        return obj(name, {"type": "RotationEventTrigger", "targetTransform": "Film", "animationCurve": ease(0.4),
                          "destination": [0, 0, angle]})
    def side(name, x, turner):
        return obj(name, box(58.5, 1.0, trigger=True),
                   {"type": "MatchTimeEventTrigger", "matchNumber": 1, "time": 1.0,
                    "activeEvent": [call("Film/" + turner, "RotationEventTrigger", "Active")],
                    "finishEvent": [call("Film/" + turner, "RotationEventTrigger", "ReverseActive")],
                    "completeEvent": WIN}, pos=(x, -4.0))
    # A 16:9 film wider than the screen: the two heroes at its edges are cut in half. Turned a quarter it
    # is 3.6 wide and 6.4 tall, and fits.
    film = obj("Film", sprite("rect", (6.6, 3.8), [0.08, 0.08, 0.1, 1], order=1), pos=(0, 0), children=[
        obj("Sky", sprite("rect", (6.4, 2.4), pal("apricot"), order=2), pos=(0, 0.6)),
        obj("Ground", sprite("rect", (6.4, 1.2), pal("wood-deep"), order=2), pos=(0, -1.2)),
        obj("Sun", sprite("circle", (1.0, 1.0), pal("coral"), order=3), pos=(0, 0.1)),
        obj("Hill", sprite("triangle", (3.0, 1.2), pal("wood"), order=4), pos=(-0.4, -0.2)),
        obj("Hero", art("cowboy.svg", (1.1, 1.1), order=5), pos=(-2.85, -0.6)),
        obj("Dragon", {**art("dragon.svg", (1.1, 1.1), order=5), "flipX": True}, pos=(2.7, -0.55)),
        obj("Title", art("swords.svg", (0.5, 0.5), order=5), pos=(0, -1.25)),
        turn("TurnR", 90), turn("TurnL", -90)])
    objects = backdrop([0.12, 0.1, 0.14, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        film,
        # The sensor moves only while the phone is almost fully sideways, and stays where it stops.
        obj("Sensor", circle(0.1), kinematic(), {"type": "Gyro_RotationX", "direction": "All", "range": 0.85,
                                                 "speed": 3}, match_obj(1), pos=(0, -4.0)),
        side("SideL", -31.0, "TurnL"), side("SideR", 31.0, "TurnR"),
        exit_obj(latched=True),
        stage_canvas(# A round play key in the palette, under the screen.
                     obj("Play", rect(0, -3.5 * 96, 76, 76), image(pal("teal"), shape="circle"),
                         button(call("Click", "AudioSource", "Play"), *pop("Canvas/CutOff")), children=[
                             obj("Arrow", rect(4, 0, 32, 32), image(WHITE, shape="triangle", raycast=False),
                                 rot=(0, 0, -90))]),
                     popup("CutOff", 0, 270,
                                color=[1, 1, 1, 1])),
        sound("Click", "click.wav"),
    ]
    return scene(objects)
