"""Costumes of the court cards, centred under the chin in the portrait's own coordinates."""

from court_paint import GOLD, GOLD_DARK, INK, IVORY, gem, gilt, inked, light, pearls, shade
from geometry import (Path, along, between, ellipse, join, lattice, path, polygon, scalloped, scattered, star,
                      strung, symmetric, tapered, within)
from suits import PIPS
from svg import fill, line, linear, paired, place

_ERMINE_TAIL = path("M0,-3 C1,0 3,3 2.4,5 L0,3.8 L-2.4,5 C-3,3 -1,0 0,-3Z") + ellipse(0, -4.6, 1.1)
_SPANGLE = star(2, 3.2, 2)


def _cloth(colour):
    return linear(30j, 125j, light(colour, 0.1), shade(colour, 0.22))


def _brocade(outline, colour):
    spangles = scattered(_SPANGLE, within(outline, lattice(15, 9, 120, 115)))
    return inked(outline, _cloth(colour)) + fill(spangles, GOLD, 0.9)


def _braid(curve, width, colour, count):
    """A gold band set with lozenges."""
    ribs = [(p, heading * 0.5j * width) for p, heading in along(curve, 2 * count)]
    band = polygon([p + rib for p, rib in ribs] + [p - rib for p, rib in reversed(ribs)])
    lozenges = strung(star(2, width * 0.32, width * 0.45), curve, count)
    return inked(band, GOLD, 1.2) + fill(Path(lozenges[1:-1]), colour)


def _badge(look, y, radius):
    return place(gilt(scalloped(ellipse(0, 0, radius), 14, 0.45)) + inked(ellipse(0, 0, radius - 2.6), IVORY, 0.9)
                 + fill(PIPS[look.suit].at(scale=radius * 0.0122), look.ink), 0, y)


def king(look, collar):
    drawing = inked("M-24,22 H24 L50,40 V130 H-50 V40Z", _cloth(look.trim))
    drawing += line(join(f"M{x},60 L{x + 70},130 M{-x},60 L{-x - 70},130" for x in range(-104, 40, 13)), GOLD, 0.9, 0.7)
    side = _brocade("M24,26 C60,32 98,44 108,78 L118,130 H36 C40,90 36,60 24,26Z", look.robe)
    if collar == "cape":
        fur = "M20,20 C52,24 88,34 101,60 C86,80 56,86 34,80 C30,60 26,44 20,20Z"
        tails = [44 + 44j, 62 + 43j, 80 + 50j, 42 + 68j, 57 + 61j, 72 + 67j, 89 + 61j]
        side += _braid("M39,80 Q42,104 40,128", 10, look.robe, 5)
        side += inked(fur, linear(25j, 90j, "#ffffff", "#e9dfcc")) + fill(scattered(_ERMINE_TAIL, tails), INK)
    else:
        fur = "M20,20 C40,20 60,26 72,36 C72,66 58,96 52,130 H28 C34,90 30,56 20,20Z"
        side += _braid("M74,42 C74,70 64,98 58,130", 9, look.robe, 8)
        side += inked(fur, linear(25j, 120j, "#ffffff", "#e9dfcc")) + fill(scattered(
            _ERMINE_TAIL, [44 + 42j, 61 + 44j, 53 + 60j, 41 + 72j, 53 + 84j, 41 + 96j, 44 + 113j]), INK)
    chain = inked(strung(ellipse(0, 0, 4.4, 3.4), "M33,64 Q28,84 10,90", 5), GOLD, 1)
    return drawing + paired(side + chain) + _badge(look, 93, 15.5)


def standing_collar(look):
    """The lace fan behind a queen's head."""
    half = "M8,10 L58,-22 C76,4 64,44 8,58"
    ribs = between("M20,30 L57,-16", "M20,52 L44,42", 2) + "M22,34 L63,-2 M22,40 L63,14 M22,46 L56,29"
    return paired(inked(scalloped(half, 15, 0.5), IVORY, 1.1) + line(ribs, light(look.trim, 0.45), 1.1)
                  + fill(strung(ellipse(0, 0, 1.5), "M56,-18 C72,4 61,41 24,54", 12), GOLD_DARK))


def veil(look):
    cloth = symmetric("M0,-74 C30,-74 48,-58 54,-30 C60,0 70,30 84,62 H0")
    folds = tapered(path("M48,-30 Q56,20 72,56 M46,0 Q52,30 60,56").paired(), 1.6)
    return inked(cloth, IVORY) + fill(folds, light(look.robe, 0.55))


def queen(look):
    neckline = "M-47,51.5 C-42,74 -20,83 0,83 C20,83 42,74 47,51.5"
    gown = symmetric("M0,84 C20,82 42,74 46,51 C60,53 70,58 76,66 L84,130 H0")
    sleeve = inked("M56,56 C80,48 104,66 104,94 C106,110 100,124 96,130 H60 C66,104 64,78 56,56Z", _cloth(look.robe))
    slashes = tapered("M64,60 Q80,84 72,122 M74,59 Q96,80 86,122 M88,64 Q104,84 97,112", 6)
    stomacher = "M-27,78 Q0,88 27,78 L16,130 H-16Z"
    return (_brocade(gown, look.robe) + paired(sleeve + fill(slashes, look.trim, stroke=GOLD, width=1.2))
            + inked(stomacher, _cloth(look.trim)) + paired(pearls("M26,86 L18,122", 8, 2.3))
            + _braid(neckline, 8, look.robe, 13) + pearls("M-18,38 C-15,63 15,63 18,38", 13, 2.4)
            + gilt(ellipse(0, 64, 4.4, 5.4)) + gem(0, 64, 2.8, look.jewel) + _badge(look, 94, 14))


def jack(look, collar):
    doublet = symmetric("M0,44 L17,28 C30,40 54,44 70,54 L78,130 H0")
    quilting = join(f"M{x},{42 + x / 5} Q{x + 5},90 {x},130" for x in range(16, 64, 11))
    sleeve = inked("M58,51 C84,46 106,66 106,96 L108,130 H62 C68,104 66,76 58,51Z", _cloth(look.trim))
    stripes = tapered("M68,54 Q84,84 76,130 M80,56 Q98,82 91,130 M93,64 Q106,88 103,124", 6)
    drawing = (inked(doublet, _cloth(look.robe)) + line(quilting.paired(), shade(look.robe, 0.4), 1.2)
               + paired(sleeve + fill(stripes, GOLD) + _braid("M59,53 C67,78 68,104 63,130", 7, look.robe, 9)))
    if collar == "ruff":
        frill = scalloped("M-20,26 Q0,38 22,24 C44,28 44,50 0,55 C-42,50 -42,30 -20,26", 22, 0.55)
        pleats = between("M-19,33 L-32,39", "M-3,41 L-5,53", 4) + between("M3,41 L4,53", "M21,31 L34,37", 4)
        drawing += _braid("M0,46 V130", 9, look.robe, 9)
        drawing += place(inked(frill, IVORY, 1.2) + line(pleats, "#b9ab94", 1), -1, -9)
    else:
        drawing += _braid("M0,42 V130", 9, look.robe, 9)
        drawing += paired(inked("M0,42 Q13,35 17,21 L43,39 Q37,55 20,62Z", IVORY)
                          + line("M6,43 L21,57.5 Q33,52 38.5,40.5", GOLD_DARK, 1.1))
    chain = inked(strung(ellipse(0, 0, 3.8, 2.8), "M48,45 Q40,82 12,90", 9), GOLD, 0.9)
    return drawing + paired(chain) + _badge(look, 92, 15)
