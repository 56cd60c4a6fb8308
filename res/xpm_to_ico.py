#!/usr/bin/env python3
"""Writes the application icon's XPM images as one Windows .ico file, for
the executable's icon resource that Explorer shows.

    xpm_to_ico.py OUTPUT.ico IMAGE.xpm [IMAGE.xpm ...]

Each image becomes a 32-bit entry with its transparency mask; "None" is
the transparent colour, as in the window's own icon.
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


def main(output, *images):
    entries = [read_xpm(path) for path in images]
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
