"""Faces, hair, beards and headwear of the court cards.

Every head is seen in three-quarter view, looking left, with the origin on the line of the eyes.
"""

from court_paint import GOLD, GOLD_DARK, INK, IVORY, gem, gilt, inked, light, pearl, pearls, shade
from geometry import (Path, along, between, clip, ellipse, join, path, polygon, scalloped, star, strung, symmetric,
                      tapered, within)
from suits import PIPS
from svg import Gradient, fill, line, linear, mix, place

_MAN = ("M-29,-36 C-32,-22 -32,-12 -30.5,-3 C-33,6 -32,15 -28,25 C-25,33 -19,43.5 -9,44 C3,45 19,37 26,25 "
        "C31,16 33,0 31,-36Z")
_WOMAN = ("M-28,-36 C-31,-22 -31,-10 -30,-2 C-31.5,8 -30,17 -25.5,26 C-21,34 -15,43 -7,43 C4,43 20,33 26,21 "
          "C30,12 32,-5 30,-36Z")


def _skin_shadow(look):
    return mix(look.skin, "#a04a34", 0.3)


def _skin_line(look):
    return mix(look.skin, "#4a1c14", 0.72)


def _eye(look, lashes, glance):
    """One eye with its outer corner to the right."""
    white = path("M-8,1.5 C-5,-5.2 4,-5.6 8.5,0 C4,4.6 -3,4.6 -8,1.5Z")
    eye = (fill("M-9,1 C-7,-9 6,-9.5 10,-1Z", _skin_shadow(look), 0.75) + fill(white, "#fffdf8")
           + fill(clip(ellipse(glance, -0.5, 4), white), look.eyes) + fill(ellipse(glance, -0.5, 2.1), INK)
           + fill(ellipse(glance + 1.4, -1.6, 0.95), "#ffffff")
           + fill(tapered("M-8.8,2 C-5,-5.4 4,-6 10,0.8", 2.5 if lashes else 2.1), INK)
           + fill(tapered("M-6,2.8 C-2,4.8 4,4.6 8.5,0.6", 0.8), _skin_line(look)))
    return eye + (fill("M4,-3.6 Q9,-1.6 12.5,-4 Q11,0.6 7.5,0.4Z", INK) if lashes else [])


def _eyes(look, lashes=False):
    return place(_eye(look, lashes, -0.4), 9, 0) + place(_eye(look, lashes, -0.2), -19, 0, 0.86, flip=True)


def _complexion(look, outline, blush):
    cheeks = []
    for x, radius in (13, 13), (-22, 8.5):
        flush = Gradient(x + 15j, x + radius + 15j, ((0, "#e8564e", blush), (1, "#e8564e", 0)), radial=True)
        cheeks += fill(ellipse(x, 15, radius), flush)
    return (fill(outline, look.skin)
            + fill("M22,-36 C27,-10 27,22 2,41.5 C12,39 22,30 26,21 C30,12 32,-5 30,-36Z", _skin_shadow(look), 0.7)
            + cheeks + line(outline, INK, 1.3))


def neck(look, width):
    """The neck, spreading into shoulders for a low neckline to show."""
    outline = symmetric(f"M0,20 H{width} V48 C{width + 1},64 30,68 46,73 V106 H0")
    under_chin = f"M{0.6 - width},30 V48 C-2,56 {width - 4},48 {width - 0.6},38 V20Z"
    collarbones = tapered(path("M8,77 Q18,72 30,74").paired(), 1.3)
    return inked(outline, look.skin) + fill(path(under_chin) + collarbones, _skin_shadow(look))


def man(look, old=False):
    nose = tapered("M-10.5,-6 C-8.5,2 -12,9 -14.5,14.5 C-15.5,18.5 -10,19.5 -6,19.5 M-5,17.5 Q0,19.5 -1,14", 1.6)
    shadow = fill("M-5,-4 C-5,5 -1,11 -1.5,17 L-8,18 Q-6,8 -5,-4Z", _skin_shadow(look), 0.6)
    if old:
        brows = tapered("M-2,-7.5 C5,-11.5 14,-15 23,-8 M-10,-7.5 C-16,-11 -23,-14 -30,-8.5", 4.8)
        creases = "M-18,-19 Q-5,-21.5 12,-19 M3,7.5 Q10,9.5 17,5.5 M-15,7.5 Q-20,9 -25,6 M19,1.5 L23,3.5"
        shadow += fill(tapered(creases, 1.1), _skin_line(look), 0.4)
    else:
        brows = tapered("M-1,-9 C5,-13 14,-13.5 21,-8.5 M-11,-9 C-16,-12.5 -23,-13 -28.5,-9", 3.4)
    return (_complexion(look, _MAN, 0.3) + shadow + _eyes(look) + fill(brows, shade(look.hair, 0.45))
            + fill(nose, _skin_line(look)))


