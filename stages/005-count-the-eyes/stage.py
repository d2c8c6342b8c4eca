"""Count the Eyes"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    def face(name, x, y, g):
        return obj(name, art(g, (1.3, 1.3), order=2), pos=(x, y))
    objects = backdrop([0.9, 0.94, 0.86, 1]) + [
        # Six eyes show: the cat's and the owl's two each, the alien's one, and the pirate's
        # one (his patch is drawn over the other).
        face("Cat", -1.3, 2.0, "cat.svg"), face("Owl", 1.3, 2.0, "owl.svg"),
        face("Alien", -1.3, 0.1, "alien.svg"), face("Pirate", 1.3, 0.1, "pirate.svg"),
        buzz(), exit_obj(),
        stage_canvas(number_pad(6, "OK", [BUZZ, WRONG] + pop("Canvas/Again")),
                     plated_popup("Again", 0, -105)),
    ]
    return scene(objects)
