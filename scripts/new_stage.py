#!/usr/bin/env python3
"""Adds a stage after the last one: new_stage.py N "Title"

Writes stages/NNN-title/ with a working skeleton to fill in:
    stage.py   the scene: an answer button that clears the stage and a decoy that
               buzzes and pops up a message
    solve      presses the answer; wrong presses the decoy
the stage's entries in every language's text table (its hint, question and
explanation) and its texts in every language's strings file, all TODO to write,
and a row in docs/stages.md; then writes the scenes
(make_stages.py and make_main_scene.py), so the game has one stage more: the select
panel has its button, the ending comes after it. N must be the last stage + 1.
"""
import json
import os
import re
import subprocess
import sys

from stagelist import ROOT, STAGES_DIR, stages

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(ROOT, "assets", "text")

STAGE_PY = '''"""{title}"""
from stagekit import *  # noqa: F401,F403 (the shared pieces)


def build():
    objects = backdrop([0.93, 0.92, 0.86, 1]) + [
        buzz(), exit_obj(),
        stage_canvas(pill_button("Answer", 0, 60, [CLEAR]),
                     pill_button("Decoy", 0, -120, [BUZZ] + pop("Canvas/Nope")),
                     plated_popup("Nope", 0, 240)),
    ]
    return scene(objects)
'''
# The skeleton's texts, filed under "stageN." in every strings file.
TEXTS_OF_STAGE = {"Answer": "TODO: the answer", "Decoy": "TODO: a decoy", "Nope": "TODO: what the decoy says"}
SOLVE = "# Presses the answer.\nat 0.5 click Canvas/Answer\n"
WRONG = "# Presses the decoy: only its pop-up.\nat 0.5 click Canvas/Decoy\n"


def slug(title):
    s = re.sub(r"[^a-z0-9]+", "-", title.lower().replace("'", "")).strip("-")
    if not s:
        sys.exit(f'"{title}": a title needs a letter or a digit for its folder name')
    return s


def natural(key):
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", key)]


def languages():
    with open(os.path.join(TEXTS, "languages.json"), encoding="utf-8") as f:
        return json.load(f)["languages"]


def add_strings(code, n):
    path = os.path.join(TEXTS, "strings", code + ".json")
    with open(path, encoding="utf-8") as f:
        strings = json.load(f)
    strings.update({f"stage{n}.{key}": words for key, words in TEXTS_OF_STAGE.items()})
    with open(path, "w", encoding="utf-8") as f:
        json.dump({k: strings[k] for k in sorted(strings, key=natural)}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    return path


def add_entry(table, n, title):
    path = os.path.join(TEXTS, table + ".json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    if len(data["data"]) != n:
        sys.exit(f"{os.path.relpath(path, ROOT)}: has {len(data['data'])} entries, expected {n} (position 0 and "
                 f"stages 1 to {n - 1}): fix it first")
    data["data"].append({"stage": n, "hint": f"TODO: the hint of stage {n}, {title}",
                         "quizInformaion": f"TODO: the question of stage {n}, {title}",
                         "explanation": f"TODO: the explanation of stage {n}, {title}"})
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
    return path


def add_row(n, title):
    path = os.path.join(ROOT, "docs", "stages.md")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        text = f.read()
    row = f"| {n} | {title} | | TODO: the trick | | New. |\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text if text.endswith("\n") else text + "\n")
        f.write(row)
    return path


def main(argv):
    if len(argv) != 3 or not argv[1].isdigit():
        sys.exit(__doc__)
    n, title = int(argv[1]), argv[2].strip()
    last = len(stages())
    if n != last + 1:
        sys.exit(f"stage {n}: a new stage comes after the last one, stage {last}: new_stage.py {last + 1} \"{title}\"")
    if not title or '"""' in title or "\n" in title:
        sys.exit("the title is one line of words")
    folder = os.path.join(STAGES_DIR, f"{n:03d}-{slug(title)}")
    os.makedirs(folder)
    made = []
    for name, text in (("stage.py", STAGE_PY.format(title=title)), ("solve", SOLVE), ("wrong", WRONG)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)
        made.append(os.path.join(folder, name))
    for language in languages():
        made += [add_entry(language["table"], n, title), add_strings(language["code"], n)]
    made.append(add_row(n, title))
    for maker in ("make_stages.py", "make_main_scene.py"):
        subprocess.run([sys.executable, os.path.join(HERE, maker)], check=True, stdout=subprocess.DEVNULL)
    print(f"stage {n}, {title}:")
    for path in filter(None, made):
        print("  " + os.path.relpath(path, ROOT))
    print(f"  assets/scenes/Stage{n}.json and the main scene, written from them")
    print(f"Fill in stage.py, solve, wrong and the TODO texts, then run scripts/make_stages.py {n}.")


if __name__ == "__main__":
    main(sys.argv)
