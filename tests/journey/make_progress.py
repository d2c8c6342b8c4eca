#!/usr/bin/env python3
"""Writes the input scripts of the progress runs: a new player replaying and skipping
stages, each made of the stages' own solve replays (stages/NNN-title/solve), timed
as make_journey.py times them.

    make_progress.py STAGES_DIR OUT_DIR

OUT_DIR gets one script per run, NAME.input, whose "# expect" line says the record the
run must end with ("currentStage C clearStage S hint H") and how many clears it makes:
  clear_one_thrice  stage 1 cleared three times, choosing it again from the select panel
  replay_ten        stages 1 to 10 cleared, then all ten again from stage 1
  skip_six          stages 1 to 5 cleared, stage 6 skipped
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_journey import Replay, START_PRESS, at, stages, up_to_cycle  # noqa: E402


class Script:
    def __init__(self, stages_dir):
        self.folders = stages(stages_dir)
        self.lines = [f"at {at(START_PRESS)} click Canvas/Start"]
        self.shift = START_PRESS + 1  # the frame the next stage's press came on
        self.clears = 0

    def solve(self, n):
        """Plays stage n's solve; returns the frame on which the next press may come."""
        replay = Replay(os.path.join(self.folders[n - 1].folder, "solve"))
        self.lines += [f"at {at(f + self.shift)} {command}" for f, command in replay.lines]
        press = up_to_cycle(self.shift + replay.frames + 2)
        self.lines += [f"at {at(press - 1)} {command}" for command in replay.leftovers()]
        self.clears += 1
        return press

    def next(self, press):
        self.lines.append(f"at {at(press)} click UI/ClearPanel/Card/Next")
        self.shift = press

    def choose(self, press, n):
        """From the clear panel, the select panel, then stage n."""
        self.lines.append(f"at {at(press)} click UI/ClearPanel/Card/Stages")
        chosen = up_to_cycle(press + 12)
        self.lines.append(f"at {at(chosen)} click UI/SelectPanel/Card/Grid/Stage{n}")
        self.shift = chosen

    def skip(self):
        """Asks for a skip on the stage now on screen, says yes; returns the end frame."""
        asked = self.shift + 30
        self.lines.append(f"at {at(asked)} click UI/Top/Skip")
        self.lines.append(f"at {at(asked + 12)} click UI/SkipPanel/Card/Yes")
        return asked + 60

    def write(self, path, end, expect):
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"# expect {expect} clears {self.clears}\n# end {end}\n" + "\n".join(self.lines) + "\n")


def main(stages_dir, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    s = Script(stages_dir)
    press = s.solve(1)
    for _ in range(2):
        s.choose(press, 1)
        press = s.solve(1)
    s.write(f"{out_dir}/clear_one_thrice.input", press, "currentStage 1 clearStage 2 hint 3")

    s = Script(stages_dir)
    for round_ in range(2):
        for n in range(1, 11):
            press = s.solve(n)
            if n < 10:
                s.next(press)
        if round_ == 0:
            s.choose(press, 1)
    s.write(f"{out_dir}/replay_ten.input", press, "currentStage 10 clearStage 11 hint 3")

    s = Script(stages_dir)
    for n in range(1, 6):
        s.next(s.solve(n))
    end = s.skip()
    s.write(f"{out_dir}/skip_six.input", end, "currentStage 7 clearStage 7 hint 1")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
