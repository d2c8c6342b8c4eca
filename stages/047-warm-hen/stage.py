"""Warm Hen"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    warmth = "Canvas/Warmth"
    hatch = [{"svg": "egg.svg", "size": [0.8, 0.8]}, {"svg": "chick-hatching.svg", "size": [1.0, 1.0]}]
    # The henhouse: plank wall, a window, a straw floor.
    planks = [obj(f"Plank{i}", sprite("rect", (5.6, 0.04), pal("wood-deep", 0.35), order=-9), pos=(0, y))
              for i, y in enumerate([2.6, 1.9, 1.2, 0.5, -0.2])]
    window = obj("Window", sprite("roundrect", (1.5, 1.3), pal("wood-deep"), order=-8, corner=0.1), pos=(-1.5, 1.9),
                 children=[obj("Sky", sprite("rect", (1.3, 1.1), pal("sky"), order=-7)),
                           obj("Sun", art("sun.svg", (0.6, 0.6), order=-6), pos=(0.25, 0.2)),
                           obj("Bar", sprite("rect", (0.06, 1.1), pal("wood-deep"), order=-6)),
                           obj("Cross", sprite("rect", (1.3, 0.06), pal("wood-deep"), order=-6))])
    straw = [obj(f"Straw{i}", sprite("rect", (0.4, 0.04), pal("apricot", 0.6), order=-8), pos=(x, y), rot=(0, 0, r))
             for i, (x, y, r) in enumerate([(-2.2, -1.4, 12), (-0.9, -2.9, -8), (1.8, -1.7, 20), (2.1, -3.4, -15),
                                            (-1.9, -3.9, 5), (0.9, -3.8, -20)])]
    objects = backdrop(pal("wood"), floor=pal("butter"), horizon=-1.0) + planks + straw + [window,
        obj("Nest", art("nest.svg", (1.8, 1.8), order=1), box(1.2, 0.6, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 2,
             # While she sits on it, a press there is on the hen, not the egg's button.
             "activeEvent": [set_active("Canvas/WarmthTrack", True), set_active(warmth, True),
                             call(warmth, "GaugeBarKeep", "Active"), set_active("Canvas/EggBtn", False),
                             set_active("Hen/Rim", False)],
             "finishEvent": [call(warmth, "GaugeBarKeep", "Finish"), set_active("Canvas/EggBtn", True),
                             set_active("Hen/Rim", True)]},
            pos=(0, -1.5), children=[
                obj("Egg", art("egg.svg", (0.6, 0.6), order=2), pos=(0, -0.03))]),
        obj("Chick", art("egg.svg", (0.8, 0.8), order=6), {"type": "SpriteEffect", "thisSprite": "Chick", "changeSprite": hatch},
            pos=(1.3, -1.85), active=False),
        obj("Hen", art("hen.svg", (1.3, 1.3), order=4), box(0.9, 0.9), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(2),
            pos=(-1.7, -2.9), children=[rim(1.4, FOOT * 1.3, 3)]),
        obj("Hatch", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas(obj("EggBtn", rect(0, -1.25 * 96, 77, 77), image([1, 1, 1, 0]), button(BUZZ, *pop("Canvas/Cold"))),
                     # The bar's track shows with it, so a part-filled bar reads as part-filled.
                     obj("WarmthTrack", rect(0, 60, 308, 36), image(WHITE, raycast=False, corner=0.5), active=False),
                     obj("Warmth", rect(0, 60, 300, 28), image([0.95, 0.5, 0.3, 1], shape="rect", raycast=False,
                                                               fillMethod="horizontal", fillAmount=0),
                         {"type": "GaugeBarKeep", "targetImage": warmth, "maxTime": 40,
                          "maxValueEvent": [set_active("Chick", True), call("Hatch", "DelayEventTrigger", "Active")]},
                         active=False),
                     popup("Cold", 0, 240)),
    ]
    return scene(objects)
