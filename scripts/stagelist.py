"""The stages: one folder per stage under stages/, named by its number and title
(stages/017-lefty-loosey/), holding

    stage.py   the scene source: its docstring's first line is the title, build()
               returns the scene of StageN (written to assets/scenes/StageN.json);
               the keys of its texts are filed under "stageN." in the strings files
    solve      the input script that clears it (tests play it in the main scene)
    wrong      a plausible wrong attempt that clears nothing

The stages are 1..N with no gaps, N being the number of folders: nothing else
says how many there are.
"""
import ast
import importlib.util
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
STAGES_DIR = os.path.join(ROOT, "stages")
FOLDER = re.compile(r"^(\d{3})-([a-z0-9]+(?:-[a-z0-9]+)*)$")


class Stage:
    def __init__(self, number, folder):
        self.number = number
        self.folder = folder  # absolute
        self.source = os.path.join(folder, "stage.py")

    @property
    def name(self):
        return f"Stage{self.number}"

    @property
    def rel(self):
        """The folder from the project root, with forward slashes."""
        return os.path.relpath(self.folder, ROOT).replace(os.sep, "/")

    def title(self):
        with open(self.source, encoding="utf-8") as f:
            doc = ast.get_docstring(ast.parse(f.read(), self.source))
        if not doc:
            sys.exit(f"{self.rel}/stage.py: the docstring's first line is the stage's title; there is none")
        return doc.split("\n", 1)[0].strip()

    def build(self):
        """The scene data that build() of stage.py returns."""
        if os.path.dirname(os.path.abspath(__file__)) not in sys.path:
            sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        spec = importlib.util.spec_from_file_location(f"stage{self.number:03d}", self.source)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        if not callable(getattr(module, "build", None)):
            sys.exit(f"{self.rel}/stage.py: no build() that returns the scene")
        from scenekit import keys_under
        with keys_under(f"stage{self.number}"):  # its texts' keys: "stage17.Tied"
            return module.build()


def stages(root=STAGES_DIR):
    """Every stage, in order; stops with a message naming the folder when one is
    misnamed, two share a number, a number is missing or a stage.py is absent."""
    found = {}
    for entry in sorted(os.listdir(root)):
        path = os.path.join(root, entry)
        if not os.path.isdir(path):
            continue
        m = FOLDER.match(entry)
        if not m:
            sys.exit(f"stages/{entry}: a stage folder is named NNN-title (three digits, then lower-case "
                     f"words joined by '-'), e.g. 017-lefty-loosey")
        n = int(m.group(1))
        if n in found:
            sys.exit(f"stages/{entry}: stage {n} is also stages/{os.path.basename(found[n])}")
        if not os.path.isfile(os.path.join(path, "stage.py")):
            sys.exit(f"stages/{entry}: no stage.py")
        found[n] = path
    numbers = sorted(found)
    for want, n in enumerate(numbers, 1):
        if n != want:
            sys.exit(f"stages/{os.path.basename(found[n])}: stage {want} is missing (the stages are 1..N with no gaps)")
    return [Stage(n, found[n]) for n in numbers]


def last_stage(root=STAGES_DIR):
    return len(stages(root))


if __name__ == "__main__":
    # stagelist.py [STAGES_DIR]: prints the number of the last stage.
    print(last_stage(sys.argv[1] if len(sys.argv) > 1 else STAGES_DIR))
