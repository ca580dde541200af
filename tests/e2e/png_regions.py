#!/usr/bin/env python3
"""Mean colour and spread of rectangles of a PNG, for region checks of screenshots.

Usage: png_regions.py FILE X0 Y0 X1 Y1 [X0 Y0 X1 Y1 ...]
Prints one line per rectangle: mean red, green, blue and the standard deviation of brightness.
Reads 8-bit RGB and RGBA PNGs with the standard library only.
"""
import statistics
import struct
import sys
import zlib


def read_png(path, height=None):
    """The picture's rows, all of them or only the first `height`."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
        pos += 12 + length
    width, full_height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    height = full_height if height is None else min(height, full_height)
    assert depth == 8 and colour in (2, 6), "only 8-bit RGB or RGBA"
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def region(image, x0, y0, x1, y1):
    _, _, channels, rows = image
    reds, greens, blues, light = [], [], [], []
    for y in range(y0, y1):
        for x in range(x0, x1):
            r, g, b = rows[y][x * channels:x * channels + 3]
            reds.append(r)
            greens.append(g)
            blues.append(b)
            light.append((r + g + b) / 3)
    return (statistics.mean(reds), statistics.mean(greens), statistics.mean(blues),
            statistics.pstdev(light))


def main():
    image = read_png(sys.argv[1])
    numbers = [int(v) for v in sys.argv[2:]]
    for i in range(0, len(numbers), 4):
        print("%.0f %.0f %.0f %.0f" % region(image, *numbers[i:i + 4]))


if __name__ == "__main__":
    main()
