#!/usr/bin/env python3
"""Writes the JPEG XR pictures of the reader tests beside this script.

Each is a card of 6 x 4 pixels in four quarters, red, green, blue and yellow from the top left, with
its top left quarter a third opaque where the pixel format holds alpha, written losslessly by the
JPEG XR reference encoder (Debian package libjxr-tools) from a source picture of its input kind.
rgbe.jxr holds a pixel format the program does not read. The encoder writes no sound 32bppBGR
from any source it takes. Run it with the system's Python 3 (NumPy
and PIL): python3 make_jxr.py
"""
import os
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 6, 4


def card(top, alpha):
    """The card in samples up to `top`; `alpha` makes the top left quarter a third opaque."""
    c = np.zeros((H, W, 4), dtype=np.uint32)
    c[..., 3] = top
    c[: H // 2, : W // 2, :3] = [top, 0, 0]
    c[: H // 2, W // 2 :, :3] = [0, top, 0]
    c[H // 2 :, : W // 2, :3] = [0, 0, top]
    c[H // 2 :, W // 2 :, :3] = [top, top, 0]
    if alpha:
        c[: H // 2, : W // 2, 3] = top // 3
    return c


def pnm(path, c, top, kind):
    """P5 (grey), P6 (colour) or P7 (colour and alpha)."""
    if kind == "P5":
        samples = (c[..., 0] * 3 + c[..., 1] * 6 + c[..., 2]) // 10
    else:
        samples = c[..., :3] if kind == "P6" else c
    data = samples.astype(">u2" if top > 255 else "u1").tobytes()
    with open(path, "wb") as f:
        if kind == "P7":
            f.write(b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL %d\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (W, H, top))
        else:
            f.write(b"%s\n%d %d\n%d\n" % (kind.encode(), W, H, top))
        f.write(data)


def tiff(source, path):
    """The encoder reads 16-bit samples of a PNM in the wrong byte order, those of a TIFF right."""
    subprocess.run(["convert", source, "-endian", "LSB", path], check=True)


def main():
    with tempfile.TemporaryDirectory() as work:
        src = lambda name: os.path.join(work, name)
        Image.fromarray(card(255, False)[..., :3].astype(np.uint8)).save(src("bgr.bmp"))
        Image.fromarray(card(255, True).astype(np.uint8), "RGBA").save(src("bgra.bmp"))
        pnm(src("rgb8.ppm"), card(255, False), 255, "P6")
        pnm(src("grey8.pgm"), card(255, False), 255, "P5")
        # 16-bit samples of 60000, whose bytes tell their order.
        pnm(src("rgb16.ppm"), card(60000, False), 60000, "P6")
        pnm(src("rgba16.pam"), card(60000, True), 60000, "P7")
        pnm(src("grey16.pgm"), card(65535, False), 65535, "P5")
        for name in ("rgb16", "rgba16", "grey16"):
            tiff(src(name + (".pam" if name == "rgba16" else ".pgm" if name == "grey16" else ".ppm")),
                 src(name + ".tif"))
        subprocess.run(["convert", src("rgb8.ppm"), src("rgbe.hdr")], check=True)
        # Output name, source, the encoder's number of the pixel format.
        pictures = [
            ("bgr24.jxr", "bgr.bmp", 0),
            ("rgb24.jxr", "rgb8.ppm", 9),
            ("bgra32.jxr", "bgra.bmp", 22),
            ("rgb48.jxr", "rgb16.tif", 10),
            ("rgba64.jxr", "rgba16.tif", 23),
            ("grey8.jxr", "grey8.pgm", 2),
            ("grey16.jxr", "grey16.tif", 3),
            ("rgbe.jxr", "rgbe.hdr", 16),
        ]
        for name, source, number in pictures:
            subprocess.run(
                ["JxrEncApp", "-i", src(source), "-o", os.path.join(HERE, name), "-c", str(number)],
                check=True,
                stdout=subprocess.DEVNULL,
            )
    return 0


if __name__ == "__main__":
    sys.exit(main())
