"""Purple"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


COLOURS = {"White": [1, 1, 1], "Green": [0, 1, 0], "Blue": [0, 0, 1], "Red": [1, 0, 0]}
LAMP_Y = -2.3
BULB_Y = 1.5  # the bulb above the lamp's base


def lamp(name, x, letter, max_count, on_colour, flag, *extra):
    """A lamp: a base on the floor, a stem, and a bulb on a small world panel of its own, a button
    whose TouchpadColorChange steps its colour when tapped. Each colour also tints the halo (one
    ColorChange per colour, on objects of their own) and raises or lowers the lamp's flag."""
    colours = ["White", "Green", "Blue", "Red"][:max_count + 1]
    bulb = f"{name}/Panel/Bulb"
    events = {c.lower() + "ColorEvent": [call(f"{name}/Halo/Tint{c}", "ColorChangeEventTrigger", "ColorChange"),
                                         call("Click", "AudioSource", "Play"),
                                         call("Mix", "MatchCountEventTrigger",
                                              "CountUp" if c == on_colour else "CountDown", flag)]
              for c in colours}
    tints = [obj(f"Tint{c}", {"type": "ColorChangeEventTrigger", "targetSprite": f"{name}/Halo",
                              "r": COLOURS[c][0], "g": COLOURS[c][1], "b": COLOURS[c][2], "a": 0.25})
             for c in colours]
    return obj(name, sprite("roundrect", (0.8, 0.6), [0.35, 0.35, 0.4, 1], order=3), box(0.8, 0.6), *extra,
               pos=(x, LAMP_Y), children=[
                   obj("Letter", {**glyph(letter, (0.3, 0.35), WHITE, order=4), "font": TEXT_FONT}),
                   obj("Stem", sprite("rect", (0.08, 1.2), [0.3, 0.3, 0.35, 1], order=2), pos=(0, 0.85)),
                   obj("Halo", sprite("circle", (1.5, 1.5), [1, 1, 1, 0.25], order=1), pos=(0, BULB_Y),
                       children=tints),
                   # 100 panel units to the world unit; the panel rides along with the lamp.
                   world_canvas("Panel", (100, 100), obj("Bulb", rect(0, 0, 62, 62), image(WHITE, shape="circle"),
                                                           {"type": "TouchpadColorChange", "maxCount": max_count, "thisImage": bulb, **events},
                                                           button(call(bulb, "TouchpadColorChange", "Active"))),
                                order=4, pos=(0, BULB_Y))])


def build():
    mix = "Mix"
    def flag(method, n):
        return call(mix, "MatchCountEventTrigger", method, n)
    lamp_a = lamp("LampA", -1.4, "A", 3, "Red", 0, kinematic(), {"type": "Drag_ObjectMove"},
                  {"type": "HoldPosition", "y_Hold": True},
                  # Where lamp A settles once the light is purple: its glow just over lamp B's.
                  {"type": "PositionEventTrigger", "targetTransform": "LampA", "destinationTarget": "Meet",
                   "animationCurve": ease(0.2)})
    lamp_a["children"].append(obj("Glow", circle(0.6, trigger=True), kinematic(), match_obj(3), pos=(0, BULB_Y)))
    lamp_b = lamp("LampB", 1.0, "B", 2, "Blue", 1)
    lamp_b["children"] += [
        obj("Glow", circle(0.6, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 3,
             "activeEvent": [call("NotYet", "DelayEventTrigger", "Active"), flag("CountUp", 2)],
             "finishEvent": [flag("CountDown", 2)]}, pos=(0, BULB_Y)),
        obj("Purple", sprite("circle", (0.9, 0.9), [0.6, 0.2, 0.9, 0], order=5),
            {"type": "ColorChangeEventTrigger", "targetSprite": "LampB/Purple", "r": 0.6, "g": 0.2, "b": 0.9, "a": 0.85},
            pos=(-0.55, BULB_Y))]
    objects = backdrop([0.16, 0.16, 0.24, 1], floor=[0.3, 0.26, 0.3, 1]) + [
        lamp_a, lamp_b,
        obj("Meet", pos=(-0.1, LAMP_Y)),
        # Flags: 0 lamp A is red, 1 lamp B is blue, 2 their glows overlap.
        obj(mix, {"type": "MatchCountEventTrigger", "count": 3,
                  "successEvent": [set_active("NotYet", False), *WIN]}),
        # Glows pushed together in the wrong colours: a moment later, the news.
        obj("NotYet", delay(0.6, BUZZ, *pop("Canvas/NotPurple"))),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Chime", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        # The latch shows the purple once and lets it glow a moment before the clear.
        obj("Glowing", delay(1.0, CLEAR)),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": [call("LampA", "Drag_ObjectMove", "DragFinish"),
                                               call("LampA", "Drag_ObjectMove", "SetEnabled", False),
                                               call("LampA", "PositionEventTrigger", "Active"),
                                               call("LampB/Purple", "ColorChangeEventTrigger", "ColorChange"),
                                               call("Chime", "AudioSource", "Play"),
                                               call("Glowing", "DelayEventTrigger", "Active")]}),
        buzz(),
        stage_canvas(popup("NotPurple", 0, 240,
                                color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
