"""Stages 21 and 29: each stageN() returns the scene of StageN. In both the question
is a piece of the stage, drawn on a world-space canvas in the question band: a panel
that can be moved (21), a sentence that receives its missing mark (29)."""
import math

from scenekit import PX
from stagekit import *  # noqa: F401,F403 (the shared pieces)

# A world canvas of 96 canvas units per world unit: its texts read as the band's.
PER_UNIT = 1 / PX
BAND_Y = 3.95  # the middle of the question band


def band_canvas(name, w, h, order, *children, pos=(0, 0)):
    """A world canvas w x h canvas units at `pos` under its parent, read at the band's scale."""
    return world_canvas(name, (w, h), *children, order=order, per_unit=PER_UNIT, pos=pos)


def band_cover(order=0):
    """Hides the main scene's band text (behind every stage piece) under the stage's own."""
    return obj("BandCover", sprite("rect", (5.6, 1.3), BAND_BACK, order=order), pos=(0, BAND_Y))


# 21 · Behind the Question --------------------------------------------------------------------
def stage21():
    wood, dark = [0.72, 0.52, 0.34, 1], [0.25, 0.18, 0.16, 1]
    empty = [BUZZ] + pop("Canvas/Empty")
    question = text_pair("Question", "생쥐는 어디에 숨어 있을까요?", "Where is the mouse hiding?", 0, 0, 480, 110, 30)
    objects = backdrop([0.95, 0.9, 0.82, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        band_cover(),
        obj("Floor", sprite("rect", (5.6, 2.4), [0.62, 0.47, 0.36, 1], order=2), pos=(0, -3.8)),
        # The decoys: a jar on the counter, the cupboard on the wall, a mouse hole by the floor.
        obj("Counter", sprite("rect", (2.4, 2.75), wood, order=1), pos=(-1.6, -1.22), children=[
            obj("Top", sprite("rect", (2.6, 0.16), [0.55, 0.38, 0.25, 1], order=1), pos=(0, 1.4)),
            obj("Door", sprite("roundrect", (1.8, 1.9), [0.78, 0.6, 0.42, 1], order=1, corner=0.08), pos=(0, -0.1)),
            obj("Knob", sprite("circle", (0.14, 0.14), dark, order=1), pos=(0.7, 0.1))]),
        obj("Jar", sprite("roundrect", (0.8, 0.95), [0.75, 0.88, 0.92, 0.9], order=1, corner=0.25), box(0.8, 1.2),
            touch_point(*empty), pos=(-1.6, 0.8), children=[
                obj("Lid", sprite("roundrect", (0.66, 0.2), [0.8, 0.35, 0.3, 1], order=1), pos=(0, 0.55))]),
        obj("Cupboard", sprite("roundrect", (1.8, 1.6), wood, order=1, corner=0.06), box(1.8, 1.6),
            touch_point(*empty), pos=(1.5, 1.2), children=[
                obj("Left", sprite("roundrect", (0.8, 1.4), [0.78, 0.6, 0.42, 1], order=1, corner=0.06), pos=(-0.42, 0)),
                obj("Right", sprite("roundrect", (0.8, 1.4), [0.78, 0.6, 0.42, 1], order=1, corner=0.06), pos=(0.42, 0)),
                obj("KnobL", sprite("circle", (0.12, 0.12), dark, order=1), pos=(-0.1, 0)),
                obj("KnobR", sprite("circle", (0.12, 0.12), dark, order=1), pos=(0.1, 0))]),
        obj("Hole", sprite("circle", (0.7, 0.8), dark, order=1), box(0.7, 0.8), touch_point(*empty),
            pos=(1.2, -2.3), children=[obj("Foot", sprite("rect", (0.7, 0.4), dark, order=1), pos=(0, -0.2))]),
        obj("Cheese", glyph("🧀", (0.5, 0.5), order=3), pos=(0.4, -2.4)),
        # The mouse sits in the band, behind the question.
        obj("Mouse", glyph("🐭", (0.7, 0.7), order=2), pulse("Mouse"), pos=(0, BAND_Y), children=[
            obj("Zone", box(0.7, 0.5, trigger=True),
                {"type": "MatchEventTrigger", "matchNumber": 1,
                 "finishEvent": [set_active("Mouse/Zone", False), set_active("Mouse/Hotspot", True)]}),
            obj("Hotspot", circle(0.4), touch_point(set_active("Mouse/Hotspot", False),
                                                    call("Mouse", "ScaleEventTrigger", "Active"),
                                                    call("Squeak", "AudioSource", "Play"), CLEAR), active=False)]),
        # The question itself: a card that can be dragged; its words do not take the pointer.
        obj("QuestionPanel", sprite("roundrect", (5.24, 1.22), [0.82, 0.78, 0.7, 1], order=3, corner=0.12),
            box(5.24, 1.22), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1), pos=(0, BAND_Y), children=[
                obj("Card", sprite("roundrect", (5.16, 1.14), [1, 0.99, 0.95, 1], order=3, corner=0.11)),
                band_canvas("Canvas", 500, 126, 3, question)]),
        obj("Squeak", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas("생쥐는 어디에 숨어 있을까요?", "Where is the mouse hiding?",
                     popup_pair("Empty", "텅 비었어요!", "Empty!", 0, 250)),
    ]
    return scene(objects)


# 29 · The Missing Mark ------------------------------------------------------------------------
# Widths of the question's second lines and of "?" at the band's 30 px in the text
# font (NanumGothic), in canvas units: the mark locks in right after the last word.
LINE2_WIDTH = {"KO": 140, "EN": 251}
MARK_SIZE = (16, 35)
LINE_Y = 21  # the two lines' middles above and below the sentence's middle
MARK_FLOOR_SCALE = 2.4  # the stray mark lies bigger on the floor, and locks in at the text's size


def wall_clock():
    """A clock without its minute hand."""
    ticks = [obj(f"Tick{h}", rect(44 * math.sin(math.radians(30 * h)), 44 * math.cos(math.radians(30 * h)), 4, 10),
                 image(INK, shape="rect", raycast=False), rot=(0, 0, -30 * h)) for h in range(12)]
    hand = obj("HourHand", {"type": "RectTransform", "pivot": [0.5, 0.1], "sizeDelta": [9, 30]},
               image(INK, shape="rect", raycast=False), rot=(0, 0, 60))
    return obj("Clock", rect(-1.5 * PX, 1.5 * PX, 112, 112), image([0.35, 0.3, 0.3, 1], shape="circle"),
               button(BUZZ, *pop("Canvas/NotIt")), children=[
                   obj("Face", rect(0, 0, 100, 100), image([1, 0.99, 0.96, 1], shape="circle", raycast=False)),
                   *ticks, hand,
                   obj("Pin", rect(0, 0, 12, 12), image([0.85, 0.3, 0.25, 1], shape="circle", raycast=False))])


def jigsaw():
    """A framed jigsaw short of one piece."""
    colors = {(0, 0): [0.35, 0.6, 0.85, 1], (1, 0): [0.95, 0.75, 0.3, 1], (0, 1): [0.45, 0.75, 0.45, 1]}
    pieces = []
    for (col, row), color in colors.items():
        x, y = -24 + 48 * col, 24 - 48 * row
        pieces.append(obj(f"Piece{col}{row}", rect(x, y, 44, 44), image(color, shape="rect", raycast=False)))
        pieces.append(obj(f"Knob{col}{row}", rect(x + (12 if row == 0 else 0), y - (24 if row == 0 else -24), 14, 14),
                          image(color, shape="circle", raycast=False)))
    return obj("Jigsaw", rect(1.3 * PX, 1.5 * PX, 124, 124), image([0.6, 0.42, 0.28, 1], shape="roundrect"),
               button(BUZZ, *pop("Canvas/NotIt")), children=[
                   obj("Board", rect(0, 0, 104, 104), image([0.9, 0.87, 0.8, 1], shape="rect", raycast=False)),
                   obj("Gap", rect(24, -24, 40, 40), image([0.8, 0.76, 0.68, 1], shape="rect", raycast=False)),
                   *pieces])


def shoe():
    """A sneaker with its eyelets and no lace."""
    red, sole = [0.85, 0.3, 0.3, 1], [0.95, 0.95, 0.92, 1]
    eyelets = [obj(f"Eyelet{i}", rect(-6 + 14 * i, 6 + 7 * i, 7, 7), image(INK, shape="circle", raycast=False))
               for i in range(4)]
    return obj("Shoe", rect(1.4 * PX, -1.2 * PX, 150, 80), image([1, 1, 1, 0], shape="rect"),
               button(BUZZ, *pop("Canvas/NotIt")), children=[
                   obj("Toe", rect(-30, -8, 86, 40), image(red, shape="roundrect", raycast=False, corner=0.5)),
                   obj("Upper", rect(18, 6, 70, 60), image(red, shape="roundrect", raycast=False, corner=0.35)),
                   obj("Tongue", rect(6, 22, 34, 34), image([0.95, 0.55, 0.5, 1], shape="roundrect", raycast=False)),
                   obj("Sole", rect(-4, -28, 146, 14), image(sole, shape="roundrect", raycast=False, corner=0.5)),
                   *eyelets])


def sentence():
    """The question in two lines on a world canvas in the band, each language with the
    slot and the blinking caret right after its last word."""
    lines = {"KO": ("이 질문에 빠진 것은", "무엇일까요"), "EN": ("What is missing", "from this question")}
    langs = []
    for lang, (first, second) in lines.items():
        x = LINE2_WIDTH[lang] / 2 + MARK_SIZE[0] / 2
        lock = [call("Floor/Mark", "Drag_ObjectMove", "DragFinish"),
                call("Floor/Mark", "Drag_ObjectMove", "SetEnabled", False),
                call("Snap" + lang, "PositionEventTrigger", "Active"),
                call("Floor/Mark", "ScaleInitialize", "Initialize"),
                set_active(f"Sentence/Question/{lang}/Caret", False), CLEAR]
        langs.append(obj(lang, rect(0, 0, 500, 126), children=[
            obj("Line1", rect(0, LINE_Y, 500, 44), label(first, 30)),
            obj("Line2", rect(0, -LINE_Y, 500, 44), label(second, 30)),
            obj("Caret", rect(x, -LINE_Y, 16, 44), label("|", 30, [0.95, 0.5, 0.15, 1]),
                {"type": "TextOutlineEventTrigger", "outlineEffect": ".", "startActive": True,
                 "animationCurve": curve((0, 0.2), (0.5, 1), (1, 0.2)), "performanceTime": 1}),
            obj("EndSlot", box(0.4 * PX, 0.5 * PX, trigger=True), slot(1, *lock), pos=(x, -LINE_Y))]))
    question = obj("Question", rect(0, 0, 500, 126), {"type": "text", "text1": "", "text2": ""}, children=langs)
    return band_canvas("Sentence", 500, 126, 1, question, pos=(0, BAND_Y))


def stage29():
    snaps = [obj("Snap" + lang, {"type": "PositionEventTrigger", "targetTransform": "Floor/Mark",
                                 "destinationTarget": f"Sentence/Question/{lang}/EndSlot", "animationCurve": SNAP})
             for lang in ("KO", "EN")]
    mark = obj("Mark", {**glyph("?", (MARK_SIZE[0] / PX, MARK_SIZE[1] / PX), INK, order=5), "font": "NanumGothic.ttf"},
               box(0.3, 0.4), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
               {"type": "ScaleInitialize", "targetScale": "Floor/Mark", "localScaleValue": [1, 1, 1]},
               pos=(-1.6, 0.85), scale=(MARK_FLOOR_SCALE, MARK_FLOOR_SCALE, 1))
    objects = backdrop([0.9, 0.92, 0.88, 1]) + [
        band_cover(), sentence(),
        obj("Floor", sprite("rect", (5.6, 3.5), [0.78, 0.66, 0.52, 1], order=0), pos=(0, -3.25), children=[
            obj("Skirting", sprite("rect", (5.6, 0.12), [0.6, 0.48, 0.36, 1], order=0), pos=(0, 1.7)),
            mark]),
        *snaps,
        # The room of things that are missing something: buttons on a world canvas, under the mark.
        band_canvas("Room", 540, 640, 1, wall_clock(), jigsaw(), shoe()),
        buzz(), exit_obj(),
        stage_canvas("이 질문에 빠진 것은 무엇일까요", "What is missing from this question",
                     popup_pair("NotIt", "잘 찾았지만 그건 아니에요.", "Good eye — but that's not it.", 0, 250)),
    ]
    return scene(objects)


STAGES = {21: stage21, 29: stage29}
