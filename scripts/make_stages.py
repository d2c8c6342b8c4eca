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
import os
import sys

from scenekit import compact, write
from stagelist import ROOT, stages


def write_list(all_stages, root=None):
    path = os.path.join(root or os.path.join(ROOT, "assets"), "stages.json")
    data = {"generated": "by scripts/make_stages.py from the folders in stages/; add a stage with "
                         "scripts/new_stage.py, not in this file",
            "stages": [{"stage": s.number, "title": s.title(), "source": s.rel} for s in all_stages]}
    with open(path, "w", encoding="utf-8") as f:
        f.write(compact(data) + "\n")
    return path


if __name__ == "__main__":
    ALL = stages()
    wanted = [int(a) for a in sys.argv[1:]] or [s.number for s in ALL]
    for n in wanted:
        if not 1 <= n <= len(ALL):
            sys.exit(f"no stage {n}: the stages are 1 to {len(ALL)} (stages/NNN-title/)")
        stage = ALL[n - 1]
        print(write(stage.name, stage.build(), generated=f"by scripts/make_stages.py from {stage.rel}/stage.py"))
    print(write_list(ALL))
