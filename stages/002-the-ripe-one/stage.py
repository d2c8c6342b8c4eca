"""The Ripe One"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    red, green = "RedApple", "GreenApple"
    objects = backdrop([0.84, 0.92, 0.96, 1], floor=[0.8, 0.9, 0.75, 1], horizon=-2.2) + [
        # The trunk stands on the ground (its foot at y -2.4) and carries the crown.
        obj("Trunk", sprite("roundrect", (0.55, 3.8), [0.58, 0.42, 0.27, 1], order=-5), pos=(0, -0.5)),
        obj("TrunkShadow", sprite("circle", (1.2, 0.2), [0.24, 0.21, 0.27, 0.16], order=-6), pos=(0, -2.4)),
        obj("Crown", sprite("circle", (3.6, 2.3), [0.53, 0.76, 0.48, 1], order=-4), pos=(0, 1.9)),
        draggable(red, (-1, 2), [art("apple-red.svg", (0.7, 0.7), order=5)], circle(0.3), 1, children=[rim(0.9, FOOT * 0.7, order=4)]),
        draggable(green, (0.9, 2.3), [art("apple-green.svg", (0.7, 0.7), order=5)], circle(0.3), 2, children=[rim(0.9, FOOT * 0.7, order=4)]),
        obj("Basket", art("basket.svg", (1.8, 1.8), order=3), box(1.6, 0.8, trigger=True),
            slot(1, call(red, "Drag_ObjectMove", "DragFinish"),
                 call(red, "Drag_ObjectMove", "SetEnabled", False), CLEAR),
            # A green apple in the basket loses the run: it goes back, both apples stay put,
            # and once the pop-up has been read the stage fails.
            slot(2, call(green, "Drag_ObjectMove", "DragFinish"),
                 call(green, "Drag_ObjectMove", "PositionInitialize"),
                 call(green, "Drag_ObjectMove", "SetEnabled", False),
                 call(red, "Drag_ObjectMove", "SetEnabled", False),
                 BUZZ, *pop("Canvas/NotRipe"), call("Spoil", "DelayEventTrigger", "Active")),
            pos=(1.5, -2.5)),
        obj("Spoil", delay(1.6, call("Canvas/Spoil", "TimerFake", "Fail"))),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("NotRipe", 0, 40),
                     # Never started: its Fail is how this stage fails the run.
                     obj("Spoil", rect(0, 0, 10, 10), label("", 10),
                         {"type": "TimerFake", "second": "Canvas/Spoil"})),
    ]
    return scene(objects)
