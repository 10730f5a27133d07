"""What the court figures hold. Each thing stands upright, gripped at the origin."""

from court_paint import GOLD, GOLD_DARK, INK, IVORY, gem, gilt, inked, light, pearl, pearls, shade
from geometry import ellipse, join, path, rounded, scalloped, symmetric, tapered
from suits import LEAF, PIPS
from svg import fill, line, linear, mix, paired, place

_STEEL, _STEEL_DARK = "#eef3f7", "#a5b4c3"
_WOOD = "#8a5630"
_GREEN = "#3f8a4f"


def hand(look, size=1):
    """A fist round an upright shaft, with its cuff and forearm."""
    crease = mix(look.skin, "#4a1c14", 0.7)
    arm = (inked("M-22,8 L-40,50 H-2 L2,20Z", shade(look.robe, 0.1))
           + inked(scalloped("M-22,2 L4,16 L-1,25 L-27,11 L-22,2", 12, 0.35), IVORY, 1.1))
    fist = inked("M-17,8 C-20,0 -17,-10 -9,-13 C-3,-15 5,-15 8,-12 Q10,-10 8,-8 C13,-8 13,-2 9.5,-1.5 "
                 "C14,0 13,5 9,5 C12,7 11,11 7.5,11 C9,14 6,17 2,16.5 C-6,17 -13,14 -17,8Z", look.skin, 1.2)
    fingers = tapered("M9,-8 Q0,-9.5 -7,-6 M10,-1.5 Q3,-2.5 -4,-1 M9.5,5 Q3,4 -4,5 M8,11 Q2,10 -3,10.5", 1.3)
    return place(arm + fist + fill(fingers, crease), scale=size)


def _shaft(top, colour, width=5):
    return inked(f"M{-width / 2},{top} H{width / 2} V50 H{-width / 2}Z", colour, 1.2)


def _leaf(x, y, scale, turn):
    return place(inked(LEAF, _GREEN, 1.1 / scale) + line("M0,-2 V-15", light(_GREEN, 0.5), 0.7), x, y, scale, turn)


def _stem(curve):
    return line(curve, INK, 4.6) + line(curve, _GREEN, 2.4)


def sword(look):
    blade = symmetric("M0,-178 L8,-160 V-24 H0")
    guard = symmetric("M0,-30 Q12,-24 22,-31 Q28,-28 24,-22 Q12,-15 0,-18")
    return (fill(blade, _STEEL) + fill("M0,-178 L8,-160 V-24 H0Z", _STEEL_DARK) + line(blade, INK, 1.3)
            + inked("M-4,-20 H4 V22 H-4Z", look.trim) + gilt(guard) + gem(0, -24, 3.6, look.jewel)
            + gilt(ellipse(0, 23, 6.5)))


def sceptre(look):
    knops = join(rounded(12, 6, 3).at(0, y) for y in (-28, -70, -108))
    cup = symmetric("M0,-128 Q8,-126 15,-134 Q16,-118 3,-111 H0")
    return (_shaft(-112, GOLD, 6) + line("M1.4,-108 V40", GOLD_DARK, 1.2) + inked(knops, GOLD, 1.1) + gilt(cup)
            + gilt(PIPS[look.suit].at(0, -144, 0.37)) + fill(PIPS[look.suit].at(0, -144.4, 0.25), look.jewel))


def axe(look):
    bit = "M3,-142 Q-10,-142 -17,-156 C-32,-142 -32,-116 -17,-102 Q-10,-118 3,-118Z"
    return (_shaft(-150, _WOOD, 6) + inked(bit, linear(-30 + 0j, 0j, _STEEL, _STEEL_DARK))
            + line("M-18,-148 C-27,-138 -27,-120 -18,-110", "#ffffff", 1.4)
            + fill(PIPS[look.suit].at(-13, -130, 0.13), look.jewel)
            + gilt("M3,-137 L18,-130 L3,-123Z") + gilt(rounded(10, 32, 2).at(0, -130))
            + gilt("M0,-172 L5,-156 L0,-146 L-5,-156Z") + inked(join(
                rounded(9, 5, 2).at(0, y) for y in (-30, -80)), GOLD, 1))


def orb_staff(look):
    globe = gilt(ellipse(0, -122, 16)) + inked("M-16,-125 Q0,-119 16,-125 V-118 Q0,-112 -16,-118Z", look.trim, 1)
    return (_shaft(-110, GOLD, 6) + line("M1.4,-104 V40", GOLD_DARK, 1.2) + gilt(PIPS[look.suit].at(0, -149, 0.25))
            + globe + pearls("M-11,-119.8 Q0,-117 11,-119.8", 4, 1.7)
            + inked(join(rounded(13, 6, 3).at(0, y) for y in (-28, -66, -103)), GOLD, 1.1))


