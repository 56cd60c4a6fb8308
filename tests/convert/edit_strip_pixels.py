#!/usr/bin/env python3
"""Edits a strip bitmap the way a user's paint program does, with Pillow.

    edit_strip_pixels.py SOURCE TARGET [--reverse-palette] X,Y,INDEX ...

Opens SOURCE, sets the palette index of each pixel X,Y (Pillow's
coordinates: y = 0 is the top row of the picture), optionally reverses the
order of the palette's 256 colours and renumbers every pixel to match, as
programs that rearrange a palette do (the picture looks the same), and
saves the picture as a BMP file named TARGET.
"""
import sys

from PIL import Image


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    source, target, *rest = argv[1:]
    reverse_palette = "--reverse-palette" in rest
    edits = [item for item in rest if item != "--reverse-palette"]

    image = Image.open(source)
    if image.mode != "P":
        sys.exit(f"{source}: expected a palette picture, Pillow reads it as {image.mode}")
    for edit in edits:
        x, y, index = (int(value) for value in edit.split(","))
        image.putpixel((x, y), index)
    if reverse_palette:
        palette = image.getpalette()
        palette += [0] * (768 - len(palette))
        reversed_palette = []
        for entry in reversed(range(256)):
            reversed_palette += palette[3 * entry:3 * entry + 3]
        image = image.point(lambda index: 255 - index)
        image.putpalette(reversed_palette)
    image.save(target, format="BMP")


if __name__ == "__main__":
    main(sys.argv)
