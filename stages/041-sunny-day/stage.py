"""Sunny Day"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    dry = "Canvas/Dry"
    # Wet laundry is tinted grey-blue; dry, each piece gets its own colours back.
    shirts = [obj(f"Shirt{i}", art(g, (0.9, 0.9), [0.6, 0.65, 0.78, 1], order=3),
                  {"type": "ColorChangeEventTrigger", "targetSprite": f"Laundry/Shirt{i}", "r": 1, "g": 1, "b": 1, "a": 1},
                  pos=(x, -0.3)) for i, (g, x) in enumerate([("tshirt.svg", -1.5), ("dress.svg", 0), ("socks.svg", 1.5)])]
    drips = [obj(f"Drip{i}", art("drop.svg", (0.3, 0.3), order=3), pos=(x, -1.0)) for i, x in enumerate([-1.5, 0, 1.5])]
    objects = backdrop([0.84, 0.92, 0.96, 1], floor=[0.8, 0.9, 0.75, 1]) + [
        # The line hangs between two posts that stand on the grass.
        *[obj(f"Post{i}", sprite("rect", (0.14, 2.9), [0.58, 0.42, 0.27, 1], order=1), pos=(x, -1.3), children=[
            obj("Shadow", sprite("circle", (0.5, 0.12), [0.24, 0.21, 0.27, 0.16], order=0), pos=(0, -1.45))])
          for i, x in enumerate((-2.45, 2.45))],
        obj("Line", sprite("rect", (4.9, 0.04), INK, order=2), pos=(0, 0.1)),
        obj("Laundry", sprite("rect", (4.4, 0.08), [0.5, 0.55, 0.65, 1], order=2),
            {"type": "ColorChangeEventTrigger", "targetSprite": "Laundry", "r": 1, "g": 0.85, "b": 0.3, "a": 1},
            pos=(0, 0.12), children=shirts),
        obj("Drips", children=drips),
        obj("Sun", art("sun.svg", (1.3, 1.3), order=1), circle(0.5, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 3,
             "finishEvent": [set_active("Canvas/DryTrack", True), set_active(dry, True),
                             call(dry, "GaugeBarKeep", "Active")],
             "activeEvent": [call(dry, "GaugeBarKeep", "Finish")]}, pos=(0.8, 2.4)),
        obj("Cloud", art("cloud.svg", (1.8, 1.8), [0.78, 0.8, 0.85, 1], order=4), box(1.6, 1.0),
            kinematic(), {"type": "Drag_ObjectMove"}, match_obj(3), pos=(0.8, 2.4)),
        buzz(), exit_obj(),
        stage_canvas(# The bar's track shows with it, so a part-filled bar reads as part-filled.
                     obj("DryTrack", rect(0, -175, 308, 36), image(WHITE, raycast=False, corner=0.5), active=False),
                     obj("Dry", rect(0, -175, 300, 28), image([0.96, 0.71, 0.42, 1], shape="rect", raycast=False,
                                                              fillMethod="horizontal", fillAmount=0),
                         {"type": "GaugeBarKeep", "targetImage": dry, "maxTime": 30,
                          "maxValueEvent": [call("Laundry", "ColorChangeEventTrigger", "ColorChange")]
                          + [call(f"Laundry/Shirt{i}", "ColorChangeEventTrigger", "ColorChange") for i in range(3)]
                          + [set_active("Drips", False), CLEAR]}, active=False),
                     obj("HairDryer", rect(-1.6 * 96, -2.8 * 96, 110, 100), image([1, 1, 1, 0]),
                         button(BUZZ, WRONG, *pop("Canvas/NoPlug")), children=[
                             obj("Rim", rect(0, 10, 140, 140), image(WHITE, raycast=False, svg="touch-rim.svg")),
                             obj("Art", rect(0, 0, 100, 100), image(WHITE, raycast=False, svg="hair-dryer-cut.svg")),
                             words("Label", 0, -60, 140, 30, 18, key="HairDryer")]),
                     # Between the line and the cloud: over the cloud, grey on grey, it was lost.
                     popup("NoPlug", 0, 100)),
    ]
    return scene(objects)
