#!/usr/bin/env python3
"""Writes the input script of one player's whole game: the lobby's start, then each
stage's own solve replay (stages/NNN-title/solve) in order, with the clear panel's
"next" between them, up to the last stage, whose clear shows the ending.

    make_journey.py STAGES_DIR OUT_FILE [FIRST LAST]

FIRST is the stage the player's record is at when the lobby's start is pressed (1 for a
new player), LAST the stage after which the script ends (the last stage by default).

A replay is written for a stage played alone: the main scene with a fresh record,
the stage's scene on screen from frame 2. Here each line moves by the frames that
the stage starts later, so it lands on the same frame of its stage as when played
alone. Lines are placed by frame, not by seconds, because the runner's frame time
is a float summed frame by frame. Every shift is a multiple of 6 frames, so the
physics steps (0.02 s) fall on the same frames of a stage as they do alone.

Each stage gets the frames its replay is played for alone ("# frames: N", or 3 s
after its last line) and the frames of the win beat after a clear (the main scene's
`WinBeat.beatTime`, read from assets/scenes/MainScene.json), so the clear panel is
open; then what the replay left pressed or tilted is put back as a fresh run starts
(fingers up, no resting touches, the device face up), and "next" is pressed. A
"# stage N from F next P alone K" line before each stage's lines says on which frame
its scene is expected (F), when its "next" is pressed (P, 0 for the last) and how many
frames the replay is played for alone (K).
"""
import json
import os
import re
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from stagelist import stages  # noqa: E402

DT = struct.unpack("f", struct.pack("f", 1 / 60))[0]  # the runner's frame time, a float
PHYSICS_CYCLE = 6          # frames after which 0.02 s physics steps repeat at 1/60 s
SOLO_STAGE_FRAME = 2       # a stage played alone is on screen from this frame
START_PRESS = 29           # the lobby's start: main scene at +2, stage 1 at +3 (frame 32 = 30 + 2)

MAIN_SCENE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes",
                          "MainScene.json")

LINE = re.compile(r"^at\s+([0-9.]+)\s+(.*)$")
FRAMES = re.compile(r"^# frames: *([0-9]+)")


def frame_of(seconds):
    """The first frame whose game time reaches `seconds` (the player's tolerance too)."""
    now, frame = 0.0, 0
    while True:
        frame += 1
        now += DT
        if now >= seconds - 1e-6:
            return frame


def at(frame):
    """A time that runs on exactly `frame` (half a frame early, far above the rounding)."""
    return f"{(frame - 0.5) / 60:.4f}"


def up_to_cycle(frame):
    return -(-frame // PHYSICS_CYCLE) * PHYSICS_CYCLE


def beat_frames(path=MAIN_SCENE):
    """The frames from a clear until its panel is open: the beat ends on the first frame
    past beatTime, and the panel opens on that frame."""
    def find(objects):
        for o in objects:
            for c in o.get("components", []):
                if c.get("type") == "WinBeat":
                    return c.get("beatTime", 0.8)
            found = find(o.get("children", []))
            if found is not None:
                return found
        return None
    with open(path, encoding="utf-8") as f:
        seconds = find(json.load(f)["objects"])
    if seconds is None:
        raise SystemExit(f"{path}: no WinBeat, so no beat to wait for")
    return frame_of(seconds) + 1


class Replay:
    def __init__(self, path):
        self.path = path
        self.lines = []      # (solo frame, command)
        frames, last = None, 0.0
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                text = raw.strip()
                m = FRAMES.match(text)
                if m and frames is None:
                    frames = int(m.group(1))
                if not text or text.startswith("#"):
                    continue
                m = LINE.match(text)
                if not m:
                    raise SystemExit(f"{path}:{number}: not an input line: {text}")
                seconds = float(m.group(1))
                last = max(last, seconds)
                self.lines.append((frame_of(seconds), m.group(2)))
        # As long as the stage runner plays it alone.
        self.frames = frames if frames is not None else int((last + 3) * 60)
        late = [f for f, _ in self.lines if f > self.frames]
        if late:
            raise SystemExit(f"{path}: a line on frame {late[0]}, after the {self.frames} frames it is played for")

    def leftovers(self):
        """Commands that put back what the replay leaves pressed, resting or tilted."""
        down, tilted, touches = set(), False, False
        for _, command in self.lines:
            words = command.split()
            finger = 1
            if words[0] == "finger":
                finger, words = int(words[1]), words[2:]
            if words[0] in ("down", "hold"):
                down.add(finger)
            elif words[0] == "up":
                down.discard(finger)
            elif words[0] == "tilt":
                tilted = True
            elif words[0] == "touches":
                touches = True
        out = [f"finger {k} up" for k in sorted(down)]
        if touches:
            out.append("touches 0")
        if tilted:
            out.append("tilt 0 0 -1")
        return out


def journey(stages_dir, first, last):
    out = ["# One player's whole game, written by tests/journey/make_journey.py from the solve replays.",
           f"at {at(START_PRESS)} click Canvas/Start"]
    shift = START_PRESS + 1
    assert shift % PHYSICS_CYCLE == 0
    beat = beat_frames()
    folders = stages(stages_dir)
    for n in range(first, last + 1):
        replay = Replay(os.path.join(folders[n - 1].folder, "solve"))
        end = shift + replay.frames
        # The reset a frame before "next", so no lift shares the frame of next's press.
        press = up_to_cycle(end + beat + 2) if n < last else 0
        out.append(f"# stage {n} from {shift + SOLO_STAGE_FRAME} next {press} alone {replay.frames}")
        out += [f"at {at(f + shift)} {command}" for f, command in replay.lines]
        if n < last:
            out += [f"at {at(press - 1)} {command}" for command in replay.leftovers()]
            out.append(f"at {at(press)} click UI/ClearPanel/Card/Next")
            shift = press
        else:
            out.append(f"# end {end}")
    return out


if __name__ == "__main__":
    if len(sys.argv) not in (3, 5):
        raise SystemExit(__doc__)
    span = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (1, len(stages(sys.argv[1])))
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(journey(sys.argv[1], *span)) + "\n")
