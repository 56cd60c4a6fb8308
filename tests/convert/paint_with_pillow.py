#!/usr/bin/env python3
"""Paints pixels of a strip with Pillow, as a user of a Python script would.

    paint_with_pillow.py MODE SOURCE TARGET X,Y,R,G,B,INDEX ...

MODE is one of:
  palette   paint palette INDEX at X,Y, save as BMP (8 bits, the palette kept)
  rgb       convert to RGB, paint colour R,G,B, save as BMP (24 bits)
  quantize  convert to RGB, paint, quantize back to a palette of Pillow's
            own order, save as BMP (8 bits)
  png       convert to RGB, paint, save as PNG
Coordinates are Pillow's: y = 0 is the top row of the picture.
"""
import sys

from PIL import Image


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    mode, source, target, *paints = argv[1:]
    image = Image.open(source)
    if mode != "palette":
        image = image.convert("RGB")
    for paint in paints:
        x, y, red, green, blue, index = (int(value) for value in paint.split(","))
        image.putpixel((x, y), index if mode == "palette" else (red, green, blue))
    if mode == "quantize":
        image = image.quantize(colors=256, dither=Image.Dither.NONE)
    image.save(target, format="PNG" if mode == "png" else "BMP")


if __name__ == "__main__":
    main(sys.argv)
