"""Metals, enamels, cut stones and ornaments that the badges, the brand and the experience icon share.

Light falls from the upper left. A material is a ramp of colours from its deepest shade to its highlight.
"""

import cmath
import math

from geometry import along, ellipse, path, polar, polygon, star, symmetric
from svg import Gradient, fill, line, linear, mix, paired, place, radial

WHITE = "#ffffff"
LIGHT = polar(1, -35)

BRONZE = "#4f2812", "#8a4a22", "#bf7a42", "#e5a972", "#fbdcb6"
SILVER = "#3f4b59", "#7b8999", "#b4c0cc", "#e1e8ef", "#ffffff"
GOLD = "#6b3f0a", "#b9781a", "#f2b84b", "#fcdc85", "#fff7d6"
PLATINUM = "#34496e", "#7b97c0", "#bdd3ec", "#e8f3fd", "#ffffff"
EMERALD = "#04301f", "#0b6340", "#16a065", "#5fe0a2", "#d6ffe9"
SAPPHIRE = "#0a1a4d", "#143a9a", "#2a6fe0", "#74b4ff", "#e0f1ff"
RUBY = "#45060f", "#8e1020", "#d8263a", "#ff7480", "#ffe0e0"
AMETHYST = "#260b4a", "#53209a", "#8c4be0", "#c596ff", "#f5e8ff"
ICE = "#2a5c9c", "#5aa5e0", "#a5dcfa", "#e0f6ff", "#ffffff"
MIDNIGHT = "#080d2a", "#172460", "#2f4aa8", "#7f9be8", "#dfe8ff"

LEAF = symmetric("M0,-30 C8,-22 10,-9 0,0")
SPARKLE = symmetric("M0,-50 C4,-14 14,-4 50,0 C14,4 4,14 0,50")


def shade(material, level):
    """The colour of a material at a level from 0 (deepest) to 1 (brightest)."""
    position = min(max(level, 0), 0.9999) * (len(material) - 1)
    return mix(material[int(position)], material[int(position) + 1], position % 1)


def lit(direction):
    """How squarely a slope that faces `direction` meets the light, from -1 to 1."""
    return math.cos(cmath.phase(direction / LIGHT))


def sheen(material, outline, *levels):
    """A gradient through levels of a material, from the lit side of an outline to its far side."""
    left, top, right, bottom = outline.bounds()
    lean = (right - left) * 0.28
    return linear(complex(left + lean, top), complex(right - lean, bottom), *(shade(material, x) for x in levels))


def plate(outline, metal, edge=2):
    """A polished piece with a dark edge, which keeps it crisp on a light panel."""
    return line(outline, metal[0], 2 * edge) + fill(outline, sheen(metal, outline, 1, 0.72, 0.48, 0.66, 0.3))


def facet(points, colour):
    # The hairline closes the seam that smoothing would leave between neighbours.
    return fill(polygon(points), colour, stroke=colour, width=0.5)


def faceted_star(tips, outer, inner, metal, edge=1.6):
    drawing = line(star(tips, outer, inner), metal[0], 2 * edge)
    for i in range(tips):
        bearing = 360 * i / tips
        for side in -1, 1:
            level = 0.6 + 0.36 * lit(polar(1, bearing + 70 * side))
            drawing += facet([0j, polar(outer, bearing), polar(inner, bearing + side * 180 / tips)],
                             shade(metal, level))
    return drawing


def pearl(x, y, radius, material):
    paint = radial(complex(x, y) + LIGHT * radius * 0.45, radius * 1.5, *material[:0:-1])
    return fill(ellipse(x, y, radius), paint, stroke=material[0], width=min(1.4, radius * 0.3))


def sparkle(x, y, size, colour=WHITE):
    return fill(SPARKLE.at(x, y, size / 100), colour)


def glow(radius, colour, *stops):
    """A disc of one colour whose opacity follows (offset, opacity) stops outward."""
    return fill(ellipse(0, 0, radius), fading(radius, colour, *stops))


def fading(radius, colour, *stops):
    return Gradient(0j, complex(radius), tuple((offset, colour, opacity) for offset, opacity in stops), radial=True)


