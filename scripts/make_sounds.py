#!/usr/bin/env python3
"""Writes the game's sound clips into assets/sounds/ (22050 Hz, mono, 16-bit WAV).

Every clip is made from a few sine, square and noise voices with short envelopes,
so the output is the same on every run. Usage: scripts/make_sounds.py [OUT_DIR]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def tone(freq, seconds, shape="sine", attack=0.005, decay=None, level=0.6):
    """One voice: a waveform under a linear attack and an exponential (or no) decay."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * phase)
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        else:  # triangle
            v = 4 * abs(phase - 0.5) - 1
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        # A short fade at the very end so the clip never ends on a click.
        env *= min(1.0, (n - i) / (0.004 * RATE))
        out.append(v * env * level)
    return out


def noise(seconds, decay, level=0.5, seed=12345):
    """Deterministic white noise (a small linear congruential generator)."""
    n = int(seconds * RATE)
    state = seed
    out = []
    for i in range(n):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        v = state / 0x3FFFFFFF - 1.0
        out.append(v * level * math.exp(-(i / RATE) / decay))
    return out


def mix(*voices):
    length = max(len(v) for v in voices)
    out = [0.0] * length
    for v in voices:
        for i, s in enumerate(v):
            out[i] += s
    return out


def sequence(notes, shape, note_seconds, decay, level=0.5):
    out = []
    for freq in notes:
        out += tone(freq, note_seconds, shape, decay=decay, level=level)
    return out


def write(path, samples):
    peak = max(1.0, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s / peak)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def bgm():
    """Eight bars at 96 beats a minute (20 s) that loop with no seam: every voice is
    written around a ring of exactly the loop's length, so a note ringing past the end
    sounds on at the start, and the pad's pitches are held to whole cycles of the loop."""
    bars, beats_per_bar, beat = 8, 4, 60 / 96
    n = int(round(bars * beats_per_bar * beat * RATE))
    ring = [0.0] * n
    loop_seconds = n / RATE

    def whole_cycles(freq):
        return round(freq * loop_seconds) / loop_seconds

    def add(start, seconds, freq, shape, attack, release, level):
        """A note from `start` s: attack, hold, release (raised cosines), wrapped round."""
        freq = whole_cycles(freq)
        length = int((seconds + release) * RATE)
        first = int(start * RATE)
        for i in range(length):
            t = i / RATE
            phase = (freq * (first + i) / RATE) % 1.0
            if shape == "sine":
                v = math.sin(2 * math.pi * phase)
            else:  # triangle
                v = 4 * abs(phase - 0.5) - 1
            if t < attack:
                env = 0.5 - 0.5 * math.cos(math.pi * t / attack)
            elif t < seconds:
                env = 1.0
            else:
                env = 0.5 + 0.5 * math.cos(math.pi * (t - seconds) / release)
            ring[(first + i) % n] += v * env * level

    # C, A minor, F, G: two bars each, a soft pad of three tones and a low root.
    chords = [(261.63, 329.63, 392.00, 130.81), (220.00, 261.63, 329.63, 110.00),
              (174.61, 220.00, 261.63, 87.31), (196.00, 246.94, 293.66, 98.00)]
    bar = beats_per_bar * beat
    for k, chord in enumerate(chords):
        start = k * 2 * bar
        for f in chord[:3]:
            add(start, 2 * bar, f, "sine", attack=0.4, release=0.6, level=0.07)
        add(start, 2 * bar - 0.2, chord[3], "sine", attack=0.05, release=0.5, level=0.16)
    # A light tune over it, one note a beat (0: a rest).
    tune = [523.25, 0, 659.25, 783.99, 659.25, 0, 587.33, 523.25,
            440.00, 0, 523.25, 659.25, 587.33, 0, 523.25, 440.00,
            349.23, 0, 440.00, 523.25, 587.33, 523.25, 440.00, 349.23,
            392.00, 0, 493.88, 587.33, 493.88, 0, 392.00, 0]
    for i, f in enumerate(tune):
        if f:
            add(i * beat, beat * 0.35, f, "triangle", attack=0.01, release=beat * 0.6, level=0.12)
    return ring


def glide(f0, f1, seconds, level=0.4, vibrato=0.0):
    """A voice whose pitch slides from f0 to f1: a buzzy mix of square and triangle
    under a quick attack and a short fade, with an optional 7 Hz vibrato."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (i / n) + vibrato * math.sin(2 * math.pi * 7 * t)
        phase = (phase + f / RATE) % 1.0
        v = 0.6 * (1.0 if phase < 0.5 else -1.0) + 0.4 * (4 * abs(phase - 0.5) - 1)
        env = min(1.0, t / 0.01) * min(1.0, (n - i) / (0.03 * RATE))
        out.append(v * env * level)
    return out


def crow():
    """Cock-a-doodle-doo: four syllables, the last one long and falling."""
    gap = [0.0] * int(0.04 * RATE)
    return (glide(620, 700, 0.12) + gap + glide(760, 820, 0.1) + gap + glide(880, 1000, 0.22) + gap
            + glide(1000, 640, 0.62, vibrato=25))


CLIPS = {
    "click.wav": lambda: mix(noise(0.03, 0.006, 0.5), tone(2200, 0.03, decay=0.008, level=0.4)),
    "chime.wav": lambda: mix(tone(1318.5, 0.7, decay=0.25, level=0.5), tone(1975.5, 0.7, decay=0.15, level=0.25)),
    "buzz.wav": lambda: tone(110, 0.35, "square", attack=0.01, level=0.35),
    "clear.wav": lambda: mix(sequence([523.25, 659.25, 783.99], "triangle", 0.12, decay=0.1),
                             [0.0] * int(0.36 * RATE) + tone(1046.5, 0.5, "triangle", decay=0.2, level=0.5)),
    "fail.wav": lambda: sequence([392.0, 329.63, 261.63], "square", 0.2, decay=0.12, level=0.3),
    "bgm.wav": bgm,
    "crow.wav": crow,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in CLIPS.items():
        path = os.path.join(out_dir, name)
        write(path, make())
        print(f"wrote {os.path.normpath(path)}")


if __name__ == "__main__":
    main()
