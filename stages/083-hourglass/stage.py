"""Hourglass"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


SAND = [0.93, 0.78, 0.45, 1]


def build():
    wood = [0.5, 0.33, 0.2, 1]
    glass = [0.75, 0.88, 0.95, 0.6]
    # A flip shows a full glass again at once: the art turns right round, back to full on top, and the
    # seconds read 10 now (the timer itself shows its first second only when it ticks).
    flip = [call("Hourglass/Art", "RotationEventTrigger", "Active"), call("Sand", "Timer", "Initialize"),
            call("Sand", "TextChangeEventTrigger", "ChangeText", "10"), call("Whoosh", "AudioSource", "Play")]
    art = obj("Art", {"type": "RotationEventTrigger", "targetTransform": "Hourglass/Art", "animationCurve": ease(0.4),
                      "destination": [0, 0, 360]}, children=[
        obj("BulbTop", sprite("triangle", (1.3, 1.15), glass, order=1), pos=(0, 0.6), rot=(0, 0, 180)),
        obj("BulbBottom", sprite("triangle", (1.3, 1.15), glass, order=1), pos=(0, -0.6)),
        obj("SandTop", sprite("triangle", (0.85, 0.7), SAND, order=2), pos=(0, 0.45), rot=(0, 0, 180)),
        obj("Stream", sprite("rect", (0.04, 0.95), SAND, order=2), pos=(0, -0.5)),
        obj("SandBottom", sprite("triangle", (0.7, 0.3), SAND, order=2), pos=(0, -1.03)),
        obj("Cap", sprite("roundrect", (1.8, 0.2), wood, order=3), pos=(0, 1.25)),
        obj("Base", sprite("roundrect", (1.8, 0.2), wood, order=3), pos=(0, -1.25)),
        obj("PostL", sprite("rect", (0.08, 2.4), wood, order=3), pos=(-0.8, 0)),
        obj("PostR", sprite("rect", (0.08, 2.4), wood, order=3), pos=(0.8, 0))])
    goal = words("Goal", 0, 2.6 * 96, 300, 50, 32, [0.8, 0.3, 0.2, 1])
    # A gentle pulse that never fades the goal past reading.
    goal["components"].append({"type": "TextOutlineEventTrigger", "outlineEffect": ".",
                               "animationCurve": curve((0, 0.65), (0.5, 1), (1, 0.65)),
                               "performanceTime": 1, "startActive": True})
    objects = backdrop(pal("cream"), floor=pal("wood"), horizon=-1.35) + [
        obj("Hourglass", box(1.8, 2.6), {"type": "Drag_Direction", "upDragEvent": flip, "downDragEvent": flip,
                                          "leftDragEvent": [BUZZ], "rightDragEvent": [BUZZ]}, children=[art]),
        # The stage clock is the sand: ten seconds a glass.
        obj("Sand", {"type": "Timer", "remainingTime": 10, "second": "Canvas/Seconds",
                     "failEvent": [call("Exit", "BoxUp", "Fail"), call("Exit", "BoxUp", "Active")]},
            {"type": "TextChangeEventTrigger", "targetText": "Canvas/Seconds"}),
        obj("Goal", delay(15.0, set_active("Sand", False), *WIN)),
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call("Sand", "Timer", "Initialize"), call("Goal", "DelayEventTrigger", "Active")]}),
        obj("Whoosh", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(goal,
                     obj("Seconds", rect(0, -1.85 * 96, 160, 70), label("10", 54, INK))),
    ]
    return scene(objects)
