"""Cold Start"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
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
        obj("Input", {"type": "CameraRaycast"}),
        # The flat battery leaves one way: push the car along the road until the engine catches.
        # Its grip is the whole car; it slides along the road only.
        obj("Car", box(2.2, 1.2), kinematic(), {"type": "Drag_ObjectMove"}, {"type": "HoldPosition", "y_Hold": True},
            match_obj(1),
            {"type": "PositionEventTrigger", "targetTransform": "Car", "animationCurve": ease(1),
             "destination": [6, 0, 0], "finishEvent": WIN}, pos=(-1.2, 1.0), children=[
                obj("Body", art("car-old.svg", (2.3, 1.44), order=2), pos=(0, -0.15)),
                # Exhaust at the back, so the smoke leaves with the car.
                obj("Smoke", art("puff.svg", (0.6, 0.6), order=3), {"type": "SpriteEffect", "thisSprite": "Car/Smoke",
                                                                "changeSprite": puffs},
                    pos=(-1.4, -0.5), active=False)]),
        # Rolling past the post, the engine coughs into life and the car drives off on its own.
        obj("Catch", box(0.2, 1.2, trigger=True),
            slot(1, set_active("Catch", False), call("Car", "Drag_ObjectMove", "DragFinish"),
                 call("Car", "Drag_ObjectMove", "SetEnabled", False), set_active("Car/Smoke", True),
                 call("Vroom", "AudioSource", "Play"), call("Car", "PositionEventTrigger", "Active")),
            pos=(2.3, 1.0)),
        obj("Dashboard", sprite("roundrect", (5.4, 3.2), dash, order=0, corner=0.08), pos=(0, -2.55)),
        obj("Ignition", sprite("circle", (1.1, 1.1), pal("stone-deep"), order=1), pos=(0, -2.2), children=[
            obj("Slot", sprite("rect", (0.5, 0.08), INK, order=2))]),
        # The key turns, but the battery is flat: only a click.
        obj("Key", art("key.svg", (0.8, 0.8), order=3), circle(0.5),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call("Click", "AudioSource", "Play"), BUZZ] + pop("Canvas/Flat")},
            pos=(0, -2.2), rot=(0, 0, -30)),
        obj("KeyRim", art("touch-rim.svg", (1.4, 1.4), order=0), pos=(0, -1.95)),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Vroom", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(popup("Flat", 0, 240)),
    ]
    return scene(objects)
