"""Borrow the Batteries"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    import math
    live = "Canvas/PowerLive"
    def battery(name, x):
        # The collider is taller than the art so a finger can take the battery.
        return obj(name, sprite("roundrect", (0.45, 0.2), [0.2, 0.2, 0.22, 1], order=6, corner=0.3), box(0.45, 0.55),
                   kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1), pos=(x, -1.0), children=[
                       obj("Band", sprite("rect", (0.16, 0.2), [0.95, 0.7, 0.15, 1], order=7), pos=(0.1, 0)),
                       obj("Cap", sprite("rect", (0.04, 0.08), [0.8, 0.8, 0.82, 1], order=7), pos=(0.245, 0))])
    def remote_slot(name, x):
        # Only the slot's middle counts: the slots are farther apart than a battery is wide,
        # so one battery dropped between them cannot fill both.
        return obj(name, sprite("rect", (0.52, 0.27), [0.12, 0.12, 0.14, 1], order=4), box(0.1, 0.1, trigger=True),
                   {"type": "MatchEventTrigger", "matchNumber": 1, "matchGroupEventTrigger": "Remote",
                    "activeEvent": [call("Click", "AudioSource", "Play")]}, pos=(x, -3.6))
    ticks = [obj(f"Tick{h}", sprite("rect", (0.04, 0.12), INK, order=3),
                 pos=(0.5 * math.sin(h * math.pi / 6), 0.5 * math.cos(h * math.pi / 6)), rot=(0, 0, -30 * h))
             for h in range(12)]
    clock = obj("Clock", sprite("circle", (1.3, 1.3), WHITE, order=2), pos=(-1.5, 2.2), children=[
        obj("Rim", sprite("circle", (1.45, 1.45), [0.55, 0.35, 0.2, 1], order=1)),
        *ticks,
        obj("Minute", sprite("rect", (0.05, 0.42), INK, order=3), pos=(0, 0.2)),
        obj("Hour", sprite("rect", (0.32, 0.07), INK, order=3), pos=(-0.15, 0)),
        obj("Box", sprite("roundrect", (1.2, 0.5), [0.55, 0.35, 0.2, 1], order=1, corner=0.2), pos=(0, -1.0)),
        # The open compartment under the face; a battery taken out stops the clock.
        obj("Compartment", sprite("rect", (1.05, 0.32), [0.2, 0.14, 0.1, 1], order=2), box(1.0, 0.3, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 1,
             "finishEvent": [call("SecondHand", "RotationEventTrigger", "Finish")]}, pos=(0, -1.0)),
        battery("B1", -0.25), battery("B2", 0.25)])
    objects = backdrop(pal("blush"), floor=pal("wood"), horizon=-2.7) + [
        clock,
        obj("SecondHand", {"type": "RotationEventTrigger", "targetTransform": "SecondHand", "startActive": True,
                           "loop": True, "animationCurve": curve((0, 1), (1, 1)), "destination": [0, 0, -0.1]},
            pos=(-1.5, 2.2), children=[
                obj("Needle", sprite("rect", (0.025, 0.55), [0.85, 0.2, 0.2, 1], order=4), pos=(0, 0.22)),
                obj("Hub", sprite("circle", (0.08, 0.08), INK, order=5))]),
        obj("TV", sprite("roundrect", (2.6, 1.9), [0.2, 0.2, 0.22, 1], order=1, corner=0.08), pos=(1.2, 0.9),
            children=[
                obj("Screen", sprite("rect", (2.3, 1.6), [0.08, 0.09, 0.1, 1], order=2)),
                obj("Picture", sprite("rect", (2.3, 1.6), [0.45, 0.75, 0.95, 1], order=3), active=False, children=[
                    obj("Hill", sprite("circle", (2.0, 0.9), [0.4, 0.75, 0.35, 1], order=4), pos=(-0.4, -0.6)),
                    obj("Star", art("lion.svg", (0.8, 0.8), order=5), pos=(0.4, -0.1)),
                    obj("Sun", sprite("circle", (0.35, 0.35), [1, 0.85, 0.3, 1], order=4), pos=(-0.8, 0.5))]),
                obj("LegL", sprite("rect", (0.1, 0.5), [0.3, 0.3, 0.32, 1], order=0), pos=(-0.8, -1.15)),
                obj("LegR", sprite("rect", (0.1, 0.5), [0.3, 0.3, 0.32, 1], order=0), pos=(0.8, -1.15))]),
        # The cabinet stands on the floor; the TV on it; the remote lies on the floor in front.
        obj("Cabinet", sprite("roundrect", (2.8, 2.1), pal("wood"), order=0, corner=0.05), pos=(1.2, -1.6), children=[
            obj("Top", sprite("rect", (2.9, 0.14), pal("wood-deep"), order=0), pos=(0, 1.02)),
            obj("DoorL", sprite("roundrect", (1.2, 1.6), pal("wood-deep", 0.35), order=0, corner=0.05), pos=(-0.65, -0.1)),
            obj("DoorR", sprite("roundrect", (1.2, 1.6), pal("wood-deep", 0.35), order=0, corner=0.05), pos=(0.65, -0.1)),
            obj("KnobL", sprite("circle", (0.1, 0.1), pal("ink"), order=1), pos=(-0.15, -0.1)),
            obj("KnobR", sprite("circle", (0.1, 0.1), pal("ink"), order=1), pos=(0.15, -0.1)),
            shadow(3.0, -1.06, -1)]),
        obj("RemoteBody", sprite("roundrect", (2.3, 0.7), pal("stone-deep"), order=3, corner=0.3), pos=(1.35, -3.6),
            children=[shadow(2.3, -0.4, 2)]),
        remote_slot("S1", 0.8), remote_slot("S2", 1.5),
        obj("Remote", {"type": "MatchGroupEventTrigger", "matchEventTriggers": ["S1", "S2"],
                       "matchClearEvent": [set_active("Canvas/PowerDead", False), set_active(live, True)]}),
        sound("Click", "click.wav"),
        buzz(), exit_obj(),
        stage_canvas(obj("PowerDead", rect(2.1 * 96, -3.6 * 96, 54, 54), image([0.75, 0.25, 0.25, 1], shape="circle"),
                         button(BUZZ, *pop("Canvas/Nothing"))),
                     # A pressed live key turns itself off first, so it clears once.
                     obj("PowerLive", rect(2.1 * 96, -3.6 * 96, 54, 54), image([1, 0.3, 0.25, 1], shape="circle"),
                         button(call(live, "Button", "SetInteractable", False), call(live, "ButtonPerformance", "Active"),
                                set_active("TV/Picture", True), call("Click", "AudioSource", "Play"), CLEAR),
                         {"type": "ButtonPerformance", "animationCurve": ease(0.12)}, active=False, children=[
                             obj("Led", rect(0, 40, 12, 12), image([0.3, 1, 0.4, 1], shape="circle", raycast=False))]),
                     popup("Nothing", 0, -2.6 * 96)),
    ]
    return scene(objects)
