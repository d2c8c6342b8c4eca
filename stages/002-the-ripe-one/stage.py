"""The Ripe One"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    red, green = "RedApple", "GreenApple"
    objects = backdrop([0.8, 0.92, 0.98, 1], floor=[0.5, 0.75, 0.4, 1]) + [
        obj("Trunk", sprite("rect", (0.5, 3.2), [0.5, 0.33, 0.2, 1], order=-5), pos=(0, 0.3)),
        obj("Crown", sprite("circle", (3.6, 2.4), [0.3, 0.62, 0.3, 1], order=-4), pos=(0, 2.1)),
        draggable(red, (-1, 2), [glyph("🍎", (0.7, 0.7), order=5)], circle(0.3), 1),
        draggable(green, (0.9, 2.3), [glyph("🍏", (0.7, 0.7), order=5)], circle(0.3), 2),
        obj("Basket", glyph("🧺", (1.8, 1.4), order=3), box(1.6, 0.8, trigger=True),
            slot(1, call(red, "Drag_ObjectMove", "DragFinish"),
                 call(red, "Drag_ObjectMove", "SetEnabled", False), CLEAR),
            # A green apple in the basket loses the run: it goes back, both apples stay put,
            # and once the pop-up has been read the stage fails.
            slot(2, call(green, "Drag_ObjectMove", "DragFinish"),
                 call(green, "Drag_ObjectMove", "PositionInitialize"),
                 call(green, "Drag_ObjectMove", "SetEnabled", False),
                 call(red, "Drag_ObjectMove", "SetEnabled", False),
                 BUZZ, *pop("Canvas/NotRipe"), call("Spoil", "DelayEventTrigger", "Active")),
            pos=(0, -3)),
        obj("Spoil", delay(1.6, call("Canvas/Spoil", "TimerFake", "Fail"))),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("NotRipe", 0, 40),
                     # Never started: its Fail is how this stage fails the run.
                     obj("Spoil", rect(0, 0, 10, 10), label("", 10),
                         {"type": "TimerFake", "second": "Canvas/Spoil"})),
    ]
    return scene(objects)
