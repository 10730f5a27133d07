"""The six card backs. Each pattern runs right up to the border, since a column shows only a sliver of it."""

import math
import random

import blanks
from geometry import (ellipse, join, lattice, path, polar, polygon, rounded, scalloped, scattered, smooth, star,
                      symmetric, tapered)
from suits import LEAF, PIPS, TULIP
from svg import clipped, fill, line, mix, paired, place, radial

_GOLD, _CREAM = "#efc56e", "#fbf1d8"
_FIELD = rounded(220, 349, 12)
_INNER = rounded(206, 335, 7)


def _back(centre, rim, pattern, emblem=(), rule=_GOLD):
    return (blanks.body() + fill(_FIELD, radial(0j, 205, centre, mix(centre, rim, 0.4), rim))
            + clipped(pattern, _INNER) + line(_INNER, rule, 2) + list(emblem))


def _grid(dx, dy):
    return lattice(dx, dy, 110, 175)


def _engine_turning(radius, depth, lobes, threads):
    """Interlaced waves round a circle, as on a watch dial."""
    steps = lobes * 4
    return join(smooth([polar(radius + depth * math.sin(math.pi * i / 2), 360 * (i + 4 * k / threads) / steps)
                        for i in range(steps)], closed=True) for k in range(threads))


def royal():
    deep, blue = "#132b66", "#2554ad"
    trellis = join(f"M{x - 120},-180 L{x + 120},180" for x in range(-228, 229, 24)).paired()
    pattern = line(trellis, "#7ea4ea", 1.1, 0.55) + fill(scattered(star(2, 4.6, 3), _grid(24, 18)), _GOLD, 0.85)
    corner = (fill(ellipse(0, 0, 42), deep, stroke=_GOLD, width=1.8) + line(ellipse(0, 0, 37), _GOLD, 0.8)
              + fill(LEAF.stretched(0.62, 1.1).at(0, -11).around(20), _GOLD) + fill(ellipse(0, 0, 8), _GOLD))
    pattern += paired(place(corner, 103, 167.5) + place(corner, 103, -167.5))
    half = "M0,-138 C8,-112 44,-112 52,-84 C58,-64 88,-48 88,0 C88,48 58,64 52,84 C44,112 8,112 0,138"
    cartouche = symmetric(half)
    scroll = tapered("M0,-76 C4,-92 18,-102 28,-94 C35,-87 27,-78 21,-82 C18,-85 21,-89 24,-87 "
                     "M30,-72 Q40,-72 43,-82", 3, detail=40)
    finial = paired(fill(scroll, _GOLD) + fill(LEAF.at(2, -92, 0.75, 38), _GOLD)) + fill(LEAF.at(0, -94, 1.25), _GOLD)
    emblem = (fill(cartouche, deep, stroke=_GOLD, width=2.4) + line(cartouche.stretched(0.94, 0.94), _GOLD, 0.8)
              + finial + place(finial, turn=180)
              + line(_engine_turning(62, 10, 12, 4), "#a9c4f5", 0.9) + line(ellipse(0, 0, 74), _GOLD, 1.4)
              + fill(scalloped(ellipse(0, 0, 47), 28, 0.5), _GOLD)
              + fill(ellipse(0, 0, 44), radial(0j, 44, blue, deep))
              + fill(join(PIPS[suit].at(0, -24, 0.27).at(turn=90 * i) for i, suit in enumerate("SHCD")), _CREAM)
              + fill(LEAF.stretched(0.55, 1).at(0, -19).around(4, 45) + star(4, 8, 3), _GOLD))
    return _back(blue, "#17357c", pattern, emblem)


def damask():
    ogee = symmetric("M0,-42 C4,-24 26,-20 26,0 C26,20 4,24 0,42")
    framed = [p for p in _grid(52, 42) if round(p.imag / 42) % 2 == 0]
    others = [p for p in _grid(52, 42) if p not in framed]
    pattern = (fill(scattered(ogee, framed), "#5c0816", 0.35) + line(scattered(ogee, framed), _GOLD, 1.5)
               + fill(scattered(TULIP.at(scale=0.85), framed), _GOLD)
               + fill(scattered(TULIP.at(scale=0.85, turn=180), others), "#f0867c"))
    emblem = (fill(scalloped(ellipse(0, 0, 53), 20, 0.45), "#7c1020", stroke=_GOLD, width=2)
              + line(ellipse(0, 0, 47), _GOLD, 1) + fill(LEAF.at(0, -12, 1.5).around(8), _CREAM)
              + fill(LEAF.at(0, -29, 0.7).around(8, 22.5) + ellipse(0, 0, 8), _GOLD))
    return _back("#c4263a", "#8f1527", pattern, emblem)


