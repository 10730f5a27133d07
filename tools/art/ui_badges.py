"""The rank badges: three medals, then five jewelled shields that gain laurels, wings and crowns."""

from geometry import ellipse, join, polar, polygon, scalloped, symmetric
from suits import PIPS
from svg import fill, line, linear, paired, place, radial
from ui_jewels import (AMETHYST, BRONZE, EMERALD, GOLD, ICE, MIDNIGHT, PLATINUM, RUBY, SAPPHIRE, SILVER, WHITE, crown,
                       facet, faceted_star, laurel, pearl, plate, shade, sheen, sparkle, stone, wings)

SIZE = 256, 256
SHIELD = symmetric("M0,-72 C16,-61 38,-57 60,-58 C62,-40 62,-20 61,-2 C59,36 32,60 0,76")


def enamelled(outline, metal, enamel):
    """A raised metal rim around enamel, through which engraved rays show."""
    field = outline.at(scale=0.8)
    edge = field[0].points(6)
    rays = join(polygon([0j, a, b]) for a, b in zip(edge[::2], edge[1::2]))
    reach = field.bounds()[3]
    return (plate(outline, metal, 2.3) + line(outline.at(scale=0.975), metal[4], 1, 0.6)
            + fill(outline.at(scale=0.875), sheen(metal, outline, 0.12, 0.35, 0.6, 1))
            + fill(field, radial(-8j, reach * 1.15, shade(enamel, 0.46), shade(enamel, 0.28), shade(enamel, 0.08)),
                   stroke=metal[0], width=1.2)
            + fill(rays, WHITE, 0.07))


def embossed(suit, metal, size, y=0):
    pip = PIPS[suit].at(0, y, size / 100)
    return (fill(pip.at(1.5, 3.5), "#000000", 0.32, "#000000", 2) + plate(pip, metal, 1.1)
            + line(PIPS[suit].at(0, y, size / 100 * 0.97), metal[4], 0.9, 0.55))


def tails(cloth, stripe):
    """The two ends of a ribbon that hang behind a medal."""
    paint = linear(50j, 125j, shade(cloth, 0.05), shade(cloth, 0.36), shade(cloth, 0.46))
    tail = (fill("M-21,30 H21 V128 L0,113 L-21,128Z", paint, stroke=cloth[0], width=2)
            + fill("M-15,30 H-10.5 V119.4 L-15,122.6Z M15,30 H10.5 V119.4 L15,122.6Z", stripe))
    return paired(place(tail, 4, 0, turn=-18))


def banner(cloth, metal, stars):
    """A scroll that carries one star for each shield earned."""
    end = "M46,-6 Q66,-9 86,-17 L79,-1 L93,9 Q70,18 48,20Z"
    front = symmetric("M0,-8 Q34,-8 62,-17 L67,9 Q36,19 0,19")
    drawing = paired(fill(end, shade(cloth, 0.26), stroke=cloth[0], width=2) + fill("M48,20 L67,9 L47,10Z", cloth[0]))
    drawing += line(front, metal[0], 5.5)
    drawing += fill(front, linear(-66, 66, *(shade(cloth, x) for x in (0.2, 0.46, 0.36, 0.16))), stroke=metal[2],
                    width=2.4)
    for i in range(stars):
        x = 22 * (i - (stars - 1) / 2)
        drawing += place(faceted_star(5, 9.5, 4.4, metal[:1] + metal[2:], 0.8), x, 6 - x * x / 480, turn=-x / 4.5)
    return drawing


def ring(count, width, height):
    return [complex(p.real * width, p.imag * height) for p in (polar(1, 360 * i / count) for i in range(count))]


def mirrored(right):
    """Corners clockwise from the top, from those of the right half; the first and last lie on the axis."""
    return right + [-p.conjugate() for p in right[-2:0:-1]]


def brilliant():
    """A diamond seen from the side."""
    top, girdle, point = [complex(x, -27) for x in (-25, 0, 25)], [complex(x, -7) for x in (-43, -15, 15, 43)], 42j
    outline = polygon([girdle[0], top[0], top[2], girdle[3], point])
    drawing = line(outline.at(1, 3), "#000000", 10, 0.3) + line(outline, GOLD[0], 9) + line(outline, GOLD[3], 6.4)
    drawing += line(outline, ICE[0], 2)
    zigzag = [girdle[0], top[0], girdle[1], top[1], girdle[2], top[2], girdle[3]]
    for i, level in enumerate((0.8, 1, 0.66, 0.9, 0.4)):
        drawing += facet(zigzag[i:i + 3], shade(ICE, level))
    for a, b, level in zip(girdle, girdle[1:], (0.5, 0.86, 0.2)):
        drawing += facet([a, b, point], shade(ICE, level))
        drawing += facet([(a + b) / 2, b, point], shade(ICE, level + 0.14 * (1 if level < 0.6 else -1)))
    return drawing + line(polygon([girdle[0], girdle[3]], False), WHITE, 1, 0.8)


