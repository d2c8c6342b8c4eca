"""Foggy Window"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    sky = [0.62, 0.82, 0.96, 1]
    wood = [0.79, 0.6, 0.42, 1]
    # Rubbing stamps these clear patches on the fog; each reports the bird spot under it.
    wipe = obj("Wipe", sprite("circle", (0.5, 0.5), sky, order=2), circle(0.1, trigger=True), kinematic(), match_obj(5))
    hidden = [("BirdSpot1", -1.0, 2.2, "bird-blue.svg"), ("BirdSpot2", 1.1, 1.3, "chick.svg"), ("BirdSpot3", -0.5, 0.6, "dove.svg")]
    spots = [obj(name, circle(0.2, trigger=True), slot(5, call(name + "/Bird", "ColorChangeEventTrigger", "ColorChange")),
                 pos=(x, y), children=[
                     obj("Bird", art(g, (0.6, 0.6), [1, 1, 1, 0], order=3),
                         {"type": "ColorChangeEventTrigger", "targetSprite": name + "/Bird", "r": 1, "g": 1, "b": 1,
                          "a": 1})])
             for name, x, y, g in hidden]
    def bar(name, w, h, x, y):
        # The frame takes no wipes: a rub that slides onto it stops stamping.
        return obj(name, sprite("rect", (w, h), wood, order=11), box(w, h), {"type": "ScratchEffectObject"},
                   {"type": "ScratchEffectMaskObject"}, pos=(x, y))
    objects = backdrop([0.9, 0.84, 0.74, 1]) + [
        # The upper pane is fogged; the lower one is clear, and through it the fourth bird
        # sits on the ledge outside, behind the glass and the frame.
        obj("Fog", sprite("rect", (4, 2.8), [0.8, 0.82, 0.85, 1], order=1), pos=(0, 1.5)),
        # Invisible, and in front of everything on the glass, so every rub starts on it.
        obj("Glass", sprite("rect", (4, 2.8), [1, 1, 1, 0], order=10), box(4, 2.8),
            {"type": "TextureScratch", "maskPrefab": "Templates/Wipe", "childTransform": "Glass/Wipes"},
            {"type": "ScratchEffectObject"}, pos=(0, 1.5), children=[obj("Wipes")]),
        obj("Outside", sprite("rect", (4, 0.9), sky, order=1), pos=(0, -0.5), children=[
            obj("Ledge", sprite("rect", (4, 0.16), [0.74, 0.71, 0.68, 1], order=2), pos=(0, -0.3)),
            obj("Glint", sprite("rect", (0.08, 0.6), [1, 1, 1, 0.55], order=4), pos=(-1.6, 0.05), rot=(0, 0, -25))]),
        obj("SillBird", art("bird-blue.svg", (0.55, 0.55), order=3), pos=(1.2, -0.72 - FOOT * 0.55)),
        *spots,
        obj("Frame", children=[bar("Left", 0.3, 4.4, -2.15, 1.0), bar("Right", 0.3, 4.4, 2.15, 1.0),
                               bar("Top", 4.6, 0.3, 0, 3.05), bar("Bottom", 4.6, 0.3, 0, -1.05),
                               bar("Middle", 4.0, 0.2, 0, 0.0)]),
        obj("Sill", sprite("rect", (5.0, 0.25), [0.58, 0.42, 0.27, 1], order=11), pos=(0, -1.32)),
        # Never drawn: the wipe that copies are made from.
        obj("Templates", children=[wipe], active=False),
        buzz(), exit_obj(),
        stage_canvas(number_pad(4, "OK", [BUZZ, WRONG] + pop("Canvas/Again")),
                     popup("Again", 0, 1.0 * 96)),
    ]
    return scene(objects)
