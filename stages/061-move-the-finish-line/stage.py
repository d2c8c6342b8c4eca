"""Move the Finish Line"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    outcome, line = "Outcome", "FinishLine"
    red_off, red_on = [0.35, 0.12, 0.12, 1], [1, 0.15, 0.1, 1]
    lamps = []
    for i in range(5):
        x = -1.2 + i * 0.6
        lamps.append(obj(f"Base{i + 1}", sprite("circle", (0.42, 0.42), red_off, order=2), pos=(x, 2.35)))
        lamps.append(obj(f"L{i + 1}", sprite("circle", (0.42, 0.42), red_on, order=3), pos=(x, 2.35), active=False))
    checker = [obj(f"Check{row}{col}", sprite("rect", (0.14, 0.14), INK if (row + col) % 2 else WHITE, order=5),
                   pos=(-0.07 + 0.14 * col, 1.0 - row * 0.14)) for row in range(15) for col in range(2)]
    objects = [
        obj("Grass", sprite("rect", (5.6, 8.3), [0.5, 0.72, 0.42, 1], order=-10), pos=(0, -0.85)),
        obj("Track", sprite("rect", (5.6, 2.6), [0.42, 0.42, 0.45, 1], order=-9), pos=(0, -1.8), children=[
            *[obj(f"Dash{i}", sprite("rect", (0.4, 0.06), WHITE, order=-8), pos=(-2.4 + i * 0.8, 0)) for i in range(7)],
            obj("StartLine", sprite("rect", (0.08, 2.6), WHITE, order=-8), pos=(-1.85, 0))]),
        obj("Lights", sprite("roundrect", (3.4, 1.3), [0.15, 0.15, 0.18, 1], order=1, corner=0.2), pos=(0, 2.05),
            children=[obj("GoBase", sprite("circle", (0.42, 0.42), [0.1, 0.3, 0.15, 1], order=2), pos=(0, -0.35))]),
        *lamps,
        obj("Go", sprite("circle", (0.42, 0.42), [0.2, 0.95, 0.35, 1], order=3), pos=(0, 1.7), active=False),
        obj("Countdown", {"type": "ButtonLight", "onButtons": [f"L{i + 1}" for i in range(5)],
                          "finishEvent": [set_active("Go", True), call("Car", "PositionEventTrigger", "Active"),
                                          call("Engine", "AudioSource", "Play")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Countdown", "ButtonLight", "Active")]}),
        obj("Snail", {**art("snail.svg", (0.8, 0.8), order=4), "flipX": True}, box(0.8, 0.5), match_obj(1), pos=(-1.2, -1.2)),
        obj("Car", {**art("race-car.svg", (1.0, 1.0), order=4), "flipX": True}, box(0.9, 0.5), kinematic(), match_obj(2),
            {"type": "PositionEventTrigger", "targetTransform": "Car", "destinationTarget": "FarRight",
             "animationCurve": ease(1)}, pos=(-2.3, -2.4)),
        obj("FarRight", pos=(4, -2.4)),
        # The pole: touching the snail's nose it is the snail's finish; the car's sensor is a child.
        # It is wider than it looks, so a finger can take it; its sprite sorts it in front of the sensor.
        obj(line, sprite("rect", (0.1, 2.2), [0.9, 0.9, 0.9, 1], order=4), box(0.4, 2.2, trigger=True), kinematic(), {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True},
            slot(1, call(line, "Drag_ObjectMove", "DragFinish"), call(line, "Drag_ObjectMove", "SetEnabled", False),
                 call(outcome, "BoxUp", "Success"), call(outcome, "BoxUp", "Active")),
            pos=(2.4, -1.8), children=[
                *checker,
                obj("Flag", art("flag-finish.svg", (0.5, 0.5), order=6), pos=(0.12, 1.32)),
                obj("CarSensor", box(0.1, 2.2, trigger=True), kinematic(),
                    slot(2, call(outcome, "BoxUp", "Fail"), call(outcome, "BoxUp", "Active")))]),
        obj(outcome, {"type": "BoxUp", "successEvent": [set_active("Countdown", False), CLEAR],
                      "failEvent": [BUZZ] + pop("Canvas/CarWins") + [FAIL]}),
        sound("Engine", "click.wav"),
        buzz(), exit_obj(),
        stage_canvas(obj("SnailBtn", rect(-1.2 * 96, -1.2 * 96, 80, 56), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Fastest"))),
                     popup("Fastest", 0, 0.6 * 96),
                     # Below the fail panel, which comes at once and would hide it.
                     popup("CarWins", 0, -3.4 * 96),
                     fail_relay()),
    ]
    return scene(objects)
