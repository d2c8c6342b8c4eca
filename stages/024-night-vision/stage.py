"""Night Vision"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    tint = "Canvas/Tint"
    shadows = [obj(f"Shadow{i + 1}", sprite("circle", (0.9, 0.6), [0.1, 0.1, 0.12, 1], order=1), circle(0.4),
                   touch_point(BUZZ, WRONG, *pop("Canvas/Shadow")), pos=p)
               for i, p in enumerate([(-1.3, -0.8), (0.2, 0.9), (1.6, 1.7)])]
    objects = [
        obj("Room", sprite("rect", (5.6, 8.3), [0.05, 0.05, 0.07, 1], order=-10), pos=(0, -0.85)),
        obj("Input", {"type": "CameraRaycast"}),
        obj("Hook", sprite("circle", (0.15, 0.15), [0.3, 0.3, 0.3, 1], order=1), pos=(-1.8, 2.85)),
        *shadows,
        obj("Cat", sprite("circle", (1.0, 0.8), [0.06, 0.06, 0.08, 1], order=2), pos=(1.2, -1.6), children=[
            obj("Eyes", children=[
                obj("L", sprite("circle", (0.16, 0.16), [0.8, 1, 0.3, 1], order=3), pos=(-0.18, 0.1)),
                obj("R", sprite("circle", (0.16, 0.16), [0.8, 1, 0.3, 1], order=3), pos=(0.18, 0.1))],
                active=False),
            obj("Hotspot", circle(0.5), touch_point(call("Canvas/Goggles", "Button", "SetInteractable", False),
                                                    set_active("Cat/Hotspot", False), CLEAR), active=False)]),
        obj("NV", {"type": "BoolEventTrigger",
                   "activeEvent": [call(tint, "ColorChangeEventTrigger", "ColorChange"),
                                   set_active("Cat/Eyes", True), set_active("Cat/Hotspot", True)],
                   "finishEvent": [call(tint + "/Off", "ColorChangeEventTrigger", "ColorChange"),
                                   set_active("Cat/Eyes", False), set_active("Cat/Hotspot", False)]}),
        buzz(), exit_obj(),
        stage_canvas(# The tint lies behind the goggles and takes no presses.
                     obj("Tint", rect(0, -80, 540, 800), image([0, 0, 0, 0], shape="rect", raycast=False),
                         {"type": "ColorChangeEventTrigger", "targetImage": tint, "r": 0, "g": 1, "b": 0.3, "a": 0.35},
                         children=[obj("Off", {"type": "ColorChangeEventTrigger", "targetImage": tint,
                                               "r": 0, "g": 0, "b": 0, "a": 0})]),
                     obj("Goggles", rect(-1.8 * 96, 2.3 * 96, 110, 100), image([1, 1, 1, 0]),
                         button(call("NV", "BoolEventTrigger", "Input")), children=[
                             obj("Rim", rect(0, 4, 150, 150), image(WHITE, raycast=False, svg="touch-rim.svg")),
                             obj("Art", rect(0, 0, 110, 110), image(WHITE, raycast=False, svg="night-goggles.svg"))]),
                     popup("Shadow", 0, 240, color=[0.9, 0.9, 0.95, 1])),
    ]
    return scene(objects)
