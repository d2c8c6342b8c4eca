"""Four Holes"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    holes = [("H1", -1.5, "Square", (-1.6, -1.6), "rect", [0.35, 0.55, 0.9, 1]),
             ("H2", -0.5, "Triangle", (-0.4, -1.6), "triangle", [0.95, 0.6, 0.2, 1]),
             ("H3", 0.5, "Star", (0.9, -1.6), "star", [0.95, 0.8, 0.2, 1]),
             ("H4", 1.5, "Circle", (0.9, -1.6), "circle", [0.4, 0.75, 0.45, 1])]
    objects = backdrop([0.92, 0.93, 0.9, 1]) + [
        obj("Board", sprite("roundrect", (4.8, 1.3), [0.6, 0.45, 0.3, 1], order=1),
            {"type": "MatchGroupEventTrigger", "matchEventTriggers": [h[0] for h in holes],
             "matchClearEvent": WIN}, pos=(0, 1.8)),
    ]
    for n, (hole, hx, block, bpos, shape, color) in enumerate(holes, start=1):
        small = block == "Circle"
        size = 0.36 if small else 0.8
        art = glyph("⭐", (0.85, 0.85), order=6) if shape == "star" else sprite(
            shape, (size, size), color, order=4 if small else 6)
        hole_art = glyph("⭐", (0.85, 0.85), [0.2, 0.15, 0.1, 1], order=2) if shape == "star" else sprite(
            shape, (size, size), [0.25, 0.18, 0.12, 1], order=2)
        # A block that does not fit this hole goes back to where it lay, with a buzz.
        misfits = [slot(m, call(other, "Drag_ObjectMove", "DragFinish"),
                        call(other, "Drag_ObjectMove", "PositionInitialize"), BUZZ, *pop("Canvas/NoFit"))
                   for m, (_, _, other, _, _, _) in enumerate(holes, start=1) if m != n]
        objects.append(obj(hole, hole_art, box(0.3, 0.3, trigger=True),
                           {"type": "MatchEventTrigger", "matchNumber": n, "matchGroupEventTrigger": "Board",
                            "activeEvent": [call(block, "Drag_ObjectMove", "DragFinish"),
                                            call(block, "PositionEventTrigger", "Active"),
                                            call("Click", "AudioSource", "Play")]},
                           *misfits, pos=(hx, 1.8)))
        collider = circle(size / 2) if shape in ("circle", "star") else box(size, size)
        objects.append(obj(block, art, collider, kinematic(), {"type": "Drag_ObjectMove"}, match_obj(n),
                           {"type": "PositionEventTrigger", "targetTransform": block, "destinationTarget": hole,
                            "animationCurve": SNAP}, pos=bpos))
    objects += [
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(plated_popup("NoFit", 0, 40)),
    ]
    return scene(objects)
