#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ballistics authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the icon's small renditions pixel by pixel, one drawing per size:
at 16 to 48 pixels a scaled-down picture would melt the dotted arc into a
faint line and the target into a smudge. Larger sizes are the scalable
drawing rasterised (rsvg-convert, from librsvg2-bin). Writes
ballistics-SIZE.png beside this script; run it again after changing a
drawing."""
import math
import struct
import subprocess
import sys
import zlib
from pathlib import Path

WHITE = (255, 255, 255, 255)
FRAME = (154, 154, 154, 255)
INK = (0, 0, 0, 255)
PATH = (28, 79, 160, 255)
TARGET = (192, 38, 45, 255)
CLEAR = (0, 0, 0, 0)

# size: frame corner cut, axis width, axis inset from the frame, dot size,
# number of dots, target width and height
DRAWINGS = {
    16: dict(corner=1, axis=1, inset=2, dot=2, dots=5, target=(4, 2)),
    24: dict(corner=2, axis=1, inset=3, dot=2, dots=7, target=(6, 2)),
    32: dict(corner=3, axis=2, inset=4, dot=3, dots=7, target=(8, 3)),
    48: dict(corner=4, axis=2, inset=6, dot=4, dots=9, target=(12, 4)),
}


def draw(size, corner, axis, inset, dot, dots, target):
    px = [[CLEAR] * size for _ in range(size)]

    def fill(x0, y0, w, h, colour):
        for y in range(max(y0, 0), min(y0 + h, size)):
            for x in range(max(x0, 0), min(x0 + w, size)):
                px[y][x] = colour

    # A white tile with a grey frame and cut corners.
    last = size - 1
    for y in range(size):
        for x in range(size):
            dx = min(x, last - x)
            dy = min(y, last - y)
            if dx + dy < corner:
                continue
            edge = dx == 0 or dy == 0 or dx + dy == corner
            px[y][x] = FRAME if edge else WHITE

    # Axes: the height axis on the left, the ground at the bottom.
    left = inset
    ground = size - inset - axis
    fill(left, inset, axis, ground + axis - inset, INK)
    fill(left, ground, size - 2 * inset, axis, INK)

    # The path: dots spaced evenly along a parabola from the launch point
    # to the target, each on whole pixels so that it stays sharp.
    x0 = left + axis
    x1 = size - inset - target[0] // 2 - 1
    top = inset + dot // 2 + 1
    curve = [(x0 + u / 1000 * (x1 - x0),
              ground - 4 * (u / 1000) * (1 - u / 1000) * (ground - top)) for u in range(1001)]
    lengths = [0.0]
    for (ax, ay), (bx, by) in zip(curve, curve[1:]):
        lengths.append(lengths[-1] + math.hypot(bx - ax, by - ay))
    for i in range(dots):
        wanted = (i + 0.75) / (dots + 0.5) * lengths[-1]
        x, y = next(p for p, run in zip(curve, lengths) if run >= wanted)
        fill(round(x - dot / 2), round(y - dot / 2), dot, dot, PATH)

    # The target, a red bar standing on the ground where the path lands.
    tw, th = target
    fill(x1 - tw // 2 + 1, ground - th, tw, th, TARGET)
    return px


def png(pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = Path(__file__).resolve().parent
    for size, drawing in DRAWINGS.items():
        (here / f"ballistics-{size}.png").write_bytes(png(draw(size, **drawing)))
    subprocess.run(["rsvg-convert", "-w", "128", "-h", "128", "-o", str(here / "ballistics-128.png"),
                    str(here / "io.github.ballistics.Ballistics.svg")], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
