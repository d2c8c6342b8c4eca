"""Mailbox"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    letter = "Letter"
    def house(name, x, g):
        return obj(name, art(g, (1.4, 1.4), order=2), pos=(x, 1.0))
    def mailbox(name, x, *extra, children=None):
        return obj(name, sprite("roundrect", (0.7, 0.6), [0.82, 0.34, 0.42, 1], order=2), *extra, pos=(x, -0.5),
                   children=[obj("Post", sprite("rect", (0.1, 0.9), [0.58, 0.42, 0.27, 1], order=1), pos=(0, -0.7)),
                             obj("Shadow", sprite("circle", (0.6, 0.12), [0.24, 0.21, 0.27, 0.16], order=0), pos=(0, -1.15)),
                             obj("Slit", sprite("rect", (0.4, 0.05), INK, order=3), pos=(0, 0.1))] + (children or []))
    objects = backdrop([0.8, 0.9, 0.75, 1]) + [
        obj("RiverArt", sprite("rect", (1.2, 8.3), [0.44, 0.65, 0.84, 1], order=-5), pos=(0, -0.85)),
        house("MyHouse", -1.8, "house.svg"), house("GrandmaHouse", 1.8, "house-garden.svg"),
        # Grandma waits beside her mailbox.
        obj("Grandma", art("grandma.svg", (0.9, 0.9), order=3), pos=(1.05, -1.65 - FOOT * 0.9)),
        mailbox("MyMailbox", -1.8, box(0.8, 0.5, trigger=True),
                {"type": "TeleportEventTrigger", "targetTransform": "GrandmaBox/Inside",
                 "activeEvent": [call(letter, "Drag_ObjectMove", "DragFinish"), set_active(letter + "/Rim", False),
                                 call(letter, "Drag_ObjectMove", "SetEnabled", False)],
                 "finishEvent": [call("GrandmaBox/Flag", "ScaleEventTrigger", "Active"),
                                 call("Read", "DelayEventTrigger", "Active"), call("Ding", "AudioSource", "Play")]}),
        mailbox("GrandmaBox", 1.8, children=[
            obj("Flag", sprite("rect", (0.08, 0.4), [0.95, 0.8, 0.2, 1], order=3), pulse("GrandmaBox/Flag"),
                pos=(0.4, 0.2)),
            obj("Inside", pos=(0, 0.1))]),
        obj("River", box(1.2, 10, trigger=True),
            slot(1, call(letter, "Drag_ObjectMove", "DragFinish"), call(letter, "Drag_ObjectMove", "PositionInitialize"),
                 BUZZ, WRONG, *pop("Canvas/Wet")), pos=(0, 0)),
        obj(letter, art("envelope.svg", (0.8, 0.8), order=6), box(0.7, 0.55), kinematic(), {"type": "Drag_ObjectMove"},
            match_obj(1), {"type": "TeleportObject", "targetTransform": letter}, pos=(-1.1, -3),
            children=[rim(1.0, FOOT * 0.8, order=5)]),
        obj("Read", delay(1.0, CLEAR)),
        obj("Ding", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(popup("Wet", 0, 240)),
    ]
    return scene(objects)
