"""Shared pieces of the stage sources (stages/NNN-title/stage.py): the exit and its clear,
questions laid out by a stage, backdrops, buzzes, slots, draggable pieces, pads and pop-ups."""
from scenekit import (INK, PX, PULSE, SNAP, WHITE, art, box, button, call, canvas, circle, curve, delay, ease, glyph,
                      image, kinematic, label, obj, pop, rect, said, scene, set_active, sprite, strings, words,
                      world_canvas, write)

CLEAR = call("Exit", "ClearButton", "ClearTouch")
# A wrong move the stage tells the player about (bind it beside its pop-up): it costs
# the clear a star.
WRONG = call("Exit", "WrongMove", "Report")
# The stage's fail: a TimerFake on the stage canvas that is never started (fail_relay()).
FAIL = call("Canvas/FailRelay", "TimerFake", "Fail")
WIN = [call("Exit", "BoxUp", "Success"), call("Exit", "BoxUp", "Active")]


# Digits drawn as world glyphs use the text font: the picture font spaces them apart.
TEXT_FONT = "NanumGothicBold.ttf"
# The main scene's background, which shows behind its question band.
BAND_BACK = [0.96, 0.94, 0.88, 1]


def exit_obj(latched=False):
    clear, wrong = {"type": "ClearButton"}, {"type": "WrongMove"}
    if latched:
        return obj("Exit", clear, wrong, {"type": "BoxUp", "successEvent": [CLEAR]})
    return obj("Exit", clear, wrong)


def question(*parts):
    """A question the stage lays out itself, because the words take part in the trick:
    `parts` are its pieces (words(...) and the like). Its backing hides the main
    scene's band text (on a canvas below every stage canvas) over the band; ordinary
    questions are shown by the band alone."""
    return obj("Question", rect(0, 380, 540, 126), image(BAND_BACK, shape="rect", raycast=False),
               children=list(parts))


def stage_canvas(*children):
    """The stage's canvas. The main scene's band shows the question, from the stage
    text tables."""
    return obj("Canvas", canvas(), children=list(children))


def _rgb(hex_colour):
    return [round(int(hex_colour[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)] + [1]


# The art palette (docs/art.md) for the flat shapes of a scene: walls, grounds, planks.
PAL = {name: _rgb(h) for name, h in {
    "ink": "#3d3544", "cream": "#fff8ec", "meadow": "#cde6bf", "sky": "#d6eaf5", "sand": "#f2e2c4",
    "blush": "#f7dad4", "lilac": "#e4def2", "coral": "#ee8a6f", "coral-deep": "#d4654e", "apricot": "#f5b46a",
    "butter": "#f6d776", "leaf": "#86c27a", "leaf-deep": "#4f9462", "lime": "#b5d86a", "berry": "#d2566a",
    "sky-deep": "#6fa6d6", "teal": "#62b5b0", "plum": "#9b7dbb", "night": "#4b4f7c", "wood": "#c9996a",
    "wood-deep": "#946a45", "stone": "#bdb6ad", "stone-deep": "#8a837b"}.items()}


def pal(name, alpha=1.0):
    """A palette colour, optionally faded."""
    return PAL[name][:3] + [alpha]


def shadow(width, y, order=0):
    """A contact shadow for a flat shape standing at `y`: the drawings' own, ink at 16 %."""
    return obj("Shadow", sprite("circle", (width, 0.12), pal("ink", 0.16), order=order), pos=(0, y))


BAND_BOTTOM = 3.3   # the question band's lower edge: no art above it
BANNER_TOP = -4.17  # the house banner covers the view below this line: no art below it
VIEW_BOTTOM = -5.0


def backdrop(color, floor=None, horizon=-2.6):
    """The wall or sky from the band down, and the floor or ground from `horizon` down
    past the banner, so no backdrop colour shows below the ground."""
    if not floor:
        return [obj("Backdrop", sprite("rect", (5.6, 8.3), color, order=-10), pos=(0, -0.85))]
    # The wall stops at the horizon, so no pixel is filled twice.
    return [obj("Backdrop", sprite("rect", (5.6, BAND_BOTTOM - horizon), color, order=-10),
                pos=(0, (BAND_BOTTOM + horizon) / 2)),
            obj("Floor", sprite("rect", (5.6, horizon - VIEW_BOTTOM), floor, order=-9),
                pos=(0, (horizon + VIEW_BOTTOM) / 2))]


FOOT = -0.41  # a drawing's foot (its line y = 58 of 64) below its middle, per unit of size


def rim(width, foot=0.0, order=1):
    """The coral rim that marks a thing to drag or tap: a child of the thing whose ring
    lies round its foot (`foot` below its middle, FOOT * size for a drawing), one sorting
    order below it, about 1.4 times its width."""
    return obj("Rim", art("touch-rim.svg", (width, width), order=order), pos=(0, round(foot + 0.375 * width, 3)))


def outlined(name, size, color, pos, order=0):
    """A flat plank with the drawings' ink outline: an ink shape behind a slightly smaller one."""
    w, h = size
    return obj(name, sprite("rect", (w + 0.078, h + 0.078), pal("ink"), order=order), pos=pos, children=[
        obj("Face", sprite("rect", (w, h), color, order=order))])


def desk(name, x, top, foot, width, order=0):
    """A wooden desk `width` wide with its top surface at `top` and its feet at `foot`: the
    top is a drawing, the legs outlined planks (a tall drawing would be mostly air to blend)."""
    unit = width / 288  # the drawing's units
    legs = [outlined(f"Leg{i}", (12 * unit, top - 18 * unit - foot), pal("wood-deep"),
                     (dx * unit, (top - 18 * unit + foot) / 2 - top), order)
            for i, dx in enumerate((-116, 116))]
    return obj(name, pos=(x, top), children=[
        obj("Top", art("desk.svg", (width, 44 * unit), order=order), pos=(0, -18 * unit)),
        *legs, shadow(width * 0.93, foot - top, order - 1)])


def buzz():
    """A wrong try's answer: the buzz, and a short vibration (unless the settings turned
    vibration off). BUZZ sets off both."""
    return obj("Buzz", {"type": "AudioSource", "clip": "buzz.wav", "group": "effect"}, {"type": "Vibrate"},
               {"type": "BaseEventTrigger", "activeEvent": [call("Buzz", "AudioSource", "Play"),
                                                            call("Buzz", "Vibrate", "Active")]})


BUZZ = call("Buzz", "BaseEventTrigger", "Active")


def ui_to(x, y):
    """World position to canvas position."""
    return x * 96, y * 96


def match_obj(n):
    return {"type": "MatchObject", "matchNumber": n}


def slot(n, *active):
    return {"type": "MatchEventTrigger", "matchNumber": n, "activeEvent": list(active)}


def draggable(name, pos, pictures, collider, n, *extra, lerp=False, children=None):
    comps = list(pictures) + [collider, kinematic(), {"type": "Drag_ObjectMove", **({"lerp": True} if lerp else {})},
                              match_obj(n)] + list(extra)
    return obj(name, *comps, pos=pos, children=children)


def number_pad(answer, ok_name, fail, y0=-2.95, display_y=-1.95, letters=None, on_input=None):
    """Keys 0-9, delete and confirm in the keys band, and the entry display above them.
    The pad clears the stage on a right confirm; the confirm key then goes away. The
    confirm key's word is the stage's text `ok_name`."""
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
                            children=[words("Label", 0, 0, 76, 54, 22, key="pad.Del")]))
        elif k == ok_name:
            keys.append(obj(ok_name, rect(x, y, 76, 54), image([0.3, 0.68, 0.4, 1]),
                            button(call(pad, "NumberPad", "AnswerCheck")),
                            children=[words("Label", 0, 0, 76, 54, 22, WHITE, key=ok_name)]))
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






