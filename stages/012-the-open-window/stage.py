"""The Open Window"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    kid = "Kid"
    curtain = [{"shape": "rect", "size": [0.35, 1.2]}, {"shape": "rect", "size": [0.5, 1.2]},
               {"shape": "rect", "size": [0.42, 1.2]}]
    objects = backdrop([0.93, 0.87, 0.76, 1], floor=[0.6, 0.45, 0.3, 1]) + [
        obj("Door", sprite("rect", (1.1, 1.9), [0.5, 0.3, 0.18, 1], order=1), pos=(-1.8, -1.5), children=[
            obj("Lock", glyph("🔒", (0.5, 0.5), order=3), pos=(0.25, 0))]),
        obj("DoorZone", box(1, 1.6, trigger=True),
            slot(1, call(kid, "Drag_ObjectMove", "DragFinish"), call(kid, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, *pop("Canvas/Locked")), pos=(-1.8, -1.5)),
        obj("Window", sprite("rect", (1.4, 1.4), [0.55, 0.8, 0.98, 1], order=1), pos=(1.8, 1.2), children=[
            obj("Frame", sprite("rect", (1.5, 0.1), [0.95, 0.95, 0.95, 1], order=2), pos=(0, -0.72)),
            obj("CurtainL", sprite("rect", (0.35, 1.2), [0.9, 0.45, 0.45, 1], order=2),
                {"type": "SpriteEffect", "thisSprite": "Window/CurtainL", "changeSprite": curtain}, pos=(-0.55, 0.05)),
            obj("CurtainR", sprite("rect", (0.35, 1.2), [0.9, 0.45, 0.45, 1], order=2),
                {"type": "SpriteEffect", "thisSprite": "Window/CurtainR", "changeSprite": curtain[::-1]},
                pos=(0.55, 0.05))]),
        obj("WindowZone", box(1.2, 1.2, trigger=True),
            slot(1, call(kid, "Drag_ObjectMove", "DragFinish"), set_active(kid, False), CLEAR), pos=(1.8, 1.2)),
        draggable(kid, (0, -2.5), [glyph("🧒", (0.8, 0.8), order=5)], circle(0.35), 1),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("Locked", 0, 240)),
    ]
    return scene(objects)
