#!/usr/bin/env python3
"""Synthesises the game's clips and music into content/sounds/. Needs numpy, oggenc and oggdec.

Every run gives the same files. Each one is decoded again and measured, and the run fails if a
sound clips, misses its loudness or clicks where it starts, ends or loops.

Everything is in C major, so that a clip lands in tune on the music. The music is mixed on a ring:
whatever sounds past the last bar, reverb included, is heard under the first, and there is no seam.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

RATE = 44100
OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"

# ---- Signals


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a note such as "C4", "F#5" or "Ab3"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + {"": 0, "#": 1, "b": -1}[note[1:-1]]
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def sine(frequency, t):
    return np.sin(2 * np.pi * frequency * t)


def faded(signal, attack, release):
    """Eases a signal in from silence and out to it."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(np.minimum(t / attack, t[::-1] / release), 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def band(signal, low, high):
    """Keeps what lies between two frequencies, with slopes of 12 dB an octave."""
    f = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds, low, high, seed):
    hiss = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return hiss / hiss.std()


def reverb(signal, seconds, seed):
    """The echo of a soft room that dies away in `seconds`. It wraps round the signal's end."""
    t = clock(seconds)
    room = faded(noise(seconds, 250, 3200, seed) * 10 ** (-3 * t / seconds), 0.03, 0.05)
    room /= np.linalg.norm(room)
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(room, len(signal)), len(signal))


# ---- Instruments


def struck(note, ring, partials, attack):
    """A struck note. A partial is (ratio to the note, level, share of `ring` that it lasts)."""
    t = clock(ring * 6)
    tone = sum(level * sine(hertz(note) * ratio, t) * np.exp(-t / (ring * share))
               for ratio, level, share in partials)
    return faded(tone, attack, ring)


def kalimba(note, ring=0.5):
    return struck(note, ring, [(1, 1, 1), (2, 0.16, 0.5), (3, 0.05, 0.3), (5.9, 0.09, 0.06)], 0.003)


def marimba(note, ring=0.26):
    return struck(note, ring, [(1, 1, 1), (4, 0.24, 0.2), (9.2, 0.04, 0.06)], 0.003)


def bell(note, ring=0.7):
    partials = [(1, 0.8, 1), (1.003, 0.2, 1), (2, 0.2, 0.5), (4, 0.05, 0.25)]
    return struck(note, ring, partials, 0.002)


def bass(note, seconds):
    """Round and plucked, with enough overtones to be heard on a small speaker."""
    t = clock(seconds)
    tone = sum(level * sine(hertz(note) * harmonic, t) * np.exp(-t * (0.6 + 0.6 * harmonic))
               for harmonic, level in [(1, 1), (2, 0.5), (3, 0.2), (4, 0.07)])
    return faded(tone, 0.012, 0.12)


def pad(note, seconds, detune):
    t = clock(seconds)
    tone = sum(level * sine(hertz(note) * harmonic * (1 + drift), t)
               for harmonic, level in [(1, 1), (2, 0.3), (3, 0.12), (4, 0.04)]
               for drift, level in [(0, level), (detune, level * 0.45)])
    return faded(tone, 0.7, 0.9)


def shaker(seed):
    return faded(noise(0.12, 4000, 8000, seed) * np.exp(-clock(0.12) / 0.026), 0.014, 0.03)


def blip(start, end, seconds):
    """A drop of water: a sine that slides between two notes as it dies."""
    t = clock(seconds)
    frequency = hertz(end) + (hertz(start) - hertz(end)) * np.exp(-t * 6 / seconds)
    tone = np.sin(2 * np.pi * np.cumsum(frequency) / RATE)
    return faded(tone * np.exp(-t * 4.5 / seconds), 0.002, seconds / 3)


def crumble(seconds, low, high, seed):
    grit = noise(seconds, low, high, seed) * np.exp(-clock(seconds) * 5 / seconds)
    return faded(grit, 0.002, seconds / 3)


# ---- Clips


def clip(seconds, strokes, echo=0.0):
    """Mixes strokes, each (start in seconds, level, signal), into a mono clip."""
    mix = np.zeros(samples(seconds + 6))  # Room for every tail, so that the reverb does not wrap.
    for start, level, signal in strokes:
        mix[samples(start):samples(start) + len(signal)] += level * signal
    mix += echo * reverb(mix, 0.9, seed=1)
    return faded(mix[:samples(seconds)], 0.001, seconds / 3)[:, None]


