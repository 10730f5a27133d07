"""The six table backgrounds: dark, calm and without a focal point, since a window may show any crop of them.

The rasteriser pays for every pixel that a shape spans, so each has only a few layers.
"""

import math
import random

from geometry import Contour, Path, ellipse, join, lattice, path, polygon, scattered, smooth, star, symmetric
from suits import LEAF, PIPS
from svg import fill, line, linear, mix, radial

SIZE = 1920, 1920
_TABLE = "M-960,-960 H960 V960 H-960Z"


def _vignette(centre, middle, rim):
    return fill(_TABLE, radial(-80j, 1400, centre, mix(centre, middle, 0.4), middle, mix(middle, rim, 0.6), rim))


def _nap(seed, slope, colour, opacity, spacing=9):
    """Cloth fibres. Dashed lines, each starting at its own point, give many thousands from a small file."""
    chance = random.Random(seed)
    threads = []
    reach = round(960 * (1 + abs(slope)))
    for x in range(-reach, reach, spacing):
        x += chance.uniform(-spacing, spacing) / 2
        lean = slope + chance.uniform(-0.03, 0.03)
        ends = sorted(((-960 - x) / lean, (960 - x) / lean))
        top, bottom = max(-960, ends[0]) - chance.uniform(0, 120), min(960, ends[1])
        if top < bottom:
            threads.append(polygon([complex(x + lean * y, y) for y in (top, bottom)], closed=False))
    dashes = 'stroke-linecap="butt" stroke-dasharray="4 17 3 29 6 13 3 23"'
    return line(join(threads), colour, 1.4, opacity, dashes)


def felt():
    return _vignette("#187750", "#0f5a3c", "#083523") + _nap(1, 0.6, "#ffffff", 0.035) + _nap(2, -0.7, "#000000", 0.07)


def midnight():
    points = lattice(160, 80, 960, 960)
    trellis = join(f"M{x - 960},-960 L{x + 960},960" for x in range(-1840, 1841, 160)).paired()
    signs = join(PIPS["SHCD"[round(p.imag / 80) % 2 + 2 * (round(p.real / 160 + p.imag / 160) % 2)]].at(p.real, p.imag, 0.3)
                 for p in points)
    return _vignette("#24558f", "#183e6d", "#0b1f3b") + line(trellis, "#ffffff", 1.6, 0.045) + fill(signs, "#06142b", 0.15)


def claret():
    ogee = symmetric("M0,-160 C14,-92 96,-76 96,0 C96,76 14,92 0,160")
    flower = (LEAF.at(0, 20, 4.4) + LEAF.at(7, 30, 3, 48).paired() + LEAF.at(7, 38, 1.8, 112).paired()
              + LEAF.at(0, 42, 1.9, 180))
    points = lattice(192, 160, 960, 960)
    return (_vignette("#7d2435", "#5e1928", "#320b15") + fill(scattered(flower, points), "#20040b", 0.13)
            + line(scattered(ogee, [p for p in points if round(p.imag / 160) % 2 == 0]), "#ffc9a8", 2.4, 0.05))


def walnut():
    chance = random.Random(3)
    drawing = []
    for top in range(-960, 960, 240):
        tone = mix("#513220", "#64402a", chance.random())
        rim = mix(tone, "#1c0e07", 0.42)
        drawing += fill(f"M-960,{top} H960 V{top + 241} H-960Z", linear(-960 + 0j, 960 + 0j, rim, tone, tone, rim))
        waves = [(chance.uniform(250, 520), chance.uniform(0, 7), chance.uniform(30, 80)) for _ in range(3)]
        grain = []
        for y in range(5, 238, 8):
            y += chance.uniform(-3, 3)
            sway = 9 * math.sin(math.pi * y / 240)
            start = chance.randrange(-1500, -500)
            xs = [start + 200 * i for i in range(chance.randrange(9, 15))]
            spine = [complex(x, top + y + sway * sum(math.sin(x / w + phase + y / drift) for w, phase, drift in waves))
                     for x in xs]
            width = chance.uniform(1, 4)
            grain.append(smooth(spine + [p + width * 1j for p in spine[-2:0:-1]], closed=True))
        drawing += fill(join(grain), "#1c0e07", 0.17)
        drawing += fill(f"M-960,{top} H960 V{top + 2.5} H-960Z", "#170b05", 0.55)
        drawing += fill(f"M-960,{top + 2.5} H960 V{top + 4} H-960Z", "#ffd9b0", 0.07)
    return drawing


def slate():
    return _vignette("#48555e", "#343f47", "#1a2126") + _nap(4, 1, "#ffffff", 0.04) + _nap(5, -1, "#000000", 0.09)


def dusk():
    chance = random.Random(8)
    drawing = fill("M-960,-960 H960 V420 H-960Z", linear(-960j, 400j, "#131a3d", "#1f2a58", "#3a3a70", "#85567c"))
    for radius, opacity in (1.3, 0.35), (2, 0.5):
        stars = [complex(chance.uniform(-960, 960), -960 + 980 * chance.random() ** 1.3) for _ in range(70)]
        drawing += fill(scattered(ellipse(0, 0, radius), stars), "#ffffff", opacity)
    ridges = [(230, 85, "#514577"), (320, 70, "#3b3868"), (430, 70, "#2a2d57"), (570, 75, "#1d2345"), (740, 70, "#131a35")]
    for (level, height, colour), floor in zip(ridges, (440, 560, 700, 860, 960)):
        phases = [chance.uniform(0, 7) for _ in range(3)]
        crest = [complex(x, level + height * sum(math.sin(x / w + phase) * w / 520 for w, phase in zip((290, 140, 61), phases)))
                 for x in range(-960, 961, 60)]
        (ridge,) = smooth(crest)
        outline = Contour(ridge.start, (*ridge.segments, (complex(960, floor),), (complex(-960, floor),)), True)
        drawing += fill(Path([outline]), linear((level - height) * 1j, floor * 1j, colour, mix(colour, "#85567c", 0.14)))
    return drawing


BACKGROUNDS = {"felt": felt, "midnight": midnight, "claret": claret, "walnut": walnut, "slate": slate, "dusk": dusk}
