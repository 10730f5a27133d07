"""The card's body and the sprites that share its outline: highlight, cover and the marks of empty piles."""

import ranks
from geometry import ellipse, path, rounded, star
from svg import fill, linear

WIDTH, HEIGHT, RADIUS = 238, 367, 20
SHADOW_MARGIN = 8
GLOW_MARGIN = 24
WHITE = "#ffffff"


def outline(grow=0):
    return rounded(WIDTH + 2 * grow, HEIGHT + 2 * grow, RADIUS + grow)


def size(margin=0):
    return WIDTH + 2 * margin, HEIGHT + 2 * margin


def body(top="#fffefb", bottom="#f8f3e7", edge="#9d978a"):
    """Blank card stock. The shadow reaches upward too, since that edge is what parts the cards of a column."""
    shadow = []
    for grow, drop, opacity in (7, 1, 0.03), (5.5, 1, 0.04), (4, 1, 0.055), (2.6, 0.8, 0.075), (1.3, 0.5, 0.1):
        shadow += fill(outline(grow).at(0, drop) + outline(-3), "#06120e", opacity)
    paper = linear(-0.5j * HEIGHT, 0.5j * HEIGHT, top, bottom)
    return shadow + fill(outline(-0.6), paper, stroke=edge, width=1.2)


def highlight():
    """A bright rim and a glow that dies away outside it; hollow, so it may lie over or under the card."""
    glow = []
    for grow in range(GLOW_MARGIN - 1, 5, -2):
        glow += fill(outline(grow) + outline(), WHITE, 0.03 + 0.24 * (1 - grow / GLOW_MARGIN) ** 2)
    return glow + fill(outline(5) + outline(-3), WHITE)


def cover():
    return fill(outline(), "#000000")


def empty_pile():
    return fill(outline(-2), "#000000", 0.14) + fill(outline() + outline(-5), WHITE, 0.36)


def free_cell():
    return empty_pile() + fill(ellipse(0, 0, 46) + ellipse(0, 0, 40) + star(4, 28, 10), WHITE, 0.32)


def _lettered(name, width):
    letter = path(ranks.SERIF[name]).at(-width / 2, -50)
    return empty_pile() + fill(letter.at(scale=1.3), WHITE, 0.32)


def foundation():
    return _lettered("a", 94)


def finished_pile():
    """Where Spider puts a finished run, which shows its king."""
    return _lettered("k", 95)
