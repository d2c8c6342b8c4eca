"""The Missing Mark"""
import math

from scenekit import PX
from stagekit import *  # noqa: F401,F403 (the shared pieces)


# The question's lines end here, in canvas units from the band's middle, and the mark
# ("?" at the band's 30 px, MARK_SIZE wide and tall) locks in right after the last word.
LINE_END = 125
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
               button(BUZZ, WRONG, *pop("Canvas/NotIt")), children=[
                   obj("Face", rect(0, 0, 100, 100), image([1, 0.99, 0.96, 1], shape="circle", raycast=False)),
                   *ticks, hand,
                   obj("Pin", rect(0, 0, 12, 12), image([0.85, 0.3, 0.25, 1], shape="circle", raycast=False))])


def jigsaw():
    """A framed jigsaw short of one piece."""
    colors = {(0, 0): [0.44, 0.65, 0.84, 1], (1, 0): [0.96, 0.84, 0.46, 1], (0, 1): [0.53, 0.76, 0.48, 1]}
    pieces = []
    for (col, row), color in colors.items():
        x, y = -24 + 48 * col, 24 - 48 * row
        pieces.append(obj(f"Piece{col}{row}", rect(x, y, 44, 44), image(color, shape="rect", raycast=False)))
        pieces.append(obj(f"Knob{col}{row}", rect(x + (12 if row == 0 else 0), y - (24 if row == 0 else -24), 14, 14),
                          image(color, shape="circle", raycast=False)))
    return obj("Jigsaw", rect(1.3 * PX, 1.5 * PX, 124, 124), image([0.6, 0.42, 0.28, 1], shape="roundrect"),
               button(BUZZ, WRONG, *pop("Canvas/NotIt")), children=[
                   obj("Board", rect(0, 0, 104, 104), image([0.9, 0.87, 0.8, 1], shape="rect", raycast=False)),
                   # An empty slot in shadow, not a grey piece.
                   obj("Gap", rect(24, -24, 44, 44), image([0.24, 0.21, 0.27, 0.55], shape="rect", raycast=False)),
                   *pieces])


def shoe():
    """A sneaker with its eyelets and no lace."""
    red, sole = [0.82, 0.34, 0.42, 1], [1, 0.97, 0.93, 1]
    eyelets = [obj(f"Eyelet{i}", rect(-6 + 14 * i, 6 + 7 * i, 7, 7), image(INK, shape="circle", raycast=False))
               for i in range(4)]
    return obj("Shoe", rect(1.4 * PX, -1.2 * PX, 150, 80), image([1, 1, 1, 0], shape="rect"),
               button(BUZZ, WRONG, *pop("Canvas/NotIt")), children=[
                   obj("Toe", rect(-30, -8, 86, 40), image(red, shape="roundrect", raycast=False, corner=0.5)),
                   obj("Upper", rect(18, 6, 70, 60), image(red, shape="roundrect", raycast=False, corner=0.35)),
                   obj("Tongue", rect(6, 22, 34, 34), image([0.95, 0.55, 0.5, 1], shape="roundrect", raycast=False)),
                   obj("Sole", rect(-4, -28, 146, 14), image(sole, shape="roundrect", raycast=False, corner=0.5)),
                   *eyelets])


def sentence():
    """The question in two lines on a world canvas in the band, flush right in every
    language, with the slot and the blinking caret just after its last word."""
    x = LINE_END + MARK_SIZE[0] / 2
    lock = [call("Floor/Mark", "Drag_ObjectMove", "DragFinish"),
            call("Floor/Mark", "Drag_ObjectMove", "SetEnabled", False),
            call("Snap", "PositionEventTrigger", "Active"),
            call("Floor/Mark", "ScaleInitialize", "Initialize"),
            set_active("Sentence/Question/Caret", False), CLEAR]
    question = obj("Question", rect(0, 0, 500, 126), children=[
        words("Line1", LINE_END - 250, LINE_Y, 500, 44, 30, align="middleRight"),
        words("Line2", LINE_END - 250, -LINE_Y, 500, 44, 30, align="middleRight"),
        obj("Caret", rect(x, -LINE_Y, 16, 44), label("|", 30, [0.95, 0.5, 0.15, 1]),
            {"type": "TextOutlineEventTrigger", "outlineEffect": ".", "startActive": True,
             "animationCurve": curve((0, 0.2), (0.5, 1), (1, 0.2)), "performanceTime": 1}),
        obj("EndSlot", box(0.4 * PX, 0.5 * PX, trigger=True), slot(1, *lock), pos=(x, -LINE_Y))])
    return band_canvas("Sentence", 500, 126, 1, question, pos=(0, BAND_Y))


def build():
    snap = obj("Snap", {"type": "PositionEventTrigger", "targetTransform": "Floor/Mark",
                        "destinationTarget": "Sentence/Question/EndSlot", "animationCurve": SNAP})
    mark = obj("Mark", {**glyph("?", (MARK_SIZE[0] / PX, MARK_SIZE[1] / PX), INK, order=5), "font": "NanumGothic.ttf"},
               box(0.3, 0.4), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1),
               {"type": "ScaleInitialize", "targetScale": "Floor/Mark", "localScaleValue": [1, 1, 1]},
               pos=(-1.6, 0.85), scale=(MARK_FLOOR_SCALE, MARK_FLOOR_SCALE, 1))
    objects = backdrop([0.9, 0.92, 0.88, 1]) + [
        band_cover(), sentence(),
        obj("Floor", sprite("rect", (5.6, 3.5), [0.78, 0.66, 0.52, 1], order=0), pos=(0, -3.25), children=[
            obj("Skirting", sprite("rect", (5.6, 0.12), [0.6, 0.48, 0.36, 1], order=0), pos=(0, 1.7)),
            mark]),
        snap,
        # The room of things that are missing something: buttons on a world canvas, under the mark.
        band_canvas("Room", 540, 640, 1, wall_clock(), jigsaw(), shoe()),
        buzz(), exit_obj(),
        stage_canvas(popup("NotIt", 0, 250)),
    ]
    return scene(objects)