def bronze():
    beads = [shape for i in range(28) for p in [polar(48, 360 * i / 28)] for shape in pearl(p.real, p.imag, 2, BRONZE)]
    medal = enamelled(ellipse(0, 0, 68), BRONZE, EMERALD) + beads + embossed("C", BRONZE, 64, -2)
    return place(tails(EMERALD, BRONZE[3]), 0, -22, 0.92) + place(medal, 0, -18)


def silver():
    petals = scalloped(ellipse(0, 0, 73), 20, 0.4).at(turn=9)
    studs = [shape for i in range(20) for p in [polar(71, 18 * i)] for shape in pearl(p.real, p.imag, 2.6, SILVER)]
    medal = plate(petals, SILVER) + studs + enamelled(ellipse(0, 0, 63), SILVER, SAPPHIRE) + embossed("D", SILVER, 74)
    return place(tails(SAPPHIRE, SILVER[3]) + medal, 0, -18)


def gold():
    medal = (place(faceted_star(8, 84, 58, GOLD), turn=22.5) + faceted_star(8, 92, 58, GOLD)
             + enamelled(ellipse(0, 0, 62), GOLD, RUBY) + embossed("H", GOLD, 64, 4))
    return place(tails(RUBY, GOLD[3]), 0, -16) + place(medal, 0, -14)


def emerald():
    corners = [-16 - 35j, 16 - 35j, 28 - 23j, 28 + 23j, 16 + 35j, -16 + 35j, -28 + 23j, -28 - 23j]
    return (laurel("M46,78 C84,60 102,22 91,-28", 5, GOLD, 1.15) + place(enamelled(SHIELD, GOLD, EMERALD), 0, -8, 1.18)
            + place(stone(corners, EMERALD, GOLD, 0.5, step_cut=True), 0, -11) + sparkle(-18, -39, 26)
            + place(banner(EMERALD, GOLD, 1), 0, 82, 0.92))


def sapphire():
    return (laurel("M48,84 C96,60 112,0 86,-58", 7, GOLD, 1.15) + place(enamelled(SHIELD, GOLD, SAPPHIRE), 0, 2, 1.16)
            + place(faceted_star(5, 29, 13, GOLD), 0, -84)
            + place(stone(ring(10, 32, 40), SAPPHIRE, GOLD, 0.62), 0, 0) + sparkle(-16, -24, 28)
            + place(banner(SAPPHIRE, GOLD, 2), 0, 90, 0.95))


def ruby():
    heart = mirrored([-19j, 11 - 30j, 25 - 30j, 35 - 18j, 34 - 1j, 20 + 18j, 35j])
    return (wings(34 + 22j, [(42, 62), (22, 72), (2, 82), (-17, 94), (-36, 110)], GOLD, GOLD)
            + place(enamelled(SHIELD, GOLD, RUBY), 0, 10, 1.12) + place(crown(GOLD, RUBY), 0, -60, 0.88)
            + place(stone(heart, RUBY, GOLD, 0.6), 0, 9) + sparkle(-22, -14, 28)
            + place(banner(RUBY, GOLD, 3), 0, 93))


def amethyst():
    corners = mirrored([-40j, 17 - 21j, 29 + 0j, 28 + 19j, 16 + 32j, 36j])
    feathers = [(46, 72), (29, 80), (12, 84), (-4, 88), (-19, 96), (-33, 108), (-47, 128)]
    return (wings(33 + 18j, feathers, AMETHYST, GOLD) + place(enamelled(SHIELD, GOLD, AMETHYST), 0, 14, 1.12)
            + place(crown(GOLD, AMETHYST, cap=True), 0, -55, 1.02)
            + place(stone(corners, AMETHYST, GOLD, 0.6), 0, 13) + sparkle(-14, -6, 30)
            + place(banner(AMETHYST, GOLD, 4), 0, 97, 1.04))


def diamond():
    feathers = [(24, 84), (8, 88), (-7, 91), (-21, 98), (-34, 110), (-46, 128), (-58, 140)]
    return (wings(31 + 16j, feathers, ICE, PLATINUM) + laurel("M52,94 C74,86 92,72 99,52", 3, GOLD, 1.15)
            + place(enamelled(SHIELD, GOLD, MIDNIGHT), 0, 16, 1.16) + place(brilliant(), 0, 10, 1.04)
            + place(crown(GOLD, RUBY, cap=True), 0, -53, 1.18) + paired(sparkle(74, -108, 20, GOLD[2]))
            + sparkle(-24, -16, 36) + sparkle(27, 29, 18) + place(banner(MIDNIGHT, GOLD, 5), 0, 100, 1.14))


BADGES = bronze, silver, gold, emerald, sapphire, ruby, amethyst, diamond
