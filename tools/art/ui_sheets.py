#!/usr/bin/env python3
"""Renders contact sheets of the icons, interface pieces, badges and brand through SDL2_image.

Usage: ui_sheets.py OUT_DIR
"""

import argparse
import json
import re
from pathlib import Path

from raster import Picture

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ART = ASSETS / "art"
FELT, BAR, PANEL, INK, ACCENT, GOLD, WHITE = 0x0F5A3C, 0x0A2A1E, 0xFBF8F1, 0x1F2A2E, 0x16794F, 0xF2B84B, 0xFFFFFF
IDLE = 0x8A9491


def sprite(name, width):
    return Picture.from_svg(ART / f"{name}.svg", width)


def native_width(name):
    return int(re.search(r'width="(\d+)"', (ART / f"{name}.svg").read_text())[1])


def folder(name):
    return [f"{name}/{file.stem}" for file in sorted((ART / name).glob("*.svg"))]


def grid(pictures, columns, cell, ground, tint=WHITE):
    sheet = Picture.blank(columns * cell, -(-len(pictures) // columns) * cell, ground)
    for i, picture in enumerate(pictures):
        sheet.draw(picture, (i % columns + 0.5) * cell, (i // columns + 0.5) * cell, tint)
    return sheet


def stacked(strips):
    sheet, y = Picture.blank(max(s.width for s in strips), sum(s.height for s in strips), INK), 0
    for strip in strips:
        sheet.draw(strip, strip.width / 2, y + strip.height / 2)
        y += strip.height
    return sheet


def icons():
    return stacked([grid([sprite(name, size) for name in folder("icons")], 16, 72, ground, tint)
                    for size in (48, 24) for ground, tint in ((BAR, WHITE), (PANEL, INK))])


def controls():
    """The pieces put together as the game does, at twice their size."""
    sheet = Picture.blank(1400, 160, PANEL)
    for name, x, tint, opacity in (
            ("switch_track", 100, ACCENT, 1), ("switch_knob", 120, WHITE, 1), ("switch_track", 240, IDLE, 1),
            ("switch_knob", 220, WHITE, 1), ("radio_on", 360, ACCENT, 1), ("radio_off", 440, IDLE, 1),
            ("slider_track", 540, ACCENT, 1), ("slider_track", 610, IDLE, 1), ("slider_knob", 575, WHITE, 1),
            ("shadow", 780, 0, 0.3), ("panel", 780, WHITE, 1), ("selected_frame", 960, ACCENT, 1),
            ("selected", 1005, WHITE, 1)):
        sheet.draw(sprite(f"ui/{name}", 2 * native_width(f"ui/{name}")), x, 80, tint, opacity)
    for x, size in (1120, 24), (1200, 48), (1310, 96):
        sheet.draw(sprite("ui/xp", size), x, 80)
    return sheet


def rewards():
    sheet = Picture.blank(1400, 350, PANEL)
    for x, badge, effect, tint in ((175, "gold", "halo", GOLD), (525, "sapphire", "halo", 0x2A6FE0),
                                   (875, "ruby", "halo", 0xC8202F), (1225, "diamond", "burst_ring", GOLD)):
        sheet.draw(sprite(f"ui/{effect}", 320), x, 175, tint)
        sheet.draw(sprite(f"badges/{badge}", 160), x, 175)
    return sheet


def pieces():
    loose = [sprite(name, min(2 * native_width(name), 132)) for name in folder("ui")]
    return stacked([grid(loose, 10, 140, FELT), controls(), rewards()])


def badges():
    names = json.loads((ASSETS / "badges.json").read_text())["sprites"]
    return stacked([grid([sprite(name, size) for name in names], columns, cell, ground)
                    for size, columns, cell, ground in ((340, 4, 352, PANEL), (160, 8, 176, PANEL),
                                                        (160, 8, 176, FELT), (48, 22, 64, PANEL))])


def brand():
    games = "spider", "freecell"
    small = [sprite(f"brand/{game}_icon", size) for game in games for size in (128, 64, 32, 16)]
    return stacked([grid([sprite(f"brand/{game}_logo", 512) for game in games], 2, 576, FELT),
                    grid([sprite(f"brand/{game}_{kind}", 256) for game in games for kind in ("icon", "logo")],
                         4, 288, BAR),
                    grid(small, 8, 144, PANEL)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir", type=Path)
    out_dir = parser.parse_args().out_dir
    out_dir.mkdir(parents=True, exist_ok=True)
    for sheet in icons, pieces, badges, brand:
        sheet().save(out_dir / f"{sheet.__name__}.png")


if __name__ == "__main__":
    main()
