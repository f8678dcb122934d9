#!/usr/bin/python3
"""Writes the game's sounds into resources/Sound/: two pieces of looping music (Ogg Vorbis)
and the effects of play (16-bit mono WAV), all at 44.1 kHz.

Run with Debian's Python: /usr/bin/python3 tools/sound/make_sounds.py. It needs
python3-numpy and vorbis-tools (oggenc, oggdec, vorbiscomment); the files are committed, so
the game's build needs neither. The output is the same on every run (fixed seeds).

A small synthesizer: additive instruments (mallet, bell, flute, plucked bass, warm pad),
noise percussion and a convolution reverb. The music is rendered on a circle: a note or a
reverb tail that runs past the end comes back at the start, so the loop has no seam.
Levels: the music is mastered below MUSIC_PEAK and tagged with its decoded peak
(REPLAYGAIN_TRACK_PEAK), each effect peaks at EFFECT_PEAK; the game's mixer budget adds
them up so that the output never clips.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

RATE = 44100
MUSIC_PEAK = 0.40
EFFECT_PEAK = 0.35
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Sound")

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """'A4', 'F#3', 'Bb2' to a frequency."""
    step = NOTE[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        step, rest = step + 1, rest[1:]
    elif rest[0] == "b":
        step, rest = step - 1, rest[1:]
    return 440.0 * 2 ** ((step + 12 * (int(rest) + 1) - 69) / 12)


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(n, attack, decay):
    """A quick rise, then an exponential fall with a short fade at the very end."""
    t = np.arange(n) / RATE
    env = np.minimum(1.0, t / max(attack, 1e-4)) * np.exp(-t / decay)
    tail = min(n, int(0.01 * RATE))
    env[n - tail:] *= np.linspace(1, 0, tail)
    return env


# Instruments: each returns a mono note of `seconds` at frequency `f`.

def mallet(f, seconds, rng=None):
    t = times(seconds)
    tone = np.sin(2 * np.pi * f * t) + 0.25 * np.sin(2 * np.pi * 4 * f * t) * np.exp(-t / 0.05)
    return tone * envelope(len(t), 0.003, 0.35)


def bell(f, seconds, rng=None, ring=1.0):
    t = times(seconds)
    partials = [(1, 1.0, 1.2), (2.76, 0.4, 0.5), (5.4, 0.2, 0.25), (8.9, 0.08, 0.12)]
    tone = sum(a * np.sin(2 * np.pi * f * r * t) * np.exp(-t / (d * ring)) for r, a, d in partials)
    return tone * envelope(len(t), 0.002, 10.0)


def flute(f, seconds, rng=None):
    t = times(seconds)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 5 * t) * np.minimum(1, t / 0.3)
    phase = 2 * np.pi * f * np.cumsum(vibrato) / RATE
    tone = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.06 * np.sin(3 * phase)
    env = np.minimum(1, t / 0.06) * np.minimum(1, (seconds - t) / 0.12).clip(0)
    return tone * env


def pluck_bass(f, seconds, rng=None):
    t = times(seconds)
    tone = np.sin(2 * np.pi * f * t) + 0.35 * np.sin(4 * np.pi * f * t) * np.exp(-t / 0.15)
    return tone * envelope(len(t), 0.005, 0.6)


def pad(f, seconds, rng=None):
    t = times(seconds)
    tone = sum(np.sin(2 * np.pi * f * d * t) for d in (0.997, 1.0, 1.003)) / 3
    tone += 0.3 * np.sin(2 * np.pi * 2 * f * t)
    env = np.minimum(1, t / 0.8) * np.minimum(1, (seconds - t) / 0.8).clip(0)
    return tone * env


def kick(seconds=0.35, rng=None):
    t = times(seconds)
    f = 45 + 70 * np.exp(-t / 0.04)
    return np.sin(2 * np.pi * np.cumsum(f) / RATE) * envelope(len(t), 0.001, 0.12)


def shaker(seconds=0.08, rng=None):
    noise = rng.uniform(-1, 1, int(seconds * RATE))
    noise = np.diff(noise, prepend=0)  # brighter
    return noise * envelope(len(noise), 0.004, 0.025)


def woodblock(f=900, seconds=0.12, rng=None):
    t = times(seconds)
    return (np.sin(2 * np.pi * f * t) + 0.4 * np.sin(2 * np.pi * 2.3 * f * t)) * envelope(len(t), 0.001, 0.03)


def reverb_ir(seconds, decay, rng):
    noise = rng.normal(0, 1, int(seconds * RATE))
    noise = np.convolve(noise, np.ones(6) / 6, mode="same")  # darker tail
    ir = noise * np.exp(-np.arange(len(noise)) / (decay * RATE))
    ir[0] = 0
    return ir / np.sqrt(np.sum(ir ** 2))


def circular_reverb(x, ir, wet):
    """Reverb whose tail wraps round the loop."""
    n = len(x)
    spectrum = np.fft.rfft(x, n) * np.fft.rfft(ir, n)
    return x + wet * np.fft.irfft(spectrum, n)


class Track:
    """A stereo loop of fixed length; notes past the end wrap to the start."""

    def __init__(self, seconds):
        self.n = int(round(seconds * RATE))
        self.buf = np.zeros((2, self.n))

    def add(self, at, sound, gain, pan=0.0):
        start = int(round(at * RATE)) % self.n
        idx = (start + np.arange(len(sound))) % self.n
        left, right = np.sqrt((1 - pan) / 2), np.sqrt((1 + pan) / 2)
        np.add.at(self.buf[0], idx, sound * gain * left)
        np.add.at(self.buf[1], idx, sound * gain * right)


def melody_line(rng, chords, scale, low, high, patterns, start):
    """Per bar a rhythm pattern; pitches walk the scale, leaning on the chord's tones."""
    notes = []
    pitch = start
    for bar, chord in enumerate(chords):
        pattern = patterns[rng.integers(len(patterns))]
        for k, (beat, length) in enumerate(pattern):
            tones = [p for p in range(low, high + 1) if p % 12 in scale]
            near = [p for p in tones if abs(p - pitch) <= 4] or tones
            on_chord = [p for p in near if p % 12 in {c % 12 for c in chord}]
            strong = beat == 0 or k == len(pattern) - 1
            pool = on_chord if (strong and on_chord) else near
            pitch = int(pool[rng.integers(len(pool))])
            notes.append((bar, beat, length, pitch))
    return notes


