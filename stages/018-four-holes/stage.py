"""Four Holes"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    holes = [("H1", -1.5, "Square", (-1.6, -1.6), "rect", [0.44, 0.65, 0.84, 1]),
             ("H2", -0.5, "Triangle", (-0.4, -1.6), "triangle", [0.96, 0.71, 0.42, 1]),
             ("H3", 0.5, "Star", (0.9, -1.6), "star", [0.96, 0.84, 0.46, 1]),
             ("H4", 1.5, "Circle", (0.9, -1.6), "circle", [0.53, 0.76, 0.48, 1])]
    objects = backdrop([0.92, 0.93, 0.9, 1], floor=[0.79, 0.6, 0.42, 1], horizon=-0.9) + [
        obj("Board", sprite("roundrect", (4.8, 1.3), [0.6, 0.45, 0.3, 1], order=1),
            {"type": "MatchGroupEventTrigger", "matchEventTriggers": [h[0] for h in holes],
             "matchClearEvent": WIN}, pos=(0, 1.8)),
    ]
    for n, (hole, hx, block, bpos, shape, color) in enumerate(holes, start=1):
        small = block == "Circle"
        size = 0.36 if small else 0.8
        picture = art("star.svg", (0.85, 0.85), order=6) if shape == "star" else sprite(
            shape, (size, size), color, order=4 if small else 6)
        hole_art = art("star.svg", (0.85, 0.85), [0.2, 0.15, 0.1, 1], order=2) if shape == "star" else sprite(
            shape, (size, size), [0.25, 0.18, 0.12, 1], order=2)
        # A block that does not fit this hole goes back to where it lay, with a buzz.
        misfits = [slot(m, call(other, "Drag_ObjectMove", "DragFinish"),
                        call(other, "Drag_ObjectMove", "PositionInitialize"), BUZZ, WRONG, *pop("Canvas/NoFit"))
                   for m, (_, _, other, _, _, _) in enumerate(holes, start=1) if m != n]
        objects.append(obj(hole, hole_art, box(0.3, 0.3, trigger=True),
                           {"type": "MatchEventTrigger", "matchNumber": n, "matchGroupEventTrigger": "Board",
                            "activeEvent": [call(block, "Drag_ObjectMove", "DragFinish"), *([] if small else [set_active(block + "/Rim", False)]),
                                            call(block, "PositionEventTrigger", "Active"),
                                            call("Click", "AudioSource", "Play")]},
                           *misfits, pos=(hx, 1.8)))
        collider = circle(size / 2) if shape in ("circle", "star") else box(size, size)
        objects.append(obj(block, picture, collider, kinematic(), {"type": "Drag_ObjectMove"}, match_obj(n),
                           {"type": "PositionEventTrigger", "targetTransform": block, "destinationTarget": hole,
                            "animationCurve": SNAP}, pos=bpos,
                           # The small circle hides under the star: the trick, so no rim.
                           children=None if small else [rim(1.1, -0.4, order=3)]))
    objects += [
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(plated_popup("NoFit", 0, 40)),
    ]
    return scene(objects)
