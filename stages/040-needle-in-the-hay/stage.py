"""Needle in the Hay"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    straw = [0.93, 0.78, 0.35, 1]
    dark = [0.78, 0.6, 0.22, 1]
    strands = [obj(f"Strand{i}", sprite("rect", (0.9, 0.05), dark, order=3), pos=(x, y), rot=(0, 0, a))
               for i, (x, y, a) in enumerate([(-0.9, 0.3, 20), (0.2, 0.55, -15), (0.9, 0.1, 35), (-0.4, -0.3, -25),
                                              (0.6, -0.5, 10), (-1.1, -0.55, 40), (0.0, 0.0, 70)])]
    flown = [call("Needle", "SpriteRenderer", "SetSortingOrder", 8), call("Needle", "PositionEventTrigger", "Active"),
             call("Needle/Glint", "OutlineEventTrigger", "Active")]
    hay = obj("Hay", sprite("roundrect", (3.2, 2.0), straw, order=2, corner=0.45), pulse("Hay"), pos=(0, -0.6), children=[
        obj("Top", sprite("circle", (2.0, 1.4), straw, order=2), pos=(0, 0.75)),
        *strands,
        # A tap on the hay rustles it: its zone takes the tap, while the magnet, in front, keeps its own.
        obj("Zone", box(2.4, 1.6, trigger=True),
            touch_point(call("Hay", "ScaleEventTrigger", "Active"), call("Rustle", "AudioSource", "Play")),
            {"type": "MatchTimeEventTrigger", "matchNumber": 6, "time": 1.5,
             "activeEvent": [call("Hay", "ScaleEventTrigger", "Active"), call("Rustle", "AudioSource", "Play")],
             "completeEvent": [set_active("Hay/Zone", False), call("Magnet", "Drag_ObjectMove", "DragFinish"),
                               call("Magnet", "Drag_ObjectMove", "SetEnabled", False)] + flown})])
    # The magnet is drawn as a red horseshoe, poles down; Tip is between the poles.
    red = [0.85, 0.15, 0.15, 1]
    arch = [obj(f"Arch{i}", sprite("rect", (0.22, 0.16), red, order=5),
                pos=(0.29 * math.cos(math.radians(a)), 0.1 + 0.29 * math.sin(math.radians(a))), rot=(0, 0, a))
            for i, a in enumerate(range(0, 181, 30))]
    magnet = obj("Magnet", box(0.8, 0.8), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(6), pos=(1.8, -3),
                 children=arch + [
                     obj("ArmL", sprite("rect", (0.22, 0.4), red, order=5), pos=(-0.29, -0.1)),
                     obj("ArmR", sprite("rect", (0.22, 0.4), red, order=5), pos=(0.29, -0.1)),
                     obj("PoleL", sprite("rect", (0.22, 0.14), [0.85, 0.85, 0.88, 1], order=6), pos=(-0.29, -0.35)),
                     obj("PoleR", sprite("rect", (0.22, 0.14), [0.85, 0.85, 0.88, 1], order=6), pos=(0.29, -0.35)),
                     obj("Tip", pos=(0, -0.42))])
    needle = obj("Needle", sprite("rect", (0.7, 0.05), [0.55, 0.58, 0.62, 1], order=1),
                 {"type": "PositionEventTrigger", "targetTransform": "Needle", "destinationTarget": "Magnet/Tip",
                  "animationCurve": ease(0.3), "finishEvent": [CLEAR]}, pos=(0.5, -0.8), children=[
                     obj("Glint", sprite("circle", (0.3, 0.3), [1, 1, 0.9, 0], order=9),
                         {"type": "OutlineEventTrigger", "outlineEffect": "Needle/Glint", "animationCurve": GLOW,
                          "performanceTime": 1, "oneMore": True}, pos=(0.25, 0))])
    fork = [obj("Shaft", rect(0, -20, 10, 120), image([0.55, 0.38, 0.2, 1], shape="rect", raycast=False)),
            obj("Head", rect(0, 42, 50, 8), image([0.6, 0.6, 0.65, 1], shape="rect", raycast=False))] + [
            obj(f"Tine{i}", rect(x, 62, 6, 40), image([0.6, 0.6, 0.65, 1], shape="rect", raycast=False))
            for i, x in enumerate([-22, 0, 22])]
    objects = backdrop([0.72, 0.45, 0.3, 1]) + [
        obj("Planks", children=[obj(f"Plank{i}", sprite("rect", (5.6, 0.04), [0.6, 0.36, 0.24, 1], order=-8),
                                    pos=(0, y)) for i, y in enumerate([2.6, 1.8, 1.0, 0.2, -0.6, -1.4])]),
        obj("Ground", sprite("rect", (5.6, 3.4), [0.62, 0.5, 0.38, 1], order=-8), pos=(0, -3.3)),
        obj("Input", {"type": "CameraRaycast"}),
        hay, needle, magnet,
        obj("Rustle", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(obj("Pitchfork", rect(-1.8 * 96, -2.2 * 96 + 20, 90, 150), image([1, 1, 1, 0]),
                         button(BUZZ, WRONG, *pop("Canvas/TooMuch")), children=fork),
                     popup("TooMuch", 0, 240)),
    ]
    return scene(objects)
