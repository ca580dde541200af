#!/usr/bin/env python3
"""Cuts the page's fonts to the characters the game can show, and checks that every text the
game can show has its glyphs in the cut fonts (exit 1, naming the text and its missing
characters, if one has not).

The texts: printable ASCII (numbers, versions, save places and whatever else the code writes
at run time), the string literals of the game's code, the strings of its templates (.json) and
its text files (.txt). Needs fontTools (python3-fonttools).

Usage: cut_fonts.py --out FOLDER --code DIR... --resources DIR... --fonts FONT...
"""
import argparse
import json
import logging
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CODE_SUFFIXES = (".cpp", ".h")
# A C++ string literal on one line, escapes included.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Laid out, never drawn.
UNDRAWN = set("\n\r\t")


def files_under(folders, suffixes):
    for folder in folders:
        for parent, _, names in os.walk(folder):
            for name in sorted(names):
                if name.endswith(suffixes):
                    yield os.path.join(parent, name)


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from json_strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)


def shown_texts(code, resources):
    """(where, text) for every text the game can show."""
    yield "printable ASCII", "".join(chr(code) for code in range(0x20, 0x7F))
    for path in files_under(code, CODE_SUFFIXES):
        with open(path, encoding="utf-8") as file:
            for literal in LITERAL.findall(file.read()):
                yield path, literal
    for path in files_under(resources, (".json",)):
        with open(path, encoding="utf-8") as file:
            for text in json_strings(json.load(file)):
                yield path, text
    for path in files_under(resources, (".txt",)):
        with open(path, encoding="utf-8") as file:
            yield path, file.read()


def cut(font_path, characters, out_path):
    # Everything that decides how a glyph is drawn stays: hinting, and the old kerning table,
    # the only one FreeType's kerning reads.
    options = subset.Options()
    options.layout_features = ["*"]
    options.legacy_kern = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    subset.save_font(font, out_path, options)


def missing_glyphs(font_path, texts):
    """(where, characters) for the texts with characters the font has no glyph for."""
    mapped = TTFont(font_path).getBestCmap()
    for where, text in texts:
        missing = sorted({c for c in text if c not in UNDRAWN and ord(c) not in mapped})
        if missing:
            yield where, "".join(missing)


def main():
    # It tells of each table it drops, such as FontForge's time stamps.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("--code", nargs="+", default=[])
    parser.add_argument("--resources", nargs="+", default=[])
    parser.add_argument("--fonts", nargs="+", required=True)
    options = parser.parse_args()
    texts = list(shown_texts(options.code, options.resources))
    characters = {c for _, text in texts for c in text} - UNDRAWN
    os.makedirs(options.out, exist_ok=True)
    failed = False
    for font in options.fonts:
        out = os.path.join(options.out, os.path.basename(font))
        cut(font, characters, out)
        for where, missing in missing_glyphs(out, texts):
            print(f"cut_fonts: {out} has no glyph for {missing!r} of a text in {where}",
                  file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
