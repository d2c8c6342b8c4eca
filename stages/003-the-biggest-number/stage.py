"""The Biggest Number"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    def num(name, digit, size, x, y, hit, extra):
        path = "Canvas/" + name
        cx, cy = ui_to(x, y)
        return obj(name, rect(cx, cy, hit[0], hit[1]), image([1, 1, 1, 0]),
                   {"type": "ButtonPerformance", "animationCurve": ease(0.12),
                    "finishEvent": [call(path, "ButtonPerformance", "ReverseActive")]},
                   button(call(path, "ButtonPerformance", "Active"), *extra),
                   children=[obj("Glyph", rect(0, 0, hit[0], hit[1]), label(digit, size, INK))])
    wrong = [BUZZ, WRONG] + pop("Canvas/NotIt")
    objects = backdrop([0.97, 0.95, 0.9, 1]) + [
        buzz(), exit_obj(),
        stage_canvas(num("Num9", "9", 40, -1.6, 0.5, (80, 80), wrong),
                     num("Num5", "5", 90, 1.4, 1.2, (90, 110), wrong),
                     num("Num2", "2", 320, 0, -1.4, (220, 300),
                         [call("Canvas/Num2", "Button", "SetInteractable", False), CLEAR]),
                     plated_popup("NotIt", 0, 240),
                     # The question in three lines, the one word that matters in big type.
                     question(words("Before", 0, 41, 500, 32, 26), words("Big", 0, 0, 500, 50, 46),
                              words("After", 0, -41, 500, 32, 26))),
    ]
    return scene(objects)
