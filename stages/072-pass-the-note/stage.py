"""Pass the Note"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    note = "Note"
    skin = [1, 0.85, 0.7, 1]
    desk = [0.7, 0.5, 0.3, 1]

    def arm(name, angle, active=False, chalk=True):
        return obj(name, pos=(0.35, 0.55), rot=(0, 0, angle), active=active, children=[
            obj("Sleeve", sprite("roundrect", (0.2, 0.8), [0.55, 0.3, 0.45, 1], order=3, corner=0.5), pos=(0, 0.35))]
            + ([obj("Chalk", sprite("rect", (0.06, 0.18), WHITE, order=4), pos=(0, 0.8))] if chalk else []))
    teacher = obj("Teacher", pos=(0, 1.0), children=[
        obj("Dress", sprite("roundrect", (1.1, 1.5), [0.55, 0.3, 0.45, 1], order=2, corner=0.3)),
        obj("Hair", sprite("circle", (0.8, 0.8), [0.35, 0.22, 0.15, 1], order=2), pos=(0, 1.05)),
        obj("Bun", sprite("circle", (0.35, 0.35), [0.35, 0.22, 0.15, 1], order=2), pos=(0, 1.5)),
        arm("Resting", 160, active=True, chalk=False),
        # Writing: the arm up at the board, in two places by turns.
        arm("Chalk1", 20), arm("Chalk2", -15),
        # Turned round: her face, and her gaze down the aisle.
        obj("Look", active=False, children=[
            obj("Face", art("teacher.svg", (1.0, 1.0), order=5), pos=(0, 1.05)),
            obj("Beam", sprite("rect", (2.0, 5.0), [1, 0.85, 0.2, 0.45], order=-6), pos=(0, -3.1)),
            obj("Gaze", box(2.0, 10.0, trigger=True),
                slot(3, call(note, "Drag_ObjectMove", "DragFinish"), call(note, "Drag_ObjectMove", "PositionInitialize"),
                     BUZZ, *pop("Canvas/Caught")), pos=(0, -1.0))])])
    objects = backdrop([0.93, 0.9, 0.82, 1]) + [
        obj("Aisle", sprite("rect", (2.0, 5.0), [0.89, 0.85, 0.76, 1], order=-8), pos=(0, -2.1)),
        obj("Board", sprite("rect", (4.6, 1.9), [0.2, 0.4, 0.3, 1], order=0), pos=(0, 2.15), children=[
            obj("Frame", sprite("rect", (4.8, 2.1), [0.55, 0.4, 0.25, 1], order=-1)),
            obj("Sum", sprite("rect", (1.6, 0.5), [0.95, 0.95, 0.9, 1], order=1, glyph="2+3=5", font=TEXT_FONT),
                pos=(-1.3, 0.3)),
            obj("Sum2", sprite("rect", (1.2, 0.5), [0.95, 0.95, 0.9, 1], order=1, glyph="4×2=", font=TEXT_FONT),
                pos=(1.3, 0.3))]),
        teacher,
        obj("Glance", {"type": "ButtonLight", "onButtons": ["Teacher/Look", "Teacher/Chalk1", "Teacher/Chalk2"],
                       "finishEvent": [call("Glance", "ButtonLight", "Active")]}),
        obj("Start", {"type": "StartActiveEventTrigger", "activeEvent": [call("Glance", "ButtonLight", "Active")]}),
        obj("MyDesk", sprite("rect", (1.4, 0.7), desk, order=1), pos=(-2, -2.6), children=[
            obj("Me", art("child.svg", (0.9, 0.9), order=0), pos=(0, 0.75))]),
        obj("FriendDesk", sprite("rect", (1.4, 0.7), desk, order=1), pos=(2, -2.6), children=[
            obj("Friend", art("girl.svg", (0.9, 0.9), order=0), pos=(0, 0.75)),
            obj("Hand", art("hand-back.svg", (0.5, 0.5), order=2), pos=(-0.1, 0.05))]),
        obj("BackRow", children=[
            obj("DeskL", sprite("rect", (1.4, 0.6), desk, order=1), pos=(-2, -0.7), children=[
                obj("Kid", art("boy.svg", (0.8, 0.8), order=0), pos=(0, 0.65))]),
            obj("DeskR", sprite("rect", (1.4, 0.6), desk, order=1), pos=(2, -0.7), children=[
                obj("Kid", art("person.svg", (0.8, 0.8), order=0), pos=(0, 0.65))])]),
        # The collider is a little bigger than the folded note, so a finger can take it.
        obj(note, sprite("roundrect", (0.6, 0.4), WHITE, order=6, corner=0.1), box(0.7, 0.6), kinematic(),
            {"type": "Drag_ObjectMove"}, match_obj(3), pos=(-2, -2.5), children=[
                rim(0.85, -0.2, 5),
                obj("Fold", sprite("rect", (0.5, 0.03), [0.7, 0.7, 0.75, 1], order=7)),
                obj("Heart", art("heart-red.svg", (0.16, 0.16), order=7), pos=(0.15, 0.09))]),
        obj("FriendHand", box(0.6, 0.6, trigger=True),
            slot(3, call(note, "Drag_ObjectMove", "DragFinish"), call(note, "Drag_ObjectMove", "SetEnabled", False),
                 call("Psst", "AudioSource", "Play"), CLEAR), pos=(2, -2.5)),
        obj("Psst", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(popup("Caught", 0, -30, size=36, color=[0.85, 0.2, 0.2, 1])),
    ]
    return scene(objects)
