"""Strike First"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    flicker = [{"glyph": "🔥", "size": [0.35, 0.45]}, {"glyph": "🔥", "size": [0.3, 0.5]}]
    big = [{"glyph": "🔥", "size": [0.5, 0.65]}, {"glyph": "🔥", "size": [0.45, 0.7]}]
    objects = backdrop([0.25, 0.22, 0.3, 1], floor=[0.4, 0.3, 0.25, 1]) + [
        obj("Candle", sprite("rect", (0.6, 1.4), [0.95, 0.93, 0.85, 1], order=1), pos=(0, 0), children=[
            obj("WickArt", sprite("rect", (0.04, 0.2), INK, order=2), pos=(0, 0.8))]),
        obj("Wick", box(0.4, 0.4, trigger=True),
            {"type": "MatchEventTrigger", "matchNumber": 2,
             "activeEvent": [set_active("Wick", False), set_active("CandleFlame", True),
                             call("Glow", "DelayEventTrigger", "Active")]},
            {"type": "MatchEventTrigger", "matchNumber": 1, "activeEvent": [BUZZ] + pop("Canvas/Nothing")},
            pos=(0, 0.8)),
        obj("CandleFlame", glyph("🔥", (0.5, 0.65), order=3),
            {"type": "SpriteEffect", "thisSprite": "CandleFlame", "changeSprite": big}, pos=(0, 1.15), active=False),
        obj("Matchbox", sprite("roundrect", (1.2, 0.7), [0.85, 0.3, 0.2, 1], order=1, corner=0.1), pos=(1.6, -3.1),
            children=[obj("Strip", sprite("rect", (0.8, 0.15), [0.35, 0.25, 0.2, 1], order=2), pos=(0, 0.3))]),
        obj("Striker", box(0.8, 0.3, trigger=True),
            slot(1, set_active("Match/HeadTag", False), set_active("Match/Flame", True),
                 call("StrikeAudio", "AudioSource", "Play")), pos=(1.6, -2.8)),
        # The grip is taller than the thin stick, so a finger can pick it up.
        obj("Match", sprite("rect", (1.2, 0.08), [0.85, 0.7, 0.45, 1], order=5), box(1.2, 0.5), kinematic(),
            {"type": "Drag_ObjectMove"}, pos=(-1.5, -3), children=[
                obj("Head", sprite("circle", (0.18, 0.18), [0.8, 0.15, 0.15, 1], order=6), pos=(0.55, 0)),
                obj("HeadTag", circle(0.1), kinematic(), match_obj(1), pos=(0.55, 0)),
                obj("Flame", glyph("🔥", (0.35, 0.45), order=7), circle(0.15, trigger=True), kinematic(), match_obj(2),
                    {"type": "SpriteEffect", "thisSprite": "Match/Flame", "changeSprite": flicker},
                    pos=(0.6, 0.15), active=False)]),
        obj("StrikeAudio", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        obj("Glow", delay(1.0, CLEAR)),
        buzz(), exit_obj(),
        stage_canvas(popup("Nothing", 0, 240, color=[1, 1, 0.9, 1])),
    ]
    return scene(objects)
