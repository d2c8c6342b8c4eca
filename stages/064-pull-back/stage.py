"""Pull Back"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def paper_plane(order):
    """A folded paper plane pointing right: two wings and the fold between them."""
    return [obj("WingTop", sprite("triangle", (0.32, 0.8), [0.97, 0.97, 1, 1], order=order), pos=(0, 0.07),
                rot=(0, 0, -90)),
            obj("WingLow", sprite("triangle", (0.2, 0.8), [0.82, 0.85, 0.92, 1], order=order + 1), pos=(0, -0.05),
                rot=(0, 0, -90)),
            obj("Fold", sprite("rect", (0.72, 0.025), [0.55, 0.58, 0.68, 1], order=order + 2), pos=(0.02, -0.01))]


def build():
    wall = [0.78, 0.7, 0.6, 1]
    edge = [0.6, 0.52, 0.44, 1]
    sky = [0.6, 0.82, 0.98, 1]
    # Solid walls: the room's left side, and the right side with the window gap at y 0..1.
    walls = [obj("LeftWall", sprite("rect", (0.3, 6.0), wall, order=1), box(0.3, 6.0), pos=(-2.65, 0.2)),
             obj("RightLow", sprite("rect", (0.8, 2.5), wall, order=1), box(0.8, 2.5), pos=(2.4, -1.55)),
             obj("RightHigh", sprite("rect", (0.8, 1.9), wall, order=1), box(0.8, 1.9), pos=(2.4, 2.25))]
    window = obj("Window", sprite("rect", (0.8, 1.6), sky, order=0), pos=(2.4, 0.5), children=[
        obj("Sill", sprite("rect", (1.0, 0.1), WHITE, order=2), pos=(-0.1, -0.84)),
        obj("Lintel", sprite("rect", (1.0, 0.1), WHITE, order=2), pos=(-0.1, 0.84)),
        obj("Sun", sprite("circle", (0.35, 0.35), [1, 0.85, 0.3, 1], order=1), pos=(0.15, 0.45)),
        obj("Cloud", sprite("roundrect", (0.5, 0.2), WHITE, order=1, corner=0.5), pos=(-0.05, -0.3))])
    # The launcher: a rail and a fork at the front; the band runs from the fork's pegs back to the plane's tail.
    launcher = obj("Launcher", pos=(-0.8, 0.5), children=[
        obj("Rail", sprite("roundrect", (2.0, 0.14), [0.45, 0.3, 0.2, 1], order=2), pos=(-0.2, -0.3)),
        obj("Stand", sprite("rect", (0.14, 2.6), [0.45, 0.3, 0.2, 1], order=2), pos=(-0.2, -1.65)),
        obj("Foot", sprite("roundrect", (1.0, 0.16), [0.45, 0.3, 0.2, 1], order=2), pos=(-0.2, -2.95)),
        obj("Fork", sprite("rect", (0.1, 0.9), [0.45, 0.3, 0.2, 1], order=2), pos=(0.6, 0.05)),
        obj("PegTop", sprite("circle", (0.14, 0.14), [0.3, 0.2, 0.15, 1], order=3), pos=(0.6, 0.45)),
        obj("PegLow", sprite("circle", (0.14, 0.14), [0.3, 0.2, 0.15, 1], order=3), pos=(0.6, -0.35)),
        obj("BandTop", sprite("rect", (1.05, 0.04), [0.85, 0.35, 0.3, 1], order=3), pos=(0.1, 0.23),
            rot=(0, 0, 22)),
        obj("BandLow", sprite("rect", (1.05, 0.04), [0.85, 0.35, 0.3, 1], order=3), pos=(0.1, -0.13),
            rot=(0, 0, -22))])
    objects = backdrop([0.86, 0.8, 0.72, 1], floor=[0.62, 0.5, 0.38, 1]) + walls + [
        window, launcher,
        # Dragged, the plane keeps its height; let go, it is thrown against the drag.
        obj("Plane", box(0.8, 0.5), {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1, "freezeRotation": True},
            {"type": "Drag_ObjectMove", "lerp": True}, {"type": "HoldPosition", "y_Hold": True}, match_obj(1),
            pos=(-0.8, 0.5), children=paper_plane(5)),
        # Past the window, farther than a dragged plane can reach.
        obj("Outside", box(0.4, 3.0, trigger=True),
            slot(1, set_active("Plane", False), call("Whoosh", "AudioSource", "Play"), CLEAR), pos=(4.2, 0.5)),
        # A plane shot into the back wall goes back onto the launcher once it has stopped, for another try.
        obj("Bump", box(0.15, 6.0, trigger=True), slot(1, BUZZ, *pop("Canvas/WrongWay"), call("Home", "DelayEventTrigger", "Active")),
            pos=(-2.425, 0.2)),
        obj("Home", delay(0.8, call("Plane", "Drag_ObjectMove", "PositionInitialize"))),
        obj("Whoosh", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        # No sticker says which way: the launcher's band is the only clue (it was too easy
        # for its tier with a "pull" arrow on it).
        stage_canvas(popup("WrongWay", 0, 240)),
    ]
    return scene(objects)