def pill_button(name, x, y, on_click, w=180, h=64, color=(0.95, 0.6, 0.3, 1), key=None, icon=None):
    """A button whose word is the text `key` (its name unless given); an `icon` (a
    drawing) stands on it above the word, and takes the press with it."""
    kids = [words("Label", 0, 0, w, h, 26, WHITE, key=key or name)]
    if icon:
        kids.insert(0, obj("Icon", rect(0, h / 2 + 50, 110, 110), image(WHITE, svg=icon)))
    return obj(name, rect(x, y, w, h), image(list(color)), button(*on_click), children=kids)


def fail_relay():
    """A TimerFake that is never started: its Fail only fails the stage (FAIL calls it).
    It goes on the stage canvas."""
    return obj("FailRelay", rect(0, 0, 10, 10), label("", 10), {"type": "TimerFake", "second": "Canvas/FailRelay"})


def text_width(line, size):
    """About how wide a line of the UI font is, in canvas units."""
    def one(ch):
        if ch == " ":
            return 0.3
        if ord(ch) >= 0x1100:
            return 0.95  # Hangul, kana, kanji and other wide letters
        return 0.36 if ch in ".,!?'…" else 0.55
    return sum(one(ch) for ch in line) * size


def popup(name, x, y, w=460, h=70, size=26, color=INK, key=None):
    """A pop-up (shown by pop(path)) whose words, the text `key` (its name unless
    given), sit on a plate of their own, so they read on any art: the plate (an Image,
    faded with the words by its PopupEventTrigger) is as wide as the widest language's
    words need, the words on a child. Dark words get a light plate, light words a dark
    one."""
    key = key or name
    light = sum(color[:3]) / 3 > 0.6
    plate = [0.13, 0.13, 0.18, 0] if light else [1, 0.98, 0.93, 0]
    pw = min(w, max([text_width(t, size) for t in strings(key).values()] or [w]) + 2 * size)
    return obj(name, rect(x, y, pw, round(size * 2.1)), image(plate, raycast=False, corner=0.35),
               {"type": "PopupEventTrigger", "popupText": "./Words", "popupImge": "."}, children=[
                   obj("Words", rect(0, 0, w, h), *said(key, size, list(color[:3]) + [0]))])


plated_popup = popup  # the name the first stages' sources still use


# Pieces in the question band (stages 21 and 29): a world canvas of 96 canvas units per
# world unit, so its texts read as the band's.
PER_UNIT = 1 / PX
BAND_Y = 3.95  # the middle of the question band


def band_canvas(name, w, h, order, *children, pos=(0, 0)):
    """A world canvas w x h canvas units at `pos` under its parent, read at the band's scale."""
    return world_canvas(name, (w, h), *children, order=order, per_unit=PER_UNIT, pos=pos)


def band_cover(order=0):
    """Hides the main scene's band text (behind every stage piece) under the stage's own."""
    return obj("BandCover", sprite("rect", (5.6, 1.3), BAND_BACK, order=order), pos=(0, BAND_Y))


GLOW = curve((0, 0.2), (0.5, 1), (1, 0.2))  # a slow glow, dim to bright and back


def sound(name, clip):
    return obj(name, {"type": "AudioSource", "clip": clip, "group": "effect"})
