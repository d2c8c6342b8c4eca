"""Rain Maker"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    drops = [obj(f"Drop{i}", sprite("roundrect", (0.07, 0.35), pal("sky-deep"), order=6, corner=0.5), pos=(x, y), rot=(0, 0, -8))
             for i, (x, y) in enumerate([(-0.4, -0.8), (-0.1, -1.4), (0.25, -0.9), (0.45, -1.6), (-0.3, -2.1),
                                         (0.1, -2.5), (-0.5, -1.7), (0.35, -2.2)])]
    # The cloud is drawn only while held; the sky darkens with it.
    cloud_art = obj("Art", art("cloud.svg", (2.0, 2.0), [0.75, 0.78, 0.85, 1], order=7), children=drops, active=False)
    cloud = obj("Cloud", sprite("rect", (12, 6), [1, 1, 1, 0], order=10), box(12, 6),
                {"type": "Drag_ObjectSummon", "thisImage": "Canvas/Overcast"},
                {"type": "Touch_Keep", "keepTime": 999, "touchEnterEvent": [set_active("Cloud/Art", True)],
                 "touchExitEvent": [set_active("Cloud/Art", False), call("Cloud", "PositionEventTrigger", "Active")]},
                {"type": "PositionEventTrigger", "targetTransform": "Cloud", "destinationTarget": "Park",
                 "animationCurve": SNAP},
                pos=(0, 3.5), children=[
                    cloud_art, obj("Rain", box(1, 2, trigger=True), kinematic(), match_obj(4), pos=(0, -2))])
    # Drooping while thirsty; it perks up and grows once watered for 2 s. It turns and grows
    # about the foot of its stem, which stands in the pot.
    # A tap on it gets a nod (its zone takes the tap; the held cloud, in front, keeps its own).
    flower = obj("Flower", pulse("Flower"),
                 {"type": "ScalePerformanceEventTrigger", "targetTransform": "Flower", "animationCurve": ease(0.5),
                  "destination": [0.4, 0.4, 0], "finishEvent": [CLEAR]},
                 {"type": "RotationEventTrigger", "targetTransform": "Flower", "animationCurve": ease(0.5),
                  "destination": [0, 0, -18]}, pos=(0, -2.4), rot=(0, 0, 18), children=[
                     obj("Art", art("tulip.svg", (1.0, 1.0), order=3), pos=(0, 0.41)),
                     obj("Zone", circle(0.4, trigger=True), touch_point(call("Flower", "ScaleEventTrigger", "Active")),
                         {"type": "MatchTimeEventTrigger", "matchNumber": 4, "time": 2,
                          "completeEvent": [set_active("Flower/Zone", False), call("Flower", "RotationEventTrigger", "Active"),
                                            call("Flower", "ScalePerformanceEventTrigger", "Active")]}, pos=(0, 0.55))])
    # Wisps of cloud high up: the sky has clouds in it to call down.
    wisps = [obj(f"Wisp{i}", art("cloud.svg", (w, w), [1, 1, 1, 0.75], order=-8), pos=(x, y))
             for i, (x, y, w) in enumerate([(-1.7, 2.7, 1.0), (0.5, 2.95, 0.7), (1.2, 1.9, 0.55)])]
    hills = [obj(f"Hill{i}", sprite("circle", (w, h), c, order=-9), pos=(x, -1.6))
             for i, (x, w, h, c) in enumerate([(-1.8, 4.0, 1.6, [0.74, 0.86, 0.68, 1]),
                                                (1.9, 4.4, 1.2, [0.76, 0.88, 0.7, 1])])]
    objects = backdrop(pal("sky"), floor=pal("meadow"), horizon=-1.6) + hills + wisps + [
        obj("Sun", art("sun.svg", (1.1, 1.1), order=-8), pos=(1.8, 2.6)),
        obj("Park", pos=(0, 3.5)),
        obj("Input", {"type": "CameraRaycast"}),
        cloud,
        obj("Pot", art("flowerpot.svg", (0.9, 0.9), order=4), pos=(0, -2.5)),
        flower,
        buzz(), exit_obj(),
        stage_canvas(obj("Overcast", rect(0, -62, 540, 758), image([0.25, 0.3, 0.4, 0.2], shape="rect", raycast=False,
                                                                 enabled=False)),
                     obj("WateringCan", rect(-1.7 * 96, -2.5 * 96, 100, 100), image([1, 1, 1, 0]),
                         button(BUZZ, *pop("Canvas/Empty")), children=[
                             obj("Rim", rect(0, 11, 140, 140), image(WHITE, raycast=False, svg="touch-rim.svg")),
                             obj("Art", rect(0, 0, 100, 100), image(WHITE, raycast=False, svg="watering-can.svg"))]),
                     popup("Empty", 0, 0)),
    ]
    return scene(objects)
