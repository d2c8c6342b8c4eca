"""Cold Start"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    engine = "Canvas/Engine/Fill"
    puffs = [{"svg": "puff.svg", "size": [0.6, 0.6]}, {"svg": "puff.svg", "size": [0.85, 0.85]}]
    dash = [0.27, 0.25, 0.32, 1]
    objects = [
        # The sky reaches the band; hills and grass run down to the dashboard.
        obj("Sky", sprite("rect", (5.6, 3.6), pal("sky"), order=-10), pos=(0, 1.5)),
        obj("Hill", sprite("circle", (5.0, 1.4), pal("leaf", 0.6), order=-10), pos=(-1.6, 0.55)),
        obj("Road", sprite("rect", (5.6, 0.7), pal("stone-deep"), order=-9), pos=(0, 0.15), children=[
            obj(f"Line{i}", sprite("rect", (0.5, 0.06), WHITE, order=-8), pos=(-2.2 + i * 1.1, 0))
            for i in range(5)]),
        obj("Grass", sprite("rect", (5.6, 5.0), pal("meadow"), order=-10), pos=(0, -2.7)),
        obj("Car", {"type": "PositionEventTrigger", "targetTransform": "Car", "animationCurve": ease(1),
                    "destination": [6, 0, 0], "finishEvent": WIN}, pos=(-0.3, 1.0), children=[
            obj("Body", art("car-old.svg", (2.3, 1.44), order=2), pos=(0, -0.15)),
            # Exhaust at the back, so the smoke leaves with the car.
            obj("Smoke", art("puff.svg", (0.6, 0.6), order=3), {"type": "SpriteEffect", "thisSprite": "Car/Smoke",
                                                            "changeSprite": puffs},
                pos=(-1.4, -0.5), active=False)]),
        obj("Dashboard", sprite("roundrect", (5.4, 3.2), dash, order=0, corner=0.08), pos=(0, -2.55)),
        obj("Ignition", sprite("circle", (1.1, 1.1), pal("stone-deep"), order=1), pos=(-1.3, -2.2), children=[
            obj("Slot", sprite("rect", (0.5, 0.08), INK, order=2))]),
        obj("Key", art("key.svg", (0.8, 0.8), order=3), circle(0.5),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call(engine, "GaugeBarKeepClick", "Active")],
             "touchExitEvent": [call(engine, "GaugeBarKeepClick", "Finish")]}, pos=(-1.3, -2.2), rot=(0, 0, -30)),
        # Stiff until the engine coughs: a press only buzzes. Then it swipes down to pump the gas.
        obj("Pedal", sprite("roundrect", (0.8, 1.1), [0.12, 0.12, 0.14, 1], order=2, corner=0.15), box(0.8, 1.1),
            {"type": "Touch_Keep", "keepTime": 999, "touchEnterEvent": [BUZZ] + pop("Canvas/Stiff")},
            {"type": "Drag_Direction", "enabled": False,
             "downDragEvent": [call(engine, "GaugeBarKeepClick", "CountPlus"), call("Pump", "AudioSource", "Play")]},
            pos=(1.4, -2.4), children=[
                obj(f"Ridge{i}", sprite("rect", (0.56, 0.06), [0.35, 0.35, 0.38, 1], order=3), pos=(0, 0.3 - i * 0.2))
                for i in range(4)]),
        obj("Pump", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Vroom", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(words("EngineLabel", -1.9 * 96, -1.35 * 96, 100, 30, 18, [0.8, 0.8, 0.85, 1]),
                     obj("Engine", rect(0.25 * 96, -1.35 * 96, 300, 30), image([0.4, 0.4, 0.45, 1], raycast=False, corner=0.5),
                         children=[
                             obj("Fill", rect(0, 0, 290, 22), image([0.95, 0.55, 0.2, 1], shape="rect", raycast=False,
                                                                    fillAmount=0),
                                 {"type": "GaugeBarKeepClick", "targetImage": engine, "maxValue": 12,
                                  "halfValueEvent": [call("Pedal", "Touch_Keep", "SetEnabled", False),
                                                     call("Pedal", "Drag_Direction", "SetEnabled", True),
                                                     set_active("Car/Smoke", True), BUZZ] + pop("Canvas/Cough"),
                                  "maxValueEvent": [call("Pedal", "Drag_Direction", "SetEnabled", False),
                                                    call("Vroom", "AudioSource", "Play"),
                                                    call("Car", "PositionEventTrigger", "Active")]}),
                             obj("Half", rect(0, 0, 4, 36), image(WHITE, shape="rect", raycast=False))]),
                     popup("Cough", 0, 240),
                     popup("Stiff", 0, 240)),
    ]
    return scene(objects)
