"""Shared pieces of the stage scripts (scripts/stages_*.py): the exit and its clear,
questions laid out by a stage, backdrops, buzzes, slots, draggable pieces, pads and pop-ups."""
import math

from scenekit import (INK, PULSE, SNAP, WHITE, box, button, call, canvas, circle, curve, ease, glyph, image,
                      kinematic, label, obj, popup_pair, pop, rect, scene, set_active, sprite, text_pair, world_canvas,
                      write)

CLEAR = call("Exit", "ClearButton", "ClearTouch")
# The stage's fail: a TimerFake on the stage canvas that is never started (fail_relay()).
FAIL = call("Canvas/FailRelay", "TimerFake", "Fail")
WIN = [call("Exit", "BoxUp", "Success"), call("Exit", "BoxUp", "Active")]


# Digits drawn as world glyphs use the text font: the picture font spaces them apart.
TEXT_FONT = "NanumGothicBold.ttf"
# The main scene's background, which shows behind its question band.
BAND_BACK = [0.96, 0.94, 0.88, 1]


def exit_obj(latched=False):
    clear = {"type": "ClearButton"}
    if latched:
        return obj("Exit", clear, {"type": "BoxUp", "successEvent": [CLEAR]})
    return obj("Exit", clear)


def question(ko, en):
    """A question the stage lays out itself, because the words take part in the trick.
    Its backing hides the main scene's band text (on a canvas below every stage
    canvas) over the band; ordinary questions are shown by the band alone."""
    q = text_pair("Question", ko, en, 0, 380, 500, 110, 30)
    q["components"].append(image(BAND_BACK, shape="rect", raycast=False))
    q["components"][0] = rect(0, 380, 540, 126)
    for lang in q["children"]:
        lang["components"][0] = rect(0, 0, 500, 110)
    return q


def stage_canvas(ko, en, *children, rich=None):
    """The stage's canvas. The main scene's band shows the question (ko, en: the
    table's words, kept here for the authors); `rich` (KO parts, EN parts) lays the
    question out in the stage from pieces of different sizes: (text, size, x, width,
    alignment)."""
    if not rich:
        return obj("Canvas", canvas(), children=list(children))
    q = question(ko, en)
    for lang, parts in zip(("KO", "EN"), rich):
        node = next(c for c in q["children"] if c["name"] == lang)
        node["components"] = [rect(0, 0, 500, 110)]
        node["children"] = [obj(f"Part{i}", rect(x, 0, w, 110), label(t, size, INK, align))
                            for i, (t, size, x, w, align) in enumerate(parts)]
    return obj("Canvas", canvas(), children=[q] + list(children))


def backdrop(color, floor=None):
    objs = [obj("Backdrop", sprite("rect", (5.6, 8.3), color, order=-10), pos=(0, -0.85))]
    if floor:
        objs.append(obj("Floor", sprite("rect", (5.6, 0.5), floor, order=-9), pos=(0, -2.85)))
    return objs


def buzz():
    return obj("Buzz", {"type": "AudioSource", "clip": "buzz.wav", "group": "effect"})


BUZZ = call("Buzz", "AudioSource", "Play")


def ui_to(x, y):
    """World position to canvas position."""
    return x * 96, y * 96


def match_obj(n):
    return {"type": "MatchObject", "matchNumber": n}


def slot(n, *active):
    return {"type": "MatchEventTrigger", "matchNumber": n, "activeEvent": list(active)}


def draggable(name, pos, art, collider, n, *extra, lerp=False):
    comps = list(art) + [collider, kinematic(), {"type": "Drag_ObjectMove", **({"lerp": True} if lerp else {})},
                         match_obj(n)] + list(extra)
    return obj(name, *comps, pos=pos)


