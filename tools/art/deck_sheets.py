#!/usr/bin/env python3
"""Renders contact sheets of the deck through SDL2_image, from assets/themes.json and assets/card.json.

Usage: deck_sheets.py OUT_DIR
"""

import argparse
import functools
import json
import random
import re
from pathlib import Path

from raster import Picture

ASSETS = Path(__file__).resolve().parents[2] / "assets"
THEMES = json.loads((ASSETS / "themes.json").read_text())
CARD = json.loads((ASSETS / "card.json").read_text())
ASPECT = CARD["size"][1] / CARD["size"][0]
SHOWN = 0.34
FELT, GLOW = 0x0F5A3C, 0xF2B84B
SUITS = "SHCD"


@functools.cache
def sprite(name, card_width):
    """A sprite at the scale at which a card is `card_width` pixels wide."""
    file = ASSETS / "art" / f"{name}.svg"
    units = float(re.search(r'width="([\d.]+)"', file.read_text())[1])
    return Picture.from_svg(file, round(units / 100 * card_width / CARD["size"][0]))


def serves(template, rank, suit):
    ranks, suits = template.split(":")
    numbers = [int(n) for n in re.split("[-,]", ranks)]
    return suit in suits.split(",") and (numbers[0] <= rank <= numbers[1] if "-" in ranks else rank in numbers)


def draw_face(sheet, front, rank, suit, x, y, width):
    sheet.draw(sprite(front["front"], width), x, y)
    pixels = width / CARD["size"][0]
    for part in "rank", "smallSuit", "bigSuit":
        row = [row for row in front[part + "s"] if serves(row["template"], rank, suit)][-1]
        right, up = front.get(part + "Offset", CARD[part + "Offset"])
        sheet.draw(sprite(row["sprite"], width), x + right * pixels, y - up * pixels)


def faces(front, width):
    """All 52 faces side by side, and below them the same stacked in columns."""
    dx, dy, step = round(width * 1.08), round(width * (ASPECT + 0.08)), round(width * ASPECT * SHOWN)
    sheet = Picture.blank(13 * dx + dx // 4, 5 * dy + 3 * step + dx // 4, FELT)
    for rank in range(1, 14):
        x = rank * dx - 3 * dx // 8
        for row, suit in enumerate(SUITS):
            draw_face(sheet, front, rank, suit, x, row * dy + dy // 2 + dx // 8, width)
            draw_face(sheet, front, (rank - row - 1) % 13 + 1, suit, x, 4 * dy + dy // 2 + dx // 8 + row * step, width)
    return sheet


def backs():
    sheet = Picture.blank(1640, 780, FELT)
    for column, back in enumerate(THEMES["cardBacks"]):
        x = 145 + 270 * column
        sheet.draw(sprite(back["sprite"], 238), x, 210)
        for width, left in (104, -50), (34, 60):
            for row in range(6):
                sheet.draw(sprite(back["sprite"], width), x + left, 530 + row * round(width * 0.2))
    return sheet


def table(background, back, front, width, height):
    """A game in progress, with every marker, a held run and a covered card."""
    sheet = Picture.blank(width, height, 0)
    cloth = Picture.from_svg(ASSETS / "art" / f"{background['sprite']}.svg", max(width, height))
    sheet.draw(cloth, width / 2, height / 2)
    pitch = width / 10 if width < height else height / 6.6
    card = round(pitch * 0.93)
    columns = [width / 2 + (i - 4.5) * pitch for i in range(10)]
    for x, marker in zip(columns, ["freeCell"] * 2 + ["foundation"] * 2):
        sheet.draw(sprite(CARD[marker], card), x, card)
    for i in range(5):
        sheet.draw(sprite(back["sprite"], card), columns[9] - i * card / 4, card)
    chance = random.Random(4)
    for column, x in enumerate(columns):
        y = card * 2.75
        if column == 6:
            sheet.draw(sprite(CARD["emptyPile"], card), x, y)
            continue
        for _ in range(chance.randint(1, 4)):
            sheet.draw(sprite(back["sprite"], card), x, y)
            y += round(card * 0.17)
        top, suit = chance.choice([13, 13, 12, 10, 8, 5]), chance.choice(SUITS)
        for rank in range(top, top - chance.randint(1, 5), -1):
            draw_face(sheet, front, rank, suit, x, y, card)
            if column == 3:
                sheet.draw(sprite(CARD["highlight"], card), x, y, tint=GLOW)
            if column == 8:
                sheet.draw(sprite(CARD["cover"], card), x, y, opacity=0.3)
            y += round(card * ASPECT * SHOWN)
    return sheet


def backgrounds():
    """Each background in landscape and in portrait, under a different back and front."""
    sheet = Picture.blank(2 * 1230, 3 * 550, 0)
    for i, (background, back) in enumerate(zip(THEMES["backgrounds"], THEMES["cardBacks"])):
        front = THEMES["cardFronts"][i % len(THEMES["cardFronts"])]
        left, y = i % 2 * 1230, i // 2 * 550 + 275
        sheet.draw(table(background, back, front, 960, 540), left + 485, y)
        sheet.draw(table(background, back, front, 250, 540), left + 1100, y)
    return sheet


def main():
    parser = argparse.ArgumentParser(description="Render contact sheets of the deck.")
    parser.add_argument("out_dir", type=Path)
    out = parser.parse_args().out_dir
    out.mkdir(parents=True, exist_ok=True)
    for front in THEMES["cardFronts"]:
        for width in 34, 104, 170:
            faces(front, width).save(out / f"faces_{front['id']}_{width}.png")
    backs().save(out / "backs.png")
    backgrounds().save(out / "backgrounds.png")
    defaults = [THEMES[kind][0] for kind in ("backgrounds", "cardBacks", "cardFronts")]
    for width, height in (1920, 1080), (360, 780):
        table(*defaults, width, height).save(out / f"table_{width}x{height}.png")


if __name__ == "__main__":
    main()
