"""Tall Order"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


NECK_SCALE = 96 * 2.8 / 300  # pixels per neck-canvas unit: the neck grows as fast as the face rises


def build():
    def neck_units(v):
        return v * 96 / NECK_SCALE
    giraffe = [0.96, 0.84, 0.46, 1]
    spot = [0.79, 0.6, 0.42, 1]
    chew = [{"shape": "rect", "size": [0.3, 0.06]}, {"shape": "rect", "size": [0.3, 0.16]}]
    objects = backdrop([0.84, 0.92, 0.96, 1], floor=[0.95, 0.89, 0.77, 1]) + [
        obj("Branch", sprite("rect", (2.8, 0.14), [0.58, 0.42, 0.27, 1], order=1), pos=(0.55, 2.45)),
        # Where the stretched head ends (below the band, horns and all): it munches them there.
        obj("Leaves", art("herb.svg", (1.0, 1.0), order=2), pos=(-0.5, 2.55), rot=(0, 0, 90)),
        obj("Trunk", sprite("rect", (0.9, 6.0), [0.58, 0.42, 0.27, 1], order=1), pos=(1.9, -0.2)),
        obj("Crown", sprite("circle", (2.2, 1.5), [0.53, 0.76, 0.48, 1], order=2), pos=(1.9, 2.5)),
        # Standing clear of the banner (its top is at y -4.17): the legs end at -4.1.
        obj("Body", sprite("roundrect", (1.6, 0.7), giraffe, order=3), pos=(-0.5, -3.4), children=[
            obj("Spot1", sprite("circle", (0.3, 0.25), spot, order=4), pos=(-0.4, 0.08)),
            obj("Spot2", sprite("circle", (0.25, 0.2), spot, order=4), pos=(0.35, -0.1)),
            obj("LegL", sprite("rect", (0.16, 0.4), giraffe, order=2), pos=(-0.55, -0.5)),
            obj("LegR", sprite("rect", (0.16, 0.4), giraffe, order=2), pos=(0.55, -0.5))]),
        obj("Face", sprite("roundrect", (0.9, 0.8), giraffe, order=6), pos=(-0.5, -2.95), children=[
            obj("EyeL", sprite("circle", (0.12, 0.12), INK, order=7), pos=(-0.2, 0.12)),
            obj("EyeR", sprite("circle", (0.12, 0.12), INK, order=7), pos=(0.2, 0.12)),
            obj("HornL", sprite("rect", (0.08, 0.2), spot, order=5), pos=(-0.22, 0.45)),
            obj("HornR", sprite("rect", (0.08, 0.2), spot, order=5), pos=(0.22, 0.45)),
            obj("Jaw", sprite("rect", (0.3, 0.06), [0.5, 0.2, 0.15, 1], order=7),
                {"type": "SpriteEffect", "thisSprite": "Face/Jaw", "changeSprite": chew}, pos=(0, -0.2),
                active=False)]),
        obj("Meter", sprite("rect", (0.3, 1.1), [1, 1, 1, 0.7], order=1), pos=(-2.3, -3.3), children=[
            obj("StretchMeter", sprite("rect", (0.2, 5), [0.9, 0.45, 0.2, 1], order=2), scale=(1, 0, 1))]),
        obj("Head", box(1, 1), {"type": "LengthenObject", "targetRectTransform": "NeckCanvas/Neck",
                                "targetEyes": "Face", "switchTransform": "Meter/StretchMeter",
                                "completeEvent": [set_active("Face/Jaw", True), call("Munch", "DelayEventTrigger", "Active")]},
            pos=(-0.5, -2.95)),
        obj("Munch", delay(1.5, CLEAR)),
        # The neck is a UI rectangle on a canvas scaled so that 300 of its units are 2.8 world units;
        # it starts just below the face, so its top stays under the face as both rise.
        obj("NeckCanvas", {"type": "Canvas", "uiScaleMode": "constantPixelSize", "scaleFactor": NECK_SCALE},
            children=[obj("Neck", {**rect(neck_units(-0.5), neck_units(-3.45), 60, 12), "pivot": [0.5, 0]},
                          image(giraffe, shape="rect", raycast=False))]),
        buzz(), exit_obj(),
        stage_canvas(obj("Tree", rect(1.9 * 96, -0.8 * 96, 90, 460), image([1, 1, 1, 0], shape="rect"),
                         button(BUZZ, WRONG, *pop("Canvas/TooHigh"))),
                     plated_popup("TooHigh", 0, 240)),
    ]
    return scene(objects)
