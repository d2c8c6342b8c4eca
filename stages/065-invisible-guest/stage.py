"""Invisible Guest"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    ghost = "Ghost"
    seated = "Canvas/Seated"
    wood = [0.62, 0.42, 0.28, 1]

    def chair(name, x, y, side, children=None):
        return obj(name, pos=(x, y), children=[
            obj("Back", sprite("roundrect", (0.9, 1.2), wood, order=1, corner=0.2), pos=(0.2 * side, 0.55)),
            obj("Seat", sprite("rect", (1.0, 0.16), wood, order=2), pos=(0, -0.1)),
            obj("LegA", sprite("rect", (0.1, 0.6), wood, order=1), pos=(-0.4, -0.45)),
            obj("LegB", sprite("rect", (0.1, 0.6), wood, order=1), pos=(0.4, -0.45))] + (children or []))

    def spot(name, pos, w, h):
        return obj(name, box(w, h), touch_point(BUZZ, *pop("Canvas/Nobody")), pos=pos)
    objects = backdrop([0.93, 0.88, 0.92, 1]) + [
        obj("Floor", sprite("rect", (5.6, 2.1), [0.78, 0.65, 0.55, 1], order=-9), pos=(0, -3.1)),
        obj("Input", {"type": "CameraRaycast"}),
        obj("Window", sprite("rect", (1.4, 1.3), [0.7, 0.85, 0.98, 1], order=-8), pos=(1.5, 2.2), children=[
            obj("CurtainL", sprite("rect", (0.35, 1.5), [0.85, 0.45, 0.5, 1], order=-7), pos=(-0.75, 0)),
            obj("CurtainR", sprite("rect", (0.35, 1.5), [0.85, 0.45, 0.5, 1], order=-7), pos=(0.75, 0))]),
        obj("Door", sprite("roundrect", (1.1, 2.0), [0.6, 0.4, 0.3, 1], order=-8, corner=0.1), pos=(-1.9, 1.6),
            children=[obj("Knob", sprite("circle", (0.12, 0.12), [0.95, 0.8, 0.3, 1], order=-7), pos=(0.35, -0.1))]),
        chair("TeddyChair", -2.1, -1.3, -1, children=[obj("Teddy", art("teddy-bear.svg", (1.0, 1.0), order=3), pos=(0.05, 0.4))]),
        chair("EmptyChair", 1.4, -1.3, 1),
        obj("Table", sprite("roundrect", (2.2, 0.2), [0.95, 0.95, 0.95, 1], order=4), pos=(-0.4, -1.0), children=[
            obj("Cloth", sprite("rect", (2.0, 0.5), [0.95, 0.8, 0.85, 1], order=3), pos=(0, -0.3)),
            obj("Leg", sprite("rect", (0.16, 1.0), wood, order=2), pos=(0, -0.6)),
            obj("Cake", art("cake-slice.svg", (0.5, 0.5), order=5), pos=(0.5, 0.32)),
            obj("Pot", art("teapot.svg", (0.55, 0.55), order=5), pos=(-0.2, 0.35))]),
        # Nobody can be seen holding the cup until it is pressed: then he shows under the finger.
        obj(ghost, circle(0.6), kinematic(), {"type": "Drag_ObjectSummon", "thisImage": ghost + "/Look/Art"},
            match_obj(9), pos=(-1.2, 0.5), children=[
                world_canvas("Look", (130, 130), obj("Art", rect(0, 0, 130, 130),
                                                   image(WHITE, raycast=False, svg="ghost.svg", enabled=False)),
                             pos=(-0.25, 0.25), order=6),
                obj("Teacup", art("coffee.svg", (0.5, 0.5), order=7), pos=(0.1, -0.1))]),
        obj("Chair", box(1.0, 1.2, trigger=True),
            slot(9, set_active(ghost, False), set_active("Canvas/SeatedCup", True),
                 call(seated, "FadeEffectEventTrigger", "ActiveFadeIn"), call("Sit", "AudioSource", "Play")),
            pos=(1.4, -0.9)),
        spot("Curtain", (1.5, 2.2), 1.4, 1.3), spot("Doorway", (-1.9, 1.6), 1.1, 2.0),
        spot("UnderTable", (-0.4, -1.7), 1.6, 0.6),
        obj("Sit", {"type": "AudioSource", "clip": "chime.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(obj("Seated", rect(*ui_to(1.45, -0.55), 120, 120),
                         image([1, 1, 1, 0], raycast=False, svg="ghost.svg"),
                         {"type": "FadeEffectEventTrigger", "fadeImage": seated, "speed": 1,
                          "fadeInFinishEvent": [CLEAR]}),
                     # He keeps his cup: it lands in his hand at once, over the guest fading in.
                     obj("SeatedCup", rect(*ui_to(1.2, -0.75), 48, 48), image(WHITE, raycast=False, svg="coffee.svg"),
                         active=False),
                     popup("Nobody", 0, 240)),
    ]
    return scene(objects)
