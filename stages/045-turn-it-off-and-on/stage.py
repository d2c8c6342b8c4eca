"""Turn It Off and On"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    screen = "Canvas/Monitor/Screen"
    monitor = obj("Monitor", rect(0, 0.8 * 96, 380, 280), image(pal("ink"), raycast=False, corner=0.06), children=[
        obj("Display", rect(0, 0, 350, 250), image(pal("sky-deep"), shape="rect", raycast=False)),
        obj("Frozen", rect(0, 0, 260, 150), image(pal("cream"), shape="rect", raycast=False), children=[
            obj("Bar", rect(0, 62, 260, 26), image(pal("night"), shape="rect", raycast=False)),
            obj("Hourglass", rect(-70, 0, 60, 60), image(WHITE, raycast=False, svg="hourglass.svg")),
            obj("FrozenOK", rect(60, -40, 90, 40), image(pal("stone")), button(BUZZ, *pop("Canvas/NotResponding")),
                children=[words("Label", 0, 0, 90, 40, 22, INK, key="FrozenOK")])]),
        obj("Ready", rect(0, 0, 350, 250), image(pal("leaf"), shape="rect", raycast=False), children=[
            obj("Smile", rect(0, 0, 110, 110), image(WHITE, raycast=False, svg="face-smile.svg"))], active=False),
        # Over the display, at alpha 0 and taking no presses, so the frozen OK stays pressable.
        obj("Screen", rect(0, 0, 350, 250), image([0, 0, 0, 0], shape="rect", raycast=False),
            {"type": "FadeEffectEventTrigger", "fadeImage": screen, "speed": 2})])
    # The power key on the front of the tower, which stands on the floor.
    body = pal("stone-deep")
    power = obj("Power", rect(1.6 * 96, -2.15 * 96, 60, 60), image(body, shape="circle"),
                {"type": "Touchpad", "thisImage": "Canvas/Power/Led",
                 "activeEvent": [set_active("Canvas/Monitor/Frozen", False),
                                 call(screen, "FadeEffectEventTrigger", "ActiveFadeIn")],
                 "deactiveEvent": [call("Canvas/Power", "Button", "SetInteractable", False),
                                   call(screen, "FadeEffectEventTrigger", "ActiveFadeOut"),
                                   set_active("Canvas/Monitor/Ready", True), call("Boot", "DelayEventTrigger", "Active")]},
                button(call("Canvas/Power", "Touchpad", "Active"), call("Click", "AudioSource", "Play")), children=[
                    # The power symbol: a ring broken by a bar at the top.
                    obj("Ring", rect(0, -2, 34, 34), image(WHITE, shape="circle", raycast=False)),
                    obj("RingInside", rect(0, -2, 25, 25), image(body, shape="circle", raycast=False)),
                    obj("Gap", rect(0, 12, 12, 12), image(body, shape="rect", raycast=False)),
                    obj("Bar", rect(0, 8, 5, 19), image(WHITE, shape="rect", raycast=False)),
                    obj("Led", rect(0, -50, 16, 16), image(WHITE, shape="circle", raycast=False))])
    objects = backdrop(pal("lilac"), floor=pal("wood"), horizon=-2.2) + [
        desk("Desk", 0, -0.81, -2.72, 4.5),
        obj("Stand", sprite("rect", (0.3, 0.25), pal("ink"), order=1), pos=(0, -0.72)),
        obj("Case", art("pc-tower.svg", (1.8, 1.8), order=1), pos=(1.6, -2.6), children=[rim(1.6, FOOT * 1.8, 0)]),
        obj("Boot", delay(1.5, CLEAR)),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        buzz(), exit_obj(),
        stage_canvas(monitor, power,
                     # Above the monitor: below it, the words fell on its stand and the desk.
                     popup("NotResponding", 0, 262)),
    ]
    return scene(objects)