def run(instrument, notes, start, step, level, ring):
    return [(start + i * step, level, instrument(note, ring))
            for i, note in enumerate(notes.split())]


def hit():
    """A small wooden knock, with no ring to tire the ear."""
    return clip(0.1, [(0, 1, blip("E5", "G4", 0.09)), (0, 0.35, marimba("C5", 0.015)),
                      (0, 0.1, crumble(0.03, 900, 2600, seed=2))])


def press():
    """A rising bubble."""
    return clip(0.13, [(0, 1, blip("G4", "A5", 0.12)), (0, 0.25, blip("G3", "A4", 0.08))])


def alert():
    """A falling two-note call, twice, over a low drum."""
    call = [stroke for start in (0, 0.42)
            for stroke in run(marimba, "A5 E5", start, 0.17, 0.8, 0.13)
            + run(kalimba, "A4 E4", start, 0.17, 0.6, 0.16)
            + [(start, 0.7, blip("A3", "A2", 0.3))]]
    return clip(1.2, call, echo=0.15)


def complete():
    """A little fanfare that settles on the home chord."""
    return clip(1.6, run(marimba, "G4 C5 E5 G5", 0, 0.09, 0.8, 0.14)
                + run(kalimba, "C4 G4 E5", 0.42, 0.012, 0.45, 0.4)
                + [(0.44, 0.8, bell("C6", 0.4))], echo=0.2)


def gem():
    """Three quick glints."""
    return clip(0.5, [(0, 0.6, bell("E6", 0.05)), (0.05, 0.7, bell("A6", 0.07)),
                      (0.1, 0.55, bell("C7", 0.11))], echo=0.15)


def unlock():
    """Earth gives way, and a harp sweeps up through the gap."""
    earth = [(0.05 * i, 0.3 * 0.75 ** i, crumble(0.16, 180, 1200, seed=10 + i)) for i in range(5)]
    return clip(1.5, earth + [(0, 1, blip("G3", "C3", 0.35))]
                + run(kalimba, "C5 D5 E5 G5 A5 C6 D6", 0.14, 0.05, 0.4, 0.16)
                + run(bell, "E6 G6", 0.5, 0.1, 0.35, 0.3), echo=0.25)


def hatch():
    """Two cracks, a pop and a chirp."""
    return clip(0.75, [(0, 0.25, crumble(0.03, 1500, 4200, seed=20)),
                       (0.08, 0.3, crumble(0.04, 1200, 3600, seed=21)),
                       (0.17, 1, blip("C4", "G5", 0.14)), (0.3, 0.55, blip("G5", "C6", 0.14)),
                       (0.4, 0.6, blip("A5", "E6", 0.25))], echo=0.12)


# ---- Music

BEAT = 60 / 88
BAR = 4 * BEAT
EIGHTHS = 8
SWING = 0.08  # How late an off-beat falls, in beats.

