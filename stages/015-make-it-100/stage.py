"""Make It 100"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    def snack(name, x, g, n, extra=(), upright=None):
        # The donut's picture sits on a child, stood upright so that in the slot it reads as a 0.
        art_ = [] if upright else [art(g, (0.8, 0.8), order=5)]
        kids = [obj("Art", art(g, (0.8, 0.8), order=5), scale=upright)] if upright else []
        kids.append(rim(1.0, FOOT * 0.8, order=4))
        return obj(name, *art_, circle(0.35), kinematic(), {"type": "Drag_ObjectMove"},
                   match_obj(n), *extra, pos=(x, 0.2), children=kids)
    def refuse(name):
        path = "Plate/" + name
        return slot({"Cake": 2, "Candy": 3}[name], call(path, "Drag_ObjectMove", "DragFinish"),
                    call(path, "Drag_ObjectMove", "PositionInitialize"), BUZZ, WRONG, *pop("Canvas/NotNumber"))
    donut = "Plate/Donut"
    objects = backdrop([0.98, 0.93, 0.85, 1], floor=[0.7, 0.55, 0.4, 1]) + [
        obj("Sign", sprite("roundrect", (3.2, 1.6), WHITE, order=1), pulse("Sign"), pos=(0.3, 1.5), children=[
            obj("Ten", {**glyph("10", (1.5, 1.2), INK, order=2), "font": TEXT_FONT}, pos=(-0.3, 0))]),
        obj("Slot", box(0.9, 0.9, trigger=True),
            slot(1, call(donut, "Drag_ObjectMove", "DragFinish"), call(donut, "Drag_ObjectMove", "SetEnabled", False),
                 call(donut, "PositionEventTrigger", "Active"), call("Sign", "ScaleEventTrigger", "Active"),
                 call("Tada", "DelayEventTrigger", "Active")),
            refuse("Cake"), refuse("Candy"), pos=(1.1, 1.5)),
        obj("Plate", sprite("circle", (3.4, 0.9), [1, 0.97, 0.93, 1], order=1), pos=(0, -2.9), children=[
            obj("Inner", sprite("circle", (3.0, 0.7), [0.95, 0.91, 0.86, 1], order=1)),
            snack("Donut", -1, "donut.svg", 1, [{"type": "PositionEventTrigger", "targetTransform": donut,
                                          "destinationTarget": "Slot", "animationCurve": SNAP}],
                  upright=[0.8, 1.5, 1]),
            snack("Cake", 0, "cake-slice.svg", 2), snack("Candy", 1, "candy.svg", 3)]),
        obj("Tada", delay(0.6, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("NotNumber", 0, -40)),
    ]
    return scene(objects)