def smile(look):
    lip = mix(look.skin, "#c8453c", 0.42)
    return (fill("M-14.5,27 Q-10,25 -7,26 Q-3,24.8 3,26.5 C0,33.5 -11,34 -14.5,27Z", lip)
            + fill(tapered("M-17.5,25.4 C-11,29.6 -1,29.6 6,25", 1.9), _skin_line(look))
            + fill(tapered("M-11,36.5 Q-7,37.8 -2,36.2", 1.3), _skin_shadow(look)))


def woman(look):
    nose = tapered("M-9.5,1 C-10,7 -12,11 -12.8,14 C-13,17 -9,17.8 -6,17.6 M-5.5,16.4 Q-2,17.5 -2.2,14.5", 1.25)
    brows = tapered("M-0.5,-10 C6,-14.5 15,-15 21.5,-8.5 M-11.5,-10 C-16,-14 -23,-14.5 -28,-9.5", 2)
    lips = "M-15,25.8 Q-11,23.2 -8.8,23.4 L-7,24.4 L-4.8,23.2 Q-1,23.6 4,25 C0,33.6 -12,33.6 -15,25.8Z"
    return (_complexion(look, _WOMAN, 0.42) + _eyes(look, lashes=True) + fill(brows, shade(look.hair, 0.45))
            + fill(nose, _skin_line(look)) + fill(lips, "#c92f3e")
            + fill(tapered("M-17,24.8 C-10,29 -2,29 6,23.8", 1.3), "#6d1420")
            + fill(tapered("M-10,29.8 Q-7,30.8 -3,29.6", 1.2), "#ffffff", 0.45))


def _hair(look, outline, *flows):
    """A mass of hair. Each flow is (first strand, last strand, count); light strands lie between dark ones."""
    dark, pale = [], []
    for first, last, count in flows:
        for i, strand in enumerate(between(first, last, 2 * count - 1)):
            points = within(outline, [p for p, _ in along(Path([strand]), 20)])
            (pale if i % 2 else dark).append(polygon(points, closed=False))
    return (inked(outline, linear(-30 - 30j, 50 + 90j, light(look.hair, 0.06), shade(look.hair, 0.1)))
            + fill(tapered(join(dark), 1.3), shade(look.hair, 0.42))
            + fill(tapered(join(pale), 1.6), light(look.hair, 0.28)))


_CURL = path("M-5,3 C-8,-3 -2,-7.5 3,-5 C8,-2 5,5 0,3.6 C-2.5,2.5 -2,-1 1,-1")


def _curls(look, curve, count, size=1):
    """A row of ringlets, each lying over the one before."""
    curl = inked(ellipse(0, 0, 8), look.hair, 1.1) + fill(tapered(_CURL, 1.6), shade(look.hair, 0.5))
    return [shape for p, _ in along(curve, count) for shape in place(curl, p.real, p.imag, size)]


def king_locks(look):
    """The hair behind a king's face."""
    return (_hair(look, "M-30,-34 C-44,-22 -37,-4 -43,10 C-48,22 -46,34 -36,40 H44 C58,34 56,20 50,8 "
                  "C45,-4 50,-22 35,-34Z",
                  ("M-32,-28 C-41,-16 -34,-2 -40,12 Q-43,22 -41,30", "M-29,-20 C-35,-8 -30,4 -34,16 Q-36,24 -34,30", 2),
                  ("M31,-26 C35,-10 30,0 34,12 Q37,22 34,32", "M37,-29 C46,-18 42,-2 47,10 Q52,22 49,30", 3))
            + _curls(look, "M-41,32 L-33,39", 2) + _curls(look, "M49,30 Q45,39 35,40", 3))


_CHEEK_LINE = "C27,-10 26,10 19,20 C13,25 4,21 -8,22 C-16,21 -22,24 -26,20 Q-30,16 -31.5,8 "