def render_piece(piece):
    rng = np.random.default_rng(piece["seed"])
    beat = 60.0 / piece["bpm"]
    bar = 4 * beat
    bars = len(piece["chords"])
    track = Track(bars * bar)
    scale = piece["scale"]
    # Two melodies, A and B, each over half the chords; the form A B A' B.
    half = bars // 4
    a = melody_line(rng, piece["chords"][:half], scale, *piece["range"], piece["patterns"], piece["range"][0] + 7)
    b = melody_line(rng, piece["chords"][half:2 * half], scale, *piece["range"], piece["patterns"], piece["range"][0] + 9)
    a2 = [(bb, bt, ln, p) for (bb, bt, ln, p) in a]
    if a2:
        a2[-1] = (a2[-1][0], a2[-1][1], a2[-1][2], a2[-1][3] + (12 if a2[-1][3] + 12 <= piece["range"][1] else 0))
    form = [(0, a), (half, b), (2 * half, a2), (3 * half, b)]
    lead = piece["lead"]
    for offset, line in form:
        for (bb, bt, ln, p) in line:
            at = (offset + bb) * bar + bt * beat
            track.add(at, lead(midi_hz(p), ln * beat + 0.4, rng), piece["lead_gain"], 0.25)
    for i, chord in enumerate(piece["chords"]):
        root = piece["bass_root"] + chord[0]
        t0 = i * bar
        for k, step in enumerate(piece["bass_steps"]):
            note = root + (chord[1] - chord[0] if k % 2 else 0) + step
            track.add(t0 + k * bar / len(piece["bass_steps"]), pluck_bass(midi_hz(note), bar / len(piece["bass_steps"]) + 0.2), 0.55)
        for tone in chord:
            track.add(t0, pad(midi_hz(piece["pad_root"] + tone), bar + 0.6), piece["pad_gain"], 0.0)
        for k in range(8):  # a soft arpeggio on the eighths
            tone = chord[[0, 1, 2, 1][k % 4]] + (12 if k >= 4 else 0)
            track.add(t0 + k * beat / 2, piece["arp"](midi_hz(piece["arp_root"] + tone), 0.6), piece["arp_gain"], -0.4)
        piece["drums"](track, t0, beat, i, rng)
    wet = circular_reverb(track.buf[0], reverb_ir(2.2, 0.7, rng), 0.35), circular_reverb(
        track.buf[1], reverb_ir(2.2, 0.7, np.random.default_rng(piece["seed"] + 1)), 0.35)
    out = np.vstack(wet)
    return out / np.max(np.abs(out)) * MUSIC_PEAK


