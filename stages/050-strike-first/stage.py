"""Strike First"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    flicker = [{"svg": "fire.svg", "size": [0.35, 0.45]}, {"svg": "fire.svg", "size": [0.3, 0.5]}]
    big = [{"svg": "fire.svg", "size": [0.5, 0.65]}, {"svg": "fire.svg", "size": [0.45, 0.7]}]
    window = obj("Window", sprite("roundrect", (1.3, 1.5), pal("wood-deep"), order=-8, corner=0.1), pos=(-1.6, 1.9),
                 children=[obj("Night", sprite("rect", (1.1, 1.3), pal("night"), order=-7)),
                           obj("Moon", art("moon.svg", (0.55, 0.55), order=-6), pos=(0.2, 0.25)),
                           obj("Bar", sprite("rect", (0.06, 1.3), pal("wood-deep"), order=-6))])
    objects = backdrop([0.27, 0.25, 0.36, 1], floor=[0.42, 0.32, 0.28, 1], horizon=-1.9) + [
        window,
        desk("Table", 0, -1.07, -2.98, 4.5),
        obj("Candle", art("candle.svg", (1.6, 1.6), order=1), pos=(0, -0.28)),
        obj("Wick", box(0.4, 0.4, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 2,
             "activeEvent": [set_active("Wick", False), set_active("CandleFlame", True),
                             call("Glow", "DelayEventTrigger", "Active")]},
            {"type": "MatchEventTrigger", "matchNumber": 1, "activeEvent": [BUZZ] + pop("Canvas/Nothing")},
            pos=(0, 0.4)),
        obj("CandleFlame", art("fire.svg", (0.5, 0.65), order=3),
            {"type": "SpriteEffect", "thisSprite": "CandleFlame", "changeSprite": big}, pos=(0, 0.66), active=False),
        # The striker is the dark strip on the box's side, as on a real matchbox.
        obj("Matchbox", art("matchbox.svg", (1.4, 1.4), order=1), pos=(1.5, -3.1)),
        obj("Striker", box(0.3, 0.7, trigger=True),
            slot(1, set_active("Match/HeadTag", False), set_active("Match/Flame", True),
                 call("StrikeAudio", "AudioSource", "Play")), pos=(2.0, -3.25)),
        # The grip is taller than the thin stick, so a finger can pick it up.
        obj("Match", art("match.svg", (1.3, 1.3), order=5), box(1.2, 0.5), kinematic(),
            {"type": "Drag_ObjectMove"}, pos=(-1.5, -3.0), children=[
                rim(1.5, -0.14, 4),
                obj("HeadTag", circle(0.1), kinematic(), match_obj(1), pos=(0.45, 0)),
                obj("Flame", art("fire.svg", (0.35, 0.45), order=7), circle(0.15, trigger=True), kinematic(), match_obj(2),
                    {"type": "SpriteEffect", "thisSprite": "Match/Flame", "changeSprite": flicker},
                    pos=(0.5, 0.15), active=False)]),
        obj("StrikeAudio", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Glow", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas(popup("Nothing", 0, 240, color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
