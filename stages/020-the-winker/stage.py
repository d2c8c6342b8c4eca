"""The Winker"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    faces = []
    for i in range(9):
        n = i + 1
        path = f"Grid/Face{n}"
        x, y = (i % 3 - 1) * 1.6, 1.8 - (i // 3) * 1.5
        bounce = {"type": "ButtonPerformance", "animationCurve": ease(0.12),
                  "finishEvent": [call(path, "ButtonPerformance", "ReverseActive")]}
        on_touch = [call(path, "ButtonPerformance", "Active")]
        extra = []
        if n == 7:
            on_touch += [call(path, "CircleCollider2D", "SetEnabled", False), CLEAR]
            extra = [{"type": "SpriteEffect", "thisSprite": path,
                      "changeSprite": [{"svg": "face-smile.svg", "size": [1.1, 1.1]}] * 8
                      + [{"svg": "face-wink.svg", "size": [1.1, 1.1]}] * 2}]
        else:
            on_touch += [BUZZ, WRONG] + pop("Canvas/Closer")
        faces.append(obj(f"Face{n}", art("face-smile.svg", (1.1, 1.1), order=2), circle(0.5), touch_point(*on_touch),
                         # No rims: all nine are the choice, and nine rims cost a frame 0.7 ms.
                         bounce, *extra, pos=(x, y)))
    objects = backdrop([0.85, 0.93, 0.97, 1]) + [
        obj("Input", {"type": "CameraRaycast"}),
        obj("Grid", children=faces),
        buzz(), exit_obj(),
        stage_canvas(plated_popup("Closer", 0, -300)),
    ]
    return scene(objects)
