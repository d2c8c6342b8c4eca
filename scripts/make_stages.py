#!/usr/bin/env python3
"""Writes assets/scenes/StageN.json from stages/NNN-title/stage.py for every stage
(or only the stages named), and assets/stages.json, the list of stages the game
reads its last stage from.

Every stage: an Exit object with ClearButton (the way a stage reaches the main
scene's clear), its pieces and wiring, and pop-ups as feedback for wrong attempts.
The main scene shows the question in its band and the explanation on its clear
panel, both from the stage text tables; a stage lays out its own question only
where the words take part in the trick. The shared pieces are in stagekit.py.
Usage: make_stages.py [N ...]
"""
import json
import os
import sys

from scenekit import write
from stagelist import ROOT, stages


def write_list(all_stages, root=None):
    path = os.path.join(root or os.path.join(ROOT, "assets"), "stages.json")
    data = {"generated": "by scripts/make_stages.py from the folders in stages/: do not edit",
            "stages": [{"stage": s.number, "title": s.title(), "source": s.rel} for s in all_stages]}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return path


if __name__ == "__main__":
    ALL = stages()
    wanted = [int(a) for a in sys.argv[1:]] or [s.number for s in ALL]
    for n in wanted:
        if not 1 <= n <= len(ALL):
            sys.exit(f"no stage {n}: the stages are 1 to {len(ALL)} (stages/NNN-title/)")
        print(write(f"Stage{n}", ALL[n - 1].build()))
    print(write_list(ALL))