# A chord is its bass note, the note that the bass answers with, and the voices above them.
CHORDS = {
    "C": ("C2", "G2", "G3 C4 E4 G4"),
    "Cmaj7": ("C2", "G2", "G3 B3 E4 G4"),
    "C/E": ("E2", "G2", "G3 C4 E4 G4"),
    "Dm7": ("D2", "A2", "A3 C4 F4 A4"),
    "D7": ("D2", "A2", "A3 C4 F#4 A4"),
    "Em7": ("E2", "B2", "G3 B3 D4 G4"),
    "E7": ("E2", "B2", "G#3 B3 D4 E4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "Fmaj7": ("F2", "C3", "A3 C4 E4 A4"),
    "Fm6": ("F2", "C3", "Ab3 C4 D4 F4"),
    "G": ("G2", "D2", "G3 B3 D4 G4"),
    "Gsus": ("G2", "D2", "G3 C4 D4 G4"),
    "Am7": ("A2", "E2", "A3 C4 E4 G4"),
}

# Which voice of the chord the accompaniment plays on each eighth.
SPARSE, STROLLING, RIPPLING = "0..2..1.", "0.21.2.1", "01232.12"

# A section is (lead, accompaniment, level of the shaker, chords, tune). It has a chord to a bar.
# In a tune "E5:3" lasts three eighths, a bare note lasts one, and "-" is a rest.
SECTIONS = [
    # Morning: the theme.
    (kalimba, SPARSE, 0.4, "C Em7 Fmaj7 G Am7 C/E Dm7 Gsus",
     "E5:2 G5 A5 G5:2 E5:2 | D5:3 E5 B4:4 | A4:2 C5 E5 A5:2 G5 E5 | D5:6 -:2 |"
     "E5:2 G5 A5 C6:2 A5:2 | G5:3 E5 C5:4 | D5:2 F5 E5 D5:2 A4 C5 | D5:6 -:2"),
    # Off to work: the theme, ornamented, comes home.
    (kalimba, STROLLING, 0.8, "C Em7 Fmaj7 G Am7 Dm7 G C",
     "E5 D5 E5 G5:2 A5 G5 E5 | D5:2 E5 G5 B4:4 | A4 C5 E5 A5:3 G5 A5 | B5:2 G5:2 D5:4 |"
     "C6:2 B5 A5 E5:2 G5:2 | A5:3 F5 D5:2 E5 F5 | G5:2 D5:2 B4:2 D5:2 | C5:6 -:2"),
    # Digging: a busier tune on wood.
    (marimba, STROLLING, 1.0, "F G Em7 Am7 Dm7 C/E D7 G",
     "- A4 C5 F5 A5:2 F5:2 | G5 G5:2 D5 B4:4 | - G4 B4 E5 G5:2 E5:2 | E5 E5:2 C5 A4:4 |"
     "- D5 F5 A5 C6:2 A5:2 | G5:2 E5 C5:2 D5 E5:2 | F#5:2 A5 F#5 D5:2 E5 F#5 | G5:4 -:2 D5 B4"),
    # Deep down: slow bells in the minor.
    (bell, SPARSE, 0.0, "Am7 Em7 Fmaj7 Cmaj7 Dm7 Am7 Fmaj7 E7",
     "C5:4 E5:4 | B4:8 | A4:4 C5:2 E5:2 | G5:8 | F5:4 E5:2 D5:2 | E5:6 C5:2 | A4:4 C5:4 | B4:8"),
    # The trail: questions, with room for the accompaniment to answer.
    (marimba, RIPPLING, 0.7, "Am7 F C G Am7 D7 Dm7 G",
     "A4 C5 E5:2 E5 D5 C5:2 | A4:4 -:4 | G4 C5 E5:2 G5 E5 C5:2 | D5:4 -:4 |"
     "A4 C5 E5:2 A5 G5 E5:2 | F#5:3 D5 A4:4 | F5:3 D5 A4:2 C5:2 | B4:2 D5:2 G5:4"),
    # Sunlight: the high point.
    (kalimba, RIPPLING, 1.0, "Fmaj7 G Em7 Am7 Dm7 G C Cmaj7",
     "A5:3 G5 A5:2 C6:2 | B5:3 A5 G5:2 D5:2 | G5:3 E5 G5:2 B5:2 | A5:3 G5 E5:4 |"
     "F5:2 A5 C6:3 A5 F5 | G5:2 B5 D6:3 B5 G5 | C6:4 G5:2 E5:2 | G5:6 -:2"),
    # Dusk: scraps of the theme lead back to the morning.
    (bell, SPARSE, 0.25, "Fmaj7 Fm6 C/E Am7 Dm7 Fmaj7 Gsus G",
     "E5:2 G5 A5:5 | Ab5:4 D5:4 | E5:2 G5 C5:5 | -:8 | D5:2 F5 A5:5 | E5:4 C5:4 | D5:8 | -:8"),
]


class Ring:
    """A stereo loop to play notes into, with a player's small unevenness."""

    def __init__(self, bars):
        self.mix = np.zeros((samples(bars * BAR), 2))
        self.hand = np.random.RandomState(3)

    def play(self, bar, eighth, signal, level, pan=0.0):
        beats = eighth / 2 + SWING * (eighth % 2)
        start = samples(bar * BAR + beats * BEAT + self.hand.uniform(0.01, 0.02))
        angle = (pan + 1) * np.pi / 4
        gains = level * self.hand.uniform(0.88, 1) * np.array([np.cos(angle), np.sin(angle)])
        self.mix[(start + np.arange(len(signal))) % len(self.mix)] += np.outer(signal, gains)


def play_tune(ring, bar, lead, tune):
    eighth = 0
    for word in tune.split():
        note, _, length = word.partition(":")
        if note != "-":
            ring.play(bar, eighth, lead(note), 0.8 if eighth % 2 else 1, pan=0.15)
            ring.play(bar, eighth + 2, lead(note), 0.12, pan=-0.7)  # An echo, a beat later.
        eighth += int(length or 1)
    if eighth != EIGHTHS:
        raise ValueError(f"the bar '{tune}' lasts {eighth} eighths")


def play_backing(ring, bar, chord, pattern, shake):
    root, answer, voicing = CHORDS[chord]
    voices = voicing.split()
    for note in voices[:3]:
        for side in (-1, 1):
            ring.play(bar, -1, pad(note, BAR + 0.9, side * 0.003), 0.05, pan=side * 0.8)
    if pattern == SPARSE:
        ring.play(bar, 0, bass(root, BAR), 0.6)
    else:
        for eighth, note, beats, level in [(0, root, 1.5, 0.6), (3, root, 0.5, 0.35),
                                           (4, answer, 1.9, 0.48)]:
            ring.play(bar, eighth, bass(note, beats * BEAT), level)
    for eighth, voice in enumerate(pattern):
        if voice != ".":
            ring.play(bar, eighth, marimba(voices[int(voice)]), 0.34, pan=-0.4)
        accent = 1 if eighth % 4 == 2 else 0.5
        ring.play(bar, eighth, shaker(bar * EIGHTHS + eighth), 0.075 * shake * accent, pan=0.5)


def music():
    bars = [(lead, pattern, shake, chord, phrase)
            for lead, pattern, shake, chords, tune in SECTIONS
            for chord, phrase in zip(chords.split(), tune.split("|"), strict=True)]
    ring = Ring(len(bars))
    for bar, (lead, pattern, shake, chord, phrase) in enumerate(bars):
        play_tune(ring, bar, lead, phrase)
        play_backing(ring, bar, chord, pattern, shake)
    return np.column_stack([side + 0.16 * reverb(side, 2.0, seed)
                            for seed, side in enumerate(ring.mix.T)])


# ---- Levels and files

# Each sound's loudness in dB. The more often a clip plays, the quieter it is.
LOUDNESS = {hit: -25, press: -23, gem: -21, hatch: -19, alert: -17, unlock: -17, complete: -17,
            music: -22}
LOUDNESS_TOLERANCE = 1
PEAK_LIMIT = -3
EDGE_LIMIT = -50
SIZE_LIMIT = 2_000_000


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def loudness(sound):
    """The level of the loudest fifth of a second, without the lows that the ear discounts."""
    window = samples(0.2)
    power = np.mean([band(np.pad(side, window), 120, 16000) ** 2 for side in sound.T], axis=0)
    energy = np.cumsum(power)
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def encode(sound, path, quality):
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={sound.shape[1]}",
                    f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1", "-o", path, "-"],
                   input=np.round(np.clip(sound, -1, 1) * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path],
                         stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32767


def edge(sound, loops):
    """The jump where a clip meets silence, or the kink where a loop's end meets its start."""
    if loops:
        return decibels(np.abs(np.diff(sound[[-2, -1, 0, 1]], n=2, axis=0)).max())
    return decibels(np.abs(sound[[0, -1]]).max())


def make(compose, target):
    """Writes one sound and says whether the decoded file is fit to ship."""
    loops = compose is music
    path = OUTPUT / f"{compose.__name__}.ogg"
    sound = compose()
    encode(sound * 10 ** ((target - loudness(sound)) / 20), path, quality=3 if loops else 6)

    heard = decode(path, sound.shape[1])
    peak, level, click = decibels(np.abs(heard).max()), loudness(heard), edge(heard, loops)
    size = path.stat().st_size
    fit = (len(heard) == len(sound) and peak < PEAK_LIMIT and click < EDGE_LIMIT
           and abs(level - target) < LOUDNESS_TOLERANCE and size < SIZE_LIMIT)
    print(f"{path.name:13}{len(heard) / RATE:7.2f} s {size:8} bytes  peak {peak:5.1f} dB  "
          f"loudness {level:5.1f} dB  edge {click:6.1f} dB  {'ok' if fit else 'UNFIT'}")
    return fit


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    results = [make(compose, target) for compose, target in LOUDNESS.items()]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