def beard(look, cut):
    if cut == "curled":
        mass = _hair(look, "M34,-30 H24 " + _CHEEK_LINE + "C-38,28 -34,56 -10,68 C22,62 40,32 34,-30Z",
                     ("M-30,20 Q-32,36 -26,50", "M29,8 Q32,30 22,48", 7))
        mass += _curls(look, "M-29,43 Q-25,58 -16,64", 3, 0.9) + _curls(look, "M27,40 Q18,61 -6,67", 5, 0.9)
        mass += _curls(look, "M-17,51 Q-3,57 12,47", 4, 0.8)
    else:
        edge, flows = {
            "flowing": ("C-38,24 -37,42 -30,54 C-25,64 -16,68 -14,82 C-2,78 0,72 10,66 C32,54 38,22 34,-30Z",
                        [("M-30,20 C-36,44 -20,58 -15,74", "M29,6 C34,44 10,60 -6,74", 7)]),
            "forked": ("C-38,28 -34,52 -25,76 Q-12,71 -9,60 Q-4,72 7,76 C16,56 40,38 34,-30Z",
                       [("M-30,20 Q-32,46 -24,69", "M-12,40 Q-10,56 -20,69", 3),
                        ("M-5,40 Q-6,56 4,70", "M29,6 C32,36 14,50 7,69", 4)]),
            "pointed": ("C-36,28 -27,46 -13,64 C12,56 38,34 34,-30Z",
                        [("M-30,20 Q-27,42 -15,57", "M29,6 C28,34 12,48 -6,58", 7)]),
        }[cut]
        mass = _hair(look, "M34,-30 H24 " + _CHEEK_LINE + edge, *flows)
    mouth = (inked("M-20,26 H5 C3,36.5 -18,37 -20,26Z", mix(look.skin, "#b8383a", 0.3), 0.8)
             + fill(tapered("M-17,28 Q-8,32 2,28", 1.6), _skin_line(look)))
    whisker = (inked("M0,0 C6,-3.5 12,0 17,3 C21,5 25,4 27,0 C28,9 20,13 12,11 C7,10 2,7.5 0,4.5Z",
                     light(look.hair, 0.12), 1.1)
               + fill(tapered("M3,2 C10,2 14,9 23,6.5", 1.1), shade(look.hair, 0.42)))
    return mass + mouth + place(whisker, -8, 21.5, 0.86, 3, flip=True) + place(whisker, -8, 21.5)


def long_hair(look):
    """The hair behind a queen who wears it down."""
    return _hair(look, "M0,-50 C-30,-50 -44,-28 -43,-4 C-42,12 -52,20 -49,36 C-47,48 -54,56 -46,70 H54 "
                 "C68,56 58,46 59,34 C60,18 49,12 49,-6 C49,-32 32,-50 0,-50Z",
                 ("M-39,-10 C-37,12 -49,22 -45,38 Q-43,50 -46,60", "M-26,10 C-26,26 -24,30 -22,40 Q-20,50 -22,60", 4),
                 ("M26,10 C26,26 24,30 26,40 Q28,50 26,60", "M45,-10 C45,12 56,20 55,36 Q56,48 58,58", 5))


def tress(look):
    """A wave of hair that falls in front of the near shoulder."""
    return _hair(look, "M31,0 C32,18 22,28 27,44 C31,56 26,64 32,76 C36,84 44,87 42,96 C56,88 52,76 52,68 "
                 "C53,54 54,48 49,36 C45,24 50,10 44,-6Z",
                 ("M34,6 C34,22 26,30 31,46 C34,58 30,68 41,84", "M43,2 C46,16 41,26 46,38 C52,54 46,70 48,86", 3))


def plait(look):
    link = inked("M-9,-9 C-12,0 -5,7 4,10 C8,4 0,-5 -9,-9Z", look.hair, 1.1) + fill(
        tapered("M-7,-5 Q-5,3 2,7", 1.5), light(look.hair, 0.35))
    links = [shape for i, (p, _) in enumerate(reversed(along("M37,10 C35,34 40,56 38,82", 11)))
             for shape in place(link, p.real, p.imag, 1.05, flip=i % 2)]
    tuft = _hair(look, "M34,90 Q26,102 37,114 Q50,104 42,90Z", ("M36,94 Q32,102 36,109", "M41,94 Q44,102 39,109", 2))
    return tuft + links + inked("M32,88 H44 V94 H32Z", GOLD, 1)


def coiled_hair(look):
    """The hair behind a queen who wears it up, in a net of gold."""
    drawing = inked("M0,-50 C-30,-50 -42,-28 -40,-4 L46,0 C49,-32 32,-50 0,-50Z", look.hair)
    for x, y, rx in (-33, 3, 12), (38, 4, 16):
        bun = ellipse(x, y, rx, 21)
        net = join(f"M{x + d - 24},{y - 24} L{x + d + 24},{y + 24} M{x + d + 24},{y - 24} L{x + d - 24},{y + 24}"
                   for d in range(-30, 31, 10))
        drawing += fill(bun, look.hair) + line(clip(net, bun), GOLD, 1.1) + line(bun, INK, 1.3)
    return drawing


