"""Paperweights"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


PLATES = [(-2, 2.2), (2, 2.2), (0, -3.5)]
PLATE = [0.8, 0.7, 0.42, 1]
LAMP_OFF = [0.3, 0.28, 0.26, 1]
LAMP_ON = [0.55, 1, 0.45, 1]
LAMPS = [(-2, 0.75), (2, 0.75), (0, -0.45)]


def build():
    pressed = "Pressed"
    def flag(method, n):
        return call(pressed, "MatchCountEventTrigger", method, n)
    def plate(n, x, y):
        p = f"P{n}"
        lift = [flag("CountDown", n - 1), call(p + "/Unlit", "ColorChangeEventTrigger", "ColorChange"), BUZZ] \
            + pop("Canvas/AllThree")
        zones = []
        for k in (1, 2):
            stone = f"Stone{k}"
            # A stone that lands stays: it sits square on the plate, covers it and keeps it down.
            zones.append(obj(f"Zone{k}", box(1.0, 0.6, trigger=True),
                             slot(3 + k, call(stone, "Drag_ObjectMove", "DragFinish"),
                                  call(stone, "Drag_ObjectMove", "SetEnabled", False), set_active(f"{stone}/Rim", False),
                                  call(f"{stone}/To{p}", "PositionEventTrigger", "Active"),
                                  call(p, "Touch_Keep", "SetEnabled", False),
                                  set_active(p + "/Zone1", False), set_active(p + "/Zone2", False),
                                  call(p + "/Lit", "ColorChangeEventTrigger", "ColorChange"),
                                  call("Thud", "AudioSource", "Play"), flag("CountUp", n - 1))))
        return obj(p, sprite("roundrect", (1.0, 0.6), PLATE, order=1), box(1.0, 0.6, trigger=True),
                   {"type": "Touch_Keep", "keepTime": 999,
                    "touchEnterEvent": [flag("CountUp", n - 1),
                                        call(p + "/Lit", "ColorChangeEventTrigger", "ColorChange")],
                    "touchExitEvent": lift}, pos=(x, y), children=zones + [
                       obj("Inset", sprite("roundrect", (0.8, 0.4), [0.68, 0.58, 0.33, 1], order=2)),
                       obj("Lit", {"type": "ColorChangeEventTrigger", "targetSprite": f"Lamp{n}", "r": LAMP_ON[0],
                                   "g": LAMP_ON[1], "b": LAMP_ON[2], "a": 1}),
                       obj("Unlit", {"type": "ColorChangeEventTrigger", "targetSprite": f"Lamp{n}", "r": LAMP_OFF[0],
                                     "g": LAMP_OFF[1], "b": LAMP_OFF[2], "a": 1})])
    def stone(k, x):
        name = f"Stone{k}"
        return obj(name, sprite("roundrect", (1.1, 0.7), [0.4, 0.38, 0.4, 1], order=4, corner=0.45), box(1.1, 0.7),
                   kinematic(), {"type": "Drag_ObjectMove"}, match_obj(3 + k), pos=(x, -1.3), children=[
                       rim(1.5, -0.35, 3),
                       obj("Shine", sprite("roundrect", (0.45, 0.14), [0.58, 0.56, 0.58, 1], order=5, corner=0.5),
                           pos=(-0.18, 0.17)),
                       obj("Crack", sprite("rect", (0.3, 0.04), [0.28, 0.26, 0.28, 1], order=5), pos=(0.25, -0.12),
                           rot=(0, 0, 25))]
                   + [obj(f"ToP{n + 1}", {"type": "PositionEventTrigger", "targetTransform": name,
                                          "destinationTarget": f"P{n + 1}", "animationCurve": SNAP})
                      for n in range(3)])
    wire = [0.35, 0.3, 0.25, 1]
    objects = backdrop([0.86, 0.8, 0.7, 1]) + [
        obj("WireL", sprite("rect", (0.06, 1.2), wire, order=2), pos=(-2, 1.35)),
        obj("WireR", sprite("rect", (0.06, 1.2), wire, order=2), pos=(2, 1.35)),
        obj("WireB", sprite("rect", (0.06, 2.8), wire), pos=(0, -1.85)),
        *[obj(f"Lamp{n + 1}", sprite("circle", (0.32, 0.32), LAMP_OFF, order=3), pos=p,
              children=[obj("Rim", sprite("circle", (0.42, 0.42), [0.2, 0.18, 0.16, 1], order=2))])
          for n, p in enumerate(LAMPS)],
        obj("Wall", sprite("rect", (5.6, 1.4), [0.62, 0.42, 0.32, 1], order=1), pos=(0, 0.6)),
        obj("Doorway", sprite("rect", (1.3, 1.3), [0.2, 0.15, 0.12, 1], order=2), pos=(0, 0.55)),
        obj("Prize", art("trophy.svg", (0.8, 0.8), order=3), pos=(0, 0.5)),
        *[plate(n + 1, x, y) for n, (x, y) in enumerate(PLATES)],
        stone(1, -1.2), stone(2, 1.2),
        obj(pressed, {"type": "MatchCountEventTrigger", "count": 3,
                      "successEvent": [call("Gate", "BoxUp", "Success"), call("Gate", "BoxUp", "Active")]}),
        # The gate opens once, however often the three plates come down together.
        obj("Gate", sprite("rect", (1.3, 1.3), [0.4, 0.4, 0.45, 0.35], order=4),
            {"type": "BoxUp", "successEvent": [call(f"P{n}", "Touch_Keep", "SetEnabled", False) for n in (1, 2, 3)]
             + [call("Gate", "PositionEventTrigger", "Active"), call("Creak", "AudioSource", "Play")]},
            {"type": "PositionEventTrigger", "targetTransform": "Gate", "animationCurve": ease(0.8),
             "destination": [0, 1.8, 0], "finishEvent": [CLEAR]}, pos=(0, 0.55), children=[
                *[obj(f"Bar{i}", sprite("rect", (0.08, 1.3), [0.25, 0.25, 0.3, 1], order=5), pos=(x, 0))
                  for i, x in enumerate([-0.45, -0.15, 0.15, 0.45])],
                obj("Rail", sprite("rect", (1.3, 0.08), [0.25, 0.25, 0.3, 1], order=5), pos=(0, 0.2))]),
        obj("Thud", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Creak", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(popup("AllThree",
                                0, 2.45 * 96, w=280, h=80, size=24)),
    ]
    return scene(objects)
