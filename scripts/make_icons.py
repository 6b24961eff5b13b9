#!/usr/bin/env python3
"""Draws the launcher's three application icons and writes them as .ico files.

Each icon holds 16, 32 and 48 pixel images in 32-bit colour with alpha. The pictures are
made from a few shapes evaluated per pixel, so the script needs nothing but Python.
Run: python3 scripts/make_icons.py  (writes resources/icons/*.ico)
"""
import math
import os
import struct

SIZES = (16, 32, 48)


def moor(u, v):
    """A dark hill line under a dusk sky, with a pale moon: the product's emblem."""
    if (u - 0.70) ** 2 + (v - 0.28) ** 2 < 0.018:
        return (238, 232, 196, 255)
    ridge = 0.62 + 0.10 * math.sin(u * 7.0) - 0.12 * u
    if v > ridge:
        shade = int(60 + 40 * (1 - v))
        return (shade // 2, shade, shade // 2, 255)
    return (int(40 + 60 * v), int(50 + 40 * v), int(110 + 90 * v), 255)


def rounded(picture, radius=0.18):
    """Cuts the picture to a rounded square."""
    def shape(u, v):
        cu = min(max(u, radius), 1 - radius)
        cv = min(max(v, radius), 1 - radius)
        if (u - cu) ** 2 + (v - cv) ** 2 > radius ** 2:
            return (0, 0, 0, 0)
        return picture(u, v)
    return shape


def small(u, v):
    """The emblem in a circle, for small task bars."""
    if (u - 0.5) ** 2 + (v - 0.5) ** 2 > 0.25:
        return (0, 0, 0, 0)
    return moor(u, v)


def update(u, v):
    """The emblem with a green downward arrow: the updater."""
    in_shaft = 0.40 < u < 0.60 and 0.18 < v < 0.55
    in_head = v >= 0.55 and v < 0.85 and abs(u - 0.5) < (0.85 - v) * 0.9
    if in_shaft or in_head:
        return (70, 200, 90, 255)
    return rounded(moor)(u, v)


def image(picture, size):
    """A BMP-style image block of an .ico: header, bottom-up BGRA rows, AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for y in range(size - 1, -1, -1):
        row = bytearray()
        for x in range(size):
            r, g, b, a = picture((x + 0.5) / size, (y + 0.5) / size)
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    mask_row = bytes(((size + 31) // 32) * 4)
    return header + b"".join(rows) + mask_row * size


def ico(picture):
    images = [image(picture, size) for size in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "icons")
    os.makedirs(folder, exist_ok=True)
    for name, picture in (("brenmoor", rounded(moor)), ("brenmoor_small", small),
                          ("brenmoor_update", update)):
        with open(os.path.join(folder, name + ".ico"), "wb") as out:
            out.write(ico(picture))


if __name__ == "__main__":
    main()
