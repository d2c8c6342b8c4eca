"""Turn It Off and On"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    screen = "Canvas/Monitor/Screen"
    monitor = obj("Monitor", rect(0, 0.8 * 96, 380, 280), image([0.2, 0.2, 0.25, 1], raycast=False, corner=0.06), children=[
        obj("Display", rect(0, 0, 350, 250), image([0.3, 0.5, 0.8, 1], shape="rect", raycast=False)),
        obj("Frozen", rect(0, 0, 260, 150), image([0.92, 0.92, 0.92, 1], shape="rect", raycast=False), children=[
            obj("Bar", rect(0, 62, 260, 26), image([0.3, 0.3, 0.5, 1], shape="rect", raycast=False)),
            obj("Hourglass", rect(-70, 0, 60, 60), image(WHITE, raycast=False, glyph="⏳")),
            obj("FrozenOK", rect(60, -40, 90, 40), image([0.8, 0.8, 0.85, 1]), button(BUZZ, *pop("Canvas/NotResponding")),
                children=[words("Label", 0, 0, 90, 40, 22, INK, key="FrozenOK")])]),
        obj("Ready", rect(0, 0, 350, 250), image([0.25, 0.6, 0.35, 1], shape="rect", raycast=False), children=[
            obj("Smile", rect(0, 0, 110, 110), image(WHITE, raycast=False, glyph="🙂"))], active=False),
        # Over the display, at alpha 0 and taking no presses, so the frozen OK stays pressable.
        obj("Screen", rect(0, 0, 350, 250), image([0, 0, 0, 0], shape="rect", raycast=False),
            {"type": "FadeEffectEventTrigger", "fadeImage": screen, "speed": 2})])
    power = obj("Power", rect(1.6 * 96, -2.2 * 96, 90, 90), image([0.3, 0.3, 0.35, 1], shape="circle"),
                {"type": "Touchpad", "thisImage": "Canvas/Power/Led",
                 "activeEvent": [set_active("Canvas/Monitor/Frozen", False),
                                 call(screen, "FadeEffectEventTrigger", "ActiveFadeIn")],
                 "deactiveEvent": [call("Canvas/Power", "Button", "SetInteractable", False),
                                   call(screen, "FadeEffectEventTrigger", "ActiveFadeOut"),
                                   set_active("Canvas/Monitor/Ready", True), call("Boot", "DelayEventTrigger", "Active")]},
                button(call("Canvas/Power", "Touchpad", "Active"), call("Click", "AudioSource", "Play")), children=[
                    # The power symbol: a ring broken by a bar at the top.
                    obj("Ring", rect(0, -3, 46, 46), image(WHITE, shape="circle", raycast=False)),
                    obj("RingInside", rect(0, -3, 34, 34), image([0.3, 0.3, 0.35, 1], shape="circle", raycast=False)),
                    obj("Gap", rect(0, 16, 16, 16), image([0.3, 0.3, 0.35, 1], shape="rect", raycast=False)),
                    obj("Bar", rect(0, 10, 6, 26), image(WHITE, shape="rect", raycast=False)),
                    obj("Led", rect(0, -62, 20, 20), image(WHITE, shape="circle", raycast=False))])
    objects = backdrop([0.9, 0.9, 0.92, 1]) + [
        obj("Desk", sprite("rect", (5.6, 0.3), [0.55, 0.4, 0.3, 1], order=1), pos=(0, -0.9)),
        obj("Stand", sprite("rect", (0.3, 0.4), [0.2, 0.2, 0.25, 1], order=1), pos=(0, -0.6)),
        obj("Case", sprite("roundrect", (1.2, 2.0), [0.35, 0.35, 0.4, 1], order=1), pos=(1.6, -2.2)),
        obj("Boot", delay(1.5, CLEAR)),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(monitor, power,
                     # Above the monitor: below it, the words fell on its stand and the desk.
                     popup("NotResponding", 0, 262)),
    ]
    return scene(objects)