def parting(look):
    """The hair swept to both sides of a queen's brow."""
    return (_hair(look, "M-7,-42 L-7,-31 C-12,-21 -24,-19 -29,-8 Q-31,-2 -31,8 C-44,-6 -42,-38 -7,-42Z",
                  ("M-10,-31 C-16,-22 -28,-22 -32,-2", "M-18,-38 C-30,-34 -39,-22 -35,-4", 2))
            + _hair(look, "M-7,-42 L-7,-31 C0,-20 16,-21 23,-9 Q27,-1 29,12 C40,10 47,-2 45,-14 C42,-36 20,-46 -7,-42Z",
                    ("M-3,-30 C6,-22 24,-26 30,6", "M8,-40 C30,-38 48,-22 39,2", 4)))


def earring(look):
    return line("M29,12 V20", GOLD_DARK, 1.4) + pearls("M29,14 L29,24", 2, 2.2) + gem(29, 25, 3.6, look.jewel)


def page_hair(look, curly):
    """A jack's hair, as (behind the face, in front of it)."""
    if curly:
        behind = _curls(look, "M-30,2 Q-36,-8 -33,-20", 3) + _curls(look, "M33,18 Q50,2 41,-20", 5)
        ear = inked("M28,1 C33,-7 41,-3 39,6 C38,13 33,18 28,15", look.skin, 1.2) + fill(
            tapered("M31,4 C35,-2 38,4 32,11", 1.3), _skin_line(look))
        return behind, ear + _curls(look, "M29,-9 L33,-19", 2, 0.9) + _curls(look, "M-26,-24 Q0,-29 24,-21", 5, 0.95)
    behind = _hair(look, "M-30,-32 C-42,-16 -38,0 -43,13 C-45,26 -34,31 -22,27 H30Z",
                   ("M-34,-18 C-38,-4 -36,8 -40,20 Q-41,28 -35,32", "M-30,-8 C-33,4 -32,12 -33,20 Q-32,28 -28,31", 2))
    front = _hair(look, "M-32,-34 Q-35,-22 -32,-14 Q-26,-18 -22,-24 Q-20,-19 -14,-17 Q-13,-21 -9,-25 Q4,-15 22,-17 "
                  "C27,-4 28,6 24,16 C22,30 42,36 50,23 C53,14 45,6 46,-6 Q47,-24 36,-34Z",
                  ("M26,-18 C31,-4 31,6 28,16 Q28,25 33,27", "M39,-24 C45,-10 41,2 46,12 Q49,18 45,25", 4),
                  ("M-6,-27 Q6,-19 20,-20", "M2,-30 Q12,-25 24,-25", 2))
    return behind, front


def _circlet(look):
    return (gilt("M-35,-38 Q0,-47 39,-38 L37,-24 Q0,-32 -33,-24Z")
            + line("M-34,-35 Q0,-44 38,-35 M-33,-27 Q0,-35 37,-27", GOLD_DARK, 0.8)
            + gem(-4, -35, 5, look.jewel) + gem(-25, -33, 3.2, look.trim) + gem(21, -34, 3.6, look.trim)
            + pearls("M-15,-34.5 L9,-35", 2, 2) + pearl(31, -32, 1.8))


def crown(look, style):
    velvet = linear(-80j, -40j, light(look.robe, 0.12), shade(look.robe, 0.35))
    sign = PIPS[look.suit]
    if style == "arched":
        hoop = "M-33,-42 C-56,-66 -24,-80 0,-69 C26,-80 60,-66 37,-42"
        top = (inked(hoop + "Z", velvet) + line(hoop, INK, 7.4) + line(hoop, GOLD, 5)
               + pearls("M-39,-52 C-44,-68 -22,-76 -6,-71", 7, 2.1) + pearls("M43,-52 C48,-68 24,-76 6,-71", 7, 2.1)
               + gilt("M-8,-42 L-4,-70 H3 L1,-42Z") + gilt(sign.at(0, -77, 0.17))
               + gilt("M-35,-37 L-36,-50 Q-28,-42 -22,-54 Q-14,-42 -4,-58 Q7,-42 18,-55 Q27,-42 40,-50 L39,-37Z"))
    elif style == "pointed":
        top = (inked("M-32,-40 C-36,-74 40,-74 36,-40Z", velvet)
               + gilt("M-35,-37 L-44,-68 L-29,-51 L-25,-74 L-14,-53 L-3,-78 L9,-53 L22,-74 L30,-51 L48,-68 L39,-37Z")
               + pearls("M-44,-69 Q-3,-89 48,-69", 2, 3.2) + pearls("M-25,-75 L22,-75", 2, 3.2)
               + pearl(-3, -80, 3.6) + fill(sign.at(-3, -53, 0.14), look.jewel))
    else:
        tips = [(-39, -62, -18), (43, -62, 18), (-22, -69, -8), (21, -69, 8), (-2, -75, 0)]
        top = (inked("M-32,-40 C-36,-72 40,-72 36,-40Z", velvet)
               + gilt("M-35,-37 L-39,-59 Q-28,-41 -22,-66 Q-13,-38 -2,-70 Q10,-38 21,-66 Q29,-41 43,-59 L39,-37Z"))
        for x, y, turn in tips:
            top += gilt(sign.at(x, y, 0.19 if turn == 0 else 0.155, turn))
    return top + _circlet(look)


