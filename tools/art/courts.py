"""The twelve court portraits: who they are, and the arched niche they stand in.

Red suits dress in warm colours and black suits in cool ones, so a portrait never argues with its index.
"""

from dataclasses import dataclass

import court_dress as dress
import court_heads as heads
import court_props as props
from court_paint import GOLD, GOLD_DARK, light
from geometry import polar, polygon, symmetric
from svg import clipped, fill, line, place, radial

SIZE = 214, 228
_NICHE = symmetric("M0,-114 C62,-114 106,-84 106,-30 V103 C106,109 101,114 95,114 H0")
_SILL = "M106,-30 V103 C106,109 101,114 95,114 H-95 C-101,114 -106,109 -106,103 V-30"
_PANEL = symmetric("M0,-116 H106 V103 C106,109 101,114 95,114 H0")


@dataclass(frozen=True)
class Wardrobe:
    ink: str
    robe: str
    trim: str
    jewel: str
    wall: str


@dataclass(frozen=True)
class Look(Wardrobe):
    suit: str
    skin: str
    hair: str
    eyes: str


_FAIR, _WARM, _TAN, _BROWN = "#fde0c8", "#f6cfa8", "#e2ad7e", "#bd8258"
_BLUE, _HAZEL, _GREEN = "#3f78ad", "#70431f", "#41804f"


def _head(drawing):
    return place(drawing, 8, -24, 1.04)


def _body(drawing):
    return place(drawing, 8, 0)


def _king(look, beard, crown, collar):
    return _body(dress.king(look, collar)) + _head(
        heads.king_locks(look) + heads.man(look, old=True) + heads.beard(look, beard) + heads.crown(look, crown))


def _queen(look, hair, tiara):
    if hair == "coiled":
        behind, fall = _body(dress.standing_collar(look)) + _head(heads.coiled_hair(look)), []
    elif hair == "plaited":
        behind, fall = _body(dress.veil(look)), heads.plait(look)
    else:
        behind, fall = _head(heads.long_hair(look)), heads.tress(look)
    jewel = [] if hair == "plaited" else heads.earring(look)
    return (behind + _head(heads.neck(look, 12.5)) + _body(dress.queen(look))
            + _head(fall + heads.woman(look) + heads.parting(look) + jewel + heads.tiara(look, tiara)))


def _jack(look, curly, cap, collar):
    behind, front = heads.page_hair(look, curly)
    return (_head(behind + heads.neck(look, 16)) + _body(dress.jack(look, collar))
            + _head(heads.man(look) + heads.smile(look) + front + heads.cap(look, cap)))


# (rank, suit): skin, hair, eyes, what is held, and the choices of the rank's own function.
_CAST = {
    ("k", "H"): (_FAIR, "#ece7de", _BLUE, props.sceptre, ("flowing", "arched", "cape")),
    ("k", "D"): (_WARM, "#a9562a", _GREEN, props.axe, ("pointed", "pointed", "stole")),
    ("k", "S"): (_WARM, "#8e939e", _BLUE, props.sword, ("forked", "signs", "stole")),
    ("k", "C"): (_BROWN, "#d5d2cf", _HAZEL, props.orb_staff, ("curled", "signs", "cape")),
    ("q", "H"): (_FAIR, "#dfa243", _BLUE, props.rose, ("loose", "scalloped")),
    ("q", "D"): (_BROWN, "#3b2830", _HAZEL, props.mirror, ("coiled", "rayed")),
    ("q", "S"): (_FAIR, "#35314a", _GREEN, props.sceptre, ("loose", "rayed")),
    ("q", "C"): (_WARM, "#a94a26", _GREEN, props.lily, ("plaited", "scalloped")),
    ("j", "H"): (_WARM, "#84502c", _HAZEL, props.lute, (False, "beret", "flat")),
    ("j", "D"): (_FAIR, "#cf8736", _BLUE, props.pennant, (True, "peaked", "ruff")),
    ("j", "S"): (_TAN, "#5c4033", _HAZEL, props.halberd, (True, "beret", "ruff")),
    ("j", "C"): (_FAIR, "#d9a750", _GREEN, props.arrow, (False, "peaked", "flat")),
}


def _wall(wardrobe):
    """The back of the niche: rays behind the head."""
    rays = polygon([0j, polar(200, -3.75), polar(200, 3.75)]).around(24).at(8, -24)
    glow = radial(8 - 24j, 135, light(wardrobe.wall, 0.55), wardrobe.wall)
    return fill(_NICHE, glow) + clipped(fill(rays, "#ffffff", 0.17), _NICHE)


def _frame(outline):
    return line(outline, GOLD_DARK, 3.6, style='stroke-linecap="butt"') + line(outline, GOLD, 1.8)


def portrait(rank, suit, wardrobe, close_up=False):
    """A court figure in its niche. The close-up gives up most of the costume for a larger face."""
    skin, hair, eyes, prop, choices = _CAST[rank, suit]
    look = Look(**vars(wardrobe), suit=suit, skin=skin, hair=hair, eyes=eyes)
    figure = {"k": _king, "q": _queen, "j": _jack}[rank](look, *choices)
    held = prop(look) + ([] if prop is props.lute else props.hand(look, 0.9 if rank == "q" else 1))
    if close_up:
        figure = place(figure, 2, 26, 1.22) + place(held, -72, 93, turn=-1)
    else:
        figure += place(held, -71, 78, turn=-3)
    # Crowns and weapons stand before the arch, while the sill hides the cut edge of the costume.
    picture = _wall(wardrobe) + _frame(_NICHE) + clipped(figure, _PANEL) + _frame(_SILL)
    return place(picture, scale=0.97, flip=suit in "DC")
