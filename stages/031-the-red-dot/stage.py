"""The Red Dot"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    red = [0.82, 0.34, 0.42, 1]
    def sentence(words, end_x):
        period = [call("Canvas/Question/KO/Period", "Button", "SetInteractable", False),
                  call("Canvas/Question/EN/Period", "Button", "SetInteractable", False), CLEAR]
        return [obj("Words", rect(end_x - 250, 0, 500, 110), label(words, 30, INK, "middleRight")),
                obj("Stop", rect(end_x + 60, 0, 120, 110), label(".", 30, red, "middleLeft")),
                obj("Period", rect(end_x + 6, -8, 58, 58), image([1, 1, 1, 0]), button(*period))]
    q = question("빨간 점을 눌러 주세요.", "Tap the red dot.")
    for lang, (words, end_x) in zip(q["children"], [("빨간 점을 눌러 주세요", 140), ("Tap the red dot", 105)]):
        lang["components"] = [rect(0, 0, 500, 110)]
        lang["children"] = sentence(words, end_x)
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
        obj("Canvas", canvas(), children=[q, popup_pair("NotRed", "그건 빨간색이 아니에요.", "That one isn't red.", 0, -300)]),
    ]
    return scene(objects)
