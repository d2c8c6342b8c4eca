"""Flip It"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    flip, cake = "Flip", "Pancake"
    batter, golden = [0.98, 0.92, 0.7, 1], [0.85, 0.55, 0.2, 1]
    objects = backdrop(pal("cream")) + [
        obj("Tiles", sprite("rect", (5.6, 3.2), pal("sky"), order=-9), pos=(0, 1.7), children=[
            *[obj(f"Row{i}", sprite("rect", (5.6, 0.03), WHITE, order=-8), pos=(0, y)) for i, y in enumerate([-1.0, -0.4, 0.2, 0.8, 1.4])],
            *[obj(f"Col{i}", sprite("rect", (0.03, 3.2), WHITE, order=-8), pos=(x, 0)) for i, x in enumerate([-2.1, -1.4, -0.7, 0, 0.7, 1.4, 2.1])]]),
        # The hood: a duct up to the ceiling and a sloped canopy with its lamp.
        obj("Hood", sprite("triangle", (3.0, 0.9), pal("stone"), order=-7), pos=(0, 2.5), children=[
            obj("Duct", sprite("rect", (0.9, 0.5), pal("stone"), order=-7), pos=(0, 0.5)),
            obj("Edge", sprite("rect", (3.0, 0.14), pal("stone-deep"), order=-6), pos=(0, -0.45)),
            obj("Lamp", sprite("circle", (0.22, 0.1), pal("butter"), order=-5), pos=(0, -0.55))]),
        # The stove's front, its knobs above the banner and the gas flame under the pan.
        obj("Stove", sprite("rect", (5.6, 1.8), [0.3, 0.3, 0.33, 1], order=0), pos=(0, -4.0), children=[
            obj("Top", sprite("rect", (5.6, 0.1), pal("stone-deep"), order=1), pos=(0, 0.86)),
            obj("Knob1", sprite("circle", (0.3, 0.3), pal("stone"), order=1), pos=(-2.0, 0.42)),
            obj("Knob2", sprite("circle", (0.3, 0.3), pal("stone"), order=1), pos=(2.0, 0.42)),
            obj("Fire", art("fire.svg", (0.5, 0.4), order=1), pos=(0, 0.72))]),
        obj("Pan", sprite("roundrect", (2.0, 0.25), [0.18, 0.18, 0.2, 1], order=3, corner=0.4), pos=(0, -2.92), children=[
            obj("Handle", sprite("rect", (1.3, 0.12), [0.25, 0.15, 0.1, 1], order=3), pos=(1.55, 0.05), rot=(0, 0, 8)),
            obj("RimL", sprite("rect", (0.1, 0.3), [0.18, 0.18, 0.2, 1], order=3), pos=(-0.98, 0.1), rot=(0, 0, -15)),
            obj("RimR", sprite("rect", (0.1, 0.3), [0.18, 0.18, 0.2, 1], order=3), pos=(0.98, 0.1), rot=(0, 0, 15))]),
        obj("PanFloor", box(2.0, 0.1), pos=(0, -2.95)),
        # Switched on by the flip: the pancake landing back in the pan wins.
        obj("PanZone", box(1.8, 0.6, trigger=True), slot(1, *WIN), pos=(0, -2.6), active=False),
        # Above the pan's rim, and far above the screen for high flings.
        obj("Air", box(2.0, 9.8, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 1,
             "activeEvent": [call(flip, "MatchCountEventTrigger", "CountUp", 0)],
             "finishEvent": [call(flip, "MatchCountEventTrigger", "CountDown", 0)]}, pos=(0, 3.1)),
        # 0 = in the air, 1 = not held: it flips as soon as it is free up there.
        obj(flip, {"type": "MatchCountEventTrigger", "count": 2,
                   "successEvent": [call(cake, "Drag_ObjectMove", "SetEnabled", False),
                                    call(cake, "RotationEventTrigger", "Active"),
                                    call(cake, "ColorChangeEventTrigger", "ColorChange"),
                                    set_active("PanZone", True), call("Whoosh", "AudioSource", "Play")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call(flip, "MatchCountEventTrigger", "CountUp", 1)]}),
        # A physics spin would rewrite the angles the flip turns, so the body keeps its rotation. Its
        # mass keeps the solve's fling under the question band; its golden underside shows as a rim.
        # The slow curve spreads the turn over about half a second. The body is nearly as tall as the
        # art, so a finger anywhere on the pancake takes it.
        obj(cake, sprite("circle", (1.3, 0.42), batter, order=5), box(1.2, 0.4),
            {"type": "Rigidbody2D", "bodyType": "dynamic", "mass": 11, "freezeRotation": True},
            {"type": "Drag_ObjectMove", "lerp": True,
             "touchEnterEvent": [call(flip, "MatchCountEventTrigger", "CountDown", 1)],
             "touchExitEvent": [call(flip, "MatchCountEventTrigger", "CountUp", 1)]},
            {"type": "HoldPosition", "x_Hold": True}, match_obj(1),
            {"type": "RotationEventTrigger", "targetTransform": cake, "animationCurve": ease(2.0),
             "destination": [360, 0, 0]},
            {"type": "ColorChangeEventTrigger", "targetSprite": cake, "r": golden[0], "g": golden[1], "b": golden[2],
             "a": 1}, pos=(0, -2.7), children=[
                obj("Underside", sprite("circle", (1.3, 0.42), golden, order=4), pos=(0, -0.05))]),
        sound("Whoosh", "click.wav"),
        buzz(), exit_obj(latched=True),
        stage_canvas(# Hung on a hook on the tiles.
                     obj("Hook", rect(-1.8 * 96, 0.62 * 96, 14, 14), image(pal("stone-deep"), shape="circle", raycast=False)),
                     obj("Spatula", rect(-1.8 * 96, -0.2 * 96, 80, 150), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/TooThin")), rot=(0, 0, 180), children=[
                             obj("Blade", rect(0, 40, 60, 60), image([0.75, 0.76, 0.8, 1], raycast=False, corner=0.2)),
                             obj("Grip", rect(0, -35, 16, 90), image([0.3, 0.2, 0.15, 1], shape="rect",
                                                                    raycast=False))]),
                     popup("TooThin", 0, 0.4 * 96)),
    ]
    return scene(objects)
