#!/usr/bin/env python3
"""Writes the game's synthesised sounds as 16-bit mono WAV files into resources/Sound/.

Run from anywhere: python3 tools/sound/make_sounds.py. The files are committed; the game
only plays files. Each sound is a short score of tones (wave, start and end frequency,
seconds, volume) played one after another; the music is a looping farm tune.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Sound")


def tone(wave_kind, f0, f1, seconds, volume, rng):
    n = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / max(n - 1, 1)
        f = f0 + (f1 - f0) * t
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(2 * math.pi * p)
        elif wave_kind == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif wave_kind == "triangle":
            v = 4 * abs(p - 0.5) - 1
        else:  # noise
            v = rng.uniform(-1, 1)
        # A short attack and a release keep the edges from clicking.
        env = min(1.0, i / (0.004 * RATE + 1), (n - i) / (0.02 * RATE + 1))
        out.append(v * volume * env)
    return out


def score(notes, seed=1):
    rng = random.Random(seed)
    samples = []
    for n in notes:
        samples += tone(*n, rng)
    return samples


def tune():
    # A cheerful loop in C major: melody on a triangle over a soft sine bass.
    melody = [523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1047, 988, 784, 659, 587]
    bass = [131, 131, 175, 175, 147, 147, 196, 196]
    beat = 0.25
    lead = score([("triangle", f, f, beat, 0.22) for f in melody * 2])
    low = score([("sine", f, f, beat * 4, 0.18) for f in bass])
    return [a + b for a, b in zip(lead, low + [0.0] * (len(lead) - len(low)))]


SOUNDS = {
    "click": score([("square", 1200, 600, 0.08, 0.35)]),
    "coin": score([("square", 988, 988, 0.06, 0.3), ("square", 1319, 1319, 0.16, 0.3)]),
    "upgrade": score([("triangle", f, f, 0.07, 0.4) for f in (523, 659, 784, 1047)]),
    "unlock": score([("triangle", 392, 784, 0.25, 0.4), ("sine", 784, 784, 0.2, 0.3)]),
    "merge": score([("sine", 300, 900, 0.18, 0.45), ("noise", 0, 0, 0.08, 0.12)]),
    "bgm": tune(),
}


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))
    print(path)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(name, samples)
