"""The four suit signs, as plain pips and as the ornamented ones of the aces."""

from geometry import ellipse, join, path, polar, polygon, star, symmetric, tapered
from svg import fill, line, linear, mix, paired, place

NAMES = {"C": "club", "D": "diamond", "H": "heart", "S": "spade"}
GOLD = "#c9962f"
IVORY = "#fff8e6"

# About 100 tall, and sized by eye to weigh the same. The club's deep notches keep it from the spade when tiny.
PIPS = {
    "H": symmetric("M0,-26 C4,-39 13,-46 25,-46 C39,-46 48,-35 48,-20 C48,5 18,21 0,49"),
    "D": symmetric("M0,-52 C11,-33 25,-15 42,0 C25,15 11,33 0,52"),
    "S": symmetric("M0,-51 C15,-27 45,-13 45,11 C45,24 36,32 25,32 C16,32 9,28 4,21 C5,34 9,43 18,47 V50 H0"),
    "C": symmetric("M0,-50 C13,-50 22,-40 22,-28 C22,-20 18,-14 10,-6 C16,-10 21,-12 28,-12 C40,-12 49,-2 49,10 "
                   "C49,23 40,32 27,32 C17,32 9,26 3.5,17 C4,32 9,43 18,47 V50 H0"),
}
LEAF = path("M0,0 C5,-4 6,-12 0,-20 C-6,-12 -5,-4 0,0Z")
# A tulip between two curled leaves, about 50 tall.
TULIP = (symmetric("M0,-27 C3,-23 5,-20 5.5,-17 Q8,-21 12,-22 C9,-14 13,-3 1,1 C1,10 1,16 0,26")
         + path("M1.5,19 C3,7 10,1 16,2 C21,3 21,10 16,10 C18,6 9,4 1.5,19Z").paired())


def pip(suit, colour, size):
    return fill(PIPS[suit].at(scale=size / 100), colour)


def big_pip(suit, colour, size):
    """A pip lit faintly from above, so that a large area of one ink does not look dead."""
    paint = linear(-30 - 50j, 20 + 50j, mix(colour, "#ffffff", 0.13), colour, mix(colour, "#000000", 0.12))
    return place(fill(PIPS[suit], paint), scale=size / 100)


def _filigree(colour):
    """A palmette between scrolls, small enough to lie inside any of the pips."""
    scrolls = tapered("M0,20 C2,6 10,-2 19,-1 C28,1 27,13 20,13 C15,13 14,7 19,6 "
                      "M1,8 C3,-4 8,-10 15,-12", 2.4, detail=48)
    return (paired(fill(scrolls, colour)) + fill(LEAF.at(0, -5, 1.05), colour)
            + fill(LEAF.at(3, 19, 0.5, 75).paired(), colour) + fill(ellipse(0, 24, 1.8), colour))


def _laurel(colour):
    stem = polygon([polar(93, bearing) for bearing in range(44, 175, 5)], closed=False)
    sprig = LEAF.at(0, 93, 0.92, 50) + LEAF.at(0, 93, 0.8, 118)
    leaves = join(sprig.at(turn=-angle) for angle in range(10, 131, 12)) + LEAF.at(0, 93, 0.9, 84).at(turn=-136)
    return paired(line(stem, colour, 1.5) + fill(leaves, colour))


def ace(suit, colour):
    """An engraved pip in a laurel wreath."""
    rise, size = {"H": (3, 0.9), "D": (-1, 0.9), "S": (-3, 1), "C": (0, 1.05)}[suit]
    emblem = big_pip(suit, colour, 100) + place(_filigree(mix(GOLD, IVORY, 0.6)), 0, rise, size)
    return (_laurel(GOLD) + fill(star(2, 5, 5).at(0, 93) + star(4, 11, 3.4).at(0, -95), GOLD)
            + place(emblem, 0, {"H": 4, "D": 0}.get(suit, -7), 1.38))


def ace_medal(suit, colour):
    """A pale pip on a disc of the suit's colour."""
    disc = linear(-100j, 100j, mix(colour, "#ffffff", 0.12), mix(colour, "#000000", 0.12))
    return (fill(ellipse(0, 0, 100), disc) + line(ellipse(0, 0, 93), IVORY, 1.6, 0.8)
            + fill(ellipse(0, -85, 1.8).around(48), IVORY, 0.8)
            + place(pip(suit, IVORY, 120), 0, {"H": 6, "D": 0}.get(suit, -4)))
