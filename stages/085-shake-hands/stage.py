"""Shake Hands"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    zones, meter = "ShakeZones", "Canvas/Meter/Fill"
    confetti = [{"svg": "party-popper.svg", "size": [1.4, 1.4]}, {"svg": "confetti-ball.svg", "size": [1.4, 1.4]}]
    # Party lights on a string along the top; they come on at the goodbye.
    colours = ["coral", "butter", "teal", "plum", "leaf", "apricot"]
    bulbs = [obj(f"Bulb{i}", sprite("circle", (0.26, 0.32), pal("stone"), order=1), pos=(-2.2 + i * 0.88, 2.85 - 0.12 * (i % 2)),
                 children=[obj("On", sprite("circle", (0.34, 0.4), pal(c), order=2), active=False)])
             for i, c in enumerate(colours)]
    wire = [obj(f"Wire{i}", sprite("rect", (0.92, 0.03), pal("ink"), order=0), pos=(-1.76 + i * 0.88, 2.97), rot=(0, 0, 8 if i % 2 else -8))
            for i in range(5)]
    exit_ = obj("Exit", {"type": "ClearButton"},
                {"type": "BoxUp", "successEvent": [call("Hand", "Drag_ObjectMove", "DragFinish"),
                                                   call("Hand", "Drag_ObjectMove", "SetEnabled", False),
                                                   set_active(zones, False), set_active("Confetti", True),
                                                   call("Lights", "ButtonLight", "Active")]})
    # One pump of the handshake: the hand reaches the other zone, which arms the first again.
    def pump(here, there):
        return slot(1, set_active(f"{zones}/{here}", False), set_active(f"{zones}/{there}", True),
                    call(meter, "GaugeBar", "CountPlus"), call("Squeak", "AudioSource", "Play"))
    objects = backdrop(pal("lilac"), floor=pal("wood"), horizon=-0.2) + wire + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Bulbs", children=bulbs),
        # The robot stands on the floor; its arm and hand are the Hand, pumped up and down by the finger.
        obj("Robot", art("robot-standing.svg", (2.5, 3.0), order=3), pos=(0.3, 1.1)),
        obj("Hand", circle(0.4), kinematic(), {"type": "Drag_ObjectMove",
                                               "touchExitEvent": [call("Hand", "Drag_ObjectMove", "PositionInitialize")]},
            {"type": "HoldPosition", "x_Hold": True}, match_obj(1), pos=(-0.25, -0.95), children=[
                obj("Arm", art("robot-arm.svg", (1.0, 2.5), order=2), pos=(0, 0.9)),
                rim(1.2, -0.35, 1)]),
        # A pump counts from one zone to the other, above and below the hand's place.
        obj(zones, pos=(-0.25, -0.95), children=[
            obj("Up", box(0.5, 0.16, trigger=True), pump("Up", "Down"), pos=(0, 0.7)),
            obj("Down", box(0.5, 0.16, trigger=True), pump("Down", "Up"), pos=(0, -0.7), active=False)]),
        obj("Confetti", art("party-popper.svg", (1.4, 1.4), order=6),
            {"type": "SpriteEffect", "thisSprite": "Confetti", "changeSprite": confetti}, pos=(1.7, 1.6), active=False),
        obj("Lights", {"type": "ButtonLight", "onButtons": [f"Bulbs/Bulb{i}/On" for i in range(len(colours))],
                       "finishEvent": [CLEAR]}),
        sound("Squeak", "click.wav"),
        buzz(), exit_,
        stage_canvas(# The handshake so far: a pump a step, full after six.
                     obj("Meter", rect(0, -2.45 * 96, 300, 34), image(WHITE, raycast=False, corner=0.5), children=[
                         obj("Heart", rect(-170, 0, 44, 44), image(WHITE, raycast=False, svg="heart-red.svg")),
                         obj("Fill", rect(0, 0, 288, 22), image(pal("coral"), shape="rect", raycast=False,
                                                               fillMethod="horizontal", fillAmount=0),
                             {"type": "GaugeBar", "targetImage": meter, "maxValue": 6, "maxValueEvent": WIN})]),
                     pill_button("Bye", 1.6 * 96, -3.4 * 96, [BUZZ] + pop("Canvas/Wave"), w=130),
                     popup("Wave", 0, -175)),
    ]
    return scene(objects)
