"""Shake Hands"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    zones = "ShakeZones"
    confetti = [{"glyph": "🎉", "size": [1.4, 1.4]}, {"glyph": "🎊", "size": [1.4, 1.4]}]
    bulbs = [obj(f"Bulb{i}", sprite("circle", (0.35, 0.35), [0.5, 0.5, 0.55, 1], order=1), pos=(x, 3.0), children=[
        obj("On", sprite("circle", (0.45, 0.45), c, order=2), active=False)])
        for i, (x, c) in enumerate([(-1.2, [1, 0.4, 0.4, 1]), (0, [1, 0.9, 0.3, 1]), (1.2, [0.4, 0.8, 1, 1])])]
    exit_ = obj("Exit", {"type": "ClearButton"},
                {"type": "BoxUp", "successEvent": [call("Hand", "Touch_Keep", "SetEnabled", False),
                                                   set_active("Confetti", True), call("Lights", "ButtonLight", "Active")]})
    objects = backdrop([0.88, 0.92, 0.98, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Robot", glyph("🤖", (2.2, 2.2), order=2), pos=(0, 1.0)),
        obj("Arm", sprite("rect", (0.25, 1.4), [0.6, 0.65, 0.72, 1], order=1),
            {"type": "RotationEventTrigger", "targetTransform": "Arm", "animationCurve": ease(0.3),
             "destination": [0, 0, 10]}, pos=(0, -0.8), rot=(0, 0, -5)),
        obj("Hand", glyph("✋", (1.0, 1.0), order=3), circle(0.5),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call("Shakes", "CountEventTrigger", "Initialize"), set_active(zones + "/L", True),
                                 set_active(zones + "/R", True), set_active(zones, True)],
             "touchExitEvent": [set_active(zones, False)]}, pos=(0, -1.5)),
        # The shake track: away from the hand, invisible, scaled so the gauge's -2..2 is -0.2..0.2,
        # short enough that a brisk shake (about half a second each way) runs it end to end.
        obj("Shake", pos=(0, -4.2), scale=(0.1, 1, 1), children=[
            obj("Weight", box(0.2, 0.2), kinematic(), {"type": "Gyro_Gauge"}, match_obj(1))]),
        obj(zones, pos=(0, -4.2), active=False, children=[
            obj("L", box(0.16, 0.5, trigger=True),
                slot(1, set_active(zones + "/L", False), set_active(zones + "/R", True),
                     call("Shakes", "CountEventTrigger", "TouchCountUp"), call("Arm", "RotationEventTrigger", "Active")),
                pos=(-0.2, 0)),
            obj("R", box(0.16, 0.5, trigger=True),
                slot(1, set_active(zones + "/R", False), set_active(zones + "/L", True),
                     call("Shakes", "CountEventTrigger", "TouchCountUp"),
                     call("Arm", "RotationEventTrigger", "ReverseActive")), pos=(0.2, 0))]),
        obj("Shakes", {"type": "CountEventTrigger", "maxTouchNumber": 4, "maxTouchEvent": WIN}),
        obj("Confetti", glyph("🎉", (1.4, 1.4), order=6),
            {"type": "SpriteEffect", "thisSprite": "Confetti", "changeSprite": confetti}, pos=(1.6, 1.6), active=False),
        obj("Bulbs", children=bulbs),
        obj("Lights", {"type": "ButtonLight", "onButtons": [f"Bulbs/Bulb{i}/On" for i in range(3)],
                       "finishEvent": [CLEAR]}),
        buzz(), exit_,
        stage_canvas(pill_button("Bye", 1.6 * 96, -2.6 * 96, [BUZZ] + pop("Canvas/Wave"), w=130),
                     popup("Wave", 0, 240)),
    ]
    return scene(objects)
