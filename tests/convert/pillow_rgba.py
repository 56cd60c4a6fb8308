#!/usr/bin/env python3
"""Decodes pictures with Pillow, as a second opinion for the strip reader.

    pillow_rgba.py OUTDIR FILE ...

For each FILE that Pillow reads, writes OUTDIR/NAME.rgba: its width and
height as two 4-byte little-endian numbers, then its pixels as red, green,
blue, alpha, from the top-left corner row by row. A file Pillow cannot
read gets no output.
"""
import os
import struct
import sys

from PIL import Image


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    outdir, files = argv[1], argv[2:]
    for name in files:
        try:
            with Image.open(name) as image:
                rgba = image.convert("RGBA")
                data = rgba.tobytes()
        except Exception:  # Pillow refuses it: no second opinion
            continue
        target = os.path.join(outdir, os.path.basename(name) + ".rgba")
        with open(target, "wb") as out:
            out.write(struct.pack("<II", rgba.width, rgba.height))
            out.write(data)


if __name__ == "__main__":
    main(sys.argv)
