#!/usr/bin/python3
"""Contact sheet of the texture or light overlays: each effect of the set run by mp-run on coffee.png
and astronaut.png (python3-skimage's sample photographs) with the generated factory textures.

  overlay_contact_sheet.py BUILD_DIR OUT.png [texture|light|relight|nature]

The relighting set is shown on coffee.png and chelsea.png, the nature set on astronaut.png and coffee.png.

BUILD_DIR is a build folder whose bin/ holds mp-run and the generated textures (bin/textures). A
texture is handed to mp-run at its table size (the reduced set stores quarter-size pictures that the
program's loader scales back; raw .dat files are written out as 16-bit PPM first).
"""

import os
import subprocess
import sys
import tempfile

import numpy as np
from PIL import Image, ImageDraw

PHOTOS = ["/usr/lib/python3/dist-packages/skimage/data/coffee.png",
          "/usr/lib/python3/dist-packages/skimage/data/astronaut.png"]

# Effect key, slot, texture file (without extension), table size, sliders as --set arguments.
EFFECTS = [
    ("Cloth", 4, "2d_Fabric01", 512, ["0.0=0", "1.0=0.2", "2.0=0.7", "3.0=0.3"]),
    ("Crack", 11, "2d_crack01", 512, ["0.0=0", "1.0=0.2", "2.0=0.8", "3.0=0.2"]),
    ("Paper", 18, "2d_paper01", 512, ["0.0=0", "1.0=0.2", "2.0=0.6", "3.2=1", "3.3=0.9", "3.4=0.7"]),
    ("Metal", 25, "2d_metal01", 512, ["0.0=0", "1.0=0.3", "2.0=0.6", "3.0=0.2", "4.0=0.3", "4.1=0.3"]),
    ("Wave", 400, "2d_wave01", 1024, ["0.0=0", "1.0=0.6", "2.0=0.05", "3.0=0.3", "3.1=0.3"]),
    ("Puzzle", 33, "2d_puzzle1", 512, ["0.0=0", "1.0=0.3", "2.0=0.4", "3.0=0.3", "3.1=0.3"]),
    ("Stone", 200, "an_stone01", 512, ["0.0=0", "1.0=0.3", "2.0=0.6", "3.0=0.2", "4.0=0.2", "5.0=0.5",
                                       "5.1=0.5"]),
    ("Vignette", 240, "an_vignette01", 320, ["0.0=0", "1.0=0.8", "2.0=0.3", "3.0=0.5", "3.1=0.5"]),
    ("Filmframe", 300, "an_frame01", 1024, ["0.0=0", "1.0=1"]),
    ("Projection", 340, "an_obscura01", 1024, ["0.0=0", "1.0=0.6", "2.0=0.5", "3.0=1"]),
    ("Tone", 140, "an_tone01", 128, ["0.0=0", "1.0=0.8", "2.0=0.5", "3.0=0.5", "4.0=0.6",
                                     "7.0=0", "7.1=1", "7.2=0.2", "7.3=1", "7.4=0.4", "7.5=1",
                                     "7.6=0.6", "7.7=1", "7.8=0.8", "7.9=1", "7.10=1", "7.11=1"]),
    ("Dust", 61, "an_Staub01", 512, ["0.0=0", "1.0=1", "2.0=0.15", "3.0=0.95", "4.0=0"]),
]

