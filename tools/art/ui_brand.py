"""Each game's app icon and start-up logo. The logos carry no lettering: the title is set beside them."""

from geometry import along, ellipse, join, path, polar, polygon, rounded
from suits import PIPS, big_pip
from svg import fill, line, linear, paired, place, radial
from ui_jewels import GOLD, RUBY, WHITE, crown, glow, sheen

ICON_SIZE = 256, 256
LOGO_SIZE = 512, 512
INK, RED, IVORY = "#1f2a2e", "#c8202f", "#fbf8f1"
DEEP_FELT = "#06301f"


def suit_colour(suit):
    return RED if suit in "HD" else INK


def limb(curve, root, tip):
    """The outline of a stroke that narrows from `root` to a rounded `tip`."""
    count = 12
    ribs = [(p, heading * 0.5j * (root + (tip - root) * (i / (count - 1)) ** 1.4))
            for i, (p, heading) in enumerate(along(curve, count))]
    end, rib = ribs[-1]
    cap = [end + rib * polar(1, 90 - turn) for turn in (45, 90, 135)]
    return polygon([p + rib for p, rib in ribs] + cap + [p - rib for p, rib in reversed(ribs)])


def leg(thigh, shin, width):
    """Two tapering lengths of gold with a bead at the knee."""
    knee = path(shin)[0].start
    parts = limb(thigh, width, width * 0.7), limb(shin, width * 0.85, width * 0.55)
    paint = linear(20, 95, GOLD[1], GOLD[2], GOLD[3], GOLD[3])
    bead = radial(knee - 0.2j * width, width * 0.8, GOLD[4], GOLD[3], GOLD[2])
    return ([shape for part in parts for shape in fill(part.at(0, 2), "#000000", 0.25) + fill(part, paint)]
            + fill(ellipse(knee.real, knee.imag, width * 0.6), bead))


def spider(leg_width):
    """A golden brooch of a spider with a spade on its back, hanging by its thread. About 200 across."""
    legs = [shape for thigh, shin in (("M14,24 Q48,6 66,-26", "M66,-26 Q72,-54 58,-80"),
                                      ("M14,29 Q50,18 80,-2", "M80,-2 Q97,12 101,38"),
                                      ("M14,35 Q44,34 68,28", "M68,28 Q83,46 80,72"),
                                      ("M12,40 Q32,48 48,54", "M48,54 Q52,78 36,97"))
            for shape in leg(thigh, shin, leg_width)]
    back, head = ellipse(0, -28, 43, 48), ellipse(0, 36, 29, 25)
    face = paired(fill(ellipse(11.5, 36, 6.4, 7.2), INK) + fill(ellipse(20, 45.5, 4, 2.5), RED, 0.2))
    face += fill(ellipse(-13.3, 33.4, 2.5) + ellipse(9.7, 33.4, 2.5), WHITE)
    face += line("M-6.5,47 Q0,54 6.5,47", GOLD[0], 2.1)
    engraving = line(ellipse(0, -28, 37.5, 42.5), GOLD[1], 0.9, 0.7)
    return (paired(legs) + fill(back.at(0, 3), "#000000", 0.25)
            + fill(back, radial(-13 - 48j, 78, GOLD[4], GOLD[3], GOLD[2], GOLD[1])) + engraving
            + fill(PIPS["S"].at(0, -30.8, 0.58), GOLD[4], 0.8) + fill(PIPS["S"].at(0, -32, 0.58), INK)
            + fill(head.at(0, 3), "#000000", 0.25) + fill(ellipse(0, 16, 18, 7), GOLD[0], 0.3)
            + fill(head, radial(-8 + 25j, 44, GOLD[4], GOLD[3], GOLD[2], GOLD[1])) + face)


def web(radii, reach, spokes=12):
    step = 360 / spokes
    threads = polygon([0j, polar(reach, 0)], closed=False)
    for radius in radii:
        a, sag, b = polar(radius, 0), polar(radius * 0.87, step / 2), polar(radius, step)
        threads += f"M{a.real:f},{a.imag:f} Q{sag.real:f},{sag.imag:f} {b.real:f},{b.imag:f}"
    return threads.around(spokes)


