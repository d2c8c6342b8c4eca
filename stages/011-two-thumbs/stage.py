"""Two Thumbs"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    def thumb_button(name, x, y, drawing):
        path = "Canvas/" + name
        cx, cy = ui_to(x, y)
        return obj(name, rect(cx, cy, 96, 96),
                   {"type": "PointerEvents",
                    "pointerDownEvent": [call(path + "/Hit", "Image", "SetEnabled", False),
                                         call(path, "Touch_MultiParts", "TouchEnter"),
                                         call(path, "ButtonPerformance", "Active")],
                    "pointerUpEvent": [call(path + "/Hit", "Image", "SetEnabled", True),
                                       call(path, "Touch_MultiParts", "TouchExit"),
                                       call(path, "ButtonPerformance", "ReverseActive")] + pop("Canvas/Both")},
                   {"type": "Touch_MultiParts", "touchExitEvent": [call("Click", "AudioSource", "Play")]},
                   {"type": "ButtonPerformance", "animationCurve": ease(0.12)},
                   children=[obj("Rim", rect(0, 10, 140, 140), image(WHITE, raycast=False, svg="touch-rim.svg")),
                             obj("Face", rect(0, 8, 120, 120), image(WHITE, raycast=False, svg=drawing)),
                             obj("Hit", rect(0, 0, 96, 96), image([1, 1, 1, 0], shape="circle"))])
    objects = backdrop([0.9, 0.92, 0.96, 1]) + [
        obj("Group", {"type": "Touch_MultiMain", "touch_MultiParts": ["Canvas/ButtonA", "Canvas/ButtonB"],
                      "oneActive": True, "completeEvent": [set_active("Canvas/Both", False), CLEAR]}),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(),
        stage_canvas(thumb_button("ButtonA", -2, 2.6, "push-button-berry.svg"),
                     thumb_button("ButtonB", 2, -3.55, "push-button-sky.svg"),
                     # Each lift says both must be down; gone once they were.
                     plated_popup("Both", 0, -50)),
    ]
    return scene(objects)
