#!/usr/bin/env python3
"""Peak resident memory of whole headless runs of tarvessa-play.

    bench/peak_memory.py [BUILD_DIR] [--runs N] [--limit MIB] [--breakdown]

BUILD_DIR defaults to build/release (measure a Release build). Each case runs N times
(default 5), each on a fresh data folder, and the peak is the kernel's maximum resident
set of that process as GNU time reports it (a launcher
this small adds nothing: the kernel's peak survives exec, so a child forked from Python
would report Python's own size). The lowest and highest of the N are printed. --limit exits
1 when a case's lowest peak is above MIB. --breakdown (needs gdb) stops each case at its
last frame and lists the resident kB of each mapped file, the heap and anonymous memory.
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# name, arguments after the binary (DATA is replaced by a fresh data folder), frames.
CASES = [
    ("help", ["--help"], 0),
    ("boot", ["--boot", "--assets", "assets", "--data", "DATA"], 120),
    ("stage61", ["--scene", "MainScene", "--stage", "61", "--assets", "assets", "--data", "DATA"], 300),
]

# Printed by gdb at the stop: resident kB per mapping name.
BREAKDOWN = r"""python
import collections, gdb
rss = collections.Counter()
name = None
for line in open("/proc/%d/smaps" % gdb.selected_inferior().pid):
    f = line.split()
    if f[0].endswith(":"):
        if f[0] == "Rss:": rss[name] += int(f[1])
    else:
        name = f[5] if len(f) > 5 else "[anon]"
for name, kb in rss.most_common(12): print("  %6d kB  %s" % (kb, name))
print("  %6d kB  total" % sum(rss.values()))
end
"""


def command(binary, args, frames, data):
    cmd = [binary] + [data if a == "DATA" else a for a in args]
    return cmd + (["--frames", str(frames)] if frames else [])


def peak_kb(cmd, data):
    report = os.path.join(data, "peak.txt")
    run = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + cmd, cwd=SOURCE,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if run.returncode != 0:
        sys.exit("peak_memory: %s exited with %d" % (" ".join(cmd), run.returncode))
    with open(report) as f:
        return int(f.read().split()[-1])  # kB


def breakdown(cmd, frames):
    script = tempfile.NamedTemporaryFile("w", suffix=".gdb", delete=False)
    script.write("set pagination off\nbreak engine::World::Step\nrun\n")
    if frames > 1:
        script.write("ignore 1 %d\ncontinue\n" % (frames - 2))
    script.write(BREAKDOWN + "kill\n")
    script.close()
    out = subprocess.run(["gdb", "-q", "-batch", "-x", script.name, "--args"] + cmd, cwd=SOURCE,
                         capture_output=True, text=True).stdout
    os.unlink(script.name)
    print("\n".join(l for l in out.splitlines() if l.startswith("  ")))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("build", nargs="?", default="build/release")
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--limit", type=float, help="fail when a case's lowest peak is above this many MiB")
    p.add_argument("--breakdown", action="store_true", help="list what is resident at the last frame (gdb)")
    a = p.parse_args()
    binary = os.path.abspath(os.path.join(a.build, "tarvessa-play"))
    if not os.access(binary, os.X_OK):
        sys.exit("peak_memory: no %s (build first)" % binary)
    if a.breakdown and not shutil.which("gdb"):
        sys.exit("peak_memory: --breakdown needs gdb")
    if not os.access("/usr/bin/time", os.X_OK):
        sys.exit("peak_memory: needs GNU time (/usr/bin/time, Debian package time)")
    over = []
    print("%-10s %10s %10s   (peak resident set of %d runs)" % ("case", "lowest", "highest", a.runs))
    for name, args, frames in CASES:
        peaks = []
        for _ in range(a.runs):
            data = tempfile.mkdtemp(prefix="tarvessa-mem-")
            try:
                peaks.append(peak_kb(command(binary, args, frames, data), data))
            finally:
                shutil.rmtree(data, ignore_errors=True)
        low, high = min(peaks) / 1024, max(peaks) / 1024
        print("%-10s %6.2f MiB %6.2f MiB" % (name, low, high))
        if a.limit is not None and low > a.limit:
            over.append(name)
        if a.breakdown and frames:
            data = tempfile.mkdtemp(prefix="tarvessa-mem-")
            breakdown(command(binary, args, frames, data), frames)
            shutil.rmtree(data, ignore_errors=True)
    if over:
        sys.exit("peak_memory: above %.1f MiB: %s" % (a.limit, " ".join(over)))


if __name__ == "__main__":
    main()