def farm_drums(track, t0, beat, bar, rng):
    for k in range(4):
        if k in (0, 2):
            track.add(t0 + k * beat, kick(rng=rng), 0.55)
        track.add(t0 + k * beat + beat / 2, woodblock(rng=rng), 0.12, 0.3)
        for e in (0, 0.5):
            track.add(t0 + (k + e) * beat, shaker(rng=rng), 0.10 if e else 0.06, -0.2)


def portal_drums(track, t0, beat, bar, rng):
    track.add(t0, kick(rng=rng), 0.45)
    if bar % 2:
        track.add(t0 + 2.5 * beat, kick(rng=rng), 0.3)
    for k in range(8):
        track.add(t0 + k * beat / 2, shaker(rng=rng), 0.05 + 0.04 * (k % 2), 0.3)


def chords_of(degrees, key):
    """Triads of a major key's degrees (1-based): semitones above C, root first, ascending."""
    major = [0, 2, 4, 5, 7, 9, 11]
    out = []
    for d in degrees:
        i = d - 1
        chord = [major[j % 7] + 12 * (j // 7) + key for j in (i, i + 2, i + 4)]
        out.append([c - 12 * (chord[0] // 12) for c in chord])
    return out


PATTERNS_CALM = [
    [(0, 1), (1, 1), (2, 2)],
    [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
    [(0, 2), (2, 1), (3, 1)],
    [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
    [(0, 3), (3, 1)],
]

G = 7  # the farm in G major
FARM = {
    "seed": 100, "bpm": 84, "scale": {(G + s) % 12 for s in (0, 2, 4, 7, 9)},  # pentatonic
    "chords": chords_of([1, 5, 6, 4, 1, 4, 5, 1] * 2 + [4, 1, 2, 5, 6, 4, 5, 5] * 2, G),
    "range": (67, 86), "patterns": PATTERNS_CALM, "lead": mallet, "lead_gain": 0.5,
    "bass_root": 31, "bass_steps": [0, 0, 0, 0], "pad_root": 55, "pad_gain": 0.07,
    "arp": bell, "arp_root": 79, "arp_gain": 0.05, "drums": farm_drums,
}

D = 2  # the portal in D, dorian colour, slower and wider
PORTAL = {
    "seed": 101, "bpm": 76, "scale": {(D + s) % 12 for s in (0, 2, 3, 5, 7, 9, 10)},
    "chords": [[D + c - 12 * ((D + ch[0]) // 12) for c in ch] for ch in
               [[0, 3, 7], [5, 9, 12], [10, 14, 17], [7, 10, 14]] * 4 +
               [[3, 7, 10], [10, 14, 17], [5, 9, 12], [0, 3, 7]] * 4],
    "range": (69, 88), "patterns": PATTERNS_CALM, "lead": flute, "lead_gain": 0.35,
    "bass_root": 26, "bass_steps": [0, 0], "pad_root": 50, "pad_gain": 0.09,
    "arp": bell, "arp_root": 74, "arp_gain": 0.07, "drums": portal_drums,
}


def write_ogg(name, stereo):
    path = os.path.join(OUT, name + ".ogg")
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "in.wav")
        write_wav(raw, stereo)
        # A fixed stream serial: the same file on every run.
        subprocess.run(["oggenc", "-Q", "-q", "2", "-s", "29", "-o", path, raw], check=True)
        back = os.path.join(tmp, "back.wav")
        subprocess.run(["oggdec", "-Q", "-o", back, path], check=True)
        decoded = read_wav(back)
    peak = float(np.max(np.abs(decoded)))
    # Decoders differ in their last bits: a little margin.
    subprocess.run(["vorbiscomment", "-a", "-t", "REPLAYGAIN_TRACK_PEAK=%.4f" % (peak + 0.01), path], check=True)
    print("%s  %.1f s  peak %.3f  %d bytes" % (path, stereo.shape[1] / RATE, peak, os.path.getsize(path)))


def write_wav(path, samples):
    data = np.atleast_2d(samples)
    pcm = (np.clip(data, -1, 1) * 32767).round().astype("<i2").T.tobytes()
    with wave.open(path, "wb") as w:
        w.setnchannels(data.shape[0])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
    return np.frombuffer(frames, dtype="<i2") / 32767.0


# Effects: each a function of a random stream and a pitch ratio (for variants).

def chime(f, seconds):
    """A bell that rings shorter, for effects."""
    return bell(f, seconds, ring=0.4)


def mix(seconds, *parts):
    out = np.zeros(int(seconds * RATE))
    for at, sound, gain in parts:
        start = int(at * RATE)
        end = min(len(out), start + len(sound))
        out[start:end] += sound[:end - start] * gain
    return out


def sweep(f0, f1, seconds, shape="sine"):
    t = times(seconds)
    f = f0 * (f1 / f0) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if shape == "triangle":
        return 2 / np.pi * np.arcsin(np.sin(phase))
    return np.sin(phase)


def noise_burst(rng, seconds, decay, bright=True):
    n = rng.uniform(-1, 1, int(seconds * RATE))
    if bright:
        n = np.diff(n, prepend=0)
    return n * envelope(len(n), 0.001, decay)


def notes(instrument, names, step, length, ratio=1.0, gain=1.0):
    return [(i * step, instrument(hz(n) * ratio, length), gain) for i, n in enumerate(names)]


def fx_click(rng, r):
    return mix(0.06, (0, woodblock(1700 * r, 0.05), 1.0), (0, noise_burst(rng, 0.02, 0.004), 0.3))


def fx_coin(rng, r):
    return mix(0.35, (0, chime(hz("B6") * r, 0.3), 0.8), (0.06, chime(hz("E7") * r, 0.29), 1.0))


def fx_coins(rng, r):
    parts = [(i * 0.06, chime(hz(n), 0.35), 0.8) for i, n in enumerate(["E6", "G6", "B6", "E7", "G7"])]
    return mix(0.7, *parts)


def fx_coin_rain(rng, r):
    pitches = ["E6", "G6", "B6", "D7", "E7", "G7"]
    parts = [(rng.uniform(0, 0.9), chime(hz(pitches[rng.integers(len(pitches))]), 0.4), rng.uniform(0.4, 0.8))
             for _ in range(16)]
    return mix(1.4, *parts, (0, fx_coins(rng, 1), 0.8))


def fx_upgrade(rng, r):
    return mix(0.5, *notes(mallet, ["C5", "E5", "G5", "C6"], 0.06, 0.3, r))


def fx_unlock(rng, r):
    return mix(0.7, (0, kick(0.25), 0.8), (0.05, noise_burst(rng, 0.1, 0.02), 0.3),
               *[(0.1 + at, s, g) for at, s, g in notes(mallet, ["G4", "D5"], 0.1, 0.5)])


def fx_unlock_done(rng, r):
    return mix(1.2, *notes(mallet, ["C5", "E5", "G5"], 0.09, 0.4),
               (0.27, mallet(hz("C6"), 0.8), 1.0), (0.27, chime(hz("E6"), 0.9), 0.4), (0.27, chime(hz("G6"), 0.9), 0.3))


def fx_skip(rng, r):
    return mix(0.45, (0, sweep(300, 1800, 0.3, "triangle") * envelope(int(0.3 * RATE), 0.05, 0.2), 0.6),
               (0, noise_burst(rng, 0.3, 0.08), 0.25), (0.3, chime(hz("A6"), 0.15), 0.5))


def fx_merge(rng, r):
    pop = sweep(220 * r, 880 * r, 0.14) * envelope(int(0.14 * RATE), 0.002, 0.08)
    return mix(0.45, (0, pop, 1.0), (0.08, mallet(hz("E6") * r, 0.35), 0.6), (0, noise_burst(rng, 0.03, 0.006), 0.2))


def fx_new_animal(rng, r):
    return mix(1.5, *notes(mallet, ["G5", "C6", "E6", "G6"], 0.11, 0.4),
               (0.44, mallet(hz("C7"), 0.9), 0.9), (0.44, chime(hz("E6"), 1.0), 0.5), (0.44, flute(hz("C6"), 0.9), 0.3))


def fx_hatch(rng, r):
    cracks = [(i * 0.035, noise_burst(rng, 0.03, 0.006), 0.5) for i in range(3)]
    chirp = sweep(1800 * r, 2600 * r, 0.1) * envelope(int(0.1 * RATE), 0.01, 0.05)
    return mix(0.35, *cracks, (0.13, chirp, 0.6), (0.2, chirp[::-1], 0.4))


def fx_no(rng, r):
    tone = lambda f, s: (sweep(f, f * 0.96, s, "triangle") + 0.3 * sweep(2 * f, 1.9 * f, s)) * envelope(int(s * RATE), 0.005, 0.12)
    return mix(0.4, (0, tone(hz("E4"), 0.16), 1.0), (0.14, tone(hz("C4"), 0.24), 1.0))


def fx_window_open(rng, r):
    return mix(0.22, (0, sweep(500, 1000, 0.18) * envelope(int(0.18 * RATE), 0.03, 0.08), 0.7),
               (0, noise_burst(rng, 0.15, 0.05), 0.15))


def fx_window_close(rng, r):
    return mix(0.22, (0, sweep(900, 450, 0.18) * envelope(int(0.18 * RATE), 0.01, 0.07), 0.7),
               (0, noise_burst(rng, 0.12, 0.04), 0.12))


def fx_spin_tick(rng, r):
    return mix(0.04, (0, woodblock(2400, 0.035), 1.0))


def fx_spin_result(rng, r):
    return mix(1.3, *notes(bell, ["C6", "E6", "G6", "C7"], 0.07, 0.8), (0.3, mallet(hz("C5"), 0.9), 0.7))


def fx_fly_in(rng, r):
    return mix(0.55, *[(i * 0.04, chime(hz(n), 0.25), 0.5) for i, n in enumerate(["C7", "D7", "E7", "G7", "A7", "C8"])])


def fx_achievement(rng, r):
    brass = lambda f, s: sum(a * sweep(f * k, f * k, s) for k, a in ((1, 1), (2, 0.5), (3, 0.3), (4, 0.15))) * \
        envelope(int(s * RATE), 0.02, 0.5)
    return mix(1.4, (0, brass(hz("G4"), 0.15), 0.5), (0.15, brass(hz("G4"), 0.15), 0.5),
               (0.3, brass(hz("C5"), 0.9), 0.6), (0.3, chime(hz("E6"), 1.0), 0.4), (0.3, chime(hz("G6"), 1.0), 0.3))


def fx_mission(rng, r):
    return mix(1.1, *notes(bell, ["E6", "G6", "C7"], 0.12, 0.8), (0.36, mallet(hz("C6"), 0.6), 0.6))


def fx_boost_start(rng, r):
    t = times(0.6)
    vib = sweep(200, 1200, 0.6, "triangle") * (1 + 0.3 * np.sin(2 * np.pi * 18 * t))
    return mix(0.75, (0, vib * envelope(len(t), 0.02, 0.5), 0.5), (0.55, chime(hz("A6"), 0.2), 0.5))


def fx_boost_end(rng, r):
    return mix(0.55, (0, sweep(900, 280, 0.5, "triangle") * envelope(int(0.5 * RATE), 0.01, 0.3), 0.5))


def fx_fly_bonus(rng, r):
    tw = lambda at: [(at + i * 0.05, chime(hz(n), 0.25), 0.6) for i, n in enumerate(["A6", "E7"])]
    return mix(0.6, *tw(0), *tw(0.25))


def fx_offline(rng, r):
    return mix(1.6, *notes(bell, ["C5", "E5", "G5", "B5", "D6"], 0.13, 1.0, 1.0, 0.7), (0.55, pad(hz("C4"), 1.0), 0.3))


def fx_prestige(rng, r):
    run = notes(mallet, ["C5", "E5", "G5", "C6", "E6", "G6"], 0.07, 0.35)
    return mix(1.8, *run, (0.42, chime(hz("C7"), 1.3), 0.7), (0.42, mallet(hz("C5"), 1.2), 0.7),
               (0.42, pad(hz("C4"), 1.3), 0.3), (0.42, pad(hz("G4"), 1.3), 0.2))


def fx_portal(rng, r):
    t = times(1.8)
    shimmer = sum(sweep(f, f * 2, 1.8) for f in (330, 415, 494)) / 3
    shimmer *= np.minimum(1, t / 0.4) * np.exp(-np.maximum(0, t - 1.0) / 0.25)
    return mix(2.0, (0, shimmer, 0.6), *[(0.9 + at, s, g) for at, s, g in notes(bell, ["E6", "B6", "E7"], 0.08, 0.9)])


# name: (maker, pitch ratios of the variants, reverb wet)
EFFECTS = {
    "click": (fx_click, [1.0, 1.06, 0.94], 0.0),
    "coin": (fx_coin, [1.0, 2 ** (2 / 12), 2 ** (-2 / 12)], 0.15),
    "coins": (fx_coins, [1.0], 0.2),
    "coin_rain": (fx_coin_rain, [1.0], 0.25),
    "upgrade": (fx_upgrade, [1.0, 2 ** (2 / 12), 2 ** (4 / 12)], 0.15),
    "unlock": (fx_unlock, [1.0], 0.2),
    "unlock_done": (fx_unlock_done, [1.0], 0.25),
    "skip": (fx_skip, [1.0], 0.15),
    "merge": (fx_merge, [1.0, 2 ** (3 / 12), 2 ** (-2 / 12)], 0.15),
    "new_animal": (fx_new_animal, [1.0], 0.25),
    "hatch": (fx_hatch, [1.0, 1.12], 0.1),
    "no": (fx_no, [1.0], 0.1),
    "window_open": (fx_window_open, [1.0], 0.1),
    "window_close": (fx_window_close, [1.0], 0.1),
    "spin_tick": (fx_spin_tick, [1.0], 0.0),
    "spin_result": (fx_spin_result, [1.0], 0.25),
    "fly_in": (fx_fly_in, [1.0], 0.2),
    "achievement": (fx_achievement, [1.0], 0.25),
    "mission": (fx_mission, [1.0], 0.25),
    "boost_start": (fx_boost_start, [1.0], 0.15),
    "boost_end": (fx_boost_end, [1.0], 0.15),
    "fly_bonus": (fx_fly_bonus, [1.0], 0.2),
    "offline": (fx_offline, [1.0], 0.25),
    "prestige": (fx_prestige, [1.0], 0.25),
    "portal": (fx_portal, [1.0], 0.3),
}


def render_effect(maker, ratio, wet, seed):
    rng = np.random.default_rng(seed)
    dry = maker(rng, ratio)
    if wet > 0:
        ir = reverb_ir(0.6, 0.15, rng)
        dry = np.concatenate([dry, np.zeros(int(0.2 * RATE))])
        dry = dry + wet * np.convolve(dry, ir)[:len(dry)]
    # The tail below -38 dB is cut: under the music it is not heard, and the files stay short.
    loud = np.nonzero(np.abs(dry) > 0.012 * np.max(np.abs(dry)))[0]
    dry = dry[:loud[-1] + int(0.01 * RATE)]
    fade = min(len(dry), int(0.01 * RATE))
    dry[len(dry) - fade:] *= np.linspace(1, 0, fade)
    return dry / np.max(np.abs(dry)) * EFFECT_PEAK


def main():
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith((".wav", ".ogg")):
            os.remove(os.path.join(OUT, old))
    for seed, (name, (maker, ratios, wet)) in enumerate(EFFECTS.items()):
        for k, ratio in enumerate(ratios):
            clip = name if k == 0 else "%s_%d" % (name, k + 1)
            path = os.path.join(OUT, clip + ".wav")
            write_wav(path, render_effect(maker, ratio, wet, 1000 + seed * 10 + k))
            print(path)
    write_ogg("music_farm", render_piece(FARM))
    write_ogg("music_portal", render_piece(PORTAL))


if __name__ == "__main__":
    main()
