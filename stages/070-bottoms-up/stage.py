"""Bottoms Up"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    empty = "Canvas/Glass/Juice/Empty"
    glass_tint = [0.88, 0.94, 0.98, 1]
    stripes = [obj(f"Stripe{i}", rect(0, 150 - i * 60, 22, 18), image(pal("coral"), shape="rect", raycast=False))
               for i in range(6)]
    glass = obj("Glass", rect(-20, 10, 300, 500), image(pal("sky-deep", 0.6), raycast=False, corner=0.08), children=[
        obj("Inside", rect(0, 6, 276, 476), image(glass_tint, shape="rect", raycast=False)),
        obj("Juice", rect(0, -20, 276, 420), image(pal("apricot"), shape="rect", raycast=False), children=[
            obj("Pulp", rect(-60, 60, 40, 40), image([1, 0.75, 0.35, 1], shape="circle", raycast=False)),
            obj("Pulp2", rect(70, -90, 30, 30), image([1, 0.75, 0.35, 1], shape="circle", raycast=False)),
            # The drunk part, growing down from the top as the glass drains.
            obj("Empty", rect(0, 0, 276, 420), image(glass_tint, shape="rect", raycast=False, fillMethod="vertical",
                                                      fillReverse=True, fillAmount=0),
                {"type": "GaugeBar", "targetImage": empty, "maxValue": 90, "maxValueEvent": WIN})]),
        obj("Orange", rect(-105, 245, 100, 100), image(WHITE, raycast=False, svg="orange.svg"))])
    # The straw takes a press a finger wide; the tube drawn in it is thin.
    straw = obj("Straw", rect(60, 80, 60, 380), image([1, 1, 1, 0], shape="rect"), button(BUZZ, *pop("Canvas/Hole")),
                children=[obj("Tube", rect(0, 0, 22, 380), image([1, 1, 1, 1], shape="rect", raycast=False))] + stripes
                + [obj("Hole", rect(0, 40, 14, 14), image(INK, shape="circle", raycast=False))])
    # The glass stands on a table top that runs down to the banner.
    objects = backdrop(pal("blush"), floor=pal("wood"), horizon=-2.2) + [
        obj("GlassShadow", sprite("circle", (3.4, 0.2), pal("ink", 0.16), order=-8), pos=(-0.2, -2.5)),
        obj("Root", {"type": "Gyro_Acceleration"}),
        # Tipped up past level, top below bottom (as a glass is when drained): a sip every frame.
        obj("Sip", {"type": "Gyro_RotationZ", "range": 0.3,
                    "activeEvent": [call(empty, "GaugeBar", "CountPlus")]}),
        obj("Gulp", delay(1.0, CLEAR)),
        buzz(),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": pop("Canvas/Ahh") + [call("Gulp", "DelayEventTrigger", "Active")]}),
        stage_canvas(glass, straw,
                     popup("Hole", 0, -300),
                     popup("Ahh", 0, 240, size=44)),
    ]
    return scene(objects)
