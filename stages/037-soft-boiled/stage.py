"""Soft-Boiled"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    result = "Canvas/Result"
    objects = backdrop([0.95, 0.93, 0.88, 1], floor=[0.79, 0.6, 0.42, 1]) + [
        obj("Clock", sprite("circle", (1.4, 1.4), WHITE, order=1), pos=(1.4, 2.2), children=[
            obj("Rim", sprite("circle", (1.55, 1.55), INK, order=0)),
            # A tick for every five seconds, so three seconds read as half a gap.
            *[obj(f"Tick{h}", sprite("rect", (0.05, 0.16), INK, order=2),
                  pos=(round(0.6 * __import__("math").sin(h * 0.5236), 3), round(0.6 * __import__("math").cos(h * 0.5236), 3)),
                  rot=(0, 0, -30 * h)) for h in range(12)],
            obj("Hub", sprite("circle", (0.1, 0.1), INK, order=3))]),
        obj("SecondHand", {"type": "RotationEventTrigger", "targetTransform": "SecondHand", "animationCurve": SNAP,
                           "destination": [0, 0, -6]}, pos=(1.4, 2.2), children=[
            obj("Needle", sprite("rect", (0.04, 0.6), [0.83, 0.4, 0.31, 1], order=2), pos=(0, 0.28))]),
        obj("Stove", sprite("roundrect", (3.0, 0.5), [0.54, 0.51, 0.48, 1], order=1), pos=(0, -2.55)),
        obj("Pot", sprite("roundrect", (2.4, 1.5), [0.74, 0.71, 0.68, 1], order=2, corner=0.15), pos=(0, -1.6),
            children=[obj("Water", sprite("rect", (2.1, 0.3), [0.44, 0.65, 0.84, 1], order=3), pos=(0, 0.55))]),
        obj("Ladle", sprite("rect", (1.8, 0.08), [0.58, 0.42, 0.27, 1], order=4), pos=(1.0, -0.75), rot=(0, 0, 20)),
        obj("Egg", art("egg.svg", (0.8, 0.8), order=5), circle(0.45),
            {"type": "Touch_Keep_Stop", "keepTime": 3,
             "touchEnterEvent": [call(result, "TextChangeEventTrigger", "RemoveText"),
                                 call("Tick", "DelayEventTrigger", "Active")],
             "successEvent": [call("Egg", "Touch_Keep_Stop", "SetEnabled", False),
                              call("Egg", "ColorChangeEventTrigger", "ColorChange"),
                              call(result, "TextChangeEventTrigger", "ChangeText", "O"), CLEAR],
             # Held too long, the egg lets go of the finger for a frame, which ends the hold:
             # the fail is shown and buzzed once, not on every frame of the press.
             "failEvent": [call(result, "TextChangeEventTrigger", "ChangeText", "X"), BUZZ, WRONG,
                           call("Egg", "CircleCollider2D", "SetEnabled", False)],
             "touchExitEvent": [call("Egg", "CircleCollider2D", "SetEnabled", True)]},
            {"type": "ColorChangeEventTrigger", "targetSprite": "Egg", "r": 1, "g": 0.93, "b": 0.8, "a": 1},
            pos=(0, -1)),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Tick", "DelayEventTrigger", "Active")]}),
        obj("Tick", delay(1.0, call("SecondHand", "RotationEventTrigger", "Active"),
                          call("Tick", "DelayEventTrigger", "Active"))),
        buzz(), exit_obj(),
        stage_canvas(obj("Result", rect(-150, 120, 120, 120), label("", 90, [0.85, 0.25, 0.2, 1]),
                         {"type": "TextChangeEventTrigger", "targetText": result})),
    ]
    return scene(objects)
