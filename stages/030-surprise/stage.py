"""Surprise!"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    fuse = "Canvas/Bomb/Count"
    spark = [{"svg": "sparkles.svg", "size": [0.5, 0.5]}, {"svg": "bang.svg", "size": [0.4, 0.4]}]
    confetti = [{"svg": "party-popper.svg", "size": [2.2, 2.2]}, {"svg": "confetti-ball.svg", "size": [2.2, 2.2]}]
    objects = backdrop([0.95, 0.9, 0.95, 1]) + [
        obj("Bomb", sprite("circle", (2.0, 2.0), [0.29, 0.31, 0.49, 1], order=2), pos=(0, 0.8), children=[
            obj("Shine", sprite("circle", (0.4, 0.4), [1, 1, 1, 0.35], order=3), pos=(-0.64, 0.4)),
            obj("Neck", sprite("rect", (0.5, 0.3), [0.3, 0.3, 0.35, 1], order=2), pos=(0, 1.05)),
            obj("Fuse", sprite("rect", (0.06, 0.5), [0.6, 0.5, 0.3, 1], order=1), pos=(0.1, 1.4), rot=(0, 0, -20)),
            obj("Spark", art("sparkles.svg", (0.5, 0.5), order=4),
                {"type": "SpriteEffect", "thisSprite": "Bomb/Spark", "changeSprite": spark}, pos=(0.2, 1.7)),
            obj("Ribbon", sprite("rect", (2.0, 0.25), [0.82, 0.34, 0.42, 1], order=3), pos=(0, -0.2)),
            # Upright, as its words on the canvas cannot turn with it.
            obj("Tag", sprite("roundrect", (1.7, 0.55), [1, 1, 0.9, 1], order=4), pos=(1.15, -0.8))]),
        obj("Confetti", art("party-popper.svg", (2.2, 2.2), order=6),
            {"type": "SpriteEffect", "thisSprite": "Confetti", "changeSprite": confetti}, pos=(0, 0.8), active=False),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call(fuse, "TimerFake", "Initialize")]}),
        obj("Party", delay(1.5, CLEAR)),
        obj("Spoiled", delay(1.5, call(fuse, "TimerFake", "Fail"))),
        buzz(), exit_obj(),
        stage_canvas(obj("Bomb", rect(0, 0.8 * 96, 200, 200), children=[
                         # Above the ribbon, so the red digits do not sit on pink.
                         obj("Count", rect(0, 42, 140, 80), label("10", 60, [1, 0.35, 0.3, 1]),
                             {"type": "TimerFake", "remainingTime": 10, "second": fuse,
                              "failEvent": [set_active("Canvas/CutWire", False), set_active("Canvas/Run", False),
                                            set_active("Confetti", True), set_active("Bomb/Spark", False),
                                            call("Party", "DelayEventTrigger", "Active")] + pop("Canvas/Surprise")}),
                         words("Tag", 110, -77, 160, 50, 16)]),
                     pill_button("CutWire", -130, -300,
                                 [set_active("Canvas/CutWire", False), set_active("Canvas/Run", False),
                                  call(fuse, "TimerFake", "Stop"), BUZZ, call("Spoiled", "DelayEventTrigger", "Active")]
                                 + pop("Canvas/Ruined"), w=220, color=(0.82, 0.34, 0.42, 1)),
                     pill_button("Run", 130, -300, [BUZZ, WRONG] + pop("Canvas/Miss"),
                                 color=(0.44, 0.65, 0.84, 1)),
                     popup("Surprise", 0, 240, size=40),
                     # Below the bomb, clear of the sparkling fuse.
                     popup("Ruined", 0, -190),
                     popup("Miss", 0, -190)),
    ]
    return scene(objects)
