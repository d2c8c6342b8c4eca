"""Lucky Coin"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


SILVER = [0.72, 0.74, 0.78, 1]
GOLD = [0.93, 0.75, 0.28, 1]
PAPER = [0.99, 0.96, 0.86, 1]


def build():
    nail = [BUZZ] + pop("Canvas/Nail")
    spots = []
    for i, (x, d) in enumerate(zip((-0.9, 0, 0.9), "582")):
        n = i + 1
        spots.append(obj(f"DigitSpot{n}", box(0.6, 0.8, trigger=True), {"type": "Rigidbody2D", "bodyType": "static"},
                         {"type": "ScratchEffectObject"},
                         slot(5, call(f"Ticket/Digit{n}", "ColorChangeEventTrigger", "ColorChange")), pos=(x, 0)))
        spots.append(obj(f"Digit{n}", {**glyph(d, (0.5, 0.7), [0.85, 0.15, 0.2, 0], order=3), "font": TEXT_FONT},
                         {"type": "ColorChangeEventTrigger", "targetSprite": f"Ticket/Digit{n}",
                          "r": 0.85, "g": 0.15, "b": 0.2, "a": 1}, pos=(x, 0)))
    ticket = obj("Ticket", sprite("roundrect", (4.6, 2.5), PAPER, order=0), pos=(0, 1.1), children=[
        obj("Stripe", sprite("rect", (4.6, 0.45), [0.85, 0.25, 0.3, 1], order=1), pos=(0, 1.0)),
        obj("Title", {**glyph("LUCKY ★ 7", (2.2, 0.3), WHITE, order=2), "font": TEXT_FONT}, pos=(0, 1.0)),
        obj("Panel", sprite("rect", (2.8, 1.0), SILVER, order=1), box(2.8, 1.0), {"type": "ScratchEffectObject"},
            touch_point(*nail), pos=(-0.2, 0)),
        # The seal is printed on the paper beside the silver, in the stripe's red, so it does not
        # look scratchable; it never scratches away.
        obj("Logo", sprite("roundrect", (0.42, 1.0), [0.85, 0.25, 0.3, 1], order=4, corner=0.2), box(0.42, 1.0),
            {"type": "ScratchEffectObject"}, {"type": "ScratchEffectMaskObject"}, pos=(1.5, 0), children=[
                obj("Star", {**glyph("★", (0.3, 0.3), GOLD, order=5), "font": TEXT_FONT})]),
        # The prize, in the player's own money.
        world_canvas("Prize", (260, 40), words("Words", 0, 0, 260, 40, 26, [0.85, 0.25, 0.3, 1], key="Prize"), order=1,
                     pos=(0, -0.85)),
        *spots,
        obj("Scratches")])
    objects = backdrop([0.82, 0.9, 0.86, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        ticket,
        # What the coin leaves: the paper under the silver, scratchable itself so a rub over a scratch goes on.
        obj("Stamps", active=False, children=[
            obj("Scratch", sprite("circle", (0.4, 0.4), [0.97, 0.95, 0.88, 1], order=2), circle(0.05),
                match_obj(5), {"type": "ScratchEffectObject"})]),
        obj("Coin", circle(0.35), kinematic(),
            {"type": "TextureScratch", "maskPrefab": "Stamps/Scratch", "childTransform": "Ticket/Scratches"},
            {"type": "Drag_ObjectMove", "touchExitEvent": [call("Coin", "Drag_ObjectMove", "PositionInitialize")]},
            pos=(1.95, -0.6), children=[
                rim(1.0, -0.35, 4),
                obj("Art", sprite("circle", (0.7, 0.7), GOLD, order=5), children=[
                    obj("Rim", sprite("circle", (0.56, 0.56), [0.98, 0.83, 0.4, 1], order=6)),
                    obj("Value", {**glyph("100", (0.36, 0.2), [0.6, 0.42, 0.1, 1], order=7), "font": TEXT_FONT})])]),
        buzz(), exit_obj(),
        stage_canvas(number_pad(582, "OK", [BUZZ] + pop("Canvas/NoWin")),
                     popup("Nail", 0, -40),
                     popup("NoWin", 0, -40)),
    ]
    return scene(objects)
