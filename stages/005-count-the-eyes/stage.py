"""Count the Eyes"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    def face(name, x, y, g):
        return obj(name, glyph(g, (1.3, 1.3), order=2), pos=(x, y))
    objects = backdrop([0.9, 0.94, 0.86, 1]) + [
        face("Cat", -1.3, 2.0, "🐱"), face("Owl", 1.3, 2.0, "🦉"), obj("Alien", sprite("circle", (1.1, 1.2), [0.55, 0.8, 0.4, 1], order=2), pos=(-1.3, 0.1), children=[
            obj("Eye", sprite("circle", (0.5, 0.5), WHITE, order=3), pos=(0, 0.12)),
            obj("Pupil", sprite("circle", (0.22, 0.22), INK, order=4), pos=(0, 0.12)),
            obj("Mouth", sprite("rect", (0.3, 0.05), INK, order=3), pos=(0, -0.3)),
            obj("Antenna", sprite("rect", (0.05, 0.4), [0.4, 0.6, 0.3, 1], order=1), pos=(0, 0.72))]),
        obj("Pirate", glyph("🧔", (1.3, 1.3), order=2), pos=(1.3, 0.1), children=[
            obj("Patch", sprite("circle", (0.32, 0.3), [0.08, 0.08, 0.08, 1], order=3), pos=(-0.22, 0.1)),
            obj("Strap", sprite("rect", (1.2, 0.06), [0.08, 0.08, 0.08, 1], order=3), pos=(0, 0.2),
                rot=(0, 0, -12))]),
        buzz(), exit_obj(),
        stage_canvas(number_pad(6, "OK", [BUZZ] + pop("Canvas/Again")),
                     plated_popup("Again", 0, -105)),
    ]
    return scene(objects)
