"""Panels, the parts of controls and the win dialog's effects.

All are white, to be tinted by the game, except the selected mark and the experience icon.
"""

from geometry import ellipse, polar, polygon, rounded, star, symmetric
from svg import fill, line, place, radial
from ui_jewels import GOLD, WHITE, faceted_star, fading, glow, plate, sheen, sparkle

RADIUS = 16
PANEL = 48
SHADOW_REACH = 24
ACCENT = "#16794f"


def panel_shape(grow=0):
    return rounded(PANEL + 2 * grow, PANEL + 2 * grow, RADIUS + grow)


def shadow():
    """The blur of a panel that lies SHADOW_REACH inside the picture, built up in faint layers."""
    drawing, covered, steps = [], 0, 36
    for step in range(steps):
        depth = (step + 1) / (steps + 1)
        wanted = (depth * depth * (3 - 2 * depth)) ** 1.8
        if wanted - covered > 0.006:
            drawing += fill(panel_shape(SHADOW_REACH - step), WHITE, (wanted - covered) / (1 - covered))
            covered = wanted
    return drawing


def knob(radius):
    """A disc with a shadow of its own, so that it stands out from a light panel too."""
    return (place(glow(radius + 3, "#000000", (0.7, 0.45), (0.87, 0.14), (1, 0)), 0, 1)
            + fill(ellipse(0, 0, radius + 0.5), "#000000", 0.1) + fill(ellipse(0, 0, radius), WHITE))


def radio(on):
    return fill(ellipse(0, 0, 12) + ellipse(0, 0, 10), WHITE) + (fill(ellipse(0, 0, 6.5), WHITE) if on else [])


def selected():
    return knob(14) + fill(ellipse(0, 0, 12), ACCENT) + line("M-5.5,0.5 L-1.7,4.3 L5.7,-4", WHITE, 2.8)


def experience():
    coin, field = ellipse(0, 0, 44), ellipse(0, 0, 34)
    return (plate(coin, GOLD, 1.6) + fill(ellipse(0, 0, 37), sheen(GOLD, coin, 0.15, 0.4, 1))
            + fill(field, radial(-6j, 42, "#e09a2a", "#a8630f"))
            + place(faceted_star(5, 29, 13.5, (GOLD[0], *GOLD[2:], WHITE), 1), 0, 1.5) + sparkle(-25, -28, 22))


def halo():
    def rays(reach, spread, phase, opacity):
        wedges = polygon([0j, polar(reach, -spread), polar(reach, spread)]).around(12, phase)
        stops = (0.3, opacity), (0.6, opacity * 0.55), (0.85, opacity * 0.12), (0.98, 0)
        return fill(wedges, fading(reach, WHITE, *stops))

    return (glow(230, WHITE, (0, 0.7), (0.4, 0.4), (0.7, 0.1), (1, 0))
            + rays(254, 6, 0, 0.28) + rays(254, 4, 0, 0.45) + rays(224, 1.8, 15, 0.5))


def burst_ring():
    darts = symmetric("M0,-127 L1.6,-118 L0,-110")
    return (glow(114, WHITE, (0.5, 0), (0.75, 0.14), (0.87, 0.45), (0.9, 1), (0.93, 1), (0.955, 0.25), (1, 0))
            + fill(darts.around(16), WHITE) + fill(ellipse(0, -116, 1.4).around(16, 11.25), WHITE))


def pieces():
    """Name: (drawing, width, height)."""
    shadow_size = PANEL + 2 * SHADOW_REACH
    return {
        "panel": (fill(panel_shape(), WHITE), PANEL, PANEL),
        "panel_outline": (fill(panel_shape() + panel_shape(-2), WHITE), PANEL, PANEL),
        "sheet": (fill(symmetric("M0,-24 H8 C16.84,-24 24,-16.84 24,-8 V24 H0"), WHITE), PANEL, PANEL),
        "pill": (fill(rounded(52, 52, 24), WHITE), 52, 52),
        "shadow": (shadow(), shadow_size, shadow_size),
        "switch_track": (fill(rounded(52, 32, 16), WHITE), 52, 32),
        "switch_knob": (knob(12), 32, 32),
        "radio_on": (radio(True), 24, 24),
        "radio_off": (radio(False), 24, 24),
        "slider_track": (fill(rounded(24, 8, 4), WHITE), 24, 8),
        "slider_knob": (knob(14), 36, 36),
        "selected": (selected(), 36, 36),
        "selected_frame": (fill(panel_shape() + panel_shape(-4), WHITE), PANEL, PANEL),
        "xp": (experience(), 96, 96),
        "halo": (halo(), 512, 512),
        "burst_ring": (burst_ring(), 256, 256),
        "particle_spark": (sparkle(0, 0, 62), 64, 64),
        "particle_star": (fill(star(5, 28, 13).at(0, 2), WHITE, stroke=WHITE, width=5), 64, 64),
        "particle_dot": (glow(31, WHITE, (0.3, 1), (0.5, 0.4), (0.75, 0.1), (1, 0)), 64, 64),
        "particle_confetti": (fill("M-8,-26 L18,-22 C8,-8 20,8 8,26 L-18,22 C-6,6 -18,-10 -8,-26Z", WHITE), 64, 64),
    }


# Left, top, right and bottom borders of the pieces that stretch.
SLICES = {
    "panel": [RADIUS] * 4,
    "panel_outline": [RADIUS] * 4,
    "sheet": [RADIUS] * 4,
    "pill": [24] * 4,
    "shadow": [RADIUS + SHADOW_REACH] * 4,
    "slider_track": [4, 0, 4, 0],
    "selected_frame": [RADIUS] * 4,
}
