#!/usr/bin/env python3
"""Decodes pictures with Pillow, as a second opinion for the strip reader.

    pillow_rgba.py OUTDIR FILE ...

For each FILE that Pillow reads, writes OUTDIR/NAME.rgba: its width and
height as two 4-byte little-endian numbers, then its pixels as red, green,
blue, alpha, from the top-left corner row by row. A file Pillow cannot
read gets no output.

Pillow keeps 16-bit grey as integers and clips them into 8 bits when it
converts; here, as in 8-bit readers, their high byte is the grey, and the
tRNS key makes a pixel transparent.
"""
import os
import struct
import sys

from PIL import Image


def rgba_of(image):
    """The picture's pixels as 8-bit red, green, blue, alpha."""
    if image.mode in ("I", "I;16", "I;16B", "I;16L"):
        key = image.info.get("transparency")
        data = bytearray()
        for value in image.getdata():
            grey = value >> 8
            data += bytes((grey, grey, grey, 0 if value == key else 255))
        return image.width, image.height, bytes(data)
    rgba = image.convert("RGBA")
    return rgba.width, rgba.height, rgba.tobytes()


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    outdir, files = argv[1], argv[2:]
    for name in files:
        try:
            with Image.open(name) as image:
                width, height, data = rgba_of(image)
        except Exception:  # Pillow refuses it: no second opinion
            continue
        target = os.path.join(outdir, os.path.basename(name) + ".rgba")
        with open(target, "wb") as out:
            out.write(struct.pack("<II", width, height))
            out.write(data)


if __name__ == "__main__":
    main(sys.argv)
