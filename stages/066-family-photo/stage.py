"""Family Photo"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def family_member(name, pos, drawing, order):
    """A standing figure 0.6 x 1.2 centred on its object, drawn whole, on its rim."""
    figure = [obj("Art", art(drawing, (1.1, 1.1), order=order), pos=(0, -0.05)), rim(0.9, -0.55, order - 1)]
    return obj(name, box(0.6, 1.2), kinematic(), {"type": "Drag_ObjectMove"}, match_obj(1), pos=pos, children=figure)


def build():
    family = [("Mum", (-2.0, -1.8), "woman.svg"), ("Kid", (-1.0, -2.0), "child.svg"),
              ("Dog", (0.0, -2.2), "dog.svg"), ("Dad", (2.1, -2.75), "man.svg")]
    marks = [obj(f"M{i + 1}", box(0.5, 0.3, trigger=True),
                 {"type": "MatchEventTrigger", "matchNumber": 1, "matchGroupEventTrigger": "Photo"},
                 pos=(x, -0.2), children=[
                     obj("TapeA", sprite("rect", (0.5, 0.07), pal("apricot"), order=2), rot=(0, 0, 25)),
                     obj("TapeB", sprite("rect", (0.5, 0.07), pal("apricot"), order=2), rot=(0, 0, -25))])
             for i, x in enumerate([-2.1, -0.7, 0.7, 2.1])]
    lamp = [{"shape": "circle", "size": [0.16, 0.16]}, {"shape": "none", "size": [0.16, 0.16]}]
    objects = backdrop(pal("cream"), floor=pal("wood"), horizon=-0.55) + [
        obj("Cloth", sprite("rect", (5.4, 3.1), pal("sky"), order=-8), pos=(0, 1.5), children=[
            obj("Rod", sprite("rect", (5.6, 0.1), pal("wood-deep"), order=-7), pos=(0, 1.55))]),
        obj("Stage", sprite("rect", (5.6, 0.6), pal("sand"), order=-7), pos=(0, -0.25), children=[
            obj("Edge", sprite("rect", (5.6, 0.06), pal("wood-deep"), order=-6), pos=(0, -0.3))]),
        *marks,
        obj("Tripod", pos=(1.2, -2.55), children=[
            obj("LegL", sprite("rect", (0.07, 0.8), pal("ink"), order=1), pos=(-0.15, -0.45),
                rot=(0, 0, -15)),
            obj("LegR", sprite("rect", (0.07, 0.8), pal("ink"), order=1), pos=(0.15, -0.45),
                rot=(0, 0, 15)),
            obj("Camera", art("camera.svg", (0.8, 0.8), order=2), pos=(0, -0.05)),
            obj("Lamp", sprite("circle", (0.16, 0.16), [1, 0.2, 0.15, 1], order=3),
                {"type": "SpriteEffect", "thisSprite": "Tripod/Lamp", "changeSprite": lamp},
                pos=(0.28, 0.3), active=False)]),
        *[family_member(n, p, d, 5) for n, p, d in family],
        # Four on the marks start the self-timer; anyone stepping off stops it (a stopped timer sleeps inactive).
        obj("Photo", {"type": "MatchGroupEventTrigger", "matchEventTriggers": [f"M{i}" for i in range(1, 5)],
                      "matchClearEvent": [set_active("Canvas/Shutter", False), set_active("SelfTimer", True),
                                          call("SelfTimer", "DelayEventTrigger", "Active")],
                      "finishEvent": [set_active("SelfTimer", False), set_active("Tripod/Lamp", False),
                                      set_active("Canvas/Shutter", True)]}),
        obj("SelfTimer", {"type": "DelayEventTrigger", "delayTime": 2.0,
                          "activeEvent": [set_active("Tripod/Lamp", True)],
                          "finishEvent": [set_active("Tripod/Lamp", False), call("Snap", "AudioSource", "Play"),
                                          call("Canvas/Flash", "FadeEffectEventTrigger", "ActiveFadeOut")]},
            active=False),
        obj("Snap", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(latched=True),
        stage_canvas(obj("Shutter", rect(*ui_to(1.2, -1.95), 52, 52), image(pal("berry"), shape="circle"),
                         button(BUZZ, *pop("Canvas/Missing")), children=[
                             obj("Ring", rect(0, 0, 30, 30), image(pal("coral"), shape="circle", raycast=False))]),
                     popup("Missing", 0, 240),
                     obj("Flash", rect(0, -46, 540, 707), image([1, 1, 1, 0], shape="rect", raycast=False),
                         {"type": "FadeEffectEventTrigger", "fadeImage": "Canvas/Flash", "speed": 3,
                          "fadeOutFinishEvent": WIN})),
    ]
    return scene(objects)
