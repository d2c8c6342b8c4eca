"""Tear Off Today"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    hooked = [BUZZ, WRONG] + pop("Canvas/Hooked")
    page = obj("Page", sprite("rect", (2, 2.4), [0.98, 0.98, 0.97, 1], order=4), box(2, 2.4),
               {"type": "Drag_Direction",
                "upDragEvent": [call("Page", "Drag_Direction", "SetEnabled", False),
                                call("Page", "PositionEventTrigger", "Active"),
                                call("Page", "RotationEventTrigger", "Active")],
                "downDragEvent": [call("Page", "Drag_Direction", "SetEnabled", False),
                                  call("Page", "PositionEventTrigger", "Active"),
                                  call("Page", "RotationEventTrigger", "Active")],
                "leftDragEvent": hooked, "rightDragEvent": hooked},
               {"type": "PositionEventTrigger", "targetTransform": "Page", "destinationTarget": "Away",
                "animationCurve": ease(0.6), "finishEvent": [CLEAR]},
               {"type": "RotationEventTrigger", "targetTransform": "Page", "animationCurve": ease(0.6),
                "destination": [0, 0, 30]},
               pos=(0, 0.8), children=[
                   obj("Band", sprite("rect", (2, 0.5), [0.85, 0.25, 0.25, 1], order=5), pos=(0, 0.95)),
                   obj("Date", {**glyph("12", (1.4, 1.2), INK, order=6), "font": TEXT_FONT}, pos=(0, -0.2)),
               ])
    objects = backdrop([0.9, 0.86, 0.8, 1]) + [
        obj("Hook", sprite("circle", (0.25, 0.25), [0.4, 0.4, 0.4, 1], order=7), pos=(0, 2.15)),
        obj("Tomorrow", sprite("rect", (2, 2.4), [0.96, 0.96, 0.94, 1], order=1), pos=(0, 0.8), children=[
            obj("Band", sprite("rect", (2, 0.5), [0.85, 0.25, 0.25, 1], order=2), pos=(0, 0.95)),
            obj("Date", {**glyph("13", (1.4, 1.2), INK, order=3), "font": TEXT_FONT}, pos=(0, -0.2)),
        ]),
        page,
        obj("Away", pos=(0, 8.5)),
        buzz(), exit_obj(),
        stage_canvas(obj("Clock", rect(-170, -250, 110, 110), image([1, 1, 1, 1], shape="circle"),
                         button(BUZZ, WRONG, *pop("Canvas/Wait")), children=[
                             obj("Face", rect(0, 0, 90, 90), image(WHITE, raycast=False, svg="clock-three.svg"))]),
                     plated_popup("Hooked", 0, 240),
                     plated_popup("Wait", 0, -110)),
    ]
    return scene(objects)
