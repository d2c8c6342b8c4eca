"""Neon Code"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    pink = [1, 0.35, 0.75, 1]
    def neon(g):
        return {"glyph": g, "font": TEXT_FONT}
    sign = obj("Sign", rect(0, 2.05 * 96, 150, 150), image(pink, raycast=False, glyph="★", font=TEXT_FONT),
               {"type": "ImageEffect", "changeTime": 0.6, "thisImage": "Canvas/Sign",
                "changeSprite": [neon(g) for g in ("★", "4", "7", "1", "9")]})
    objects = backdrop([0.12, 0.1, 0.16, 1]) + [
        obj("Wall", sprite("rect", (5.6, 4.6), [0.3, 0.22, 0.24, 1], order=-8), pos=(0, 0.6)),
        obj("Pavement", sprite("rect", (5.6, 0.3), [0.42, 0.4, 0.42, 1], order=-7), pos=(0, -1.6)),
        obj("SignBoard", sprite("roundrect", (2.0, 1.9), [0.08, 0.06, 0.1, 1], order=1, corner=0.1), pos=(0, 2.05),
            children=[obj("Tube", sprite("roundrect", (2.1, 2.0), [1, 0.35, 0.75, 0.35], order=0, corner=0.1))]),
        obj("Door", sprite("roundrect", (1.6, 2.4), [0.35, 0.2, 0.12, 1], order=1, corner=0.06), pos=(-0.6, -0.25),
            children=[obj("Knob", sprite("circle", (0.14, 0.14), [0.85, 0.75, 0.3, 1], order=2), pos=(0.55, -0.1)),
                      obj("Window", sprite("roundrect", (0.8, 0.35), [0.2, 0.15, 0.1, 1], order=2), pos=(0, 0.75))]),
        obj("Keypad", sprite("roundrect", (0.5, 0.7), [0.6, 0.6, 0.65, 1], order=1), pos=(0.9, -0.1), children=[
            obj("Led", sprite("circle", (0.1, 0.1), [0.9, 0.2, 0.2, 1], order=2), pos=(0, 0.22))]),
        buzz(), exit_obj(),
        stage_canvas(sign,
                     number_pad(4719, "OK", [BUZZ] + pop("Canvas/Denied")),
                     popup("Denied", 0, -30, color=[1, 0.45, 0.45, 1])),
    ]
    return scene(objects)
