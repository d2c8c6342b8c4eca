"""Domino Gap"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def domino_art(order=2, tile=(0.24, 0.21, 0.27, 1)):
    """A standing domino 0.2 x 0.8 whose foot is at the origin: a tile, a white bar and pips."""
    return [obj("Tile", sprite("roundrect", (0.2, 0.8), list(tile), order=order, corner=0.3), pos=(0, 0.4)),
            obj("Bar", sprite("rect", (0.14, 0.03), WHITE, order=order + 1), pos=(0, 0.4)),
            obj("PipTop", sprite("circle", (0.07, 0.07), WHITE, order=order + 1), pos=(0, 0.6)),
            obj("PipLow", sprite("circle", (0.07, 0.07), WHITE, order=order + 1), pos=(0, 0.2))]


def fall(target, *then):
    return {"type": "RotationEventTrigger", "targetTransform": target, "animationCurve": ease(0.25),
            "destination": [0, 0, -80], "finishEvent": [CLACK, *then]}


CLACK = call("ClackAudio", "AudioSource", "Play")


def build():
    row = "Row"
    xs = [-2.3, -1.8, -1.3, 0.2, 0.7, 1.2]
    def nxt(i):
        if i == 2:  # D3 falls against the gap
            return [call("Stall", "DelayEventTrigger", "Active"), call("Gap", "MatchCountEventTrigger", "CountUp", 1)]
        if i == 5:
            return WIN
        return [call(f"{row}/D{i + 2}", "RotationEventTrigger", "Active")]
    dominoes = []
    for i, x in enumerate(xs):
        name = f"D{i + 1}"
        extra = [obj("Tap", box(0.5, 0.9),
                     touch_point(set_active(f"{row}/D1/Tap", False), call(f"{row}/D1", "RotationEventTrigger", "Active")),
                     pos=(0, 0.4))] if i == 0 else []
        dominoes.append(obj(name, fall(f"{row}/{name}", *nxt(i)), pos=(x, -1.6), children=domino_art() + extra))
    # The grip is wider than the thin tile, so a finger can pick it up.
    spare = obj("Spare", box(0.5, 0.9), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
                {"type": "PositionEventTrigger", "targetTransform": "Spare", "destinationTarget": "Slot",
                 "animationCurve": SNAP},
                pos=(2.2, -1.2), children=[
                    obj("Pivot", fall("Spare/Pivot", call(f"{row}/D4", "RotationEventTrigger", "Active")),
                        pos=(0, -0.4), children=domino_art(order=5, tile=pal("coral-deep"))),
                    rim(0.6, -0.4, 4)])
    wood = [0.6, 0.42, 0.28, 1]
    objects = backdrop(pal("sand"), floor=pal("wood"), horizon=-3.0) + [
        obj("Input", {"type": "CameraRaycast"}),
        desk("Table", 0, -1.6, -4.02, 5.4, order=1),
        obj("Window", sprite("rect", (2.0, 1.8), [0.55, 0.42, 0.3, 1], order=-8), pos=(-1.1, 1.4), children=[
            obj("Glass", sprite("rect", (1.8, 1.6), [0.7, 0.85, 0.97, 1], order=-7)),
            obj("Bar", sprite("rect", (0.08, 1.6), [0.55, 0.42, 0.3, 1], order=-6)),
            obj("Cross", sprite("rect", (1.8, 0.08), [0.55, 0.42, 0.3, 1], order=-6))]),
        obj("Plant", art("potted-plant.svg", (0.9, 0.9), order=-5), pos=(1.6, 0.93)),
        obj("Shelf", sprite("rect", (1.4, 0.1), [0.55, 0.42, 0.3, 1], order=-6), pos=(1.6, 0.5)),
        obj(row, children=dominoes),
        obj("Slot", box(0.3, 0.8, trigger=True),
            slot(1, call("Spare", "Drag_ObjectMove", "DragFinish"), call("Spare", "Drag_ObjectMove", "SetEnabled", False),
                 set_active("Spare/Rim", False),
                 call("Spare", "PositionEventTrigger", "Active"), call("Gap", "MatchCountEventTrigger", "CountUp", 0)),
            pos=(-0.55, -1.2)),
        spare,
        # Flag 0: the spare stands in the gap; flag 1: D3 is down. Both: the back half goes.
        obj("Gap", {"type": "MatchCountEventTrigger", "count": 2,
                    "successEvent": [call("Relay", "BaseEventTrigger", "Active")]}),
        obj("Relay", {"type": "BaseEventTrigger",
                      "activeEvent": [set_active("Stall", False), set_active("GiveUp", False),
                                    call("Spare/Pivot", "RotationEventTrigger", "Active")]}),
        # The chain stopped at the gap: said once it has been still for a moment, and the run
        # fails a moment later (unless the spare is set in the gap in time), so Retry shows.
        obj("Stall", delay(0.8, BUZZ, *pop("Canvas/Stopped"), call("GiveUp", "DelayEventTrigger", "Active"))),
        obj("GiveUp", delay(1.6, FAIL)),
        obj("ClackAudio", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(fail_relay(),
                     popup("Stopped", 0, -20)),
    ]
    return scene(objects)
