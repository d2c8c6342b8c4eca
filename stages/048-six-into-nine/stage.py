"""Six into Nine"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    # The card stands in its holder on a table that runs down to the banner.
    objects = backdrop(pal("lilac"), floor=pal("wood"), horizon=-0.6) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Stand", sprite("rect", (1.8, 0.2), pal("wood-deep"), order=1), pos=(0, -0.55), children=[shadow(1.9, -0.12, 0)]),
        # The card turns about a point 0.3 right of its middle, so it rests on the stand at every
        # quarter turn (upright, on its side, upside down), rolling from left to right.
        obj("Turn", {"type": "RotationEventTrigger", "targetTransform": "Turn", "animationCurve": ease(0.3),
                     "destination": [0, 0, 90], "finishEvent": [call("Turn/Card", "BoxCollider2D", "SetEnabled", True)]},
            pos=(0, 0.5), children=[
                obj("Card", sprite("roundrect", (1.2, 1.8), WHITE, order=2, corner=0.1), box(1.2, 1.8),
                    touch_point(call("Turn/Card", "BoxCollider2D", "SetEnabled", False),
                                call("Turn", "RotationEventTrigger", "Active")),
                    pos=(-0.3, 0), children=[
                        obj("Six", {**glyph("6", (1.0, 1.3), INK, order=3), "font": TEXT_FONT}),
                        obj("TopMarker", circle(0.1), kinematic(), match_obj(1), pos=(0, 0.8))])]),
        # Upside down: the card takes no more taps (the raycaster goes) and the 9 is seen for a
        # moment before the clear.
        obj("BottomZone", box(0.4, 0.3, trigger=True),
            slot(1, set_active("BottomZone", False), set_active("Input", False),
                 call("Shown", "DelayEventTrigger", "Active")), pos=(0.3, -0.45)),
        obj("Shown", delay(0.8, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas(pill_button("PlusOne", 0, -260, [BUZZ] + pop("Canvas/Broken"), w=140,
                                 color=(0.55, 0.55, 0.6, 1)),
                     popup("Broken", 0, 240)),
    ]
    return scene(objects)
