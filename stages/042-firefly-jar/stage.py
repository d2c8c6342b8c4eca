"""Firefly Jar"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    meadow = "Meadow"
    fly = meadow + "/Firefly"
    hop = call(meadow, "RandomButtonSummon", "ButtonTransformChange")
    # The firefly's 12 resting places: a hop puts it at local (x, y, 10) of the meadow.
    flowers = [obj(f"Flower{i}", art("flower-daisy.svg", (0.55, 0.55), order=1), pos=(0.5 + 1.1 * x, 0.5 + 1.2 * y - 0.2))
               for i, (x, y) in enumerate((x, y) for y in (-1, 0, 1) for x in (-2, -1, 0, 1))]
    caught = [set_active("Hop", False), call(fly, "CircleCollider2D", "SetEnabled", False),
              call("Jar", "Drag_ObjectMove", "DragFinish"), call("Jar", "Drag_ObjectMove", "SetEnabled", False),
              call("Jar/Lid", "PositionEventTrigger", "Active")]
    firefly = obj("Firefly", sprite("circle", (0.45, 0.45), [0.85, 1, 0.35, 1], order=2),
                  {"type": "OutlineEventTrigger", "outlineEffect": fly, "animationCurve": GLOW, "performanceTime": 1,
                   "startActive": True},
                  circle(0.3), kinematic(),
                  touch_point(hop, call(meadow, "RandomButtonSummon", "CountDown"),
                              call("Chases", "CountEventTrigger", "TouchCountUp")),
                  match_obj(3), pos=(1, 1, 10), children=[
                      obj("Core", sprite("circle", (0.14, 0.14), [1, 1, 0.75, 1], order=3))])
    # An open glass jar on the rim; its lid lies beside it until the firefly is in.
    jar = obj("Jar", art("jar-open.svg", (1.2, 1.2), order=3), box(0.9, 1.1), kinematic(),
              {"type": "Drag_ObjectMove"}, pos=(0, -3), children=[
                  rim(1.6, FOOT * 1.2, order=2),
                  obj("Inside", box(0.7, 0.9, trigger=True), slot(3, *caught, call("Chime", "AudioSource", "Play"))),
                  obj("LidSpot", pos=(0, 0.55)),
                  obj("Lid", sprite("roundrect", (0.8, 0.26), [0.96, 0.71, 0.42, 1], order=5),
                      {"type": "PositionEventTrigger", "targetTransform": "Jar/Lid", "destinationTarget": "Jar/LidSpot",
                       "animationCurve": ease(0.4), "finishEvent": WIN}, pos=(0.85, -0.42), children=[
                      obj("Band", sprite("rect", (0.8, 0.06), [0.58, 0.42, 0.27, 1], order=6))])])
    objects = [
        obj("Sky", sprite("rect", (5.6, 1.2), [0.08, 0.1, 0.22, 1], order=-10), pos=(0, 2.7)),
        obj("Grass", sprite("rect", (5.6, 7.1), [0.1, 0.26, 0.16, 1], order=-10), pos=(0, -1.45)),
        obj("Moon", sprite("circle", (0.5, 0.5), [0.95, 0.93, 0.8, 1], order=-9), pos=(2.1, 2.75)),
        obj("Input", {"type": "CameraRaycast"}),
        *flowers,
        obj(meadow, {"type": "RandomButtonSummon", "buttonTransform": fly, "countText": "Canvas/HUD/Escapes"},
            pos=(0.5, 0.5, -10), scale=(1.1, 1.2, 1), children=[firefly]),
        obj("Hop", delay(0.6, hop, call("Hop", "DelayEventTrigger", "Active"))),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Hop", "DelayEventTrigger", "Active")]}),
        # Ten chases and the count runs out: from then on each chase only says why it fails.
        obj("Chases", {"type": "CountEventTrigger", "maxTouchNumber": 10,
                       "maxTouchEvent": [set_active("Canvas/HUD/Escapes", False), BUZZ, WRONG] + pop("Canvas/TooQuick")}),
        jar,
        obj("Chime", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(obj("HUD", rect(-190, 285, 120, 44), image([0, 0, 0, 0.3], raycast=False, corner=0.5), children=[
                         obj("Icon", rect(-30, 0, 36, 36), image([0.85, 1, 0.35, 1], shape="circle", raycast=False)),
                         obj("Escapes", rect(20, 0, 60, 44), label("10", 28, WHITE))]),
                     popup("TooQuick", 0, -150,
                                color=WHITE)),
    ]
    return scene(objects)