# The light overlays: full key, slot (None: no texture), texture file, table size, sliders.
LIGHT = [
    ("MP_calcPixelStructureGlow", 600, "li_glow01", 1000,
     ["1.0=0.3", "2.0=0.5", "3.0=0.8", "4.0=0.5", "5.0=0.5", "6.0=0.4", "6.1=0.4"]),
    ("MP_calcPixelLightBorder", 630, "li_border01", 1000, ["1.0=0.2", "3.0=0.8", "4.0=0.4", "5.0=0.5", "6.0=0.5"]),
    ("MP_calcPixelStructureLaser", 930, "li_laser01", 1000, ["1.0=0.2", "3.0=0.9", "4.0=0.4", "5.0=0.5", "6.0=0.5"]),
    ("MP_calcPixelFaultExposure", 680, "li_lierr01", 1024, ["1.0=0.2", "3.0=0.8", "4.0=0.3", "5.0=0.5", "6.0=0.5"]),
    ("MP_calcPixelLightWindow", 790, "li_window01", 1000, ["1.0=0.2", "3.0=0.8", "4.0=0.5"]),
    ("MP_calcPixelStructureSpot", 740, "li_spot01", 600,
     ["1.0=0.4", "2.0=0.625", "3.0=0.8", "4.0=0.3", "5.0=0.5", "5.1=0.5", "6.2=1", "6.3=0.85", "6.4=0.6"]),
    ("MP_calcPixelStructureFirework", 720, "li_firework01", 512,
     ["1.0=0.8", "2.0=0.5", "3.0=0.7", "4.0=0.5", "5.0=0.5", "6.0=0.2", "7.0=0.5", "7.1=0.35"]),
    ("MP_calcPixelLensFlare", None, None, 0,
     ["0.0=0.5", "1.0=0.3", "2.0=0.5", "3.0=0.2", "4.0=0.3", "5.0=0.25", "5.1=0.25", "6.2=1", "6.3=0.95",
      "6.4=0.85"]),
    ("MP_calcPixelLensGlow", None, None, 0,
     ["0.0=0.7", "1.0=0.3", "2.0=0.5", "3.0=0.2", "4.0=0.5", "5.0=0.25", "5.1=0.25", "6.2=1", "6.3=0.95",
      "6.4=0.85"]),
]
# The relighting overlays, as LIGHT.
RELIGHT = [
    ("MP_calcPixelStructureLight", 110, "an_light01", 512,
     ["1.0=0.8", "2.0=0.5", "3.0=0.5", "4.0=0.5", "4.1=0.5"]),
    ("MP_calcPixelStructureDouble", 281, "an_double02", 768,
     ["0.0=0.1", "1.0=0.7", "2.0=0.5", "3.0=0.5", "4.0=0.5", "4.1=0.5"]),
    ("MP_calcPixelDaytime", None, None, 0, ["0.0=0.8"]),
    ("MP_calcPixelYeartime", None, None, 0, ["0.0=0.6"]),
]
# The sky and weather renderers, as LIGHT; the flake sheet is handed over at its own size.
NATURE = [
    ("MP_calcPixelFlash", None, None, 0,
     ["0.0=0.15", "1.0=0.9", "2.0=0.6", "3.0=0.3", "4.0=0.5", "6.0=0.45", "6.1=0", "6.2=0.55", "6.3=0.8",
      "7.2=0.8", "7.3=0.85", "7.4=1"]),
    ("MP_calcPixelStars", None, None, 0,
     ["0.0=0.5", "1.0=0.12", "2.0=0", "3.1=0.6", "4.2=0.6", "4.3=0.6", "4.4=0.65"]),
    ("MP_calcPixelPolarLight", None, None, 0,
     ["0.0=0.9", "1.0=0.6", "2.0=0.5", "4.0=0.05", "4.1=0.3", "4.2=0.95", "4.3=0.2", "5.2=0.3", "5.3=1",
      "5.4=0.6"]),
    ("MP_calcPixelRain", None, None, 0, ["0.0=0.4", "1.0=0.5", "2.0=0.6", "3.0=0.2"]),
    ("MP_calcPixelSnow", 32, "nat_snow", (576, 640), ["0.0=0", "1.0=0.5", "2.0=0.5"]),
    ("MP_calcPixelMoon", 1, "nat_moon", 1000,
     ["0.0=0.3", "1.0=0.4", "2.0=0.9", "3.0=0.2", "4.0=0.2", "5.0=0.75", "5.1=0.25"]),
    ("MP_calcPixelTiltFog", 520, "nat_fog01", 512,
     ["1.0=0.4", "2.0=0.8", "3.0=0.2", "4.0=0", "4.1=0.7", "4.2=1", "4.3=0.6", "5.2=0.9", "5.3=0.92",
      "5.4=0.95"]),
    ("MP_calcPixelRegenbogen", None, None, 0,
     ["0.0=0.7", "1.0=0.45", "2.0=0.5", "4.0=1", "5.0=0.5", "5.1=0.5"]),
    ("MP_calcPixelReflection", None, None, 0, ["0.0=0.8", "1.0=0.25", "2.0=0.2", "3.1=0.55"]),
]
CELL = 220


