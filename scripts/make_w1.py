#!/usr/bin/env python3
"""Writes the W1 benchmark scene: 1,000 objects of trigger traffic.

  250 animators  a PositionEventTrigger (startActive, linear curve 0 -> 1 over
                 0.5 s, destination (10, 0, 0)) whose finishEvent calls its own
                 Active, then a CountEventTrigger's TouchCountUp (threshold 4);
                 the counter's maxTouchEvent calls the animator's ReverseActive,
                 then the counter's Initialize; reverseFinish calls Active again.
                 Four runs out, one run home, forever.
  250 delays     a StartActiveEventTrigger calling a DelayEventTrigger (0.25 s)
                 whose finishEvent calls its own Active.
  500 statics    each with a sprite and a trigger BoxCollider2D (plain objects
                 with --plain).

Usage: scripts/make_w1.py [--plain] [--out PATH]
"""
import argparse
import json
import os

ANIMATORS = 250
DELAYS = 250
STATICS = 500


def call(target, component, method):
    return {"target": target, "component": component, "method": method}


def animator(i):
    name = "Anim%d" % i
    mover = "PositionEventTrigger"
    counter = "CountEventTrigger"
    return {
        "name": name,
        "position": [-20 + (i % 25) * 0.5, -10 + (i // 25) * 0.5, 0],
        "components": [
            {"type": mover, "targetTransform": name, "startActive": True,
             "animationCurve": {"keys": [[0, 0], [0.5, 1]]}, "destination": [10, 0, 0],
             "finishEvent": [call(name, mover, "Active"), call(name, counter, "TouchCountUp")],
             "reverseFinish": [call(name, mover, "Active")]},
            {"type": counter, "maxTouchNumber": 4,
             "maxTouchEvent": [call(name, mover, "ReverseActive"), call(name, counter, "Initialize")]},
        ],
    }


def delay(i):
    name = "Delay%d" % i
    wait = "DelayEventTrigger"
    return {
        "name": name,
        "position": [10 + (i % 25) * 0.5, -10 + (i // 25) * 0.5, 0],
        "components": [
            {"type": wait, "delayTime": 0.25, "finishEvent": [call(name, wait, "Active")]},
            {"type": "StartActiveEventTrigger", "activeEvent": [call(name, wait, "Active")]},
        ],
    }


def static(i, with_view_physics):
    obj = {"name": "Static%d" % i, "position": [-25 + (i % 50), 12 + (i // 50), 0], "components": []}
    if with_view_physics:
        obj["components"] = [
            {"type": "SpriteRenderer", "shape": "rect", "size": [1, 1], "color": [1, 1, 1, 1]},
            {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": True},
        ]
    return obj


def scene(with_view_physics):
    objects = [animator(i) for i in range(ANIMATORS)]
    objects += [delay(i) for i in range(DELAYS)]
    objects += [static(i, with_view_physics) for i in range(STATICS)]
    return {"objects": objects}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Write the W1 benchmark scene.")
    parser.add_argument("--plain", action="store_true",
                        help="leave out the static objects' SpriteRenderer and trigger BoxCollider2D")
    parser.add_argument("--out", default=os.path.join(here, "..", "bench", "data", "scenes", "W1.json"))
    args = parser.parse_args()
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        # One object per line: small, and a diff shows what changed.
        lines = [json.dumps(o) for o in scene(not args.plain)["objects"]]
        f.write('{"objects": [\n' + ",\n".join(lines) + "\n]}\n")
    print("wrote %s (%d objects)" % (os.path.normpath(args.out), ANIMATORS + DELAYS + STATICS))


if __name__ == "__main__":
    main()
