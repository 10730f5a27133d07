#!/usr/bin/env python3
"""Synthesises every sound effect into assets/sounds/ and lists them in assets/sounds.json.

Cards are filtered noise over a soft body. Rewards are chimes in G major, so that any of them may overlap.
Each clip is brought to the loudness given in EFFECTS; the measured levels are printed.
"""

import json
import math
import random
import struct
import wave
from itertools import accumulate
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
RATE = 44100
PEAK_LIMIT_DB = -4.0  # Leaves room for effects that play together.

# A voice is a list of partials: frequency ratio, level, and how long it rings compared with the fundamental.
CHIME = [(1, 1, 1), (1.002, 0.22, 1.1), (2, 0.26, 0.55), (3, 0.09, 0.3), (4.02, 0.05, 0.16), (5.43, 0.025, 0.07)]
GLASS = [(1, 1, 1), (2, 0.1, 0.4), (2.76, 0.05, 0.18)]
WOOD = [(1, 1, 1), (2, 0.3, 0.6), (3.97, 0.14, 0.25), (6.3, 0.03, 0.12)]


# Signal tools. A signal is a list of samples.

def samples(seconds):
    return round(seconds * RATE)


def pitch(name):
    """The frequency of a note such as "G4" or "F#5"."""
    semitone = "C C# D D# E F F# G G# A A# B".split().index(name[:-1]) + 12 * (int(name[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def ease(x):
    """Rises smoothly from 0 to 1 as x does."""
    return 0.5 - 0.5 * math.cos(math.pi * min(max(x, 0), 1))


def mix(layers):
    """Adds up layers of (start in seconds, gain, signal)."""
    out = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for i, value in enumerate(signal, samples(start)):
            out[i] += gain * value
    return out


def state_filter(signal, kind, start_hz, end_hz=None, q=0.707):
    """A two-pole "low", "band" or "high" pass whose frequency may glide over the length of the signal."""
    out, first, second = [], 0.0, 0.0
    glide = (end_hz or start_hz) / start_hz
    for i, value in enumerate(signal):
        g = math.tan(math.pi * start_hz * glide ** (i / len(signal)) / RATE)
        high = (value - (1 / q + g) * first - second) / (1 + g / q + g * g)
        band = g * high + first
        low = g * band + second
        first, second = g * high + band, g * band + low
        out.append(low if kind == "low" else band if kind == "band" else high)
    return out


def strike(signal, attack):
    """Shapes a signal to rise over `attack` seconds and die away by its end."""
    count = len(signal)
    return [value * ease(i / samples(attack)) * math.exp(-6 * i / count) * ease(8 * (1 - i / count))
            for i, value in enumerate(signal)]


def swell(signal, crest):
    """Shapes a signal to rise until the fraction `crest` of its length and fall after it."""
    count = len(signal)
    return [value * ease(i / count / crest) * ease((1 - i / count) / (1 - crest)) ** 2
            for i, value in enumerate(signal)]


def room(signal, wet=0.16, ring=0.9):
    """Adds a small, dark reverberation that rings for about `ring` seconds."""
    dry = signal + [0.0] * samples(ring)
    tail = [0.0] * len(dry)
    for delay in (1013, 1201, 1429, 1613, 1847, 2069):
        line, feedback, damped = [0.0] * delay, 10 ** (-3 * delay / RATE / ring), 0.0
        for i, value in enumerate(dry):
            echo = line[i % delay]
            damped += 0.55 * (echo - damped)
            line[i % delay] = value + feedback * damped
            tail[i] += echo / 6
    for delay in (331, 127):
        line = [0.0] * delay
        for i, value in enumerate(tail):
            echo = line[i % delay]
            line[i % delay] = value + 0.6 * echo
            tail[i] = echo - 0.6 * line[i % delay]
    return mix([(0, 1, dry), (0, wet, tail)])


# Instruments.

def paper(rng, seconds, start_hz, end_hz=None, q=0.9, grain=0.4):
    """Friction of card on card: a band of noise, roughened by a slower random flutter."""
    count = samples(seconds)
    flutter = state_filter([rng.uniform(-1, 1) for _ in range(count)], "low", 220)
    noise = [rng.uniform(-1, 1) * (1 + 14 * grain * wobble) for wobble in flutter]
    band = state_filter(state_filter(noise, "band", start_hz, end_hz, q), "low", 5200)
    rms = math.sqrt(sum(value * value for value in band) / count)
    return [2 * math.tanh(value / rms / 2) for value in band]  # Stray peaks would be heard as crackle.


def body(hz, seconds):
    """The dull thump of a padded table: a sine that sags in pitch."""
    phases = accumulate(math.tau * hz * (1 + 0.45 * math.exp(-i / samples(0.008))) / RATE
                        for i in range(samples(seconds)))
    return strike([math.sin(phase) for phase in phases], 0.002)


def note(name, seconds, voice=CHIME, attack=0.004):
    """One struck note that dies away in `seconds`."""
    layers = []
    for ratio, level, ring in voice:
        step = math.tau * pitch(name) * ratio / RATE
        layers.append((0, level, strike([math.sin(step * i) for i in range(samples(seconds * ring))], attack)))
    return mix(layers)


def arpeggio(names, step, seconds, voice=CHIME, start=0.0, gains=(1, 1)):
    """Layers for notes struck `step` seconds apart, their gain moving from the first of `gains` to the second."""
    names = names.split()
    first, last = gains
    return [(start + i * step, first + (last - first) * i / (len(names) - 1), note(name, seconds, voice))
            for i, name in enumerate(names)]


def pad(names, seconds, crest):
    """A soft held chord."""
    steps = [math.tau * pitch(name) * detune / RATE for name in names.split() for detune in (1, 1.004)]
    levels = [1, 0.35] * (len(steps) // 2)
    return swell([sum(level * math.sin(step * i) for step, level in zip(steps, levels)) / len(steps)
                  for i in range(samples(seconds))], crest)


def flick(rng, hz):
    """One card leaving a pack."""
    return mix([(0, 0.45, swell(paper(rng, 0.05, hz * 0.7, hz * 1.2), 0.6)),
                (0.024, 1, strike(paper(rng, 0.05, hz), 0.0015)),
                (0.025, 0.7, body(rng.uniform(210, 260), 0.05))])


def knock(rng, name, seconds):
    """A muted wooden knock."""
    return mix([(0, 1, note(name, seconds, WOOD, 0.003)), (0, 0.16, strike(paper(rng, 0.035, 1100), 0.002))])


# The effects.

def card_pickup(rng):
    hz = rng.uniform(1700, 2400)
    return mix([(0, 1, strike(paper(rng, 0.035, hz), 0.002)),
                (0, 0.5, body(rng.uniform(290, 350), 0.04)),
                (0.004, 0.55, swell(paper(rng, rng.uniform(0.09, 0.11), hz * 0.8, hz * 1.7, grain=0.3), 0.25))])


def card_drop(rng):
    hz = rng.uniform(1250, 1750)
    # A card's edge touches first and its face a moment later.
    face = rng.uniform(0.007, 0.014)
    return mix([(0, 0.45, strike(paper(rng, 0.025, hz * 1.9), 0.002)),
                (face, 0.8, strike(paper(rng, 0.075, hz, hz * 0.7), 0.002)),
                (face, 0.55, strike(paper(rng, 0.09, 480, q=1.4), 0.002)),
                (face, 1.3, body(rng.uniform(155, 190), 0.11)),
                (0.02, 0.09, swell(paper(rng, 0.11, hz * 1.5, hz), 0.2))])


def card_tap_failed(rng):
    return mix([(0, 1, knock(rng, "E4", 0.13)), (0.1, 0.85, knock(rng, "D4", 0.16))])


def card_deal(rng):
    """Ten cards a tenth of a second apart, as they leave the stock, over the hiss of their flight."""
    flicks = [(0.1 * i + rng.uniform(0, 0.008), rng.uniform(0.8, 1) * (1 - 0.025 * i),
               flick(rng, rng.uniform(1700, 2400))) for i in range(10)]
    return mix(flicks + [(0, 0.08, swell(paper(rng, 1.2, 2400, 1400), 0.4)), (1.02, 0.5, card_drop(rng))])


def card_deal_failed(rng):
    return mix([(0, 0.2, flick(rng, 1500)), (0.02, 1, knock(rng, "D4", 0.16)), (0.13, 0.8, knock(rng, "B3", 0.16)),
                (0.25, 1, knock(rng, "G3", 0.26))])


def start_finish_pile(rng):
    """Thirteen cards zipped together."""
    zipper = [(0.017 * i, 0.35 + 0.03 * i, strike(paper(rng, 0.03, 1300 + 130 * i), 0.0015)) for i in range(13)]
    return mix(zipper + [(0, 0.3, swell(paper(rng, 0.36, 800, 3200, q=1.3), 0.55))])


def finish_pile(_):
    return room(mix(arpeggio("G4 D5 G5 B5", 0.06, 1.1, gains=(0.7, 1)) + [(0.26, 0.35, note("D6", 0.9, GLASS))]))


def out_of_moves(_):
    """A gentle fall that ends on the relative minor: a pity, not a punishment."""
    return room(mix(arpeggio("B4 G4 E4", 0.19, 0.9, WOOD) + [(0.38, 0.45, note("B3", 0.9, WOOD))]))


def win_game(_):
    return room(mix(arpeggio("D4 G4 B4 D5", 0.1, 0.7, gains=(0.7, 0.9))
                    + arpeggio("C5 E5", 0.012, 0.55, start=0.42, gains=(0.5, 0.8))
                    + arpeggio("D5 F#5", 0.012, 0.5, start=0.58, gains=(0.5, 0.8))
                    + arpeggio("G3 G4 B4 D5 G5", 0.012, 1.6, start=0.76, gains=(0.45, 0.85))
                    + arpeggio("B5 D6 G6", 0.08, 0.8, GLASS, 0.92, (0.25, 0.16))
                    + [(0.65, 0.5, pad("G3 D4 B4", 1.3, 0.2))]))


def win_game_anim_1(rng):
    """Thirteen cards springing from a pile. It repeats for every pile, so it stays light."""
    cards = [(0.05 * i, 0.3 * rng.uniform(0.7, 1), flick(rng, 1600 + 70 * i)) for i in range(13)]
    return mix(cards + arpeggio("G5 A5 B5 D6 E6 G6", 0.1, 0.42, GLASS, 0.025, (0.3, 0.2)))


def generic_button(rng):
    return mix([(0, 1, note("D5", 0.055, WOOD, 0.002)), (0, 0.5, body(260, 0.05)),
                (0, 0.22, strike(paper(rng, 0.018, 2200), 0.0015))])


def win_game_xp_spawn(rng):
    return room(mix(arpeggio("D5 B5 G5 D6 B5 E6 G6", 0.032, 0.4, GLASS, gains=(1, 0.5))
                    + [(0, 0.1, swell(paper(rng, 0.3, 1500, 4500, grain=0), 0.15))]), ring=0.5)


def win_game_xp_fill(_):
    """Ten steps up the scale while the bar fills."""
    return room(mix(arpeggio("G4 A4 B4 D5 E5 G5 A5 B5 D6 E6", 0.095, 0.3, GLASS, gains=(1, 0.8))), ring=0.5)


def win_game_xp_full(_):
    return room(mix([(0, 0.6, note("D6", 0.4))] + arpeggio("G5 B5 G6", 0.006, 0.9, start=0.07, gains=(0.8, 0.5))))


def win_game_rank_transition_start(rng):
    """Two seconds on the dominant, ever faster and louder, which the burst then resolves."""
    names = "D4 A4 D5 A4 D5 F#5 A4 D5 F#5 A5 D5 F#5 A5 C6 F#5 A5 C6 D6 A5 C6 D6 F#6".split()
    climb = [(1.9 * (i / len(names)) ** 0.75, 0.2 + 0.3 * i / len(names), note(name, 0.3, GLASS))
             for i, name in enumerate(names)]
    return mix(climb + [(0, 0.7, pad("D4 A4 D5", 2.1, 0.88)),
                        (0, 0.07, swell(paper(rng, 2.1, 500, 4200, q=1.6, grain=0), 0.92))])


def win_game_rank_transition_burst(rng):
    """A soft boom and a spray of sparks. The chord belongs to the finish, which starts at the same moment."""
    sparks = [(0.03 + 0.045 * i + rng.uniform(0, 0.02), 0.16 * 0.86 ** i,
               note(rng.choice(["D6", "G6", "A6", "B6", "D7"]), 0.25, GLASS)) for i in range(11)]
    return mix(sparks + [(0, 1, body(pitch("G2"), 0.5)), (0, 0.6, body(pitch("G3"), 0.35)),
                         (0, 0.3, strike(paper(rng, 0.8, 3200, 600, grain=0.1), 0.006))])


def win_game_rank_transition_finish(_):
    return room(mix(arpeggio("G4 D5 G5 B5", 0.025, 1.8, start=0.01, gains=(0.8, 0.7))
                    + arpeggio("D5 G5 A5 B5 D6", 0.11, 1.2, start=0.42, gains=(0.4, 0.5))
                    + [(0.98, 0.35, note("G6", 1.3, GLASS)), (0, 0.7, pad("G3 D4 B4", 2.1, 0.2))]))


# Recipe (named after its id), variants, longest duration in seconds, loudness in LUFS.
# What is heard on every move sits a little below what is heard once a game.
EFFECTS = [
    (card_pickup, 4, 0.12, -28),
    (card_tap_failed, 1, 0.26, -25),
    (card_drop, 4, 0.13, -27),
    (card_deal, 1, 1.2, -26),
    (card_deal_failed, 1, 0.5, -24),
    (start_finish_pile, 1, 0.36, -25),
    (finish_pile, 1, 1.1, -22),
    (out_of_moves, 1, 1.2, -23),
    (win_game, 1, 2.1, -21),
    (win_game_anim_1, 1, 0.9, -25),
    (generic_button, 1, 0.06, -28),
    (win_game_xp_spawn, 1, 0.6, -24),
    (win_game_xp_fill, 1, 1.15, -24),
    (win_game_xp_full, 1, 0.85, -22),
    (win_game_rank_transition_start, 1, 2.1, -23),
    (win_game_rank_transition_burst, 1, 0.7, -24),
    (win_game_rank_transition_finish, 1, 2.1, -22),
]


# Mastering.

def loudness(signal):
    """The loudest fifth of a second in LUFS: the ear sums over about that long, so taps and chimes compare fairly."""
    # A close fit of the K weighting: the deep bass cut, and the treble raised by 4 dB.
    weighted = state_filter(signal + [0.0] * samples(0.2), "high", 38, q=0.5)
    treble = state_filter(weighted, "high", 1500, q=0.5)
    middle = state_filter(weighted, "band", 1500, q=0.5)
    energy = [0.0, *accumulate((w + 0.585 * (t + m)) ** 2 for w, t, m in zip(weighted, treble, middle))]
    window = samples(0.2)
    return 10 * math.log10(max(late - early for early, late in zip(energy, energy[window:])) / window) - 0.691


def peak_db(signal):
    return 20 * math.log10(max(map(abs, signal)))


def master(signal, seconds, lufs):
    """Trims a clip, fades both ends to silence, takes out any offset and sets its loudness."""
    signal = state_filter(signal, "high", 60)[:samples(seconds)]
    last = len(signal) - 1
    fade_out = min(samples(0.08), last // 5)
    window = [ease(i / samples(0.001)) * ease((last - i) / fade_out) for i in range(len(signal))]
    offset = sum(value * weight for value, weight in zip(signal, window)) / sum(window)
    signal = [(value - offset) * weight for value, weight in zip(signal, window)]
    gain = 10 ** ((lufs - loudness(signal)) / 20)
    return [value * gain for value in signal]


def write_clip(name, signal):
    if peak_db(signal) > PEAK_LIMIT_DB:
        raise SystemExit(f"{name} peaks at {peak_db(signal):.1f} dB: lower its loudness")
    with wave.open(str(ASSETS / "sounds" / f"{name}.wav"), "wb") as clip:
        clip.setparams((1, 2, RATE, 0, "NONE", ""))
        clip.writeframes(struct.pack(f"<{len(signal)}h", *(round(value * 32767) for value in signal)))
    print(f"{name:34}{len(signal) / RATE:5.2f} s {loudness(signal):6.1f} LUFS  peak {peak_db(signal):5.1f} dB")


def main():
    (ASSETS / "sounds").mkdir(parents=True, exist_ok=True)
    infos = []
    for recipe, variants, seconds, lufs in EFFECTS:
        effect = recipe.__name__
        clips = [effect] if variants == 1 else [f"{effect}_{i + 1}" for i in range(variants)]
        for clip in clips:
            write_clip(clip, master(recipe(random.Random(clip)), seconds, lufs))
        infos.append({"id": effect, "audioType": "Single" if variants == 1 else "Random", "clips": clips})
    (ASSETS / "sounds.json").write_text(json.dumps({"audioInfos": infos}, indent=2) + "\n")


if __name__ == "__main__":
    main()