def write_ppm16(path, rgb):
    h, w, _ = rgb.shape
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n65535\n" % (w, h))
        f.write(rgb.astype(">u2").tobytes())


def read_ppm16(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    w, h = int(fields[1]), int(fields[2])
    return np.frombuffer(data[pos + 1:], dtype=">u2")[: w * h * 3].reshape(h, w, 3)


def texture_file(textures, name, side, work):
    """The texture at its table size (a side, or width and height) as a file mp-run reads."""
    out = os.path.join(work, name + ".ppm")
    dat = os.path.join(textures, name + ".dat")
    w, h = side if isinstance(side, tuple) else (side, side)
    if os.path.exists(dat):
        raw = np.fromfile(dat, dtype="<u2")
        if not isinstance(side, tuple):
            w = h = int(round((raw.size / 3) ** 0.5))
        write_ppm16(out, raw[: w * h * 3].reshape(h, w, 3))
    else:
        picture = Image.open(os.path.join(textures, name + ".jpg")).convert("RGB").resize((w, h), Image.BICUBIC)
        write_ppm16(out, np.asarray(picture, dtype=np.uint16) * 257)
    return out


def main():
    build, sheet = sys.argv[1], sys.argv[2]
    which = sys.argv[3] if len(sys.argv) > 3 else "texture"
    photos = PHOTOS
    if which == "relight":
        photos = [PHOTOS[0], "/usr/lib/python3/dist-packages/skimage/data/chelsea.png"]
    effects = LIGHT if which == "light" else RELIGHT if which == "relight" else NATURE if which == "nature" else [("MP_calcPixelStructure" + e[0],) + tuple(e[1:]) for e in EFFECTS]
    mp_run = os.path.join(build, "bin", "mp-run")
    textures = os.path.join(build, "bin", "textures")
    with tempfile.TemporaryDirectory() as work:
        rows = []
        for key, slot, name, side, sliders in effects:
            texture = texture_file(textures, name, side, work) if name else None
            cells = []
            for photo in photos:
                out = os.path.join(work, "out.ppm")
                args = [mp_run, key, photo, out]
                if texture:
                    args += ["--texture", "%d=%s" % (slot, texture)]
                for s in sliders:
                    args += ["--set", s]
                subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
                img = Image.fromarray((read_ppm16(out) >> 8).astype(np.uint8))
                img.thumbnail((CELL, CELL))
                cells.append(img)
            rows.append((key.replace("MP_calcPixel", ""), cells))
        originals = []
        for photo in photos:
            img = Image.open(photo).convert("RGB")
            img.thumbnail((CELL, CELL))
            originals.append(img)
        rows.insert(0, ("Original", originals))
        columns = 5  # two photographs a half, a gap between the halves
        label = 16
        per_row = (len(rows) + 1) // 2
        canvas = Image.new("RGB", (columns * (CELL + 4), per_row * (CELL + label + 4)), (40, 40, 40))
        draw = ImageDraw.Draw(canvas)
        for i, (key, cells) in enumerate(rows):
            r, half = i % per_row, i // per_row
            for j, img in enumerate(cells):
                x = (half * 3 + j) * (CELL + 4)
                y = r * (CELL + label + 4)
                canvas.paste(img, (x, y + label))
            draw.text((half * 3 * (CELL + 4) + 4, r * (CELL + label + 4) + 2), key, fill=(255, 255, 255))
        canvas.save(sheet)


if __name__ == "__main__":
    main()
