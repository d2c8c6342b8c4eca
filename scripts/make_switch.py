#!/usr/bin/env python3
"""Writes the stage-switch benchmark scene: 500 objects, each a rect sprite and a
trigger BoxCollider2D, 50 to a row, one unit apart and 0.8 units wide (no two
shapes overlap or touch). About 100 KB of JSON.

Usage: scripts/make_switch.py [--out PATH]
"""
import argparse
import json
import os

OBJECTS = 500
PER_ROW = 50
SIZE = 0.8


def tile(i):
    return {
        "name": "Tile%d" % i,
        "position": [-24.5 + (i % PER_ROW), -4.5 + (i // PER_ROW), 0],
        "components": [
            {"type": "SpriteRenderer", "shape": "rect", "size": [SIZE, SIZE], "color": [0.9, 0.6, 0.2, 1]},
            {"type": "BoxCollider2D", "size": [SIZE, SIZE], "isTrigger": True},
        ],
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Write the stage-switch benchmark scene.")
    parser.add_argument("--out", default=os.path.join(here, "..", "bench", "data", "scenes", "Switch.json"))
    args = parser.parse_args()
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        # One object per line, as in W1.json.
        lines = [json.dumps(tile(i)) for i in range(OBJECTS)]
        f.write('{"objects": [\n' + ",\n".join(lines) + "\n]}\n")
    print("wrote %s (%d objects, %d bytes)" % (os.path.normpath(args.out), OBJECTS, os.path.getsize(args.out)))


if __name__ == "__main__":
    main()
