"""Stages Left"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


ROAD = [0.55, 0.55, 0.58, 1]
STONE = [0.88, 0.86, 0.8, 1]


def milestone(name, number, x, y, s, here=False):
    """A roadside stone with its number; s scales it with the distance."""
    color = [0.98, 0.85, 0.35, 1] if here else STONE
    return obj(name, sprite("roundrect", (0.8 * s, 0.7 * s), color, order=3), pos=(x, y), children=[
        obj("Post", sprite("rect", (0.12 * s, 0.4 * s), [0.45, 0.4, 0.35, 1], order=2), pos=(0, -0.5 * s)),
        obj("Number", {**glyph(number, (0.6 * s, 0.42 * s), INK, order=4), "font": TEXT_FONT})])


def build():
    fog = "Canvas/Fog"
    # Near at the bottom, far at the top: the stones passed lie behind, the rest of the road in the fog.
    stones = [milestone("Stone79", "79", -1.6, -0.75, 1.1), milestone("Stone80", "80", 1.3, 0.0, 0.95),
              milestone("Stone81", "81", -0.8, 0.75, 0.85, here=True)]
    ahead = [milestone(f"Stone{n}", str(n), x, y, s) for n, x, y, s in
             [(82, 0.6, 1.5, 0.7), (83, -0.4, 2.0, 0.55), (84, 0.35, 2.45, 0.45), (85, -0.15, 2.8, 0.38)]]
    pad = number_pad(4, "OK", [BUZZ] + pop("Canvas/Fogged"))
    # The 4 key has come off the pad and lies in the grass: the answer needs it back first.
    key4 = next(k for k in pad["children"] if k["name"] == "Key4")
    key4["active"] = False
    gap = obj("Gap4", dict(key4["components"][0]), image(pal("ink", 0.55), raycast=False))
    pad["children"].insert(pad["children"].index(key4), gap)
    pad["components"][1]["clearEvent"] += [call(fog, "FadeEffectEventTrigger", "ActiveFadeOut"),
                                           call(fog + "Edge", "FadeEffectEventTrigger", "ActiveFadeOut")]
    objects = backdrop([0.72, 0.86, 0.68, 1]) + [
        obj("Road", sprite("triangle", (3.4, 5.0), ROAD, order=1), pos=(0, 0.5)),
        obj("Stripe", sprite("rect", (0.08, 3.6), [0.95, 0.95, 0.9, 1], order=2), pos=(0, 0.2)),
        *stones, *ahead,
        obj("Finish", art("flag-finish.svg", (0.5, 0.5), order=4), pos=(0.3, 3.05)),
        obj("Here", sprite("triangle", (0.3, 0.3), [0.9, 0.3, 0.25, 1], order=4), pos=(-0.2, 0.75),
            rot=(0, 0, 90)),
        obj("Input", {"type": "CameraRaycast"}),
        # The loose key cap; set back into its gap, the pad's 4 works again.
        obj("Cap4", sprite("roundrect", (0.8, 0.58), [0.98, 0.98, 0.96, 1], order=6, corner=0.2), box(0.8, 0.6),
            kinematic(), {"type": "Drag_ObjectMove"}, match_obj(2), pos=(2.1, -0.95), rot=(0, 0, -18), children=[
                obj("Number", {**glyph("4", (0.3, 0.3), INK, order=7), "font": TEXT_FONT}),
                shadow(0.8, -0.33, 5)]),
        obj("Socket4", box(0.5, 0.4, trigger=True),
            slot(2, call("Cap4", "Drag_ObjectMove", "DragFinish"), set_active("Cap4", False),
                 set_active("Canvas/Pad/Gap4", False), set_active("Canvas/Pad/Key4", True),
                 call("Snap", "AudioSource", "Play")), pos=(0.4375, -2.95)),
        sound("Snap", "click.wav"),
        buzz(), exit_obj(),
        stage_canvas(words("HereLabel", 130, 0.75 * 96, 200, 40, 24, align="middleLeft"),
                     # The road ahead lies in the fog; it lifts once the answer is right.
                     obj("FogEdge", rect(0, 1.1 * 96, 540, 0.4 * 96), image([0.93, 0.94, 0.96, 0.6], shape="rect",
                                                                             raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": fog + "Edge", "speed": 1}),
                     obj("Fog", rect(0, 2.3 * 96, 540, 2.0 * 96), image([0.93, 0.94, 0.96, 1], shape="rect",
                                                                       raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": fog, "speed": 1}),
                     pad,
                     popup("Fogged", 0, 240)),
    ]
    return scene(objects)
