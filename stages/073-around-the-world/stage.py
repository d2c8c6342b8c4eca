"""Around the World"""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)


def planet_rim(r, top_gap):
    """The ground as the top of a little planet: sand tiles along an arc of radius r whose top touches
    y -2 - top_gap, curving away at both screen edges, over a plain sand fill."""
    sand = [0.95, 0.85, 0.6, 1]
    cy = -2 - top_gap - r
    tiles = []
    for i in range(15):
        a = math.radians(-11 + i * 22 / 14)
        tiles.append(obj(f"Tile{i}", sprite("rect", (r * math.radians(22 / 14) + 0.05, 2.0), sand, order=-10),
                         pos=(math.sin(a) * (r - 1), cy + math.cos(a) * (r - 1)), rot=(0, 0, -math.degrees(a))))
    return obj("Planet", children=tiles + [obj("Fill", sprite("rect", (5.6, 2.2), sand, order=-10), pos=(0, -4.0))])


def build():
    crab = "Crab"
    mark = [0.95, 0.5, 0.3, 1]
    objects = [
        obj("Sky", sprite("rect", (5.6, 8.3), [0.7, 0.87, 0.98, 1], order=-12), pos=(0, -0.85)),
        obj("Sea", sprite("rect", (5.6, 1.0), [0.3, 0.6, 0.85, 1], order=-11), pos=(0, -2.05)),
        planet_rim(16, 0.2),
        obj("Sun", sprite("circle", (0.9, 0.9), [1, 0.85, 0.3, 1], order=-11), pos=(-1.6, 2.3)),
        obj("Globe", pos=(1.4, 1.6), children=[
            obj("Ball", sprite("circle", (1.3, 1.3), [0.3, 0.6, 0.85, 1], order=-9)),
            obj("Land", sprite("circle", (0.6, 0.5), [0.55, 0.75, 0.4, 1], order=-8), pos=(-0.2, 0.2)),
            obj("Path", sprite("circle", (1.6, 1.6), [1, 1, 1, 0.5], order=-10)),
            obj("Tiny", art("crab.svg", (0.35, 0.35), order=-7), pos=(0, 0.75))]),
        obj("Palm", art("palm-tree.svg", (1.3, 1.3), order=1), pos=(-1.8, -1.65)),
        obj("Rock", sprite("roundrect", (1.1, 0.8), [0.55, 0.55, 0.6, 1], order=1, corner=0.45), pos=(1.45, -1.9),
            children=[obj("Moss", sprite("roundrect", (0.5, 0.15), [0.45, 0.65, 0.4, 1], order=2, corner=0.5),
                          pos=(-0.1, 0.35))]),
        # Matching marks at both edges: what leaves one comes in at the other.
        obj("MarkL", sprite("triangle", (0.3, 0.26), mark, order=2), pos=(-2.62, -1.3), rot=(0, 0, 90)),
        obj("MarkR", sprite("triangle", (0.3, 0.26), mark, order=2), pos=(2.62, -1.3), rot=(0, 0, -90)),
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Input", {"type": "CameraRaycast"}),
        obj(crab, art("crab.svg", (0.7, 0.7), order=4), box(0.6, 0.4), kinematic(),
            {"type": "Gyro_RotationX", "direction": "Left", "speed": 1.2, "range": 0.25},
            {"type": "TeleportObject", "targetTransform": crab}, match_obj(5),
            touch_point(BUZZ, *pop("Canvas/NotThatWay")), pos=(-0.5, -2.0)),
        obj("RightEntry", pos=(3.0, -2.0)),
        obj("LeftEdge", box(1.0, 3.0, trigger=True), {"type": "TeleportEventTrigger", "targetTransform": "RightEntry"},
            pos=(-3.5, -2.0)),
        # At the rock's right-hand foot: the crab stops on entering and stays its second.
        obj("RockZone", box(0.3, 1.0, trigger=True),
            {"type": "MatchTimeEventTrigger", "matchNumber": 5, "time": 1.0,
             "activeEvent": [call(crab, "Gyro_RotationX", "SetEnabled", False)],
             "completeEvent": [call("Home", "AudioSource", "Play"), CLEAR]}, pos=(1.95, -2.0)),
        obj("Home", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(popup("NotThatWay", 0, 40)),
    ]
    return scene(objects)
