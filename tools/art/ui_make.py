#!/usr/bin/env python3
"""Writes assets/art/ui, badges and brand, with assets/slices.json and assets/badges.json.

The icons in assets/art/icons are written by hand: 96 units square, white, stroke 8, round caps and joins.
Look at the result with ui_sheets.py.
"""

import shutil

import ui_badges
import ui_brand
import ui_pieces
from make_deck import ASSETS, rows, write


def write_family(folder, drawings, size):
    return [write(f"{folder}/{draw.__name__}", draw(), *size) for draw in drawings]


def main():
    for folder in "ui", "badges", "brand":
        shutil.rmtree(ASSETS / "art" / folder, ignore_errors=True)
    for name, piece in ui_pieces.pieces().items():
        write(f"ui/{name}", *piece)
    slices = {f"ui/{name}": borders for name, borders in ui_pieces.SLICES.items()}
    (ASSETS / "slices.json").write_text(rows(slices) + "\n")
    badges = write_family("badges", ui_badges.BADGES, ui_badges.SIZE)
    (ASSETS / "badges.json").write_text(rows({"sprites": badges}) + "\n")
    write_family("brand", ui_brand.ICONS, ui_brand.ICON_SIZE)
    write_family("brand", ui_brand.LOGOS, ui_brand.LOGO_SIZE)


if __name__ == "__main__":
    main()
