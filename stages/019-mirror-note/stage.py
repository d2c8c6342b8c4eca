"""Mirror Note"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    wrong = [call("Phone", "ScaleEventTrigger", "Active"), BUZZ, WRONG] + pop("Canvas/WrongNumber")
    wood, wood_deep = [0.79, 0.6, 0.42, 1], [0.58, 0.42, 0.27, 1]
    top = 0.86  # the table top, where the note, the phone and the mirror stand
    # The note is world art: its number is a glyph sprite drawn flipped left to right.
    note = obj("Note", sprite("rect", (1.9, 1.5), [0.96, 0.84, 0.46, 1], order=2), pos=(-1.4, top + 0.8), children=[
        obj("Number", sprite("rect", (1.6, 0.7), INK, order=3, glyph="3841", font=TEXT_FONT, flipX=True))])
    # The mirror shows the note only once it stands beside it: then the number reads right.
    mirror = obj("Mirror", art("hand-mirror.svg", (1.5, 1.5), order=3), circle(0.5), kinematic(),
                 {"type": "Drag_ObjectMove"}, match_obj(1),
                 {"type": "PositionEventTrigger", "targetTransform": "Mirror", "destinationTarget": "MirrorSpot",
                  "animationCurve": SNAP}, pos=(1.2, top - FOOT * 1.5), children=[
                     obj("Reflection", sprite("rect", (0.62, 0.3), [0.3, 0.35, 0.45, 1], order=4, glyph="3841",
                                              font=TEXT_FONT), pos=(0, 0.19), active=False),
                     rim(1.7, FOOT * 1.5, order=2)])
    objects = backdrop([0.91, 0.85, 0.77, 1], floor=[0.58, 0.42, 0.27, 1], horizon=-1.0) + [
        obj("Table", sprite("roundrect", (5.3, 0.22), wood, order=1), pos=(0, top - 0.11), children=[
            obj("LegL", sprite("rect", (0.2, 1.9), wood_deep, order=0), pos=(-2.3, -1.0)),
            obj("LegR", sprite("rect", (0.2, 1.9), wood_deep, order=0), pos=(2.3, -1.0))]),
        obj("Phone", art("telephone.svg", (0.9, 0.9), order=3), pulse("Phone"), pos=(2.2, top - FOOT * 0.9)),
        note, mirror,
        obj("MirrorSpot", pos=(0.25, top - FOOT * 1.5)),
        obj("Beside", box(0.6, 0.6, trigger=True),
            slot(1, call("Mirror", "Drag_ObjectMove", "DragFinish"), call("Mirror", "Drag_ObjectMove", "SetEnabled", False),
                 call("Mirror", "PositionEventTrigger", "Active"), set_active("Mirror/Rim", False),
                 set_active("Mirror/Reflection", True), set_active("Beside", False)),
            pos=(0.25, top - FOOT * 1.5)),
        buzz(), exit_obj(),
        stage_canvas(number_pad(3841, "Call", wrong),
                     plated_popup("WrongNumber", 0, 30)),
    ]
    return scene(objects)
