#!/usr/bin/env python3
"""Writes the licence notices the game ships with (assets/Resources/Data/notices.txt).

The texts come from the machine-readable copyright files that the Debian packages of the
libraries and fonts install under /usr/share/doc, and, for the copy of Box2D the game builds
itself, from the one its Debian source package holds (third_party/box2d/copyright). For every package the upstream paragraphs
are kept (who holds the copyright of which files, and the licence texts); the paragraphs
about the Debian packaging itself and the fields naming where the sources were fetched from
are left out. Run from the repository root after the packages change:

    python3 tools/notices/notices.py
"""
import pathlib
import sys

# What the game ships with: (shown name, Debian package holding the copyright file, or the
# file's path in the repository).
SHIPPED = [
    ("SDL2", "libsdl2-2.0-0"),
    ("SDL2_image", "libsdl2-image-2.0-0"),
    ("SDL2_mixer", "libsdl2-mixer-2.0-0"),
    ("SDL2_ttf", "libsdl2-ttf-2.0-0"),
    ("Box2D", "third_party/box2d/copyright"),
    ("SQLite", "libsqlite3-0"),
    ("libcurl", "libcurl4"),
    ("nlohmann-json", "nlohmann-json3-dev"),
    ("spdlog", "libspdlog1.10"),
    ("glm", "libglm-dev"),
    ("FreeType", "libfreetype6"),
    ("libpng", "libpng16-16"),
    ("zlib", "zlib1g"),
    ("libogg", "libogg0"),
    ("libvorbis", "libvorbis0a"),
    ("DejaVu fonts", "fonts-dejavu-core"),
]
LEFT_OUT_FIELDS = ("Format:", "Source:", "Upstream-Contact:", "Files-Excluded:", "Comment:")
# As wide as the terms panel shows at its smallest, where a "=" is wider than most letters.
RULE = "=" * 24


def paragraphs(text):
    block = []
    for line in text.splitlines():
        if line.strip():
            block.append(line.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def about_packaging(block):
    files = next((line for line in block if line.startswith("Files:")), None)
    return files is not None and all(f.startswith("debian/") for f in files.split()[1:])


def field_lines(block):
    """The paragraph without the left-out fields (and their continuation lines)."""
    kept, skipping = [], False
    for line in block:
        if not line.startswith((" ", "\t")):
            skipping = line.startswith(LEFT_OUT_FIELDS)
        if not skipping:
            # A lone " ." stands for an empty line in these files.
            kept.append("" if line.strip() == "." else line.strip() if line[0] in " \t" else line)
    return kept


def ruled(line):
    """A licence's own rule of one repeated mark, as wide as ours: a long one would run out of
    the panel, the marks being wider than most letters."""
    marks = line.strip()
    if len(marks) > len(RULE) and len(set(marks)) == 1 and marks[0] in "=-*_#~":
        return marks[0] * len(RULE)
    return line


def copyright_file(root, source):
    if "/" in source:
        return root / source
    return pathlib.Path("/usr/share/doc") / source / "copyright"


def notice(root, name, source):
    path = copyright_file(root, source)
    text = path.read_text(encoding="utf-8", errors="replace")
    out = [RULE, name, RULE]
    for block in paragraphs(text):
        if about_packaging(block):
            continue
        lines = field_lines(block)
        if lines:
            out += [ruled(line) for line in lines] + [""]
    return out


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    lines = [
        "Tumbrelix is made with the following software and fonts.",
        "Their copyright notices and licences follow.",
        "",
    ]
    for name, source in SHIPPED:
        lines += notice(root, name, source)
    target = root / "assets/Resources/Data/notices.txt"
    target.write_text("\n".join(lines).rstrip() + "\n", encoding="utf-8")
    print(f"{target}: {len(lines)} lines")


if __name__ == "__main__":
    main()
