"""The Open Window"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    kid = "Kid"
    curtain = [{"shape": "rect", "size": [0.35, 1.2]}, {"shape": "rect", "size": [0.5, 1.2]},
               {"shape": "rect", "size": [0.42, 1.2]}]
    objects = backdrop([0.95, 0.89, 0.8, 1], floor=[0.58, 0.42, 0.27, 1]) + [
        obj("Door", sprite("rect", (1.1, 1.9), [0.79, 0.6, 0.42, 1], order=1), pos=(-1.8, -1.65), children=[
            obj("Inset", sprite("roundrect", (0.8, 0.7), [0.72, 0.53, 0.36, 1], order=2), pos=(0, 0.45)),
            obj("Lock", art("padlock.svg", (0.5, 0.5), order=3), pos=(0.25, -0.15))]),
        obj("DoorZone", box(1, 1.6, trigger=True),
            slot(1, call(kid, "Drag_ObjectMove", "DragFinish"), call(kid, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, WRONG, *pop("Canvas/Locked")), pos=(-1.8, -1.65)),
        # The window stands open: its sash swung out at the side, a cloud outside.
        obj("Window", sprite("rect", (1.4, 1.4), [0.84, 0.92, 0.96, 1], order=1), pos=(1.8, 1.2), children=[
            obj("Cloud", art("cloud.svg", (0.8, 0.8), order=1), pos=(0.1, 0.25)),
            obj("Sash", sprite("rect", (0.28, 1.5), [1, 0.97, 0.93, 1], order=3), pos=(-0.9, 0.02), children=[
                obj("Glass", sprite("rect", (0.16, 1.3), [0.72, 0.85, 0.93, 1], order=4))]),
            obj("Frame", sprite("rect", (1.5, 0.1), [0.95, 0.95, 0.95, 1], order=2), pos=(0, -0.72)),
            obj("CurtainL", sprite("rect", (0.35, 1.2), [0.9, 0.45, 0.45, 1], order=2),
                {"type": "SpriteEffect", "thisSprite": "Window/CurtainL", "changeSprite": curtain}, pos=(-0.55, 0.05)),
            obj("CurtainR", sprite("rect", (0.35, 1.2), [0.9, 0.45, 0.45, 1], order=2),
                {"type": "SpriteEffect", "thisSprite": "Window/CurtainR", "changeSprite": curtain[::-1]},
                pos=(0.55, 0.05))]),
        obj("WindowZone", box(1.2, 1.2, trigger=True),
            slot(1, call(kid, "Drag_ObjectMove", "DragFinish"), set_active(kid, False), CLEAR), pos=(1.8, 1.2)),
        draggable(kid, (0, -2.6 - FOOT * 1.1), [art("child.svg", (1.1, 1.1), order=5)], circle(0.45), 1,
                  children=[rim(1.4, FOOT * 1.1, order=4)]),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("Locked", 0, 240)),
    ]
    return scene(objects)
