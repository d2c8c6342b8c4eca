"""Stages 74 to 84: each stageN() returns the scene of StageN."""
import math

from stagekit import *  # noqa: F401,F403 (the shared pieces)

# 74 · Lucky Coin -----------------------------------------------------------------------------------------------
SILVER = [0.72, 0.74, 0.78, 1]
GOLD = [0.93, 0.75, 0.28, 1]
PAPER = [0.99, 0.96, 0.86, 1]


def stage74():
    nail = [BUZZ] + pop("Canvas/Nail")
    spots = []
    for i, (x, d) in enumerate(zip((-0.9, 0, 0.9), "582")):
        n = i + 1
        spots.append(obj(f"DigitSpot{n}", box(0.6, 0.8, trigger=True), {"type": "Rigidbody2D", "bodyType": "static"},
                         {"type": "ScratchEffectObject"},
                         slot(5, call(f"Ticket/Digit{n}", "ColorChangeEventTrigger", "ColorChange")), pos=(x, 0)))
        spots.append(obj(f"Digit{n}", {**glyph(d, (0.5, 0.7), [0.85, 0.15, 0.2, 0], order=3), "font": TEXT_FONT},
                         {"type": "ColorChangeEventTrigger", "targetSprite": f"Ticket/Digit{n}",
                          "r": 0.85, "g": 0.15, "b": 0.2, "a": 1}, pos=(x, 0)))
    ticket = obj("Ticket", sprite("roundrect", (4.6, 2.5), PAPER, order=0), pos=(0, 1.1), children=[
        obj("Stripe", sprite("rect", (4.6, 0.45), [0.85, 0.25, 0.3, 1], order=1), pos=(0, 1.0)),
        obj("Title", {**glyph("LUCKY ★ 7", (2.2, 0.3), WHITE, order=2), "font": TEXT_FONT}, pos=(0, 1.0)),
        obj("Panel", sprite("rect", (3.2, 1.0), SILVER, order=1), box(3.2, 1.0), {"type": "ScratchEffectObject"},
            touch_point(*nail)),
        # The printed seal is part of the silver but never scratches away.
        obj("Logo", sprite("rect", (0.4, 1.0), [0.6, 0.62, 0.68, 1], order=4), box(0.4, 1.0),
            {"type": "ScratchEffectObject"}, {"type": "ScratchEffectMaskObject"}, pos=(1.4, 0), children=[
                obj("Star", {**glyph("★", (0.3, 0.3), GOLD, order=5), "font": TEXT_FONT})]),
        obj("Prize", {**glyph("₩ 1,000,000", (2.0, 0.3), [0.85, 0.25, 0.3, 1], order=1), "font": TEXT_FONT},
            pos=(0, -0.85)),
        *spots,
        obj("Scratches")])
    objects = backdrop([0.82, 0.9, 0.86, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        ticket,
        # What the coin leaves: the paper under the silver, scratchable itself so a rub over a scratch goes on.
        obj("Stamps", active=False, children=[
            obj("Scratch", sprite("circle", (0.4, 0.4), [0.97, 0.95, 0.88, 1], order=2), circle(0.05),
                match_obj(5), {"type": "ScratchEffectObject"})]),
        obj("Coin", circle(0.35), kinematic(),
            {"type": "TextureScratch", "maskPrefab": "Stamps/Scratch", "childTransform": "Ticket/Scratches"},
            {"type": "Drag_ObjectMove", "touchExitEvent": [call("Coin", "Drag_ObjectMove", "PositionInitialize")]},
            pos=(2.2, -0.6), children=[
                obj("Art", sprite("circle", (0.7, 0.7), GOLD, order=5), children=[
                    obj("Rim", sprite("circle", (0.56, 0.56), [0.98, 0.83, 0.4, 1], order=6)),
                    obj("Value", {**glyph("100", (0.36, 0.2), [0.6, 0.42, 0.1, 1], order=7), "font": TEXT_FONT})])]),
        buzz(), exit_obj(),
        stage_canvas("복권을 긁어서 당첨 번호를 입력해 주세요.", "Scratch the ticket and enter the prize number.",
                     number_pad(582, "OK", "확인", "OK", [BUZZ] + pop("Canvas/NoWin")),
                     popup_pair("Nail", "손톱으로는 안 긁혀요.", "Your fingernail is too soft.", 0, 240),
                     popup_pair("NoWin", "꽝이에요…", "Not a winner…", 0, 240)),
    ]
    return scene(objects)


# 75 · Long Exposure --------------------------------------------------------------------------------------------
def burst(name, x, y, color, r=0.7, dot=0.16, active=False, order=2, extra=()):
    """A firework: a ring of sparks round a bright core."""
    sparks = [obj(f"Spark{i}", sprite("circle", (dot, dot), color, order=order),
                  pos=(r * math.cos(i * math.pi / 6), r * math.sin(i * math.pi / 6))) for i in range(12)]
    inner = [obj(f"Inner{i}", sprite("circle", (dot * 0.7, dot * 0.7), WHITE, order=order),
                 pos=(0.5 * r * math.cos((i + 0.5) * math.pi / 4), 0.5 * r * math.sin((i + 0.5) * math.pi / 4)))
             for i in range(8)]
    return obj(name, *extra, pos=(x, y), active=active, children=[
        obj("Core", sprite("circle", (dot * 1.6, dot * 1.6), color, order=order))] + sparks + inner)


SHOW = [(-1.3, 2.2, [1, 0.35, 0.4, 1]), (1.2, 1.6, [0.4, 0.85, 1, 1]), (-0.6, 0.5, [1, 0.85, 0.3, 1]),
        (1.5, -0.2, [0.6, 1, 0.5, 1])]


def stage75():
    film = "Film"
    fireworks = [burst(f"FW{n + 1}", x, y, c,
                       extra=[{"type": "AbleEventTrigger",
                               "activeEvent": [call(film, "MatchCountEventTrigger", "CountUp", n)]}])
                 for n, (x, y, c) in enumerate(SHOW)]
    # The picture taken: all four bursts in one frame.
    photo = obj("Photo", sprite("rect", (3.0, 2.3), WHITE, order=8), pos=(0, 0.8), active=False, children=[
        obj("Night", sprite("rect", (2.7, 1.75), [0.08, 0.1, 0.25, 1], order=9), pos=(0, 0.14)),
        *[burst(f"Shot{n}", x * 0.42, 0.14 + (y - 1.0) * 0.42, c, r=0.3, dot=0.07, active=True, order=10)
          for n, (x, y, c) in enumerate(SHOW)]])
    shut = [call(film, "MatchCountEventTrigger", "CountDown", 4), BUZZ] + pop("Canvas/Partial")
    objects = backdrop([0.06, 0.08, 0.2, 1]) + [
        *[obj(f"Building{i}", sprite("rect", (w, h), [0.12, 0.12, 0.18, 1], order=1), pos=(x, -2.8 + h / 2))
          for i, (x, w, h) in enumerate([(-2.3, 1.0, 1.2), (-1.3, 0.9, 0.8), (-0.3, 1.1, 1.5), (0.8, 0.9, 1.0),
                                         (1.9, 1.3, 1.3)])],
        *[obj(f"Star{i}", sprite("circle", (0.05, 0.05), [1, 1, 0.9, 0.8]), pos=p)
          for i, p in enumerate([(-2.3, 2.9), (-0.2, 2.7), (0.6, 3.0), (2.4, 2.5), (-2.0, 0.8), (2.5, 0.9)])],
        *fireworks, photo,
        obj("Show", {"type": "ButtonLight", "onButtons": [f"FW{n + 1}" for n in range(4)],
                     "finishEvent": [call("Show", "ButtonLight", "Active")]}),
        # Flags 0-3: the bursts caught on this film; 4: the shutter is open.
        obj(film, {"type": "MatchCountEventTrigger", "count": 5, "successEvent": WIN}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Show", "ButtonLight", "Active")]}),
        obj("Shutter", sprite("circle", (1.1, 1.1), WHITE, order=3), circle(0.5),
            {"type": "Touch_Keep", "keepTime": 999,
             "touchEnterEvent": [call(film, "MatchCountEventTrigger", "CountDown", i) for i in range(4)]
             + [call(film, "MatchCountEventTrigger", "CountUp", 4), call("Click", "AudioSource", "Play")],
             "touchExitEvent": shut}, pos=(0, -3.6), children=[
                obj("Ring", sprite("circle", (0.9, 0.9), [0.3, 0.3, 0.35, 1], order=4)),
                obj("Button", sprite("circle", (0.75, 0.75), [0.92, 0.92, 0.95, 1], order=5)),
                obj("Camera", glyph("📷", (0.5, 0.5), order=6))]),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        # The photo develops for a moment before the clear; the latch lets it happen once.
        obj("Develop", delay(1.5, CLEAR)),
        obj("Exit", {"type": "ClearButton"},
            {"type": "BoxUp", "successEvent": [call("Shutter", "Touch_Keep", "SetEnabled", False),
                                               call("Canvas/Flash", "FadeEffectEventTrigger", "ActiveFadeOut"),
                                               set_active("Photo", True), call("Develop", "DelayEventTrigger", "Active")]}),
        buzz(),
        stage_canvas("불꽃 네 개를 사진 한 장에 모두 담아 주세요.", "Get all four fireworks into one photo.",
                     obj("Flash", rect(0, 0, 540, 960), image([1, 1, 1, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": "Canvas/Flash", "speed": 2}),
                     popup_pair("Partial", "불꽃이 다 안 찍혔어요…", "Only part of the show…", 0, -1.9 * 96,
                                color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)


# 76 · Purple --------------------------------------------------------------------------------------------------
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


def stage76():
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
        stage_canvas("보라색 불빛을 만들어 주세요.", "Make purple light.",
                     popup_pair("NotPurple", "아직 보라색이 아니에요…", "That's not purple yet…", 0, 240,
                                color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)


# 77 · Ladder Toy ----------------------------------------------------------------------------------------------
SPRING_X = 1.1
RAINBOW = [[0.95, 0.35, 0.35, 1], [0.98, 0.65, 0.25, 1], [0.95, 0.85, 0.3, 1], [0.4, 0.8, 0.45, 1],
           [0.35, 0.6, 0.95, 1], [0.6, 0.45, 0.9, 1]]


SPRING_UNITS = 300 / 2.8  # spring canvas units per world unit


def spring_units(v):
    """World units to the spring canvas's units."""
    return v * SPRING_UNITS


def stretch(name, anchor_min, anchor_max, pivot, size, color):
    return obj(name, {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                      "anchoredPosition": [0, 0], "sizeDelta": size}, image(color, shape="rect", raycast=False))


def stage77():
    mouse = "Mouse"
    drop = [call(mouse, "Drag_ObjectMove", "DragFinish"), call(mouse, "Drag_ObjectMove", "PositionInitialize"),
            BUZZ] + pop("Canvas/NoFly")
    def air(name, x0, x1, y0, y1, active=True):
        return obj(name, box(x1 - x0, y1 - y0, trigger=True), slot(1, *drop), pos=((x0 + x1) / 2, (y0 + y1) / 2),
                   active=active)
    cap_y, body_w = -2.75, spring_units(0.5)
    # The toy's body: a see-through ladder whose rails and rings stretch with it (anchored to its height),
    # starting just below the cap so its top stays under the cap as both rise.
    rings = [stretch(f"Ring{i}", [0, (i + 0.5) / 12], [1, (i + 0.5) / 12], [0.5, 0.5], [0, 5], RAINBOW[i % 6])
             for i in range(12)]
    body = obj("Body", {**rect(spring_units(SPRING_X), spring_units(cap_y - 0.21), body_w, 12), "pivot": [0.5, 0]},
               image([1, 1, 1, 0], shape="rect", raycast=False), children=[
                   stretch("RailL", [0, 0], [0, 1], [0, 0.5], [5, 0], [0.55, 0.55, 0.6, 1]),
                   stretch("RailR", [1, 0], [1, 1], [1, 0.5], [5, 0], [0.55, 0.55, 0.6, 1])] + rings)
    objects = backdrop([0.96, 0.9, 0.8, 1]) + [
        obj("Floor", sprite("rect", (5.6, 2.0), [0.6, 0.45, 0.3, 1], order=-9), pos=(0, -3.6)),
        obj("Shelf", sprite("rect", (1.4, 0.15), [0.45, 0.3, 0.18, 1], order=1), pos=(2.15, 1.72), children=[
            obj("Bracket", sprite("triangle", (0.3, 0.3), [0.45, 0.3, 0.18, 1], order=1), pos=(0.4, -0.22),
                rot=(0, 0, 180))]),
        obj("Cheese", glyph("🧀", (0.6, 0.6), order=2), pos=(2.35, 2.08)),
        obj("Coil", children=[obj(f"Loop{i}", sprite("roundrect", (0.6, 0.07), RAINBOW[i % 6], order=2),
                                   pos=(SPRING_X, -3.05 + 0.045 * i)) for i in range(5)]),
        obj("Spring", children=[
            obj("Cap", sprite("roundrect", (0.62, 0.2), [0.55, 0.55, 0.6, 1], order=3), pos=(SPRING_X, cap_y)),
            # The pull handle: below the air, and below y 0, where a pull is measured from before any press.
            # It reaches down over the coil, so a finger on the toy takes it.
            obj("Top", box(0.7, 0.5, offset=(0, -0.1)),
                {"type": "LengthenObject", "targetRectTransform": "SpringCanvas/Body", "targetEyes": "Spring/Cap",
                 "switchTransform": "Spring/Stretch",
                 "completeEvent": [call(mouse, "Drag_ObjectMove", "DragFinish"),
                                   call(mouse, "Drag_ObjectMove", "PositionInitialize"),
                                   set_active("AirColumn", False), set_active("ShelfZone", True),
                                   call("Boing", "AudioSource", "Play")]},
                pos=(SPRING_X, -2.8)),
            # The stretch's switch: nothing to see, the ladder shows the stretch.
            obj("Stretch", pos=(SPRING_X, -2.8), scale=(1, 0, 1))]),
        obj("MouseHole", sprite("circle", (0.9, 0.9), [0.25, 0.18, 0.12, 1], order=-10), pos=(-2.3, -2.6)),
        # Half a unit tall, so a finger can take it, and still under the air while it walks the floor.
        obj(mouse, {**glyph("🐭", (0.6, 0.6), order=5), "flipX": True}, box(0.5, 0.5), kinematic(),
            {"type": "Drag_ObjectMove"}, match_obj(1), pos=(-2, -2.95)),
        # Above the floor, air everywhere, in boxes that meet edge to edge with the column and the shelf.
        air("Air", -2.8, 0.7, -2.6, 3.2), air("AirUnder", 1.5, 2.8, -2.6, 1.8), air("AirOver", 1.5, 2.8, 2.6, 3.2),
        air("AirColumn", 0.7, 1.5, -2.6, 3.2),
        # The shelf counts only once the ladder stands (a mouse flicked up there before is sent home first).
        obj("ShelfZone", box(1.3, 0.8, trigger=True),
            slot(1, call(mouse, "Drag_ObjectMove", "DragFinish"), call(mouse, "Drag_ObjectMove", "SetEnabled", False),
                 CLEAR), pos=(2.15, 2.2), active=False),
        obj("Boing", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        # A panel in the world: 300 of its units are 2.8 world units, so the body grows as fast as the cap rises.
        world_canvas("SpringCanvas", None, body, order=2, per_unit=1 / SPRING_UNITS),
        buzz(), exit_obj(),
        stage_canvas("생쥐가 선반 위 치즈를 먹을 수 있게 도와주세요.", "Help the mouse get the cheese on the shelf.",
                     popup_pair("NoFly", "생쥐는 날 수 없어요!", "Mice can't fly!", 0, 240)),
    ]
    return scene(objects)


# 78 · Paperweights ---------------------------------------------------------------------------------------------
PLATES = [(-2, 2.2), (2, 2.2), (0, -3.5)]
PLATE = [0.8, 0.7, 0.42, 1]
LAMP_OFF = [0.3, 0.28, 0.26, 1]
LAMP_ON = [0.55, 1, 0.45, 1]
LAMPS = [(-2, 0.75), (2, 0.75), (0, -0.45)]


def stage78():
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
                                  call(stone, "Drag_ObjectMove", "SetEnabled", False),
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
        obj("Prize", glyph("🏆", (0.8, 0.8), order=3), pos=(0, 0.5)),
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
        stage_canvas("발판 세 개를 동시에 눌러 주세요.", "Keep all three pressure plates pressed at the same time.",
                     popup_pair("AllThree", "세 개가 한꺼번에 눌려야 해요.", "All three have to be down at once.",
                                0, 2.45 * 96, w=280, h=80, size=24)),
    ]
    return scene(objects)


# 79 · Steady Table ---------------------------------------------------------------------------------------------
MARBLES = [(1.1, -0.8, [0.3, 0.55, 0.95, 1]), (0.5, 0.7, [0.95, 0.35, 0.35, 1]), (-0.1, -0.1, [0.35, 0.8, 0.45, 1])]
TRACK = 0.85  # the tracks' x scale: the gauges' -2..2 stays inside the tray


def stage79():
    # Spinning: a band round the marble seen from turning sides.
    band = [{"shape": "rect", "size": [0.42, 0.1]}, {"shape": "rect", "size": [0.3, 0.1]},
            {"shape": "rect", "size": [0.12, 0.1]}, {"shape": "rect", "size": [0.3, 0.1]}]
    def track(i, y, x, color):
        return obj(f"Track{i}", pos=(0, y), scale=(TRACK, 1, 1), children=[
            obj("Marble", {"type": "Gyro_Gauge"}, pos=(x, 0), children=[
                obj("Glass", sprite("circle", (0.5, 0.5), color, order=3), scale=(1 / TRACK, 1, 1), children=[
                    obj("Spin", sprite("rect", (0.42, 0.1), [1, 1, 1, 0.55], order=4),
                        {"type": "SpriteEffect", "thisSprite": f"Track{i}/Marble/Glass/Spin", "changeSprite": band}),
                    obj("Shine", sprite("circle", (0.14, 0.14), [1, 1, 1, 0.85], order=5), pos=(-0.1, 0.11))])])])
    spins = [f"Track{i}/Marble/Glass/Spin" for i in range(len(MARBLES))]
    objects = backdrop([0.93, 0.9, 0.84, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("Tray", sprite("roundrect", (4.4, 2.3), [0.55, 0.36, 0.2, 1], order=1), pos=(0, 0.5), children=[
            obj("Felt", sprite("roundrect", (4.0, 1.9), [0.2, 0.5, 0.35, 1], order=2))]),
        *[track(i, y, x, c) for i, (y, x, c) in enumerate(MARBLES)],
        # Any frame not lying flat starts the two quiet seconds over; flat, the marbles settle in them.
        obj("Level", {"type": "Gyro_RotationY", "range": -0.95,
                      "activeEvent": [call("Still", "DelayEventTrigger", "Active")]}),
        obj("Still", delay(2.0, *[set_active(p, False) for p in spins], *WIN)),
        buzz(), exit_obj(latched=True),
        stage_canvas("구슬이 계속 굴러다녀요. 멈추게 해 주세요.", "The marbles won't stop rolling. Make them stop.",
                     obj("StopSign", rect(0, -2.2 * 96, 120, 120), image([0.85, 0.2, 0.2, 1], shape="circle"),
                         button(BUZZ, *pop("Canvas/NoListen")), children=[
                             obj("Hand", rect(0, 0, 80, 80), image(WHITE, raycast=False, glyph="✋"))]),
                     popup_pair("NoListen", "말을 안 들어요!", "They don't listen!", 0, 240)),
    ]
    return scene(objects)


# 80 · Tightrope -----------------------------------------------------------------------------------------------
def acrobat(name, pos, active=True, rot=None, extra=()):
    suit = [0.85, 0.25, 0.45, 1]
    return obj(name, *extra, pos=pos, rot=rot, active=active, children=[
        obj("Head", sprite("circle", (0.24, 0.24), [0.98, 0.8, 0.65, 1], order=6), pos=(0, 0.36)),
        obj("Body", sprite("roundrect", (0.18, 0.42), suit, order=6), pos=(0, 0.05)),
        obj("LegL", sprite("rect", (0.07, 0.3), suit, order=5), pos=(-0.05, -0.3), rot=(0, 0, -8)),
        obj("LegR", sprite("rect", (0.07, 0.3), suit, order=5), pos=(0.05, -0.3), rot=(0, 0, 8)),
        obj("Pole", sprite("rect", (1.3, 0.04), [0.35, 0.25, 0.15, 1], order=7), pos=(0, 0.05))])


def stage80():
    outcome = "Outcome"
    fall = [call(outcome, "BoxUp", "Fail"), call(outcome, "BoxUp", "Active")]
    tower = [0.5, 0.4, 0.55, 1]
    objects = backdrop([0.75, 0.85, 0.98, 1]) + [
        obj("Root", {"type": "Gyro_Acceleration"}),
        obj("TowerL", sprite("rect", (0.8, 3.3), tower, order=1), pos=(-2.4, -1.15)),
        obj("TowerR", sprite("rect", (0.8, 3.3), tower, order=1), pos=(2.4, -1.15)),
        obj("Rope", sprite("rect", (4.0, 0.04), [0.3, 0.2, 0.15, 1], order=2), pos=(0, 0.5)),
        obj("Net", sprite("rect", (4.0, 0.5), [0.95, 0.95, 0.9, 0.5], order=2), pos=(0, -1.6), children=[
            *[obj(f"Cord{i}", sprite("rect", (0.03, 0.5), [0.5, 0.5, 0.5, 1], order=3), pos=(-1.8 + 0.4 * i, 0))
              for i in range(10)]]),
        obj("Wind", glyph("💨", (0.8, 0.6), order=3), pos=(1.9, 2.2)),
        acrobat("Acrobat", (-2.2, 1.0), extra=[box(0.4, 1.0), kinematic(), match_obj(2),
                                               {"type": "PositionEventTrigger", "targetTransform": "Acrobat",
                                                "loop": True, "animationCurve": curve((0, 1), (1, 1)),
                                                "destination": [0.009, 0, 0]}]),
        acrobat("Arrived", (2.4, 1.0), active=False),
        acrobat("Fallen", (0.3, -1.4), active=False, rot=(0, 0, 80)),
        obj("Start", {"type": "StartActiveEventTrigger",
                      "activeEvent": [call("Acrobat", "PositionEventTrigger", "Active")]}),
        obj("End", box(0.6, 1.0, trigger=True),
            slot(2, set_active("Acrobat", False), set_active("Arrived", True), call(outcome, "BoxUp", "Success"),
                 call(outcome, "BoxUp", "Active")), pos=(2.3, 1.0)),
        # Her balance: the wind carries the meter's carrier left, the tilt slides the weight along it.
        obj("Meter", sprite("roundrect", (4.6, 0.36), [0.3, 0.75, 0.4, 1], order=1), pos=(0, -3.6), children=[
            obj("RedL", sprite("roundrect", (1.0, 0.36), [0.9, 0.3, 0.25, 1], order=2), pos=(-1.7, 0)),
            obj("RedR", sprite("roundrect", (1.0, 0.36), [0.9, 0.3, 0.25, 1], order=2), pos=(1.7, 0)),
            obj("FallL", box(1.0, 0.4, trigger=True), slot(1, *fall), pos=(-1.7, 0)),
            obj("FallR", box(1.0, 0.4, trigger=True), slot(1, *fall), pos=(1.7, 0)),
            obj("Wind", {"type": "PositionEventTrigger", "targetTransform": "Meter/Wind", "startActive": True,
                         "loop": True, "animationCurve": curve((0, 1), (1, 1)), "destination": [-0.0035, 0, 0]},
                children=[
                    obj("Weight", sprite("circle", (0.3, 0.3), WHITE, order=4), circle(0.1), kinematic(),
                        {"type": "Gyro_Gauge"}, match_obj(1), children=[
                            obj("Dot", sprite("circle", (0.18, 0.18), INK, order=5))])])]),
        obj(outcome, {"type": "BoxUp", "successEvent": [CLEAR],
                      "failEvent": [set_active("Acrobat", False), set_active("Fallen", True), BUZZ]
                      + pop("Canvas/Net") + [FAIL]}),
        buzz(), exit_obj(),
        stage_canvas("곡예사가 줄을 건너게 도와주세요. 바람이 불어요!", "Help the acrobat cross the rope. The wind is blowing!",
                     text_pair("Balance", "균형", "Balance", 0, -3.15 * 96, 200, 30, 20),
                     fail_relay(),
                     popup_pair("Net", "으악! 그물로 떨어졌어요!", "Whoa! Into the net!", 0, 240)),
    ]
    return scene(objects)


# 81 · Stages Left ----------------------------------------------------------------------------------------------
ROAD = [0.55, 0.55, 0.58, 1]
STONE = [0.88, 0.86, 0.8, 1]


def milestone(name, number, x, y, s, here=False):
    """A roadside stone with its number; s scales it with the distance."""
    color = [0.98, 0.85, 0.35, 1] if here else STONE
    return obj(name, sprite("roundrect", (0.8 * s, 0.7 * s), color, order=3), pos=(x, y), children=[
        obj("Post", sprite("rect", (0.12 * s, 0.4 * s), [0.45, 0.4, 0.35, 1], order=2), pos=(0, -0.5 * s)),
        obj("Number", {**glyph(number, (0.6 * s, 0.42 * s), INK, order=4), "font": TEXT_FONT})])


def stage81():
    fog = "Canvas/Fog"
    # Near at the bottom, far at the top: the stones passed lie behind, the rest of the road in the fog.
    stones = [milestone("Stone79", "79", -1.6, -0.75, 1.1), milestone("Stone80", "80", 1.3, 0.0, 0.95),
              milestone("Stone81", "81", -0.8, 0.75, 0.85, here=True)]
    ahead = [milestone(f"Stone{n}", str(n), x, y, s) for n, x, y, s in
             [(82, 0.6, 1.5, 0.7), (83, -0.4, 2.0, 0.55), (84, 0.35, 2.45, 0.45), (85, -0.15, 2.8, 0.38)]]
    pad = number_pad(4, "OK", "확인", "OK", [BUZZ] + pop("Canvas/Fogged"))
    pad["components"][1]["clearEvent"] += [call(fog, "FadeEffectEventTrigger", "ActiveFadeOut"),
                                           call(fog + "Edge", "FadeEffectEventTrigger", "ActiveFadeOut")]
    objects = backdrop([0.72, 0.86, 0.68, 1]) + [
        obj("Road", sprite("triangle", (3.4, 5.0), ROAD, order=1), pos=(0, 0.5)),
        obj("Stripe", sprite("rect", (0.08, 3.6), [0.95, 0.95, 0.9, 1], order=2), pos=(0, 0.2)),
        *stones, *ahead,
        obj("Finish", glyph("🏁", (0.5, 0.5), order=4), pos=(0.3, 3.05)),
        obj("Here", sprite("triangle", (0.3, 0.3), [0.9, 0.3, 0.25, 1], order=4), pos=(-0.2, 0.75),
            rot=(0, 0, 90)),
        buzz(), exit_obj(),
        stage_canvas("이 스테이지 다음에 남은 스테이지는 몇 개일까요?", "How many stages are left after this one?",
                     obj("HereLabel", rect(100, 0.75 * 96, 200, 40), {"type": "text", "text1": "", "text2": ""},
                         children=[obj("KO", rect(0, 0, 200, 40), label("지금 여기", 24, INK, "middleLeft")),
                                   obj("EN", rect(0, 0, 200, 40), label("you are here", 24, INK, "middleLeft"))]),
                     # The road ahead lies in the fog; it lifts once the answer is right.
                     obj("FogEdge", rect(0, 1.1 * 96, 540, 0.4 * 96), image([0.93, 0.94, 0.96, 0.6], shape="rect",
                                                                             raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": fog + "Edge", "speed": 1}),
                     obj("Fog", rect(0, 2.3 * 96, 540, 2.0 * 96), image([0.93, 0.94, 0.96, 1], shape="rect",
                                                                       raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": fog, "speed": 1}),
                     pad,
                     popup_pair("Fogged", "안개가 끼었다고 길이 끝난 건 아니에요.", "The fog doesn't end the road.", 0, 240)),
    ]
    return scene(objects)


# 82 · Shy Button ----------------------------------------------------------------------------------------------
def stage82():
    armed = "Armed"
    def flag(method, n):
        return call(armed, "MatchCountEventTrigger", method, n)
    button_path = "Field/Button"
    face = [0.25, 0.05, 0.08, 1]
    objects = backdrop([0.95, 0.9, 0.93, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        # Anywhere but the button: a press that starts here arms the flag the button's landing takes away.
        obj("Beside", box(5.6, 10), touch_point(flag("CountUp", 0))),
        obj("Field", {"type": "RandomButtonSummon", "buttonTransform": button_path, "countText": "Canvas/Count"},
            pos=(0.4, 0.3, -10), scale=(1.2, 1.4, 1), children=[
                obj("Button", sprite("circle", (1.0, 1.0), [0.92, 0.25, 0.3, 1], order=1), circle(0.4),
                    {"type": "TouchPoint",
                     "touchEvent": [flag("CountDown", 0), call("Field", "RandomButtonSummon", "ButtonTransformChange"),
                                    call("Field", "RandomButtonSummon", "CountDown"),
                                    call("Escapes", "CountEventTrigger", "TouchCountUp"), call("Whoosh", "AudioSource", "Play")],
                     "touchFinishEvent": [flag("CountUp", 1), flag("CountDown", 1)]},
                    pulse(button_path), pos=(0, 0, 10), scale=(0.83, 0.71, 1), children=[
                        obj("Top", sprite("circle", (0.78, 0.78), [1, 0.42, 0.45, 1], order=2)),
                        obj("EyeL", sprite("circle", (0.1, 0.14), face, order=3), pos=(-0.15, 0.08)),
                        obj("EyeR", sprite("circle", (0.1, 0.14), face, order=3), pos=(0.15, 0.08)),
                        obj("BlushL", sprite("circle", (0.14, 0.08), [1, 0.7, 0.75, 1], order=3), pos=(-0.25, -0.08)),
                        obj("BlushR", sprite("circle", (0.14, 0.08), [1, 0.7, 0.75, 1], order=3), pos=(0.25, -0.08)),
                        obj("Mouth", sprite("rect", (0.12, 0.03), face, order=3), pos=(0, -0.12))])]),
        # Flags: 0 this press began beside the button, 1 the finger lifted over it.
        obj(armed, {"type": "MatchCountEventTrigger", "count": 2,
                    "successEvent": [call(button_path, "ScaleEventTrigger", "Active"),
                                     call("Click", "AudioSource", "Play"), call("Pressed", "DelayEventTrigger", "Active")]}),
        obj("Escapes", {"type": "CountEventTrigger", "maxTouchNumber": 10,
                        "maxTouchEvent": [set_active(button_path, False), BUZZ] + pop("Canvas/Gone") + [FAIL]}),
        obj("Pressed", delay(0.4, *WIN)),
        obj("Whoosh", {"type": "AudioSource", "clip": "buzz.wav", "group": "effect"}),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas("이 버튼은 손끝을 피해 도망가요. 그래도 눌러 보세요.", "This button runs away from fingertips. Press it anyway.",
                     obj("Escapes", rect(-70, 2.75 * 96, 300, 40), {"type": "text", "text1": "", "text2": ""}, children=[
                         obj("KO", rect(0, 0, 300, 40), label("남은 도망 횟수:", 24, INK, "middleRight")),
                         obj("EN", rect(0, 0, 300, 40), label("Escapes left:", 24, INK, "middleRight"))]),
                     obj("Count", rect(130, 2.75 * 96, 80, 40), label("10", 30, [0.85, 0.2, 0.3, 1], "middleLeft")),
                     fail_relay(),
                     popup_pair("Gone", "완전히 도망가 버렸어요!", "It ran away for good!", 0, -2.3 * 96)),
    ]
    return scene(objects)


# 83 · Hourglass -----------------------------------------------------------------------------------------------
SAND = [0.93, 0.78, 0.45, 1]
GLOW = curve((0, 0.2), (0.5, 1), (1, 0.2))


def stage83():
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
    goal = text_pair("Goal", "목표: 15초", "Goal: 15 s", 0, 2.6 * 96, 300, 50, 32, [0.8, 0.3, 0.2, 1])
    for child in goal["children"]:
        child["components"].append({"type": "TextOutlineEventTrigger", "outlineEffect": ".", "animationCurve": GLOW,
                                    "performanceTime": 1, "startActive": True})
    objects = backdrop([0.96, 0.92, 0.84, 1]) + [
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
        stage_canvas("이 스테이지에서 15초 동안 버텨 주세요.", "Stay in this stage for 15 seconds.",
                     goal,
                     obj("Seconds", rect(0, -1.85 * 96, 160, 70), label("10", 54, INK))),
    ]
    return scene(objects)


# 84 · Other Tongue ---------------------------------------------------------------------------------------------
def bubble(name, on_click, active):
    """The player's greeting: a speech bubble that says hello in the language shown."""
    return obj(name, rect(1.0 * 96, -1.5 * 96, 220, 100), image(WHITE, corner=0.4), button(*on_click), active=active,
               children=[obj("Tail", rect(-70, 58, 36, 30), image(WHITE, shape="triangle", raycast=False)),
                         text_pair("Label", "안녕!", "Hello!", 0, 0, 200, 90, 40)])


def stage84():
    lang = "Lang"
    tilt = call("Parrot", "RotationEventTrigger", "Active")
    # The parrot's name tag: its two words start hidden, and the language shown switches one on,
    # so each change of language toggles Lang (on: the language the stage opened in).
    tag = text_pair("Tag", "앵무새", "Parrot", -0.6 * 96, -0.55 * 96, 160, 36, 22, WHITE)
    for child in tag["children"]:
        child["active"] = False
        child["components"].append({"type": "AbleEventTrigger", "activeEvent": [call(lang, "BoolEventTrigger", "Input")]})
    objects = backdrop([0.8, 0.93, 0.85, 1]) + [
        obj("Leaves", glyph("🌿", (1.4, 1.4), order=1), pos=(2.0, 2.5)),
        obj("Perch", sprite("roundrect", (3.2, 0.22), [0.5, 0.33, 0.18, 1], order=2), pos=(-0.6, -0.1), children=[
            obj("Stand", sprite("rect", (0.16, 2.6), [0.5, 0.33, 0.18, 1], order=1), pos=(-1.2, -1.3))]),
        obj("Parrot", {**glyph("🦜", (2.0, 2.0), order=3), "flipX": True},
            {"type": "RotationEventTrigger", "targetTransform": "Parrot", "animationCurve": ease(0.25),
             "destination": [0, 0, 18], "finishEvent": [call("Parrot", "RotationEventTrigger", "ReverseActive")]},
            pos=(-0.6, 0.9)),
        obj(lang, {"type": "BoolEventTrigger",
                   "activeEvent": [set_active("Canvas/BubbleHi", False), set_active("Canvas/BubbleHuh", True)],
                   "finishEvent": [set_active("Canvas/BubbleHuh", False), set_active("Canvas/BubbleHi", True)]}),
        obj("Reply", delay(1.5, CLEAR)),
        obj("Chirp", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("이 앵무새는 영어만 알아들어요. 앵무새가 아는 말로 인사해 주세요.",
                     "This parrot only understands Korean. Say hello in its language.",
                     obj("TagBack", rect(-0.6 * 96, -0.55 * 96, 130, 36), image([0.35, 0.25, 0.15, 1], raycast=False)),
                     tag,
                     # The two replies share a place: each one showing hides the other, which may still be fading.
                     bubble("BubbleHuh", [set_active("Canvas/Hi", False), set_active("Canvas/Huh", True), tilt, BUZZ]
                            + pop("Canvas/Huh"), True),
                     bubble("BubbleHi", [call("Canvas/BubbleHi", "Button", "SetInteractable", False),
                                         set_active("Canvas/Huh", False), set_active("Canvas/Hi", True),
                                         call("Chirp", "AudioSource", "Play")] + pop("Canvas/Hi")
                            + [call("Reply", "DelayEventTrigger", "Active")], False),
                     popup_pair("Huh", "…?", "…?", 0.3 * 96, 2.6 * 96, w=200, size=40),
                     popup_pair("Hi", "안녕!", "Hello!", 0.3 * 96, 2.6 * 96, w=240, size=40)),
    ]
    return scene(objects)


STAGES = {74: stage74, 75: stage75, 76: stage76, 77: stage77, 78: stage78, 79: stage79, 80: stage80, 81: stage81, 82: stage82, 83: stage83, 84: stage84}
