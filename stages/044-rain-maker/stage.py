"""Rain Maker"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    drops = [obj(f"Drop{i}", sprite("rect", (0.05, 0.35), [0.45, 0.65, 0.95, 1], order=6), pos=(x, y), rot=(0, 0, -8))
             for i, (x, y) in enumerate([(-0.4, -0.8), (-0.1, -1.4), (0.25, -0.9), (0.45, -1.6), (-0.3, -2.1),
                                         (0.1, -2.5), (-0.5, -1.7), (0.35, -2.2)])]
    # The cloud is drawn only while held; the sky darkens with it.
    art = obj("Art", glyph("☁️", (2.0, 2.0), [0.75, 0.78, 0.85, 1], order=7), children=drops, active=False)
    cloud = obj("Cloud", sprite("rect", (12, 6), [1, 1, 1, 0], order=10), box(12, 6),
                {"type": "Drag_ObjectSummon", "thisImage": "Canvas/Overcast"},
                {"type": "Touch_Keep", "keepTime": 999, "touchEnterEvent": [set_active("Cloud/Art", True)],
                 "touchExitEvent": [set_active("Cloud/Art", False), call("Cloud", "PositionEventTrigger", "Active")]},
                {"type": "PositionEventTrigger", "targetTransform": "Cloud", "destinationTarget": "Park",
                 "animationCurve": SNAP},
                pos=(0, 3.5), children=[
                    art, obj("Rain", box(1, 2, trigger=True), kinematic(), match_obj(4), pos=(0, -2))])
    # Drooping while thirsty; it perks up and grows once watered for 2 s.
    # A tap on it gets a nod (its zone takes the tap; the held cloud, in front, keeps its own).
    flower = obj("Flower", glyph("🌷", (0.9, 0.9), order=3), pulse("Flower"),
                 {"type": "ScalePerformanceEventTrigger", "targetTransform": "Flower", "animationCurve": ease(0.5),
                  "destination": [0.4, 0.4, 0], "finishEvent": [CLEAR]},
                 {"type": "RotationEventTrigger", "targetTransform": "Flower", "animationCurve": ease(0.5),
                  "destination": [0, 0, -18]}, pos=(0, -2.35), rot=(0, 0, 18), children=[
                     obj("Zone", circle(0.4, trigger=True), touch_point(call("Flower", "ScaleEventTrigger", "Active")),
                         {"type": "MatchTimeEventTrigger", "matchNumber": 4, "time": 2,
                          "completeEvent": [set_active("Flower/Zone", False), call("Flower", "RotationEventTrigger", "Active"),
                                            call("Flower", "ScalePerformanceEventTrigger", "Active")]}, pos=(0, 0.15))])
    can = [obj("Body", rect(0, -6, 56, 50), image([0.45, 0.65, 0.55, 1], raycast=False, corner=0.2)),
           obj("Spout", rect(38, 8, 40, 10), image([0.45, 0.65, 0.55, 1], shape="rect", raycast=False), rot=(0, 0, 35)),
           obj("Handle", rect(-30, 4, 12, 36), image([0.35, 0.5, 0.45, 1], raycast=False, corner=0.5))]
    objects = backdrop([0.75, 0.88, 0.98, 1]) + [
        obj("Grass", sprite("rect", (5.6, 2.4), [0.5, 0.75, 0.4, 1], order=-9), pos=(0, -3.8)),
        obj("Park", pos=(0, 3.5)),
        obj("Input", {"type": "CameraRaycast"}),
        cloud,
        obj("Pot", sprite("roundrect", (0.7, 0.5), [0.75, 0.4, 0.25, 1], order=4, corner=0.15), pos=(0, -2.95)),
        flower,
        buzz(), exit_obj(),
        stage_canvas(obj("Overcast", rect(0, -62, 540, 758), image([0.25, 0.3, 0.4, 0.2], shape="rect", raycast=False,
                                                                 enabled=False)),
                     obj("WateringCan", rect(-1.8 * 96, -2.4 * 96, 110, 80), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Empty")), children=can),
                     popup("Empty", 0, 0)),
    ]
    return scene(objects)
