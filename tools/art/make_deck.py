#!/usr/bin/env python3
"""Writes the cards and backgrounds under assets/art/, with assets/themes.json and assets/card.json.

Run it after changing any of the drawings, and look at the result with deck_sheets.py.
"""

import json
import shutil
from pathlib import Path

import backgrounds
import backs
import blanks
import fronts
import svg

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write(sprite, drawing, width, height):
    file = ASSETS / "art" / f"{sprite}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(svg.document(drawing, width, height))
    return sprite


def rows(value, indent=""):
    """JSON in which whatever holds no further list or object stays on one line."""
    children = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    if not any(isinstance(child, (dict, list)) for child in children):
        return json.dumps(value)
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + rows(child, inner) for child in value) + f"\n{indent}]"
    return "{\n" + ",\n".join(f'{inner}"{key}": {rows(child, inner)}' for key, child in value.items()) + f"\n{indent}}}"


def write_themes():
    card_size = blanks.size(blanks.SHADOW_MARGIN)
    blank = write("cards/fronts/shared/front", blanks.body(), *card_size)
    card_fronts = []
    for front in fronts.FRONTS:
        theme = {"id": front.id, "title": front.title, "front": blank}
        if (front.rank_centre, front.small_suit_centre) != (fronts.RANK_CENTRE, fronts.SMALL_SUIT_CENTRE):
            theme.update(rankOffset=world(front.rank_centre), smallSuitOffset=world(front.small_suit_centre))
        theme.update(ranks=[], smallSuits=[], bigSuits=[])
        for kind, template, name, art in fronts.sprites(front):
            theme[kind].append({"template": template, "sprite": write(f"cards/fronts/{front.id}/{name}", *art)})
        card_fronts.append(theme)
    return {
        "cardFronts": card_fronts,
        "cardBacks": [{"id": name, "sprite": write(f"cards/backs/{name}", draw(), *card_size)}
                      for name, draw in backs.BACKS.items()],
        "backgrounds": [{"id": name, "sprite": write(f"backgrounds/{name}", draw(), *backgrounds.SIZE)}
                        for name, draw in backgrounds.BACKGROUNDS.items()],
    }


def world(centre):
    return [centre[0] / 100, -centre[1] / 100]


def write_card():
    return {
        "size": [blanks.WIDTH / 100, blanks.HEIGHT / 100],
        "rankOffset": world(fronts.RANK_CENTRE),
        "smallSuitOffset": world(fronts.SMALL_SUIT_CENTRE),
        "bigSuitOffset": world(fronts.BIG_SUIT_CENTRE),
        "highlight": write("cards/highlight", blanks.highlight(), *blanks.size(blanks.GLOW_MARGIN)),
        "cover": write("cards/cover", blanks.cover(), *blanks.size()),
        "emptyPile": write("cards/empty_pile", blanks.empty_pile(), *blanks.size()),
        "freeCell": write("cards/free_cell", blanks.free_cell(), *blanks.size()),
        "foundation": write("cards/foundation", blanks.foundation(), *blanks.size()),
        "finishedPile": write("cards/finished_pile", blanks.finished_pile(), *blanks.size()),
    }


def main():
    for folder in "cards", "backgrounds":
        shutil.rmtree(ASSETS / "art" / folder, ignore_errors=True)
    (ASSETS / "themes.json").write_text(rows(write_themes()) + "\n")
    (ASSETS / "card.json").write_text(rows(write_card()) + "\n")


if __name__ == "__main__":
    main()
