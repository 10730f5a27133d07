"""The six table backgrounds: dark, calm and without a focal point, since a window may show any crop of them.

The rasteriser pays for every pixel that a shape spans, so each has only a few layers.
"""

import math
import random

from geometry import ellipse, join, lattice, polygon, scattered, smooth, symmetric
from suits import PIPS, TULIP
from svg import fill, line, linear, mix, radial

SIZE = 1920, 1920
_TABLE = "M-960,-960 H960 V960 H-960Z"


def _vignette(centre, middle, rim):
    return fill(_TABLE, radial(-80j, 1400, centre, mix(centre, middle, 0.4), middle, mix(middle, rim, 0.6), rim))


def _nap(seed, opacity):
    """The grain of cloth. Dotted rows give a dense speckle from a small file; many rhythms hide the repeat.

    The rows are level and run right to left because the rasteriser sorts their edges fastest that way. They are
    marked fine: each dash costs as much in a thumbnail as on the table, and the game leaves them out where they are
    too thin to see.
    """
    chance = random.Random(seed)
    rhythms = 23
    drawing = []
    for first in range(rhythms):
        rows = [f"M{960 + chance.uniform(0, 70):.1f},{y + chance.uniform(-1, 1):.1f} H-960"
                for y in range(3 * first - 960, 961, 3 * rhythms)]
        dots = " ".join(f"{chance.uniform(1.5, 3):.1f} {chance.uniform(5, 21):.1f}" for _ in range(4))
        drawing += line(join(rows), "#000000", 1.8, opacity, f'class="fine" stroke-linecap="butt" stroke-dasharray="{dots}"')
    return drawing


def felt():
    return _vignette("#187750", "#105e3f", "#083523") + _nap(1, 0.07)


def midnight():
    trellis = join(f"M{x - 960},-960 L{x + 960},960" for x in range(-1840, 1841, 160)).paired()
    signs = []
    for p in lattice(160, 80, 960, 960):
        row, diagonal = round(p.imag / 80), round((p.real + p.imag) / 160)
        signs.append(PIPS["SHCD"[row % 2 + 2 * (diagonal % 2)]].at(p.real, p.imag, 0.3))
    return (_vignette("#24558f", "#183e6d", "#0b1f3b") + line(trellis, "#ffffff", 1.6, 0.045)
            + fill(join(signs), "#06142b", 0.15))


def claret():
    ogee = symmetric("M0,-160 C14,-92 96,-76 96,0 C96,76 14,92 0,160")
    points = lattice(192, 160, 960, 960)
    return (_vignette("#7d2435", "#5e1928", "#320b15") + fill(scattered(TULIP.at(scale=2.9), points), "#20040b", 0.11)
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
    return _vignette("#48555e", "#343f47", "#1a2126") + _nap(4, 0.09)


def dusk():
    chance = random.Random(8)
    drawing = fill("M-960,-960 H960 V420 H-960Z", linear(-960j, 400j, "#131a3d", "#1f2a58", "#3a3a70", "#85567c"))
    for radius, opacity in (1.3, 0.35), (2, 0.5):
        stars = [complex(chance.uniform(-960, 960), -960 + 980 * chance.random() ** 1.3) for _ in range(70)]
        drawing += fill(scattered(ellipse(0, 0, radius), stars), "#ffffff", opacity)
    ridges = [(230, 85, 440, "#514577"), (320, 70, 560, "#3b3868"), (430, 70, 700, "#2a2d57"),
              (570, 75, 860, "#1d2345"), (740, 70, 960, "#131a35")]
    for level, height, floor, colour in ridges:
        waves = [(length, chance.uniform(0, 7)) for length in (290, 140, 61)]
        crest = [complex(x, level + height * sum(math.sin(x / w + phase) * w / 520 for w, phase in waves))
                 for x in range(-960, 961, 12)]
        mist = linear((level - height) * 1j, floor * 1j, colour, mix(colour, "#85567c", 0.14))
        drawing += fill(polygon(crest + [complex(960, floor), complex(-960, floor)]), mist)
    return drawing


BACKGROUNDS = {"felt": felt, "midnight": midnight, "claret": claret, "walnut": walnut, "slate": slate, "dusk": dusk}