def stone(girdle, material, metal, table=0.56, step_cut=False):
    """A cut stone in a metal setting, seen from above. `girdle` lists its corners clockwise."""
    outline = polygon(girdle)
    drawing = line(outline.at(1, 3), "#000000", 11, 0.28) + line(outline, metal[0], 10) + line(outline, metal[3], 7)
    drawing += fill(outline, material[1], stroke=material[0], width=2.4)
    edges = list(zip(girdle, girdle[1:] + girdle[:1]))
    if step_cut:
        top = [corner * table for corner in girdle]
        middle = (1 + table) / 2
        for a, b in edges:
            light = lit((a - b) * 1j)
            drawing += facet([a, b, b * middle, a * middle], shade(material, 0.52 + 0.36 * light))
            drawing += facet([a * middle, b * middle, b * table, a * table], shade(material, 0.64 + 0.26 * light))
    else:
        top = [(a + b) / 2 * table for a, b in edges]
        for i, (a, b) in enumerate(edges):
            drawing += facet([a, b, top[i]], shade(material, 0.46 + 0.32 * lit((a - b) * 1j)))
            drawing += facet([a, top[i], top[i - 1]], shade(material, 0.68 + 0.28 * lit(a)))
    face = polygon(top)
    return drawing + fill(face, sheen(material, face, 0.38, 0.56, 0.8), stroke=shade(material, 0.86), width=0.8)


def leaf(metal):
    """A laurel leaf standing on the origin, folded along its rib."""
    return (fill(LEAF, linear(-30j, 0j, metal[4], metal[3], metal[2]), stroke=metal[0], width=1.5)
            + fill("M0,-28.5 C7,-21.5 9,-9.5 0,-1Z", metal[1], 0.5))


def laurel(stem, pairs, metal, size=1.0):
    """A wreath, from the stem of its right branch drawn from foot to tip."""
    branch = line(stem, metal[0], 4.5) + line(stem, metal[2], 2)
    for i, (point, heading) in reversed(list(enumerate(along(stem, pairs + 1)))):
        turn, scale = math.degrees(cmath.phase(heading)) + 90, size * (1.05 - 0.25 * i / pairs)
        for spread in (0,) if i == pairs else (-30, 36):
            branch += place(leaf(metal), point.real, point.imag, scale, turn + spread)
    return paired(branch)


def feather(length, width, metal, level):
    """A feather that points right from the origin, its tip curling up."""
    def sized(data):
        return path(data).stretched(length / 100, width / 20)

    paint = linear(complex(0.3 * length), complex(length), *(shade(metal, level - x) for x in (0.7, 0.42, 0.14, 0)))
    return (fill(sized("M0,-4 C35,-4 70,-4 100,-16 C96,6 70,15 40,13 C25,12 10,9 0,5Z"), paint,
                 stroke=metal[0], width=1.7)
            + line(sized("M20,8 C50,12 79,8 93,-7"), metal[4], 1.2, 0.7))


def wings(root, feathers, outer, inner):
    """A pair of wings in two rows of feathers. `feathers` lists (turn, length) for the right one, lowest first."""
    wing = []
    for reach, width, metal, level in (1, 21, outer, 0.82), (0.7, 17, inner, 0.92):
        for turn, length in feathers:
            wing += place(feather(length * reach, width, metal, level), root.real, root.imag, turn=turn)
    return paired(wing)


def crown(metal, jewel, cap=False):
    """A crown of five points, about 100 wide, that stands on the origin."""
    points = symmetric("M0,-52 C3,-40 7,-29 14,-26 C20,-28 23,-35 25,-43 C27,-33 29,-26 34,-24 "
                       "C40,-25 45,-30 49,-36 L39,-4 H0")
    band = symmetric("M0,-15 Q24,-15 41,-10 Q43,-4 39,2 Q22,-3 0,-3")
    drawing = []
    if cap:
        velvet = symmetric("M0,-46 C24,-50 46,-38 38,-10 H0")
        drawing += fill(velvet, sheen(jewel, velvet, 0.55, 0.3, 0.1), stroke=jewel[0], width=2)
    drawing += plate(points, metal, 1.7) + plate(band, metal, 1.5)
    for x, y, radius in (0, -54, 5.5), (25, -45, 4.4), (-25, -45, 4.4), (49, -38, 4.4), (-49, -38, 4.4):
        drawing += pearl(x, y, radius, SILVER if cap else metal)
    for x, y in (-30, -6), (-15, -8.4), (0, -9), (15, -8.4), (30, -6):
        drawing += pearl(x, y, 3.1, jewel)
    lozenge = symmetric("M0,-36 L6,-26.5 L0,-18")
    return drawing + fill(lozenge, sheen(jewel, lozenge, 0.9, 0.5, 0.3), stroke=metal[0], width=1)
