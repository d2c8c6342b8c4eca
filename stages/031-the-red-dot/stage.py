"""The Red Dot"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    red = [0.82, 0.34, 0.42, 1]
    # The question without its full stop, ending where the red stop (the button) stands,
    # in every language; the stop is the language's own ("." or the round "。").
    end_x = 122
    q = question(words("Words", end_x - 250, 0, 500, 110, 30, align="middleRight"),
                 words("Stop", end_x + 60, 0, 120, 110, 30, red, align="middleLeft"),
                 obj("Period", rect(end_x + 6, -8, 58, 58), image([1, 1, 1, 0]),
                     button(call("Canvas/Question/Period", "Button", "SetInteractable", False), CLEAR)))
    colors = [[0.44, 0.65, 0.84, 1], [0.53, 0.76, 0.48, 1], [0.96, 0.84, 0.46, 1]]
    dots = []
    spots = [(-1.8, 2.2), (-0.6, 2.5), (0.7, 2.1), (1.9, 2.6), (-2.0, 0.9), (-0.7, 1.2), (0.5, 0.8), (1.7, 1.2),
             (-1.5, -0.4), (-0.2, -0.2), (1.1, -0.5), (2.1, 0.1), (-2.1, -1.7), (-0.8, -1.5), (0.6, -1.8), (1.8, -1.4)]
    for i, (x, y) in enumerate(spots):
        x, y = round(x * 0.88, 2), round(0.45 + (y - 0.45) * 0.88, 2)  # clear of the board's round corners
        name = f"Dot{i + 1}"
        dots.append(obj(name, sprite("circle", (0.7, 0.7), colors[i % 3], order=2), circle(0.35), pulse(name),
                        touch_point(call(name, "ScaleEventTrigger", "Active"), BUZZ, WRONG, *pop("Canvas/NotRed")),
                        pos=(x, y)))
    objects = backdrop([0.97, 0.96, 0.93, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Board", sprite("roundrect", (5.2, 5.6), [0.88, 0.87, 0.84, 1], order=1), pos=(0, 0.45)),
        *dots,
        buzz(), exit_obj(),
        obj("Canvas", canvas(), children=[q, popup("NotRed", 0, -300)]),
    ]
    return scene(objects)
