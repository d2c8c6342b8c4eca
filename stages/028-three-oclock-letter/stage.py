"""Three O'Clock Letter"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    letters = [obj(chr(65 + i), rect(0, 0, 120, 120), label(chr(65 + i), 80, INK), active=(i == 0))
               for i in range(26)]
    wheel = obj("Wheel", rect(0, -170, 140, 140), image(WHITE, raycast=False, corner=0.15),
                {"type": "EnglishPad", "text": [f"Canvas/Wheel/{chr(65 + i)}" for i in range(26)], "answer": 11,
                 "successEvent": [set_active("Canvas/OkRight", True), set_active("Canvas/OkWrong", False)],
                 "failEvent": [set_active("Canvas/OkRight", False), set_active("Canvas/OkWrong", True)]},
                children=letters)
    def arrow(name, y, method, up):
        return obj(name, rect(0, y, 120, 56), image([0.3, 0.5, 0.85, 1]), button(call("Canvas/Wheel", "EnglishPad", method)),
                   children=[obj("Head", rect(0, 0, 40, 30), image(WHITE, shape="triangle", raycast=False))]
                   if up else [obj("Head", rect(0, 0, 40, 30), image(WHITE, shape="triangle", raycast=False))])
    up = arrow("Up", -65, "Up", True)
    down = arrow("Down", -275, "Down", False)
    down["children"][0]["rotation"] = [0, 0, 180]
    ok_label = lambda: [words("Label", 0, 0, 120, 64, 28, WHITE, key="OK")]
    clock = obj("Clock", sprite("circle", (2.6, 2.6), WHITE, order=1), pos=(0, 1.6), children=[
        obj("Rim", sprite("circle", (2.8, 2.8), INK, order=0)),
        *[obj(f"Tick{h}", sprite("rect", (0.06, 0.22), INK, order=2), pos=(1.1 * __import__("math").sin(h * 0.5236),
                                                                           1.1 * __import__("math").cos(h * 0.5236)),
              rot=(0, 0, -30 * h)) for h in range(12)],
        obj("Minute", sprite("rect", (0.1, 1.0), INK, order=3), pos=(0, 0.5)),
        obj("Hour", sprite("rect", (0.75, 0.14), INK, order=3), pos=(0.37, 0)),
        obj("Hub", sprite("circle", (0.18, 0.18), INK, order=4))])
    objects = backdrop([0.93, 0.92, 0.88, 1]) + [
        clock,
        buzz(), exit_obj(),
        stage_canvas(wheel, up, down,
                     obj("OkRight", rect(170, -170, 120, 64), image([0.3, 0.68, 0.4, 1]),
                         button(call("Canvas/OkRight", "Button", "SetInteractable", False), CLEAR),
                         children=ok_label(), active=False),
                     obj("OkWrong", rect(170, -170, 120, 64), image([0.3, 0.68, 0.4, 1]),
                         button(BUZZ, WRONG, *pop("Canvas/Shape")), children=ok_label()),
                     popup("Shape", 0, -350)),
    ]
    return scene(objects)
