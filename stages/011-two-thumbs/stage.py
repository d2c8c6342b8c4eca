"""Two Thumbs"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    def thumb_button(name, x, y, color):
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
                   children=[obj("Face", rect(0, 0, 96, 96), image(color, shape="circle", raycast=False)),
                             obj("Shine", rect(-18, 18, 30, 30), image([1, 1, 1, 0.5], shape="circle", raycast=False)),
                             obj("Hit", rect(0, 0, 96, 96), image([1, 1, 1, 0], shape="circle"))])
    objects = backdrop([0.9, 0.92, 0.96, 1]) + [
        obj("Group", {"type": "Touch_MultiMain", "touch_MultiParts": ["Canvas/ButtonA", "Canvas/ButtonB"],
                      "oneActive": True, "completeEvent": [set_active("Canvas/Both", False), CLEAR]}),
        obj("Click", {"type": "AudioSource", "clip": "click.wav", "group": "effect"}),
        exit_obj(),
        stage_canvas(thumb_button("ButtonA", -2, 2.6, [0.9, 0.3, 0.3, 1]),
                     thumb_button("ButtonB", 2, -3.55, [0.3, 0.5, 0.9, 1]),
                     # Each lift says both must be down; gone once they were.
                     plated_popup("Both", 0, -50)),
    ]
    return scene(objects)