def card():
    """A blank card 100 wide, with its shadow."""
    shadow = [shape for grow in (10, 8, 6, 4, 2)
              for shape in fill(rounded(100 + grow, 144 + grow, 10 + grow / 2).at(0, 1), "#000000", 0.06)]
    return shadow + fill(rounded(100, 144, 10), linear(-72j, 72j, WHITE, "#f1ead8"))


def ace(suit, covered):
    """Of a covered card only the index is drawn: slivers of a large pip would clutter the fan."""
    colour = suit_colour(suit)
    index = line("M-42,-45 L-35,-63 L-28,-45 M-39.5,-50.5 H-30.5", colour, 3)
    index += fill(PIPS[suit].at(-35, -31, 0.17), colour)
    return card() + index + ([] if covered else place(index, turn=180) + big_pip(suit, colour, 56))


def fanned(drawing, turn, pivot):
    """A drawing swung about a point `pivot` below its centre."""
    return place(place(drawing, 0, -pivot), 0, pivot, turn=turn)


def tile(light, dark):
    outline = rounded(240, 240, 54)
    return fill(outline, radial(-50j, 210, light, dark)) + line(rounded(237, 237, 52.5), WHITE, 2, 0.14)


def medallion(field):
    """The gilt ring that frames both logos, around the drawing `field`."""
    band = ellipse(0, 0, 226) + ellipse(0, 0, 217)
    drawing = glow(250, "#000000", (0.86, 0.35), (0.94, 0.08), (1, 0))
    drawing += fill(ellipse(0, 0, 222), radial(-20j, 240, "#1b8759", "#0f5a3c", DEEP_FELT)) + field
    drawing += fill(ellipse(0, 0, 220) + ellipse(0, 0, 197), DEEP_FELT)
    drawing += fill(band, sheen(GOLD, band, 0.95, 0.6, 0.4, 0.8, 0.35)) + line(ellipse(0, 0, 197), GOLD[2], 2.4)
    drawing += fill(ellipse(0, -207.5, 2.3).around(72), GOLD[2])
    for suit, bearing in zip("SHCD", (-45, 45, 135, 225)):
        seat = ellipse(0, 0, 30)
        boss = (fill(seat.at(0, 2, 1.08), "#000000", 0.3) + fill(seat, sheen(GOLD, seat, 0.95, 0.55, 0.3))
                + fill(ellipse(0, 0, 25), IVORY, stroke=GOLD[1], width=1)
                + fill(PIPS[suit].at(0, {"H": 1.5, "D": 0}.get(suit, -1), 0.31), suit_colour(suit)))
        centre = polar(210, bearing)
        drawing += place(boss, centre.real, centre.imag)
    return drawing


def spider_icon():
    return (tile("#1f9463", "#0a452d") + line(web((48, 78, 108), 117), WHITE, 1.8, 0.17)
            + line("M0,-118 V-70", GOLD[3], 4) + place(spider(12), 0, -2, 1.02))


def spider_logo():
    dew = join(ellipse(p.real, p.imag, 2.6) for p in (polar(r, b) for r, b in
                                                       ((184, 30), (150, -30), (184, -90), (150, 180), (184, 210))))
    return medallion(line(web((48, 82, 116, 150, 184), 198), GOLD[3], 1.4, 0.33) + fill(dew, GOLD[4], 0.9)
                     + line("M0,-197 V-100", GOLD[3], 3) + place(spider(8), 0, -6, 1.6))


def freecell_icon():
    sides = [shape for suit, side in (("S", -1), ("C", 1))
             for shape in fanned(card() + fill(PIPS[suit].at(27 * side, -44, 0.3), INK), 19 * side, 126)]
    hand = place(sides, 0, 0, 0.97) + card() + place(big_pip("H", RED, 76), 0, 4)
    return tile("#2f7cc6", "#102f5c") + place(hand, 0, 23, 0.9) + place(crown(GOLD, RUBY), 0, -40, 1.02)


def freecell_logo():
    hand = [shape for suit, turn in zip("CDSH", (-27, -9, 9, 27))
            for shape in fanned(ace(suit, covered=suit != "H"), turn, 112)]
    rays = polygon([0j, polar(198, -3.75), polar(198, 3.75)]).around(24)
    return medallion(fill(rays, WHITE, 0.04) + place(hand, 0, 32, 1.3)
                     + place(crown(GOLD, RUBY, cap=True), 0, -80, 1.5))


ICONS = spider_icon, freecell_icon
LOGOS = spider_logo, freecell_logo
