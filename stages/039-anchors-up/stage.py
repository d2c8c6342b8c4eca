"""Anchors Up"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    # The anchor is far too heavy to lift; letting it go is unhooking its chain from the boat,
    # at the shackle under the hull. The chain then drops, and the boat sails off without it.
    unhook = [set_active("Boat/Shackle", False), set_active("Chain", False), set_active("Seabed/Slack", True),
              set_active("Canvas/Sail", False), call("Clink", "AudioSource", "Play"),
              call("Boat", "PositionEventTrigger", "Active")]
    objects = [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Sky", sprite("rect", (5.6, 3.0), [0.84, 0.92, 0.96, 1], order=-10), pos=(0, 1.8)),
        obj("Sea", sprite("rect", (5.6, 5.3), [0.44, 0.65, 0.84, 1], order=-9), pos=(0, -2.35)),
        obj("Boat", {"type": "PositionEventTrigger", "targetTransform": "Boat", "animationCurve": ease(1.5),
                     "destination": [6, 0, 0], "finishEvent": [CLEAR]}, pos=(0.8, 0.3), children=[
            obj("Hull", art("hull.svg", (1.9, 0.6), order=3), pos=(0, -0.1)),
            obj("Mast", sprite("rect", (0.07, 1.5), [0.58, 0.42, 0.27, 1], order=2), pos=(0, 0.8)),
            obj("SailArt", sprite("triangle", (1.0, 1.2), WHITE, order=2), pos=(-0.45, 0.85)),
            # The trick's handle: no rim, only the ring where the chain meets the hull.
            obj("Shackle", sprite("circle", (0.26, 0.26), INK, order=5), circle(0.25), touch_point(*unhook),
                pos=(0, -0.3), children=[obj("Eye", sprite("circle", (0.12, 0.12), [0.74, 0.71, 0.68, 1], order=6))])]),
        obj("Chain", sprite("rect", (0.05, 3.6), [0.3, 0.3, 0.32, 1], order=1), pos=(0.8, -1.8)),
        obj("Seabed", children=[
            obj("Sand", sprite("rect", (5.6, 1.3), [0.95, 0.89, 0.77, 1], order=-8), pos=(0, -4.35)),
            obj("Anchor", art("anchor.svg", (0.7, 0.7), order=5), box(0.6, 0.6),
                touch_point(BUZZ, WRONG, *pop("Canvas/Heavy")), pos=(0.8, -3.6)),
            # The chain once it is unhooked, slack on the sand beside the anchor.
            obj("Slack", sprite("rect", (0.05, 0.9), [0.3, 0.3, 0.32, 1], order=4), pos=(1.25, -3.75),
                rot=(0, 0, 75), active=False)]),
        obj("Clink", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(obj("Sail", rect(0.35 * 96, 1.15 * 96, 100, 120), image([1, 1, 1, 0]),
                         button(BUZZ, WRONG, *pop("Canvas/Held"))),
                     popup("Held", 0, 240), popup("Heavy", 0, 240)),
    ]
    return scene(objects)
