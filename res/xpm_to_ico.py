#!/usr/bin/env python3
"""Writes the application icon's XPM images as one Windows .ico file, for
the executable's icon resource that Explorer shows.

    xpm_to_ico.py OUTPUT.ico SIZES IMAGE.xpm [IMAGE.xpm ...]

SIZES is a comma-separated list of the sizes in pixels the file holds (so
that Explorer and the shell find a sharp image in every view and at every
DPI). Each is made as the window layer makes its icons: the largest
picture that fits, each artwork pixel repeated whole times both ways, never
smoothed, centred on a transparent square. Each becomes a 32-bit entry with
its transparency mask; "None" is the transparent colour.
"""
import re
import struct
import sys


def read_xpm(path):
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        code, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        palette[code] = None if value.lower() == "none" else int(value.lstrip("#"), 16)
    rows = []
    for line in strings[1 + colours:1 + colours + height]:
        rows.append([palette[line[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)])
    return width, height, rows


def icon_image(width, height, rows):
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    mask = bytearray()
    mask_stride = ((width + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, colour in enumerate(row):
            if colour is None:
                pixels += b"\0\0\0\0"
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                pixels += struct.pack("<BBBB", colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16, 0xFF)
        mask += bits
    return header + bytes(pixels) + bytes(mask)


def placement(artwork, size):
    """The artwork and whole factor of the largest picture that fits `size`;
    of two as large, the larger artwork."""
    def key(entry):
        width = entry[0]
        drawn = width * max(1, size // width)
        return (drawn <= size, drawn if drawn <= size else -drawn, width)
    best = max(artwork, key=key)
    return best, max(1, size // best[0])


def placed(artwork, size):
    (width, height, rows), factor = placement(artwork, size)
    canvas = max(size, width)
    left, top = (canvas - width * factor) // 2, (canvas - height * factor) // 2
    out = [[None] * canvas for _ in range(canvas)]
    for y in range(height * factor):
        for x in range(width * factor):
            out[top + y][left + x] = rows[y // factor][x // factor]
    return canvas, canvas, out


def main(output, sizes, *images):
    artwork = [read_xpm(path) for path in images]
    entries = [placed(artwork, int(size)) for size in sizes.split(",")]
    blobs = [icon_image(*entry) for entry in entries]
    offset = 6 + 16 * len(blobs)
    data = struct.pack("<HHH", 0, 1, len(blobs))
    for (width, height, _), blob in zip(entries, blobs):
        data += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(output, "wb") as out:
        out.write(data + b"".join(blobs))


if __name__ == "__main__":
    main(*sys.argv[1:])
