"""Warm Hen"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    warmth = "Canvas/Warmth"
    hatch = [{"glyph": "🥚", "size": [0.8, 0.8]}, {"glyph": "🐣", "size": [0.9, 0.9]}]
    objects = backdrop([0.95, 0.9, 0.78, 1], floor=[0.75, 0.6, 0.35, 1]) + [
        obj("Nest", sprite("roundrect", (1.6, 0.5), [0.6, 0.45, 0.25, 1], order=1, corner=0.5), box(1.2, 0.6, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 2,
             # While she sits on it, a press there is on the hen, not the egg's button.
             "activeEvent": [set_active("Canvas/WarmthTrack", True), set_active(warmth, True),
                             call(warmth, "GaugeBarKeep", "Active"), set_active("Canvas/EggBtn", False)],
             "finishEvent": [call(warmth, "GaugeBarKeep", "Finish"), set_active("Canvas/EggBtn", True)]},
            pos=(0, -1.5), children=[
                obj("Egg", glyph("🥚", (0.6, 0.6), order=2), pos=(0, 0.1))]),
        obj("Chick", glyph("🥚", (0.8, 0.8), order=6), {"type": "SpriteEffect", "thisSprite": "Chick", "changeSprite": hatch},
            pos=(0.9, -1.2), active=False),
        obj("Hen", glyph("🐔", (1.0, 1.0), order=4), box(0.8, 0.8), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(2),
            pos=(-2, -3)),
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
