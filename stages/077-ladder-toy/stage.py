"""Ladder Toy"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


SPRING_X = 1.1
RAINBOW = [[0.95, 0.35, 0.35, 1], [0.98, 0.65, 0.25, 1], [0.95, 0.85, 0.3, 1], [0.4, 0.8, 0.45, 1],
           [0.35, 0.6, 0.95, 1], [0.6, 0.45, 0.9, 1]]
SPRING_UNITS = 300 / 2.8  # spring canvas units per world unit


def spring_units(v):
    """World units to the spring canvas's units."""
    return v * SPRING_UNITS


def stretch(name, anchor_min, anchor_max, pivot, size, color):
    return obj(name, {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                      "anchoredPosition": [0, 0], "sizeDelta": size}, image(color, shape="rect", raycast=False))


def build():
    mouse = "Mouse"
    drop = [call(mouse, "Drag_ObjectMove", "DragFinish"), call(mouse, "Drag_ObjectMove", "PositionInitialize"),
            BUZZ] + pop("Canvas/NoFly")
    def air(name, x0, x1, y0, y1, active=True):
        return obj(name, box(x1 - x0, y1 - y0, trigger=True), slot(1, *drop), pos=((x0 + x1) / 2, (y0 + y1) / 2),
                   active=active)
    cap_y, body_w = -2.75, spring_units(0.5)
    # The toy's body: a see-through ladder whose rails and rings stretch with it (anchored to its height),
    # starting just below the cap so its top stays under the cap as both rise.
    rings = [stretch(f"Ring{i}", [0, (i + 0.5) / 12], [1, (i + 0.5) / 12], [0.5, 0.5], [0, 5], RAINBOW[i % 6])
             for i in range(12)]
    body = obj("Body", {**rect(spring_units(SPRING_X), spring_units(cap_y - 0.21), body_w, 12), "pivot": [0.5, 0]},
               image([1, 1, 1, 0], shape="rect", raycast=False), children=[
                   stretch("RailL", [0, 0], [0, 1], [0, 0.5], [5, 0], [0.55, 0.55, 0.6, 1]),
                   stretch("RailR", [1, 0], [1, 1], [1, 0.5], [5, 0], [0.55, 0.55, 0.6, 1])] + rings)
    objects = backdrop([0.96, 0.9, 0.8, 1]) + [
        obj("Floor", sprite("rect", (5.6, 2.0), [0.6, 0.45, 0.3, 1], order=-9), pos=(0, -3.6)),
        obj("Shelf", sprite("rect", (1.4, 0.15), [0.45, 0.3, 0.18, 1], order=1), pos=(2.15, 1.72), children=[
            obj("Bracket", sprite("triangle", (0.3, 0.3), [0.45, 0.3, 0.18, 1], order=1), pos=(0.4, -0.22),
                rot=(0, 0, 180))]),
        obj("Cheese", art("cheese.svg", (0.6, 0.6), order=2), pos=(2.35, 2.08)),
        obj("Coil", children=[obj(f"Loop{i}", sprite("roundrect", (0.6, 0.07), RAINBOW[i % 6], order=2),
                                   pos=(SPRING_X, -3.05 + 0.045 * i)) for i in range(5)]),
        obj("Spring", children=[
            obj("Cap", sprite("roundrect", (0.62, 0.2), [0.55, 0.55, 0.6, 1], order=3), pos=(SPRING_X, cap_y)),
            # The pull handle: below the air, and below y 0, where a pull is measured from before any press.
            # It reaches down over the coil, so a finger on the toy takes it.
            obj("Top", box(0.7, 0.5, offset=(0, -0.1)),
                {"type": "LengthenObject", "targetRectTransform": "SpringCanvas/Body", "targetEyes": "Spring/Cap",
                 "switchTransform": "Spring/Stretch",
                 "completeEvent": [call(mouse, "Drag_ObjectMove", "DragFinish"),
                                   call(mouse, "Drag_ObjectMove", "PositionInitialize"),
                                   set_active("AirColumn", False), set_active("ShelfZone", True),
                                   call("Boing", "AudioSource", "Play")]},
                pos=(SPRING_X, -2.8)),
            # The stretch's switch: nothing to see, the ladder shows the stretch.
            obj("Stretch", pos=(SPRING_X, -2.8), scale=(1, 0, 1))]),
        obj("MouseHole", sprite("circle", (0.9, 0.9), [0.25, 0.18, 0.12, 1], order=-10), pos=(-2.3, -2.6)),
        # Half a unit tall, so a finger can take it, and still under the air while it walks the floor.
        obj(mouse, {**art("mouse.svg", (0.6, 0.6), order=5), "flipX": True}, box(0.5, 0.5), kinematic(),
            {"type": "Drag_ObjectMove"}, match_obj(1), pos=(-2, -2.95), children=[rim(0.8, FOOT * 0.6, 4)]),
        # Above the floor, air everywhere, in boxes that meet edge to edge with the column and the shelf.
        air("Air", -2.8, 0.7, -2.6, 3.2), air("AirUnder", 1.5, 2.8, -2.6, 1.8), air("AirOver", 1.5, 2.8, 2.6, 3.2),
        air("AirColumn", 0.7, 1.5, -2.6, 3.2),
        # The shelf counts only once the ladder stands (a mouse flicked up there before is sent home first).
        obj("ShelfZone", box(1.3, 0.8, trigger=True),
            slot(1, call(mouse, "Drag_ObjectMove", "DragFinish"), call(mouse, "Drag_ObjectMove", "SetEnabled", False),
                 CLEAR), pos=(2.15, 2.2), active=False),
        obj("Boing", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        # A panel in the world: 300 of its units are 2.8 world units, so the body grows as fast as the cap rises.
        world_canvas("SpringCanvas", None, body, order=2, per_unit=1 / SPRING_UNITS),
        buzz(), exit_obj(),
        stage_canvas(popup("NoFly", 0, 240)),
    ]
    return scene(objects)
