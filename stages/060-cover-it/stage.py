"""Cover It"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    outcome = "Outcome"
    steady = curve((0, 1), (1, 1))
    objects = [
        obj("Wall", sprite("rect", (5.6, 8.3), [0.85, 0.8, 0.72, 1], order=-10), pos=(0, -0.85)),
        # A long window along the wall; the spy walks past outside.
        obj("Glass", sprite("rect", (5.6, 1.9), [0.7, 0.85, 0.95, 1], order=-9), pos=(0, 1.35), children=[
            obj("Street", sprite("rect", (5.6, 0.3), [0.6, 0.6, 0.62, 1], order=-8), pos=(0, -0.8)),
            obj("SillTop", sprite("rect", (5.6, 0.1), [0.5, 0.35, 0.25, 1], order=-7), pos=(0, 0.95)),
            obj("Sill", sprite("rect", (5.6, 0.14), [0.5, 0.35, 0.25, 1], order=-7), pos=(0, -0.95)),
            *[obj(f"Mullion{i}", sprite("rect", (0.1, 1.9), [0.5, 0.35, 0.25, 1], order=-7), pos=(x, 0))
              for i, x in enumerate([-1.4, 0, 1.4])]]),
        obj("Desk", sprite("rect", (5.2, 2.3), [0.62, 0.45, 0.3, 1], order=-6), pos=(0, -1.95), children=[
            obj("Edge", sprite("rect", (5.2, 0.12), [0.45, 0.3, 0.2, 1], order=-5), pos=(0, 1.15)),
            obj("Pencil", sprite("rect", (0.9, 0.08), [0.95, 0.75, 0.2, 1], order=-5), pos=(1.6, 0.5),
                rot=(0, 0, 20)),
            obj("Cup", art("coffee.svg", (0.6, 0.6), order=-5), pos=(1.7, -0.4))]),
        # The note sorts in front of Exposed and of the spy's gaze, so a finger on it stays on it.
        obj("Note", sprite("rect", (1.0, 0.8), [1, 0.92, 0.45, 1], order=5), box(1.0, 0.8),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [set_active("Note/Exposed", False), set_active("Note/Hand", True)],
             "touchExitEvent": [set_active("Note/Exposed", True), set_active("Note/Hand", False)]},
            pos=(0, -1.5), children=[
                obj("Words", {**sprite("rect", (0.8, 0.3), INK, order=6, glyph="PW 7391"), "font": TEXT_FONT}),
                obj("Hand", art("hand-raised.svg", (1.3, 1.3), order=7), active=False),
                obj("Exposed", box(1.0, 0.8, trigger=True), match_obj(7))]),
        obj("Spy", art("detective.svg", (0.9, 0.9), order=3), box(0.6, 0.9), kinematic(), match_obj(8),
            {"type": "PositionEventTrigger", "targetTransform": "Spy", "animationCurve": steady, "loop": True,
             "destination": [0.03, 0, 0]}, pos=(-4, 1.2), children=[
                obj("Gaze", sprite("triangle", (1.2, 2.9), [1, 1, 0.7, 0.3], order=2), box(0.5, 2.9, trigger=True),
                    kinematic(), slot(7, call(outcome, "BoxUp", "Fail"), call(outcome, "BoxUp", "Active")),
                    pos=(0.2, -1.45), rot=(0, 0, 180))]),
        obj("Gone", box(4, 4, trigger=True),
            slot(8, set_active("Spy", False), call(outcome, "BoxUp", "Success"), call(outcome, "BoxUp", "Active")),
            pos=(6, 1.2)),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Arrive", "DelayEventTrigger", "Active")]}),
        obj("Arrive", delay(4.0, call("Spy", "PositionEventTrigger", "Active"))),
        obj(outcome, {"type": "BoxUp", "successEvent": [CLEAR], "failEvent": [BUZZ] + pop("Canvas/Spotted") + [FAIL]}),
        buzz(), exit_obj(),
        stage_canvas(obj("Drawer", rect(-1.6 * 96, -2.3 * 96, 150, 60), image([0.5, 0.35, 0.22, 1], shape="rect"),
                         button(BUZZ, *pop("Canvas/Drawing")), children=[
                             obj("Knob", rect(0, 0, 30, 12), image([0.85, 0.7, 0.4, 1], raycast=False))]),
                     popup("Drawing", 0, -0.2 * 96),
                     # Above the fail panel, which comes at once and would hide it.
                     popup("Spotted", 0, 240, size=40, color=[0.8, 0.15, 0.15, 1]),
                     fail_relay()),
    ]
    return scene(objects)