def rose(look):
    red = "#d22b3e"
    bloom = (inked(scalloped(ellipse(0, 0, 14), 6, 0.55), shade(red, 0.12), 1.2)
             + inked(scalloped(ellipse(0, 0, 9.5), 5, 0.5).at(turn=25), red, 1)
             + inked(ellipse(0, 0, 6.4), light(red, 0.2), 1)
             + fill(tapered("M-4,3 C-6,-3 1,-6 3.4,-1.5 C4,2 -1,3 -0.6,-0.6", 1.4), INK))
    return (_stem("M0,24 C2,-20 -5,-50 0,-92") + _leaf(-1, -34, 1.25, -48) + _leaf(-2, -54, 1.15, 42)
            + _leaf(0, -92, 1.4, -140) + place(bloom, 0, -100, 1.12))


def lily(look):
    petal = inked("M0,0 C9,-8 11,-26 0,-40 C-11,-26 -9,-8 0,0Z", IVORY, 1.2) + fill(tapered("M0,-4 V-28", 2.4), GOLD)
    side = inked("M0,0 C14,-6 12,-24 24,-24 C18,-36 0,-30 0,0Z", IVORY, 1.2)
    return (_stem("M0,24 C2,-20 -4,-50 0,-88") + _leaf(-1, -26, 1.6, -28) + _leaf(-1, -46, 1.45, 26)
            + place(petal + paired(side) + inked("M-5,-3 Q0,8 5,-3Z", _GREEN, 1), 0, -88))


def mirror(look):
    glass = ellipse(0, -92, 14, 19)
    return (inked("M-2.5,-70 H2.5 L3.5,24 H-3.5Z", GOLD, 1.2) + gilt(symmetric("M0,-72 H9 Q3,-64 4,-56 H0"))
            + gilt(scalloped(ellipse(0, -92, 18, 23), 16, 0.45))
            + inked(glass, linear(-10 - 108j, 10 - 76j, "#ffffff", "#9cc6de"), 1)
            + line("M-7,-90 L4,-103 M-4,-84 L8,-98", "#ffffff", 1.8) + gem(0, -119, 4, look.jewel) + pearl(0, -50, 4))


def halberd(look):
    steel = linear(-24 + 0j, 12 + 0j, _STEEL, _STEEL_DARK)
    return (_shaft(-140, _WOOD) + inked("M-2,-136 Q-14,-134 -24,-146 Q-18,-126 -24,-106 Q-14,-118 -2,-116Z", steel)
            + inked("M2,-133 Q12,-132 19,-120 Q10,-124 2,-120Z", _STEEL_DARK)
            + inked(symmetric("M0,-178 Q4,-164 8,-154 L3,-142 V-112 H0"), steel) + line("M0,-172 V-144", INK, 0.7)
            + inked("M-4,-108 L-8,-88 Q0,-84 8,-88 L4,-108Z", "#c8202f", 1.1) + gilt(rounded(11, 6, 2).at(0, -110)))


def pennant(look):
    flag = "M-19,-146 H19 V-88 L0,-100 L-19,-88Z"
    return (_shaft(-156, _WOOD) + inked(flag, look.robe) + line("M-15,-142 V-95 L0,-104.5 L15,-95 V-142", GOLD, 1.3)
            + fill(PIPS[look.suit].at(0, -125, 0.26), IVORY) + gilt(rounded(46, 5, 2.5).at(0, -147))
            + gilt("M0,-174 L5.5,-160 L0,-151 L-5.5,-160Z"))


def arrow(look):
    vane = inked("M1.5,-100 L12,-114 V-150 L1.5,-138Z", IVORY, 1.1) + fill(
        "M2,-112 L11.5,-124 V-132 L2,-120Z M2,-127 L11.5,-139 V-144 L2,-132Z", look.robe)
    return paired(vane) + _shaft(-148, "#c9944f", 4.4) + inked(join(
        rounded(7, 4, 1).at(0, y) for y in (-95, -89)), look.trim, 0.9)


def lute(look):
    belly = symmetric("M0,-14 C14,-12 30,14 30,34 C30,52 16,60 0,60")
    pegs = join(path("M0,-1 H9 C10,-4 15,-4 15,0 C15,4 10,4 9,1 H0Z").at(0, y) for y in (-112, -122, -132)).paired()
    frets = join(f"M-5,{y} H5" for y in range(-96, -14, 11))
    return (inked(belly, linear(-20 + 0j, 30 + 40j, "#f0c074", "#c47f35")) + inked(pegs, IVORY, 0.9)
            + inked("M-5,-104 H5 L6.5,4 H-6.5Z", shade(_WOOD, 0.35)) + line(frets, GOLD, 0.9)
            + inked(symmetric("M0,-140 H6 L7.5,-106 L5,-102 H0"), _WOOD) + gilt(PIPS[look.suit].at(0, -146, 0.19))
            + inked(ellipse(0, 22, 9), shade(_WOOD, 0.6))
            + line("M-2.6,-104 V46 M0,-104 V46 M2.6,-104 V46", IVORY, 0.6))
