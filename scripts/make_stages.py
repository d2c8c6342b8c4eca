#!/usr/bin/env python3
"""Writes assets/scenes/StageN.json for the stages built so far.

Every stage: an Exit object with ClearButton (the way a stage reaches the main
scene's clear), its pieces and wiring, and pop-ups as feedback for wrong attempts.
The main scene shows the question in its band and the explanation on its clear
panel, both from the stage text tables; a stage lays out its own question only
where the words take part in the trick.

The stages live in scripts/stages_*.py, a range of stage numbers per file, each
with a STAGES table of number to function; the shared pieces are in stagekit.py.
Usage: make_stages.py [N ...]
"""
import glob
import importlib
import os
import sys

from scenekit import write

HERE = os.path.dirname(os.path.abspath(__file__))


def all_stages():
    stages, owner = {}, {}
    sys.path.insert(0, HERE)
    for path in sorted(glob.glob(os.path.join(HERE, "stages_*.py"))):
        name = os.path.splitext(os.path.basename(path))[0]
        for n, make in importlib.import_module(name).STAGES.items():
            if n in stages:
                sys.exit(f"stage {n} is made by both {owner[n]}.py and {name}.py")
            stages[n], owner[n] = make, name
    return stages


if __name__ == "__main__":
    STAGES = all_stages()
    wanted = [int(a) for a in sys.argv[1:]] or sorted(STAGES)
    for n in wanted:
        if n not in STAGES:
            sys.exit(f"no script makes stage {n}")
        print(write(f"Stage{n}", STAGES[n]()))
