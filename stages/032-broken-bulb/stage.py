"""Broken Bulb"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    bulbs = []
    for i in range(5):
        n = i + 1
        x = (i - 2) * 96
        glow = (obj(f"Glow{n}", active=False) if n == 4 else
                obj(f"Glow{n}", rect(0, 0, 90, 90), image([1, 0.9, 0.3, 0.85], shape="circle", raycast=False),
                    active=False))
        on_click = ([call(f"Canvas/Bulb{n}", "Button", "SetInteractable", False), CLEAR] if n == 4 else
                    [BUZZ, WRONG] + pop("Canvas/Works"))
        bulbs.append(obj(f"Bulb{n}", rect(x, 60, 70, 70), image([0.75, 0.75, 0.72, 1], shape="circle"),
                         button(*on_click), children=[
                             glow,
                             obj("Base", rect(0, 46, 30, 24), image([0.45, 0.45, 0.5, 1], shape="rect", raycast=False))]))
    objects = backdrop([0.2, 0.2, 0.28, 1]) + [
        obj("Wire", sprite("rect", (5.2, 0.05), [0.6, 0.6, 0.6, 1], order=1), pos=(0, 1.22)),
        obj("Chain", {"type": "ButtonLight", "onButtons": [f"Canvas/Bulb{n}/Glow{n}" for n in range(1, 6)],
                      "finishEvent": [call("Chain", "ButtonLight", "Active")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Chain", "ButtonLight", "Active")]}),
        buzz(), exit_obj(),
        stage_canvas(*bulbs,
                     popup("Works", 0, -150, color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