def tiara(look, style):
    sign = PIPS[look.suit]
    if style == "rayed":
        top = (gilt("M-28,-40 L-37,-61 L-23,-51 L-21,-70 L-11,-54 L-2,-80 L8,-54 L20,-70 L24,-51 L40,-61 L32,-40Z")
               + pearls("M-37,-62 L40,-62", 2, 2.8) + pearls("M-21,-71 L20,-71", 2, 2.8)
               + fill(sign.at(-2, -56, 0.14), look.jewel))
    else:
        top = (gilt("M-28,-40 L-35,-61 Q-24,-48 -20,-67 Q-10,-50 -2,-70 Q8,-50 19,-67 Q25,-48 38,-61 L32,-40Z")
               + pearls("M-35,-63 L38,-63", 2, 3.2) + pearls("M-20,-69 L19,-69", 2, 3.2)
               + inked(sign.at(-2, -75, 0.17), look.jewel, 1.1) + gem(-2, -53, 3.4, look.jewel))
    return (top + gilt("M-30,-43 Q0,-52 34,-43 L33,-34 Q0,-43 -29,-34Z") + pearls("M-25,-39.5 Q0,-47 29,-39.5", 9, 2.1))


def _plume(colour):
    vane = scalloped("M0,0 C-6,-34 20,-56 48,-42 C58,-36 62,-24 58,-12 C46,-30 20,-26 0,0", 20, 0.28)
    barbs = between("M4,-14 Q1,-20 4,-27", "M44,-35 Q48,-38 52,-36", 2) + (
        "M11,-24 Q9,-32 14,-39 M20,-31 Q21,-39 27,-44 M31,-35 Q35,-41 41,-42 "
        "M12,-23 Q17,-23 21,-20 M23,-31 Q29,-30 33,-26 M35,-34 Q42,-31 46,-24")
    return inked(vane, colour, 1.2) + fill(tapered(barbs + "M0,0 C8,-34 44,-48 56,-18", 1.3), shade(colour, 0.35))


def cap(look, style):
    cloth = linear(-70j, -25j, light(look.robe, 0.14), shade(look.robe, 0.2))
    if style == "beret":
        hat = (inked("M-33,-30 C-60,-34 -56,-58 -26,-66 C4,-75 46,-66 52,-44 Q54,-30 38,-26Z", cloth)
               + fill(tapered("M-26,-38 Q-40,-44 -38,-56 M-12,-41 Q-20,-52 -14,-64 M4,-42 Q2,-54 10,-65", 3), GOLD)
               + inked("M-35,-37 Q0,-47 41,-34 L40,-22 Q0,-35 -34,-25Z", look.trim)
               + fill(strung(star(2, 3, 3), "M-29,-32.5 Q0,-40 34,-30", 8), GOLD))
    else:
        hat = (inked("M-30,-34 C-28,-60 -6,-74 14,-73 C30,-70 40,-52 42,-28Z", cloth)
               + fill(tapered("M10,-70 Q0,-60 -4,-48", 2.4), shade(look.robe, 0.45))
               + inked("M-52,-25 C-30,-38 10,-46 48,-52 Q52,-36 44,-20 C14,-31 -20,-30 -52,-25Z", look.trim)
               + line("M-40,-28.5 C-20,-36.5 12,-42 45,-47.5", GOLD, 2))
    return hat + place(_plume(IVORY), 21, -39, 0.9, -10) + gilt(ellipse(22, -37, 8)) + fill(
        PIPS[look.suit].at(22, -37, 0.1), look.jewel)
