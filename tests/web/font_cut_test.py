#!/usr/bin/python3
"""The page's fonts cut by tools/web/cut_fonts.py from the game's own texts and DejaVu Sans:
every text the game can show keeps its glyphs, a new text's characters come into the cut by
themselves, a character the font has not is refused naming the text's file, and the same
texts give the same bytes. Exits 77 (skipped) without fontTools.

Usage: font_cut_test.py SOURCE_ROOT FONT_FOLDER
"""
import os
import subprocess
import sys
import tempfile

try:
    from fontTools.ttLib import TTFont
except ImportError:
    print("no fontTools (python3-fonttools): skipped")
    sys.exit(77)

FONTS = ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf")
# Extra texts and whether the cut takes them: (file in an extra folder, its text, the
# characters to find in the cut fonts, or None when the cut must be refused).
CASES = [
    ("code/Panel.cpp", 'text->SetText("NEXT → 2048");', "→"),
    ("resources/Panel.json", '{"text": "ПРИВЕТ"}', "ПРИВЕТ"),
    ("resources/words.txt", "合并", None),
]
# Shown by the game as it is: scores, the licence notices' names, its labels.
SHOWN = "0123456789%+-:,.öüø©ABCDEFGHIJKLMNOPQRSTUVWXYZ"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAIL: {message}", file=sys.stderr)


def cut(source, fonts, out, code=(), resources=()):
    command = [sys.executable, os.path.join(source, "tools", "web", "cut_fonts.py"), "--out", out,
               "--code", os.path.join(source, "Scripts"), os.path.join(source, "app"), *code,
               "--resources", os.path.join(source, "assets", "Resources"), *resources,
               "--fonts", *[os.path.join(fonts, name) for name in FONTS]]
    return subprocess.run(command, capture_output=True, text=True)


def mapped(folder, name):
    return TTFont(os.path.join(folder, name)).getBestCmap()


def main():
    source, fonts = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        first, second = os.path.join(work, "first"), os.path.join(work, "second")
        for out in (first, second):
            done = cut(source, fonts, out)
            check(done.returncode == 0, f"the game's texts are cut: {done.stderr}")
        for name in FONTS:
            with open(os.path.join(first, name), "rb") as a, open(os.path.join(second, name), "rb") as b:
                check(a.read() == b.read(), f"{name}: the same texts give the same bytes")
            whole = os.path.getsize(os.path.join(fonts, name))
            size = os.path.getsize(os.path.join(first, name))
            check(size * 10 < whole, f"{name}: cut to {size} bytes of {whole}")
            missing = [c for c in SHOWN if ord(c) not in mapped(first, name)]
            check(not missing, f"{name}: the game's characters {missing} are kept")
        for index, (where, text, kept) in enumerate(CASES):
            extra = os.path.join(work, f"case{index}")
            path = os.path.join(extra, where)
            os.makedirs(os.path.dirname(path))
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
            folder = os.path.join(extra, os.path.dirname(where))
            out = os.path.join(extra, "fonts")
            done = cut(source, fonts, out, **{os.path.dirname(where): [folder]})
            if kept is None:
                check(done.returncode == 1 and path in done.stderr,
                      f"{where}: refused, naming the file: {done.returncode} {done.stderr}")
                continue
            check(done.returncode == 0, f"{where}: cut: {done.stderr}")
            for name in FONTS:
                missing = [c for c in kept if ord(c) not in mapped(out, name)]
                check(not missing, f"{where}: {name} keeps {missing}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