def deco():
    scale = symmetric("M0,-26 C14.4,-26 26,-14.4 26,0 C11.6,0 0,11.6 0,26")
    ribs = path("M0,22 C0,6 3,-8 9,-19 M0,22 C1,8 8,-6 17,-12.5").paired() + "M0,22 V-21"
    pattern = line(scattered(ribs, _grid(52, 26)), _GOLD, 0.9, 0.65) + line(scattered(scale, _grid(52, 26)), _GOLD, 1.6)
    lozenge = star(2, 104, 68)
    rays = polygon([polar(16, 0), polar(90, -2), polar(90, 2)]).around(24)
    emblem = (fill(lozenge, "#14181d", stroke=_GOLD, width=2.6) + clipped(fill(rays, _GOLD), lozenge.at(scale=0.82))
              + line(lozenge.at(scale=0.9), _GOLD, 1) + fill(star(2, 30, 20), "#14181d", stroke=_GOLD, width=1.8)
              + fill(star(2, 17, 11), _CREAM))
    return _back("#333c46", "#14181d", pattern, emblem)


def tide():
    crest = path("M-34,0 C-34,-19 -19,-34 0,-34 C19,-34 34,-19 34,0")
    ripples = join(crest.at(scale=scale) for scale in (0.76, 0.53, 0.3))
    pattern = []
    for row in range(-9, 11):
        centres = [complex(x + row % 2 * 34, row * 19) for x in range(-136, 137, 68)]
        tone = mix("#35a9b8", "#0b4a72", (row + 9) / 19)
        pattern += fill(scattered("M-34,0 C-34,-19 -19,-34 0,-34 C19,-34 34,-19 34,0 L0,8Z", centres), tone)
        pattern += line(scattered(crest, centres), _CREAM, 2)
        pattern += line(scattered(ripples, centres), mix(tone, _CREAM, 0.55), 1.6)
    return _back("#15708f", "#0d5478", pattern, rule=_CREAM)


def starlight():
    chance = random.Random(5)
    stars = []
    for p in _grid(30, 21):
        p += complex(chance.uniform(-7, 7), chance.uniform(-6, 6))
        if abs(p) > 88 and p.imag < 0 and abs(p.real) < 98 and p.imag > -162:
            size = chance.choice([0, 0, 4, 5, 8])
            stars.append((star(4, size, size * 0.28) if size else ellipse(0, 0, 1.4)).at(p.real, p.imag))
    moon = ("M10,-31 C-13,-37 -32,-20 -32,0 C-32,20 -13,37 10,31 C0,27 -6,20 -8,12 L-8,7 L-2,3 L-9,-7 "
            "C-7,-18 0,-27 10,-31Z")
    emblem = (line(ellipse(0, 0, 82), _GOLD, 1.4) + fill(ellipse(0, -76, 1.3).around(60), _GOLD)
              + fill(path("M-5,-44 L0,-71 L5,-44Z").around(12), _GOLD)
              + fill(tapered("M0,-43 C5,-50 -4,-55 0,-65", 3.4).around(12, 15), _CREAM)
              + fill(ellipse(0, 0, 40), "#281650", stroke=_GOLD, width=2.4) + fill(moon, _CREAM)
              + line("M-21,-7 Q-17,-3 -13,-7 M-16,11 Q-12,14 -8,12", "#281650", 1.5)
              + fill(star(4, 7, 2).at(13, -13) + star(4, 5, 1.5).at(23, 2) + star(4, 4, 1.2).at(10, 12), _GOLD))
    return _back("#6540a6", "#2a1856", fill(join(stars).around(2), _CREAM), emblem)


def mosaic():
    step = 206 / 3
    centres = [complex(x, y) * step for x in range(-1, 2) for y in range(-2, 3)]
    corners = [complex(x + 0.5, y + 0.5) * step for x in range(-2, 2) for y in range(-3, 3)]
    tile = star(8, step / 2, step / 2 * 0.765)
    pattern = (fill(scattered(tile, centres), "#7d2c17", stroke=_CREAM, width=1.8)
               + fill(scattered(star(8, 25, 19), centres), "#1b6670")
               + fill(scattered(LEAF.at(0, -5, 0.8).around(8), centres), _GOLD)
               + fill(scattered(ellipse(0, 0, 3), centres), _CREAM)
               + fill(scattered(star(4, 16, 5).at(turn=45), corners), "#f7c37c"))
    return _back("#d9742f", "#b54e22", pattern, rule=_CREAM)


BACKS = {"royal": royal, "damask": damask, "deco": deco, "tide": tide, "starlight": starlight, "mosaic": mosaic}
