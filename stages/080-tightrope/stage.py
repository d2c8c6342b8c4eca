"""Tightrope"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def acrobat(name, pos, active=True, rot=None, extra=()):
    suit = [0.85, 0.25, 0.45, 1]
    return obj(name, *extra, pos=pos, rot=rot, active=active, children=[
        obj("Head", sprite("circle", (0.24, 0.24), [0.98, 0.8, 0.65, 1], order=6), pos=(0, 0.36)),
        obj("Body", sprite("roundrect", (0.18, 0.42), suit, order=6), pos=(0, 0.05)),
        obj("LegL", sprite("rect", (0.07, 0.3), suit, order=5), pos=(-0.05, -0.3), rot=(0, 0, -8)),
        obj("LegR", sprite("rect", (0.07, 0.3), suit, order=5), pos=(0.05, -0.3), rot=(0, 0, 8)),
        obj("Pole", sprite("rect", (1.3, 0.04), [0.35, 0.25, 0.15, 1], order=7), pos=(0, 0.05))])


def build():
    outcome = "Outcome"
    fall = [call(outcome, "BoxUp", "Fail"), call(outcome, "BoxUp", "Active")]
    tower = pal("plum")
    # The towers stand on the circus ring's sand, which runs down to the banner.
    objects = backdrop(pal("sky"), floor=pal("sand"), horizon=-2.8) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("TowerL", sprite("rect", (0.8, 3.3), tower, order=1), pos=(-2.4, -1.15)),
        obj("TowerR", sprite("rect", (0.8, 3.3), tower, order=1), pos=(2.4, -1.15)),
        obj("Rope", sprite("rect", (4.0, 0.04), [0.3, 0.2, 0.15, 1], order=2), pos=(0, 0.5)),
        obj("Net", sprite("rect", (4.0, 0.5), [0.95, 0.95, 0.9, 0.5], order=2), pos=(0, -1.6), children=[
            *[obj(f"Cord{i}", sprite("rect", (0.03, 0.5), [0.5, 0.5, 0.5, 1], order=3), pos=(-1.8 + 0.4 * i, 0))
              for i in range(10)]]),
        obj("Wind", art("puff.svg", (0.8, 0.6), order=3), pos=(1.9, 2.2)),
        acrobat("Acrobat", (-2.2, 1.0), extra=[box(0.4, 1.0), kinematic(), match_obj(2),
                                               {"type": "PositionEventTrigger", "targetTransform": "Acrobat",
                                                "loop": True, "animationCurve": curve((0, 1), (1, 1)),
                                                "destination": [0.009, 0, 0]}]),
        acrobat("Arrived", (2.4, 1.0), active=False),
        acrobat("Fallen", (0.3, -1.4), active=False, rot=(0, 0, 80)),
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call("Acrobat", "PositionEventTrigger", "Active")]}),
        obj("End", box(0.6, 1.0, trigger=True),
            slot(2, set_active("Acrobat", False), set_active("Arrived", True), call(outcome, "BoxUp", "Success"),
                 call(outcome, "BoxUp", "Active")), pos=(2.3, 1.0)),
        # Her balance: the wind carries the meter's carrier left, the tilt slides the weight along it.
        obj("Meter", sprite("roundrect", (4.6, 0.36), [0.3, 0.75, 0.4, 1], order=1), pos=(0, -3.6), children=[
            obj("RedL", sprite("roundrect", (1.0, 0.36), [0.9, 0.3, 0.25, 1], order=2), pos=(-1.7, 0)),
            obj("RedR", sprite("roundrect", (1.0, 0.36), [0.9, 0.3, 0.25, 1], order=2), pos=(1.7, 0)),
            obj("FallL", box(1.0, 0.4, trigger=True), slot(1, *fall), pos=(-1.7, 0)),
            obj("FallR", box(1.0, 0.4, trigger=True), slot(1, *fall), pos=(1.7, 0)),
            obj("Wind", {"type": "PositionEventTrigger", "targetTransform": "Meter/Wind", "startActive": True,
                         "loop": True, "animationCurve": curve((0, 1), (1, 1)), "destination": [-0.0035, 0, 0]},
                children=[
                    obj("Weight", sprite("circle", (0.3, 0.3), WHITE, order=4), circle(0.1), kinematic(),
                        {"type": "Gyro_Gauge"}, match_obj(1), children=[
                            obj("Dot", sprite("circle", (0.18, 0.18), INK, order=5))])])]),
        obj(outcome, {"type": "BoxUp", "successEvent": [CLEAR],
                      "failEvent": [set_active("Acrobat", False), set_active("Fallen", True), BUZZ]
                      + pop("Canvas/Net") + [FAIL]}),
        buzz(), exit_obj(),
        stage_canvas(words("Balance", 0, -3.15 * 96, 200, 30, 20),
                     fail_relay(),
                     popup("Net", 0, 240)),
    ]
    return scene(objects)
