"""The court cards' shared materials: ink, gold, pearls and gems."""

from geometry import ellipse, path, strung
from svg import fill, linear, mix

INK = "#2a1f29"
IVORY = "#fffaee"
GOLD = "#f2b84b"
GOLD_DARK = "#b07a1e"


def shade(colour, amount):
    return mix(colour, "#1e0f1c", amount)


def light(colour, amount):
    return mix(colour, "#fff6e0", amount)


def inked(outline, paint, width=1.3):
    return fill(outline, paint, stroke=INK, width=width)


def gilt(outline):
    left, top, right, bottom = path(outline).bounds()
    return inked(outline, linear(complex(left, top), complex(right, bottom), "#ffe49a", GOLD, "#d6952b"), 1.2)


def pearls(curve, count, radius):
    return inked(strung(ellipse(0, 0, radius), curve, count, turning=False), IVORY, 0.8)


def pearl(x, y, radius):
    return inked(ellipse(x, y, radius), IVORY, 0.8)


def gem(x, y, radius, colour):
    return inked(ellipse(x, y, radius), colour, 0.9) + fill(
        ellipse(x - radius * 0.3, y - radius * 0.35, radius * 0.3), "#ffffff", 0.75)
