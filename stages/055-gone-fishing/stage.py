"""Gone Fishing"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    hook, early = "Hook", "Early"
    water = pal("sky-deep")
    red = pal("berry")
    # The rod's art hangs under the pad, so a pull lifts the whole rod and it springs back with it.
    rod = obj("Rod", box(1.2, 2.0),
              {"type": "Drag_Direction",
               "upDragEvent": [call("Wait", "DelayEventTrigger", "Active"),
                               call(hook, "MatchCountEventTrigger", "CountUp", 1),
                               call(hook, "MatchCountEventTrigger", "CountDown", 1),
                               call(early, "MatchCountEventTrigger", "CountUp", 1),
                               call(early, "MatchCountEventTrigger", "CountDown", 1)]},
              pos=(-1.6, -1.9), children=[
                  obj("Stick", sprite("rect", (0.08, 4.96), pal("wood-deep"), order=5), pos=(1.2, 1.35),
                      rot=(0, 0, -34.3)),
                  obj("Grip", sprite("roundrect", (0.22, 0.9), [0.2, 0.2, 0.25, 1], order=6), pos=(0.05, 0.1),
                      rot=(0, 0, -34.3)),
                  obj("Reel", sprite("circle", (0.36, 0.36), pal("stone"), order=7), pos=(0.3, 0.35)),
                  rim(1.0, -0.2, 4),
                  obj("Line", sprite("rect", (0.02, 1.2), [0.95, 0.95, 0.95, 1], order=4), pos=(2.6, 2.8))])
    objects = [
        obj("Sky", sprite("rect", (5.6, 3.1), pal("sky"), order=-10), pos=(0, 1.75)),
        obj("Sun", art("sun.svg", (0.9, 0.9), order=-9), pos=(1.9, 2.6)),
        obj("Hills", sprite("roundrect", (7, 1.2), pal("leaf"), order=-9, corner=0.5), pos=(0, 0.4)),
        obj("Water", sprite("rect", (5.6, 5.3), water, order=-8), pos=(0, -2.35)),
        obj("Dock", sprite("rect", (2.6, 0.4), pal("wood"), order=1), pos=(-1.6, -2.9), children=[
            obj("Edge", sprite("rect", (2.6, 0.08), pal("wood-deep"), order=2), pos=(0, 0.16)),
            obj("PostL", sprite("rect", (0.15, 1.1), pal("wood-deep"), order=0), pos=(-0.9, -0.6)),
            obj("PostR", sprite("rect", (0.15, 1.1), pal("wood-deep"), order=0), pos=(0.9, -0.6))]),
        # Under the water a fish's shadow; caught, the fish itself rises on the line.
        obj("Fish", {"type": "PositionEventTrigger", "targetTransform": "Fish", "animationCurve": ease(0.5),
                     "destination": [0, 2.2, 0], "finishEvent": WIN}, pos=(1.0, -0.9), children=[
            obj("Shadow", art("fish.svg", (0.9, 0.7), [0.1, 0.2, 0.35, 0.45], order=2)),
            obj("Caught", art("fish.svg", (0.9, 0.7), order=8), rot=(0, 0, 60), active=False)]),
        obj("Float", pos=(1.0, 0.25), children=[
            obj("Top", sprite("circle", (0.26, 0.26), red, order=3), pos=(0, 0.08)),
            obj("Bottom", sprite("circle", (0.26, 0.26), WHITE, order=2), pos=(0, -0.05))]),
        # The bite: the float pulled under, only rings on the water.
        obj("Bite", {"type": "AbleEventTrigger",
                     "activeEvent": [call(hook, "MatchCountEventTrigger", "CountUp", 0)],
                     "finishEvent": [call(hook, "MatchCountEventTrigger", "CountDown", 0)]},
            pos=(1.0, 0.2), active=False, children=[
                obj("Ring", sprite("circle", (0.7, 0.22), [1, 1, 1, 0.8], order=2)),
                obj("Inside", sprite("circle", (0.55, 0.14), water, order=3)),
                obj("Tip", sprite("circle", (0.14, 0.1), red, order=4), pos=(0, -0.02))]),
        # Hook: 0 = biting, 1 = pulled. Early: 0 = the float is up, 1 = pulled (a pull with nothing biting).
        obj(hook, {"type": "MatchCountEventTrigger", "count": 2,
                   "successEvent": [call("Rod", "Drag_Direction", "SetEnabled", False), set_active("Wait", False),
                                    set_active("BiteEnd", False), set_active("Bite", False), set_active("Float", False),
                                    set_active("Fish/Shadow", False), set_active("Fish/Caught", True),
                                    call("Fish", "PositionEventTrigger", "Active"), call("Splash", "AudioSource", "Play")]}),
        obj(early, {"type": "MatchCountEventTrigger", "count": 2, "successEvent": [BUZZ] + pop("Canvas/Scared")}),
        obj("Wait", delay(3.0, set_active("Float", False), set_active("Bite", True),
                          call(early, "MatchCountEventTrigger", "CountDown", 0), call("BiteEnd", "DelayEventTrigger", "Active"))),
        obj("BiteEnd", delay(0.8, set_active("Bite", False), set_active("Float", True),
                             call(early, "MatchCountEventTrigger", "CountUp", 0), call("Wait", "DelayEventTrigger", "Active"))),
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call(early, "MatchCountEventTrigger", "CountUp", 0),
                                      call("Wait", "DelayEventTrigger", "Active")]}),
        rod,
        sound("Splash", "chime.wav"),
        buzz(), exit_obj(latched=True),
        stage_canvas(popup("Scared",
                                0, 240, color=[0.1, 0.15, 0.3, 1])),
    ]
    return scene(objects)
