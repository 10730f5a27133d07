"""The three card fronts: their inks and lettering, and where a face's sprites sit on the card."""

import math
from dataclasses import dataclass, replace
from functools import partial

import blanks
import courts
import ranks
import suits
from courts import Wardrobe
from svg import place

# From the card's centre, y down. Rank and small suit end above the 34% line, and the big suit starts below it.
RANK_CENTRE = -52, -123.5
SMALL_SUIT_CENTRE = 64, -123.5
BIG_SUIT_CENTRE = 0, 58.5

_RED, _BLACK, _ORANGE, _BLUE = "#c8202f", "#1b2328", "#d96a00", "#1560bd"
_TWO_COLOURS = {
    "C": Wardrobe(_BLACK, robe="#1c6b58", trim="#27324d", jewel="#1f7a62", wall="#bcd9c6"),
    "D": Wardrobe(_RED, robe="#d4452a", trim="#6e1f35", jewel=_RED, wall="#f8d79c"),
    "H": Wardrobe(_RED, robe="#c01f35", trim="#27427c", jewel=_RED, wall="#f6c6bd"),
    "S": Wardrobe(_BLACK, robe="#2a4480", trim="#232838", jewel="#2a4480", wall="#bccde6"),
}
# Hearts and diamonds stay warm, clubs and spades cool, because FreeCell builds in alternating colours.
_FOUR_COLOURS = {
    "C": Wardrobe(_BLUE, robe=_BLUE, trim="#1a2f5c", jewel=_BLUE, wall="#6aa6ea"),
    "D": Wardrobe(_ORANGE, robe="#e0700a", trim="#6b3210", jewel=_ORANGE, wall="#f8b552"),
    "H": Wardrobe(_RED, robe="#c01f35", trim="#641426", jewel=_RED, wall="#ec7378"),
    "S": Wardrobe(_BLACK, robe="#333d48", trim="#1d2229", jewel="#333d48", wall="#8794a2"),
}
_LARGE_PRINT_INKS = {"C": "#000000", "D": "#bd0f20", "H": "#bd0f20", "S": "#000000"}


@dataclass(frozen=True)
class Front:
    id: str
    title: str
    wardrobes: dict
    lettering: object
    indent: float
    small_suit: float
    big_suit: float
    ace: object = None
    close_up: bool = False
    # Where its rank and small suit sit, when its own lettering needs other places than the usual.
    rank_centre: tuple = RANK_CENTRE
    small_suit_centre: tuple = SMALL_SUIT_CENTRE


FRONTS = [
    Front("classic", "Classic", _TWO_COLOURS, partial(ranks.serif, height=86), 17, 76, 164, suits.ace),
    Front("large_print", "Large print",
          {suit: replace(_TWO_COLOURS[suit], ink=ink) for suit, ink in _LARGE_PRINT_INKS.items()},
          partial(ranks.sans, height=100, weight=20), 16, 76, 188, close_up=True,
          # Its "10" is as wide as the rank and the small suit together leave room for, so the suit keeps to the
          # right edge.
          rank_centre=(-46, -123.5), small_suit_centre=(72, -123.5)),
    Front("four_colour", "A colour for each suit", _FOUR_COLOURS,
          partial(ranks.sans, height=88, weight=17.5), 17, 78, 164, suits.ace_medal),
]
_INK_NAMES = {_RED: "red", _BLACK: "black", _ORANGE: "orange", _BLUE: "blue", "#000000": "black", "#bd0f20": "red"}


def _snug(drawing):
    """The drawing with the smallest even size, centred on the origin, that holds it."""
    reach = [[abs(edge) + shape.width / 2 + 2 for edge in shape.outline.bounds()] for shape in drawing]
    return drawing, *(2 * math.ceil(max(max(edges[axis::2]) for edges in reach)) for axis in (0, 1))


def sprites(front):
    """Yields (list name, template, file name, (drawing, width, height)) for every row of a front."""
    inks = {}
    for suit, wardrobe in front.wardrobes.items():
        inks.setdefault(wardrobe.ink, []).append(suit)
    left = front.indent - blanks.WIDTH / 2 - front.rank_centre[0]
    for ink, letters in inks.items():
        for number, name in enumerate(ranks.NAMES, 1):
            glyph = place(front.lettering(name, ink), left)
            yield "ranks", f"{number}:{','.join(letters)}", f"rank_{name}_{_INK_NAMES[ink]}", _snug(glyph)
    for suit, wardrobe in front.wardrobes.items():
        name, ink = suits.NAMES[suit], wardrobe.ink
        yield "smallSuits", f"1-13:{suit}", f"small_{name}", _snug(suits.pip(suit, ink, front.small_suit))
        if front.ace:
            yield "bigSuits", f"1:{suit}", f"ace_{name}", _snug(front.ace(suit, ink))
        plain = f"{2 if front.ace else 1}-10:{suit}"
        yield "bigSuits", plain, f"big_{name}", _snug(suits.big_pip(suit, ink, front.big_suit))
        for number, title in (11, "jack"), (12, "queen"), (13, "king"):
            portrait = courts.portrait(title[0], suit, wardrobe, front.close_up)
            yield "bigSuits", f"{number}:{suit}", f"{title}_{name}", (portrait, *courts.SIZE)