def number_pad(answer, ok_name, ok_ko, ok_en, fail, y0=-2.95, display_y=-1.95, letters=None, on_input=None):
    """Keys 0-9, delete and confirm in the keys band, and the entry display above them.
    The pad clears the stage on a right confirm; the confirm key then goes away."""
    pad = "Canvas/Pad"
    keys = []
    order = [1, 2, 3, 4, 5, 6, 7, 8, 9, "Del", 0, ok_name]
    for i, k in enumerate(order):
        col, row = i % 6, i // 6
        x = (col - 2.5) * 84
        y = y0 * 96 - row * 62
        if k == "Del":
            keys.append(obj("Del", rect(x, y, 76, 54), image([0.75, 0.72, 0.7, 1]),
                            button(call(pad, "NumberPad", "Delete")),
                            children=[text_pair("Label", "지움", "Del", 0, 0, 76, 54, 22)]))
        elif k == ok_name:
            keys.append(obj(ok_name, rect(x, y, 76, 54), image([0.3, 0.68, 0.4, 1]),
                            button(call(pad, "NumberPad", "AnswerCheck")),
                            children=[text_pair("Label", ok_ko, ok_en, 0, 0, 76, 54, 22, WHITE)]))
        else:
            small = (letters or {}).get(k)
            face = [obj("Label", rect(0, 8 if small else 0, 76, 40 if small else 54), label(str(k), 28, INK))]
            if small:
                face.append(obj("Letters", rect(0, -16, 76, 20), label(small, 13, [0.4, 0.4, 0.45, 1])))
            keys.append(obj(f"Key{k}", rect(x, y, 76, 54), image([0.98, 0.98, 0.96, 1]),
                            button(call(pad, "NumberPad", "NumberInput", k)), children=face))
    display = obj("Display", rect(0, display_y * 96, 300, 64), image([1, 1, 1, 1]), children=[
        obj("Value", rect(0, 0, 300, 64), label("0", 40, INK))])
    return obj("Pad", rect(0, 0, 540, 960), {"type": "NumberPad", "text": pad + "/Display/Value", "answer": answer,
                                            "clearEvent": [set_active(pad + "/" + ok_name, False),
                                                           ],
                                            "failEvent": fail, **({"inputEvent": on_input} if on_input else {})},
               children=[display] + keys)


def touch_point(*on_touch):
    return {"type": "TouchPoint", "touchEvent": list(on_touch)}


def pulse(target):
    return {"type": "ScaleEventTrigger", "targetTransform": target, "animationCurve": PULSE, "performanceTime": 0.3}


def delay(seconds, *then):
    return {"type": "DelayEventTrigger", "delayTime": seconds, "finishEvent": list(then)}


# 17 · Lefty Loosey -------------------------------------------------------------------------
def rim_arrow(r):
    """A small ↺ along the top of a lid of radius r: an arc of short strokes from the
    right, and a head at the left end pointing on round the circle."""
    parts = []
    for i in range(10):
        a = math.radians(40 + i * 10.5)
        parts.append(obj(f"Arc{i}", sprite("rect", (0.16, 0.07), INK, order=4),
                         pos=(r * math.cos(a), r * math.sin(a)), rot=(0, 0, math.degrees(a) + 90)))
    a = math.radians(146)
    parts.append(obj("ArrowHead", sprite("triangle", (0.26, 0.24), INK, order=4),
                     pos=(r * math.cos(a), r * math.sin(a)), rot=(0, 0, math.degrees(a) + 180)))
    return parts


# 8 · Tall Order ---------------------------------------------------------------------------------
NECK_SCALE = 96 * 2.8 / 300  # pixels per neck-canvas unit: the neck grows as fast as the face rises


def pill_button(name, ko, en, x, y, on_click, w=180, h=64, color=(0.95, 0.6, 0.3, 1)):
    return obj(name, rect(x, y, w, h), image(list(color)), button(*on_click),
               children=[text_pair("Label", ko, en, 0, 0, w, h, 26, WHITE)])


def fail_relay():
    """A TimerFake that is never started: its Fail only fails the stage (FAIL calls it).
    It goes on the stage canvas."""
    return obj("FailRelay", rect(0, 0, 10, 10), label("", 10), {"type": "TimerFake", "second": "Canvas/FailRelay"})
