#!/usr/bin/env python3
"""Generates the factory texture collection into the program folder's textures folder.

Every file is raw RGB48: 16-bit little-endian red, green and blue, top row first, no header, at the
size the texture table gives it. Each file's content is drawn from a random generator seeded with its
own name, so two runs write identical bytes.

  --set full      every file as .dat at its table size (the program's own set)
  --set reduced   files of at most 128 pixels, the cube sprites and the flake sheet as .dat; every
                  other file as an 8-bit .jpg of a quarter of the width and height, which the loader
                  scales back to the table size (quick to make, small: for tests and CI)
  --only PATTERN  only the names matching the shell pattern (for example "2d_paper*")
  --sheet PNG     also writes a contact sheet of the generated files, one row per group
  --benchmark PNG writes the speed benchmark's source picture (3840 x 768, five panels) and, without
                  --out or --sheet, nothing else
"""

import argparse
import fnmatch
import hashlib
import math
import os
import sys

import numpy as np

TAU = 2.0 * math.pi

# ---------------------------------------------------------------------------------------------------
# Building blocks. Coordinates are fractions of the texture's side, so a generator draws the same
# picture at any size; frequencies are whole cycles per texture, so periodic content tiles.
# ---------------------------------------------------------------------------------------------------


def coords(w, h):
    x = ((np.arange(w, dtype=np.float32) + 0.5) / w)[None, :]
    y = ((np.arange(h, dtype=np.float32) + 0.5) / h)[:, None]
    return x, y


def centred(w, h):
    """Coordinates from -1 to 1 over the shorter side, centred."""
    s = min(w, h) / 2.0
    x = ((np.arange(w, dtype=np.float32) + 0.5 - w / 2.0) / s)[None, :]
    y = ((np.arange(h, dtype=np.float32) + 0.5 - h / 2.0) / s)[:, None]
    return x, y


def smoothstep(e0, e1, v):
    t = np.clip((v - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def normalise(a):
    a = a - a.mean()
    sd = a.std()
    return (a / sd if sd > 0 else a).astype(np.float32)


def stretch(a, lo=0.0, hi=1.0):
    mn, mx = float(a.min()), float(a.max())
    if mx <= mn:
        return np.full_like(a, lo)
    return (lo + (a - mn) * ((hi - lo) / (mx - mn))).astype(np.float32)


def noise(rng, w, h, beta=2.0, fmin=1.0, fmax=None, stretch_xy=(1.0, 1.0), angle=0.0):
    """Periodic noise from a random spectrum with power 1/f^beta; mean 0, deviation 1.

    A stretch factor below 1 along an axis makes the features narrower along it, and so longer
    across it (axes turned by angle)."""
    fy = (np.fft.fftfreq(h) * h)[:, None]
    fx = (np.fft.rfftfreq(w) * w)[None, :]
    c, s = math.cos(angle), math.sin(angle)
    u = (fx * c + fy * s) * stretch_xy[0]
    v = (-fx * s + fy * c) * stretch_xy[1]
    f = np.sqrt(u * u + v * v)
    amp = np.where(f >= fmin, np.power(np.maximum(f, 1e-6), -beta / 2.0), 0.0)
    if fmax is not None:
        amp *= np.exp(-((f / fmax) ** 2))
    phase = rng.random(amp.shape) * TAU
    mag = amp * (0.5 + rng.random(amp.shape))
    spec = mag * np.exp(1j * phase)
    return normalise(np.fft.irfft2(spec, s=(h, w)))


def blur(a, sigma):
    """Gaussian blur with wrap-around (sigma in pixels)."""
    if sigma <= 0.05:
        return a
    if a.ndim == 3:
        return np.stack([blur(a[:, :, i], sigma) for i in range(a.shape[2])], axis=2)
    h, w = a.shape
    fy = np.fft.fftfreq(h)[:, None]
    fx = np.fft.rfftfreq(w)[None, :]
    g = np.exp(-2.0 * math.pi ** 2 * sigma * sigma * (fx * fx + fy * fy))
    return np.fft.irfft2(np.fft.rfft2(a) * g, s=(h, w)).astype(np.float32)


def voronoi(rng, w, h, nx, ny=None, jitter=1.0):
    """Periodic cell noise over nx x ny jittered points: nearest and second distance (in cells), id."""
    ny = ny or nx
    pts = 0.5 + (rng.random((ny, nx, 2)) - 0.5) * jitter
    x, y = coords(w, h)
    x = x * nx
    y = y * ny
    cx = np.floor(x).astype(np.int64)
    cy = np.floor(y).astype(np.int64)
    f1 = np.full((h, w), 9.0, np.float32)
    f2 = np.full((h, w), 9.0, np.float32)
    ident = np.zeros((h, w), np.int64)
    for dy in (-1, 0, 1):
        gy = cy + dy
        for dx in (-1, 0, 1):
            gx = cx + dx
            iy, ix = gy % ny, gx % nx
            px = gx + pts[iy, ix, 0]
            py = gy + pts[iy, ix, 1]
            d = np.sqrt((x - px) ** 2 + (y - py) ** 2).astype(np.float32)
            closer = d < f1
            f2 = np.where(closer, f1, np.minimum(f2, d))
            ident = np.where(closer, iy * nx + ix, ident)
            f1 = np.where(closer, d, f1)
    return f1, f2, ident


def slopes(height, gain):
    """Red and blue as the surface's slope along x and y around 0.5 (flat), as the relief effects
    read them; the wrap-around differences keep a tileable height tileable."""
    dx = (np.roll(height, -1, axis=1) - np.roll(height, 1, axis=1)) * 0.5
    dy = (np.roll(height, -1, axis=0) - np.roll(height, 1, axis=0)) * 0.5
    scale = gain / (3.0 * max(float(np.sqrt((dx * dx + dy * dy).mean())), 1e-9))
    return (np.clip(0.5 + dx * scale, 0.0, 1.0).astype(np.float32),
            np.clip(0.5 + dy * scale, 0.0, 1.0).astype(np.float32))


def grey(v):
    v = np.clip(v, 0.0, 1.0).astype(np.float32)
    return np.stack([v, v, v], axis=2)


def rgb(r, g, b):
    return np.clip(np.stack([r, g, b], axis=2), 0.0, 1.0).astype(np.float32)


def tint(v, colour):
    """A grey value times a colour: light of one colour on black."""
    return np.clip(v[:, :, None] * np.asarray(colour, np.float32)[None, None, :], 0.0, 1.0)


def hsv(hue, sat, val):
    """Vectorised hue (0..1), saturation, value to RGB (works on scalars too)."""
    hue = np.asarray(hue, np.float32) % 1.0
    h6 = hue * 6.0
    k = lambda n: (n + h6) % 6.0
    f = lambda n: val - val * sat * np.clip(np.minimum(k(n), 4.0 - k(n)), 0.0, 1.0)
    return np.stack(np.broadcast_arrays(f(5.0), f(3.0), f(1.0)), axis=-1).astype(np.float32)


def hexc(code):
    code = code.lstrip("#")
    return np.array([int(code[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], np.float32)


def splat(acc, xs, ys, vals):
    """Adds values at fractional pixel positions with bilinear weights (wrapping at the edges)."""
    h, w = acc.shape[:2]
    x0 = np.floor(xs).astype(np.int64)
    y0 = np.floor(ys).astype(np.int64)
    fx = (xs - x0).astype(np.float32)
    fy = (ys - y0).astype(np.float32)
    for oy, wy in ((0, 1.0 - fy), (1, fy)):
        for ox, wx in ((0, 1.0 - fx), (1, fx)):
            wgt = wx * wy
            yy = (y0 + oy) % h
            xx = (x0 + ox) % w
            if acc.ndim == 3:
                np.add.at(acc, (yy, xx), vals * wgt[:, None])
            else:
                np.add.at(acc, (yy, xx), vals * wgt)


def polyline(p0, p1, step):
    """Points along segments p0 -> p1 (arrays of shape (n, 2)) every `step` pixels."""
    pts = []
    for a, b in zip(p0, p1):
        n = max(2, int(np.hypot(*(b - a)) / step) + 1)
        t = np.linspace(0.0, 1.0, n)[:, None]
        pts.append(a[None, :] * (1 - t) + b[None, :] * t)
    return np.concatenate(pts) if pts else np.zeros((0, 2))


def ngon_dist(x, y, n, rot=0.0):
    """Distance-like value of a regular n-gon of circumradius 1 (below 1 inside)."""
    th = np.arctan2(y, x) - rot
    seg = TAU / n
    a = np.mod(th, seg) - seg / 2.0
    return np.sqrt(x * x + y * y) * np.cos(a) / math.cos(math.pi / n)


def star_dist(x, y, n, inner, rot=0.0):
    th = np.arctan2(y, x) - rot
    seg = TAU / n
    t = np.abs(np.mod(th, seg) / seg - 0.5) * 2.0  # 1 at a point, 0 between
    r = inner + (1.0 - inner) * t ** 1.5
    return np.sqrt(x * x + y * y) / r


def heart_mask(x, y):
    y = -y + 0.25
    x = x * 1.15
    return ((x * x + y * y - 0.55) ** 3 - x * x * y ** 3 * 0.9) <= 0


def aa_inside(d, edge, px):
    """1 inside (d < edge), 0 outside, anti-aliased over about one pixel of width px."""
    return smoothstep(edge + px, edge - px, d)


# ---------------------------------------------------------------------------------------------------
# Surfaces that tile (fabric, linen, crack, paper, metal, wave, stone, fog, chalk, glass)
# ---------------------------------------------------------------------------------------------------

WEAVES = {
    "plain": [[1, 0], [0, 1]],
    "twill": [[1, 1, 0, 0], [0, 1, 1, 0], [0, 0, 1, 1], [1, 0, 0, 1]],
    "twill31": [[1, 1, 1, 0], [0, 1, 1, 1], [1, 0, 1, 1], [1, 1, 0, 1]],
    "basket": [[1, 1, 0, 0], [1, 1, 0, 0], [0, 0, 1, 1], [0, 0, 1, 1]],
    "satin": [[1, 0, 0, 0, 0], [0, 0, 1, 0, 0], [0, 0, 0, 0, 1], [0, 1, 0, 0, 0], [0, 0, 0, 1, 0]],
    "herringbone": [[1, 1, 0, 0, 1, 1, 0, 0], [0, 1, 1, 0, 0, 1, 1, 0], [0, 0, 1, 1, 1, 0, 0, 1],
                    [1, 0, 0, 1, 1, 1, 0, 0]],
    "rib": [[1, 0], [1, 0], [0, 1], [0, 1]],
}


def weave(rng, w, h, pattern, threads, slub=0.0, fuzz=0.25, gap=0.35):
    pat = np.array(WEAVES[pattern], np.int64)
    ph, pw = pat.shape
    nx = threads - threads % pw or pw
    ny = threads - threads % ph or ph
    x, y = coords(w, h)
    u, v = x * nx, y * ny
    iu, iv = np.floor(u).astype(np.int64), np.floor(v).astype(np.int64)
    fu, fv = u - iu, v - iv
    # Threads vary in thickness from thread to thread and, for linen, along their length.
    warp_w = 1.0 - slub * rng.random(nx).astype(np.float32)
    weft_w = 1.0 - slub * rng.random(ny).astype(np.float32)
    along_warp = 1.0 + slub * 0.8 * noise(rng, w, h, 1.5, 2, stretch_xy=(8.0, 0.5))
    along_weft = 1.0 + slub * 0.8 * noise(rng, w, h, 1.5, 2, stretch_xy=(0.5, 8.0))
    pw_ = np.clip(np.sin(math.pi * fu) / warp_w[iu % nx], 0.0, 1.0) ** gap * along_warp
    pf_ = np.clip(np.sin(math.pi * fv) / weft_w[iv % ny], 0.0, 1.0) ** gap * along_weft
    over = pat[iv % ph, iu % pw] > 0
    # The thread on top bulges along its own length between crossings.
    warp_top = pw_ * (0.75 + 0.25 * np.sin(math.pi * fv))
    weft_top = pf_ * (0.75 + 0.25 * np.sin(math.pi * fu))
    val = np.where(over, warp_top, weft_top)
    fib_x = noise(rng, w, h, 1.0, 8, stretch_xy=(6.0, 1.0))
    fib_y = noise(rng, w, h, 1.0, 8, stretch_xy=(1.0, 6.0))
    val = val + fuzz * 0.1 * np.where(over, fib_y, fib_x)
    return np.clip(0.12 + 0.78 * val, 0.0, 1.0)


def gen_fabric(k, w, h, rng):
    spec = [("plain", 48, 0.1), ("twill", 64, 0.1), ("basket", 32, 0.15), ("satin", 60, 0.05),
            ("herringbone", 48, 0.1), ("twill31", 40, 0.2), ("rib", 36, 0.1)][k % 7]
    return grey(weave(rng, w, h, spec[0], spec[1], slub=spec[2]))


def gen_linen(k, w, h, rng):
    threads = [40, 56, 72, 48, 64, 32, 88][k % 7]
    pattern = ["plain", "plain", "plain", "basket", "plain", "rib", "plain"][k % 7]
    return grey(weave(rng, w, h, pattern, threads, slub=0.35, fuzz=0.6, gap=0.6))


def gen_crack(k, w, h, rng):
    cells = [5, 8, 12, 4, 16, 7, 10][k % 7]
    width = [0.035, 0.03, 0.025, 0.06, 0.02, 0.045, 0.03][k % 7]
    x, y = coords(w, h)
    # Warp the cell pattern with periodic noise so the cracks wander but still tile.
    wx = 0.12 * noise(rng, w, h, 3.0, 2, fmax=2.0 * cells) / cells
    wy = 0.12 * noise(rng, w, h, 3.0, 2, fmax=2.0 * cells) / cells
    f1, f2, _ = voronoi(rng, w, h, cells)
    # Cheap domain warp: look the distances up at shifted positions.
    sx = np.clip(((x + wx) % 1.0) * w, 0, w - 1).astype(np.int64)
    sy = np.clip(((y + wy) % 1.0) * h, 0, h - 1).astype(np.int64)
    edge = (f2 - f1)[sy, sx]
    crack = 1.0 - smoothstep(0.0, width * 2.0 + 1.5 * cells / w, edge)
    f1b, f2b, _ = voronoi(rng, w, h, cells * 3)
    fine = 1.0 - smoothstep(0.0, width * 1.5 + 1.5 * cells * 3 / w, f2b - f1b)
    surface = 0.62 + 0.05 * noise(rng, w, h, 1.5, 4)
    val = surface * (1.0 - 0.85 * crack) * (1.0 - 0.3 * fine)
    return grey(val)


def paper_height(kind, rng, w, h):
    grain = noise(rng, w, h, 1.2, 16)
    fibres = noise(rng, w, h, 1.0, 12, stretch_xy=(6.0, 1.0), angle=rng.random() * TAU)
    fibres2 = noise(rng, w, h, 1.0, 12, stretch_xy=(6.0, 1.0), angle=rng.random() * TAU)
    base = 0.5 * grain + 0.3 * (fibres + fibres2)
    x, y = coords(w, h)
    if kind == "crumpled":
        ridges = np.abs(noise(rng, w, h, 3.0, 2, fmax=10)) + 0.6 * np.abs(noise(rng, w, h, 3.0, 4, fmax=20))
        return -ridges * 3.0 + 0.02 * base
    if kind == "laid":
        return base + 1.5 * np.sin(TAU * 96 * y) + 0.8 * smoothstep(0.96, 1.0, np.cos(TAU * 8 * x))
    if kind == "watercolour":
        f1, _, _ = voronoi(rng, w, h, 40)
        return base * 0.5 - 2.0 * f1
    if kind == "handmade":
        return base + 0.8 * noise(rng, w, h, 2.0, 3)
    return base


def gen_paper(k, w, h, rng, aged=False):
    kind = ["plain", "crumpled", "laid", "watercolour", "handmade", "crumpled", "plain"][k % 7]
    height = paper_height(kind, rng, w, h)
    r, b = slopes(height, [0.12, 0.2, 0.1, 0.15, 0.15, 0.25, 0.06][k % 7])
    g = 0.68 + 0.05 * normalise(height) * 0.5
    if aged:
        stains = noise(rng, w, h, 3.0, 2)
        g = g - 0.12 * smoothstep(0.3, 1.8, stains)
        f1, _, _ = voronoi(rng, w, h, 14)
        spots = smoothstep(0.12, 0.02, f1) * (rng.random() * 0.5 + 0.5)
        g = g - 0.15 * spots * smoothstep(0.0, 1.0, noise(rng, w, h, 2.0, 3))
    return rgb(r, np.clip(g, 0, 1), b)


def gen_an_paper(k, w, h, rng):
    return gen_paper(k, w, h, rng, aged=True)


def gen_metal(k, w, h, rng):
    kind = ["brushed", "hammered", "tread", "rivets", "corrugated", "scratched", "rust"][k % 7]
    x, y = coords(w, h)
    bright = 0.6 + 0.06 * noise(rng, w, h, 2.0, 2)
    if kind == "brushed":
        height = noise(rng, w, h, 1.2, 4, stretch_xy=(0.02, 1.0))
        gain = 0.1
        bright = bright + 0.1 * noise(rng, w, h, 0.8, 4, stretch_xy=(0.02, 1.0))
    elif kind == "hammered":
        f1, _, _ = voronoi(rng, w, h, 14, jitter=0.9)
        height = -f1 * f1
        gain = 0.12
    elif kind == "tread":
        n = 8
        u, v = x * n, y * n
        cell = (np.floor(u) + np.floor(v)).astype(np.int64) % 2
        fu, fv = u % 1.0 - 0.5, v % 1.0 - 0.5
        a = np.where(cell == 0, fu + fv, fu - fv) / math.sqrt(2)
        b = np.where(cell == 0, fu - fv, fu + fv) / math.sqrt(2)
        bar = smoothstep(0.09, 0.05, np.abs(a)) * smoothstep(0.34, 0.26, np.abs(b))
        height = blur(bar.astype(np.float32), 1.5 * w / 512) + 0.02 * noise(rng, w, h, 1.0, 8)
        gain = 0.15
    elif kind == "rivets":
        n = 6
        fu, fv = (x * n) % 1.0 - 0.5, (y * n) % 1.0 - 0.5
        r2 = (fu * fu + fv * fv) / 0.07 ** 2
        dome = np.sqrt(np.clip(1.0 - r2, 0.0, 1.0))
        seam = smoothstep(0.49, 0.5, np.maximum(np.abs((x * 2 + 0.5) % 1.0 - 0.5), np.abs((y * 2 + 0.5) % 1.0 - 0.5)))
        height = dome - seam + 0.05 * noise(rng, w, h, 1.0, 8, stretch_xy=(0.05, 1.0))
        gain = 0.15
    elif kind == "corrugated":
        height = np.sin(TAU * 16 * x) + 0.05 * noise(rng, w, h, 1.5, 4)
        gain = 0.12
        height = np.broadcast_to(height, (h, w)).astype(np.float32)
    elif kind == "scratched":
        acc = np.zeros((h, w), np.float32)
        n = 160
        p0 = rng.random((n, 2)) * [w, h]
        ang = rng.random(n) * 0.6 + rng.random() * math.pi
        ln = (0.05 + rng.random(n) * 0.3) * w
        p1 = p0 + np.stack([np.cos(ang) * ln, np.sin(ang) * ln], axis=1)
        pts = polyline(p0, p1, 0.7)
        splat(acc, pts[:, 0], pts[:, 1], np.ones(len(pts), np.float32))
        height = -blur(np.minimum(acc, 1.0), 0.6 * w / 512) + 0.3 * noise(rng, w, h, 0.8, 4, stretch_xy=(0.05, 1.0))
        gain = 0.1
    else:
        height = noise(rng, w, h, 2.2, 3) + 0.3 * noise(rng, w, h, 1.2, 16)
        bright = 0.6 - 0.2 * smoothstep(0.0, 1.5, noise(rng, w, h, 2.5, 2))
        gain = 0.1
    r, b = slopes(height.astype(np.float32), gain)
    return rgb(r, np.clip(bright, 0, 1), b)


def gen_wave(k, w, h, rng):
    x, y = coords(w, h)
    height = np.zeros((h, w), np.float32)
    main = rng.random() * TAU
    spread = [0.4, 1.2, 3.2, 0.8][k % 4]
    for i in range(14):
        a = main + (rng.random() - 0.5) * spread
        f = [4, 6, 8, 11, 14, 18][i % 6] * (1.0 + [0.0, 0.6, 0.3, 1.0][k % 4])
        kx, ky = int(round(math.cos(a) * f)), int(round(math.sin(a) * f))
        if kx == 0 and ky == 0:
            kx = 1
        amp = 1.0 / math.hypot(kx, ky)
        height += amp * np.sin(TAU * (kx * x + ky * y) + rng.random() * TAU)
    height += 0.1 * noise(rng, w, h, 3.0, 8, fmax=60)
    r, b = slopes(height, 0.12)
    return rgb(r, stretch(height, 0.2, 0.8), b)


STONE_KINDS = ["granite", "slate", "sandstone", "marble", "cobbles", "bricks", "pebbles",
               "concrete", "flagstone", "terrazzo"]


def gen_stone(k, w, h, rng):
    kind = STONE_KINDS[k % len(STONE_KINDS)]
    x, y = coords(w, h)
    var = 1.0 + 0.5 * (k // len(STONE_KINDS))
    fine = noise(rng, w, h, 1.0, 16)
    if kind == "granite":
        f1, f2, ident = voronoi(rng, w, h, int(40 * var), jitter=1.0)
        crystal = np.floor(((np.sin(ident * 12.9898) * 43758.5453) % 1.0) * 3.0) / 2.0
        v = 0.3 + 0.2 * crystal + 0.04 * fine
    elif kind == "slate":
        layers = noise(rng, w, h, 2.0, 2, stretch_xy=(1.0, 0.08))
        v = 0.4 + 0.1 * layers + 0.05 * fine + 0.08 * np.sin(TAU * 24 * var * y + 2.0 * layers)
    elif kind == "sandstone":
        v = 0.42 + 0.06 * fine + 0.1 * np.sin(TAU * 6 * var * y + 1.5 * noise(rng, w, h, 2.5, 2))
    elif kind == "marble":
        turb = np.abs(noise(rng, w, h, 3.0, 2, fmax=12)) + 0.5 * np.abs(noise(rng, w, h, 3.0, 4, fmax=24))
        veins = np.abs(np.sin(TAU * (2 * x + 3 * y) * var + 3.0 * turb))
        v = 0.5 - 0.25 * (1.0 - veins) ** 8 + 0.03 * fine
    elif kind in ("cobbles", "pebbles", "flagstone"):
        n = {"cobbles": 6, "pebbles": 14, "flagstone": 4}[kind] * int(var)
        f1, f2, ident = voronoi(rng, w, h, n, jitter=0.8)
        gap = smoothstep(0.0, 0.12 if kind != "flagstone" else 0.04, f2 - f1)
        shade = (np.sin(ident * 12.9898) * 43758.5453) % 1.0
        dome = 1.0 - 0.6 * f1 if kind != "flagstone" else np.ones_like(f1)
        v = (0.3 + 0.2 * shade + 0.1 * dome) * gap + 0.05 * fine * gap + 0.05
    elif kind == "bricks":
        rows, cols = 8 * int(var), 4 * int(var)
        v_ = y * rows
        row = np.floor(v_).astype(np.int64)
        u_ = x * cols + 0.5 * (row % 2)
        col = np.floor(u_).astype(np.int64)
        fu, fv = u_ % 1.0, v_ % 1.0
        mortar = smoothstep(0.0, 0.05, fu) * smoothstep(1.0, 0.95, fu) * smoothstep(0.0, 0.1, fv) * smoothstep(1.0, 0.9, fv)
        shade = (np.sin((row * 31 + col % cols) * 12.9898) * 43758.5453) % 1.0
        v = 0.15 + (0.3 + 0.12 * shade + 0.05 * fine) * mortar
    elif kind == "concrete":
        pits = smoothstep(2.2, 2.8, noise(rng, w, h, 0.3, 30))
        v = 0.42 + 0.06 * noise(rng, w, h, 2.0, 3) + 0.05 * fine - 0.25 * pits
    else:  # terrazzo
        f1, f2, ident = voronoi(rng, w, h, 24 * int(var), jitter=1.0)
        chip = smoothstep(0.25, 0.18, f1)
        shade = (np.sin(ident * 78.233) * 43758.5453) % 1.0
        v = 0.38 + 0.03 * fine + chip * (shade - 0.5) * 0.5
    return grey(np.clip(v, 0.0, 1.0))


def gen_fog(k, w, h, rng):
    beta = [3.2, 2.8, 3.5, 2.6, 3.0, 3.4, 2.9, 3.1][k % 8]
    # Drifting layers are wider than tall: a factor below 1 across them.
    anis = [(1, 1), (1.0, 0.4), (1, 1), (1.0, 0.25), (1, 1), (1.0, 0.6), (1, 1), (1.0, 0.3)][k % 8]
    n = noise(rng, w, h, beta, 1, fmax=48, stretch_xy=anis)
    if k % 3 == 1:  # thinner veils over the haze
        n = n + 0.6 * noise(rng, w, h, 2.4, 6, fmax=64, stretch_xy=(1.0, 0.3))
    v = np.clip(0.5 + 0.25 * n, 0.0, 1.0)
    if k % 4 == 2:
        v = smoothstep(0.25, 0.85, v)  # patches with clearer gaps
    return grey(v)


def gen_chalk(k, w, h, rng):
    blotches = noise(rng, w, h, 1.8, 6)
    streaks = noise(rng, w, h, 1.2, 6, stretch_xy=(0.1, 1.0), angle=[0.3, 1.2, 2.2, 0.8][k % 4])
    grain = noise(rng, w, h, 0.5, 40)
    n = 0.6 * blotches + [0.3, 0.8, 0.2, 0.5][k % 4] * streaks + 0.35 * grain
    pits = smoothstep([0.9, 0.7, 1.1, 0.8][k % 4], 1.8, n)
    v = 0.95 - 0.9 * pits + 0.04 * noise(rng, w, h, 1.5, 4)
    return grey(np.clip(v, 0.0, 1.0))


def gen_structure(k, w, h, rng):
    # Hammered glass: smooth bumps with a finer ripple over them.
    bumps = noise(rng, w, h, 4.0, 6, fmax=40)
    f1, _, _ = voronoi(rng, w, h, 18, jitter=0.9)
    height = 0.6 * bumps - 1.2 * f1 * f1 + 0.1 * noise(rng, w, h, 2.0, 30)
    r, b = slopes(height, 0.25)
    return rgb(r, stretch(height), b)


# ---------------------------------------------------------------------------------------------------
# Sprites and stamps on black
# ---------------------------------------------------------------------------------------------------


def gen_cubes(k, w, h, rng):
    """Eight bands of 64 rows; band s - 1 holds a cube of size s in its top-left (2 + 4s) pixels."""
    out = np.zeros((h, w, 3), np.float32)
    band = h // 8
    for s in range(1, 9):
        n = 2 + 4 * s
        yy, xx = np.mgrid[0:n, 0:n].astype(np.float32) + 0.5
        px, py = xx / n - 0.5, yy / n - 0.5  # -0.5..0.5
        # Isometric cube: a hexagon whose faces meet at the centre.
        inside = (np.abs(px) <= 0.5) & (np.abs(py) + np.abs(px) * 0.5 <= 0.5)
        top = inside & (py < -np.abs(px) * 0.5 + 0.0)
        left = inside & ~top & (px < 0)
        right = inside & ~top & (px >= 0)
        val = np.where(top, 0.88, np.where(left, 0.66, np.where(right, 0.46, 0.0)))
        # A darker seam along the edges where two faces meet.
        seam = inside & ((np.abs(py + np.abs(px) * 0.5) < 0.5 / n + 0.02) | ((np.abs(px) < 0.6 / n) & (py > 0)))
        val = np.where(seam & (n > 10), val * 0.8, val)
        out[(s - 1) * band:(s - 1) * band + n, 0:n, :] = val[:, :, None]
    return out


def gen_bubble(k, w, h, rng):
    x, y = centred(w, h)
    r = np.sqrt(x * x + y * y) / 0.94
    th = np.arctan2(y, x)
    inside = aa_inside(r, 1.0, 2.0 / w)
    rim = smoothstep(0.7, 0.98, r) * inside
    body = 0.04 + 0.5 * rim ** 2
    hl = np.exp(-(((x + 0.38) ** 2 + (y + 0.4) ** 2) / 0.02))
    hl2 = 0.4 * np.exp(-(((x - 0.42) ** 2 + (y - 0.45) ** 2) / 0.008))
    light = (body + hl + hl2) * inside
    if k in (1, 3, 5):  # iridescent film
        hue = (th / TAU * 1.5 + r * 1.2 + 0.15 * np.sin(7 * th) + k * 0.2) % 1.0
        col = hsv(hue, 0.55 + 0.2 * rim, 1.0)
        out = col * light[:, :, None]
    else:
        cool = np.array([0.85, 0.93, 1.0], np.float32) if k != 4 else np.array([1.0, 0.95, 0.85], np.float32)
        out = light[:, :, None] * cool
    if k == 2:  # a second ring inside
        ring = np.exp(-((r - 0.6) / 0.04) ** 2) * 0.4
        out += ring[:, :, None]
    return np.clip(out, 0.0, 1.0)


def aperture(spec, w, h, rng):
    kind, a, b = spec
    x, y = centred(w, h)
    px = 2.0 / w
    rr = np.sqrt(x * x + y * y)
    radius = 0.9
    if kind == "ngon":
        d = ngon_dist(x / radius, y / radius, a, rot=b) * radius
        d = d * 0.8 + rr * 0.2 if a >= 8 else d
        mask = aa_inside(d, radius * 0.97, px)
    elif kind == "circle":
        mask = aa_inside(rr, radius, px * (1 + 6 * a))
    elif kind == "ring":  # bright edge, darker middle
        mask = aa_inside(rr, radius, px) * (0.45 + 0.55 * smoothstep(radius * 0.5, radius, rr) ** a)
    elif kind == "onion":
        mask = aa_inside(rr, radius, px) * (0.8 + 0.2 * np.cos(rr * a * TAU))
    elif kind == "cateye":
        mask = aa_inside(rr, radius, px) * aa_inside(np.sqrt((x - a) ** 2 + y * y), radius, px)
    elif kind == "star":
        mask = aa_inside(star_dist(x, y, a, b, rot=-math.pi / 2), radius, px * 2)
    elif kind == "heart":
        mask = blur(heart_mask(x / radius, y / radius).astype(np.float32), 0.6)
    elif kind == "donut":
        mask = aa_inside(rr, radius, px) * (1.0 - aa_inside(rr, radius * a, px))
    else:  # "dusty": a circle with specks of dirt on the front lens
        mask = aa_inside(rr, radius, px)
        f1, _, _ = voronoi(rng, w, h, 6)
        mask = mask * (1.0 - 0.5 * smoothstep(0.15, 0.08, f1))
    return grey(np.clip(mask, 0.0, 1.0))


AN_BOKEH = ([("ngon", n, r) for n, r in ((5, 0.0), (6, 0.0), (7, 0.2), (8, 0.0), (9, 0.1), (5, 0.6),
                                          (6, 0.5), (7, 0.0), (8, 0.4), (9, 0.0))] +
            [("circle", 0.0, 0), ("circle", 0.5, 0), ("circle", 1.5, 0), ("ring", 1.0, 0),
             ("ring", 3.0, 0), ("onion", 5.0, 0), ("onion", 9.0, 0), ("cateye", 0.5, 0),
             ("cateye", 0.9, 0), ("star", 5, 0.45), ("star", 6, 0.5), ("star", 4, 0.35),
             ("star", 8, 0.6), ("heart", 0, 0), ("donut", 0.45, 0), ("donut", 0.65, 0),
             ("dusty", 0, 0), ("ngon", 3, 0.0), ("ngon", 4, 0.785), ("ngon", 4, 0.0),
             ("star", 12, 0.75), ("ring", 6.0, 0)])

LI_BOKEH = [("circle", 0.2, 0), ("ngon", 6, 0.0), ("ngon", 5, 0.3), ("ring", 2.0, 0),
            ("star", 5, 0.5), ("heart", 0, 0), ("ngon", 7, 0.1), ("onion", 6.0, 0),
            ("circle", 1.0, 0), ("cateye", 0.7, 0), ("donut", 0.55, 0), ("ngon", 8, 0.2),
            ("star", 6, 0.55), ("ngon", 4, 0.785), ("ring", 4.0, 0), ("ngon", 9, 0.0),
            ("dusty", 0, 0), ("star", 4, 0.4)]


def gen_an_bokeh(k, w, h, rng):
    return aperture(AN_BOKEH[k % len(AN_BOKEH)], w, h, rng)


def gen_li_bokeh(k, w, h, rng):
    return aperture(LI_BOKEH[k % len(LI_BOKEH)], w, h, rng)


def bristles(rng, n_cross, count):
    """Bristle profile across a stroke: a sum of random narrow ridges, 0..1."""
    c = np.linspace(-1.0, 1.0, n_cross, dtype=np.float32)
    prof = np.zeros_like(c)
    for _ in range(count):
        cen = rng.uniform(-1.0, 1.0)
        wid = rng.uniform(0.02, 0.08)
        prof += rng.uniform(0.4, 1.0) * np.exp(-((c - cen) / wid) ** 2)
    return np.clip(prof / max(prof.max(), 1e-6), 0.0, 1.0)


def gen_pbrush(k, w, h, rng):
    x, y = centred(w, h)
    ang = rng.random() * math.pi
    c, s = math.cos(ang), math.sin(ang)
    a = x * c + y * s  # along the stroke
    b = -x * s + y * c  # across
    kind = k % 8
    bend = [0.0, 0.3, -0.4, 0.0, 0.6, 0.0, -0.2, 0.0][kind]
    b = b + bend * a * a
    length = [0.9, 0.85, 0.8, 0.5, 0.9, 0.6, 0.9, 0.4][kind]
    width = [0.35, 0.45, 0.25, 0.5, 0.3, 0.55, 0.4, 0.7][kind]
    bn = np.clip(b / width, -1.0, 1.0)
    idx = ((bn + 1.0) * 0.5 * 255).astype(np.int64)
    prof = bristles(rng, 256, 12 + 6 * (k % 5))[idx]
    streak = 0.35 + 0.65 * prof if kind not in (3, 7) else 0.7 + 0.3 * prof
    ragged = length * (0.85 + 0.15 * bristles(rng, 256, 10)[idx])
    shape = aa_inside(np.abs(a), ragged, 0.04) * aa_inside(np.abs(b), width, 0.04)
    if kind in (3, 7):  # round dabs
        shape = aa_inside(np.sqrt(a * a / length ** 2 + b * b / width ** 2), 1.0, 0.08)
    if kind == 5:  # dry brush: gaps between bristles
        streak = smoothstep(0.3, 0.6, prof)
    cov = shape * streak * (0.7 + 0.3 * smoothstep(-length, length, a))
    cov = cov * (0.9 + 0.1 * noise(rng, w, h, 1.0, 4))
    return grey(np.clip(cov, 0.0, 1.0))


def gen_aquarell(k, w, h, rng):
    x, y = centred(w, h)
    ex = [1.0, 1.3, 0.8, 1.6, 1.0, 1.1, 0.7, 1.4][k % 8]
    rr = np.sqrt((x / ex) ** 2 + (y * ex) ** 2)
    edge = 0.62 + 0.1 * (k % 3) * 0.1
    wobble = 0.12 * noise(rng, w, h, 3.0, 2, fmax=10) + 0.03 * noise(rng, w, h, 2.0, 8, fmax=30)
    d = rr + wobble
    inside = aa_inside(d, edge, 0.03)
    pooling = smoothstep(edge - 0.12, edge, d) * inside  # pigment gathers at the rim
    gran = 0.05 * noise(rng, w, h, 1.0, 16)
    cov = inside * (0.45 + 0.12 * noise(rng, w, h, 3.0, 2, fmax=8) + gran) + 0.35 * pooling
    if k >= 8:  # a few droplets around the blot
        for _ in range(6):
            cx, cy = rng.uniform(-0.8, 0.8, 2)
            rad = rng.uniform(0.03, 0.08)
            cov = np.maximum(cov, 0.6 * aa_inside(np.sqrt((x - cx) ** 2 + (y - cy) ** 2), rad, 0.03))
    return grey(np.clip(cov, 0.0, 1.0) * aa_inside(np.sqrt(x * x + y * y), 0.98, 0.02))


def gen_grain(k, w, h, rng):
    x, y = centred(w, h)
    rr = np.sqrt(x * x + y * y)
    window = np.clip(1.0 - rr * rr, 0.0, 1.0) ** 2  # zero at the edge of the footprint
    kind = k % 6
    if kind == 0:
        v = np.exp(-(rr / (0.25 + 0.08 * (k // 6))) ** 2)
    elif kind == 1:
        v = aa_inside(rr, 0.45 + 0.1 * (k // 6), 0.08)
    elif kind == 2:  # clump of smaller grains
        v = np.zeros_like(rr)
        for _ in range(3 + k // 6):
            cx, cy = rng.uniform(-0.35, 0.35, 2)
            v = np.maximum(v, np.exp(-(((x - cx) ** 2 + (y - cy) ** 2) / 0.03)))
    elif kind == 3:  # elongated
        a = rng.random() * math.pi
        u = x * math.cos(a) + y * math.sin(a)
        t = -x * math.sin(a) + y * math.cos(a)
        v = np.exp(-(u / 0.5) ** 2 - (t / 0.18) ** 2)
    elif kind == 4:  # crystal
        v = aa_inside(ngon_dist(x, y, 6, rng.random()), 0.5, 0.1) * (0.8 + 0.2 * np.cos(rr * 12))
    else:  # irregular blob
        v = np.exp(-(rr / 0.35) ** 2) * (0.75 + 0.25 * noise(rng, w, h, 2.0, 2))
    return grey(np.clip(v * window, 0.0, 1.0))


def gen_dust(k, w, h, rng):
    """Sixteen dust shapes in a 4 x 4 grid on white; green at 1.0 marks the background."""
    cw, ch = w // 4, h // 4
    out = np.ones((h, w), np.float32)
    for n in range(16):
        dark = np.zeros((ch, cw), np.float32)
        kind = (n + k) % 5
        if kind == 0:  # a cluster of specks
            m = 3 + rng.integers(0, 12)
            xs = rng.normal(cw / 2, cw / 8, m)
            ys = rng.normal(ch / 2, ch / 8, m)
            splat(dark, np.clip(xs, 2, cw - 3), np.clip(ys, 2, ch - 3), rng.uniform(0.5, 3.0, m).astype(np.float32))
            dark = blur(dark, 0.8 * cw / 128)
        else:  # a hair, a fibre or a scratch: a wandering line
            steps = 160
            pos = np.array([cw / 2, ch / 2], np.float64)
            ang = rng.random() * TAU
            turn = [0.0, 0.15, 0.05, 0.3, 0.0][kind]
            seglen = cw * [0.012, 0.01, 0.008, 0.006, 0.012][kind]
            pts = [pos.copy()]
            for _ in range(steps):
                ang += rng.normal(0, turn)
                pos = pos + seglen * np.array([math.cos(ang), math.sin(ang)])
                pts.append(pos.copy())
            pts = np.array(pts)
            pts -= pts.mean(axis=0) - [cw / 2, ch / 2]
            line = polyline(pts[:-1], pts[1:], 0.5)
            keep = (line[:, 0] > 2) & (line[:, 0] < cw - 3) & (line[:, 1] > 2) & (line[:, 1] < ch - 3)
            line = line[keep]
            splat(dark, line[:, 0], line[:, 1], np.full(len(line), 1.0, np.float32))
            dark = blur(dark, [0.5, 0.7, 1.0, 0.6, 0.4][kind] * cw / 128)
        dark = np.clip(dark * 3.0, 0.0, 1.0)
        dark[[0, -1], :] = 0.0
        dark[:, [0, -1]] = 0.0
        cell = np.where(dark > 0.03, 1.0 - 0.95 * dark, 1.0)
        cy, cx = (n >> 2) & 3, n & 3
        out[cy * ch:(cy + 1) * ch, cx * cw:(cx + 1) * cw] = cell
    return grey(out)


def gen_snow(k, w, h, rng):
    """The flake sheet: 64 x 64 cells; columns 0..7 of row r hold flake shapes of size class r inside
    the cell's middle (64 - 2 min(31, 3r)) pixels, column 8 holds ten brightness modulators."""
    cs = w // 9
    out = np.zeros((h, w), np.float32)
    yy, xx = np.mgrid[0:cs, 0:cs].astype(np.float32) + 0.5
    for row in range(10):
        m = min(31, 3 * row) * cs / 64.0
        half = (cs - 2 * m) / 2.0  # radius of the usable middle
        for col in range(8):
            x = (xx - cs / 2.0) / half
            y = (yy - cs / 2.0) / half
            rr = np.sqrt(x * x + y * y)
            th = np.arctan2(y, x) + rng.random() * TAU
            kind = col % 4 if row < 5 else col % 2 + 2
            if kind == 0:  # star-shaped crystal with six arms
                arm = np.abs(np.sin(3 * th)) * rr
                v = smoothstep(0.12, 0.02, arm) * smoothstep(0.95, 0.6, rr)
                side = np.abs(np.sin(3 * th + 0.8)) * rr
                v = np.maximum(v, 0.6 * smoothstep(0.1, 0.02, side) * smoothstep(0.7, 0.3, rr))
                v = np.maximum(v, smoothstep(0.25, 0.0, rr))
            elif kind == 1:  # hexagonal plate
                v = smoothstep(0.85, 0.65, ngon_dist(x, y, 6, th[0, 0])) * (0.7 + 0.3 * smoothstep(0.6, 0.0, rr))
            elif kind == 2:  # soft, out-of-focus flake
                v = np.exp(-(rr / 0.5) ** 2)
            else:  # small irregular clump
                v = np.exp(-(rr / 0.4) ** 2) * (0.7 + 0.3 * np.cos(5 * th) * rr)
            v = v * smoothstep(1.0, 0.85, rr)  # nothing outside the usable middle
            v = np.clip(v, 0.0, 1.0)
            v[cs // 2, cs // 2] = max(v[cs // 2, cs // 2], 0.5)
            out[row * cs:(row + 1) * cs, col * cs:(col + 1) * cs] = v
        # Modulators vary a flake's brightness across it.
        x = (xx - cs / 2.0) / (cs / 2.0)
        y = (yy - cs / 2.0) / (cs / 2.0)
        kind = row % 5
        if kind == 0:
            mod = np.ones_like(x)
        elif kind == 1:
            mod = 0.6 + 0.4 * smoothstep(1.2, 0.0, np.sqrt(x * x + y * y))
        elif kind == 2:
            mod = 0.65 + 0.35 * stretch(noise(rng, cs, cs, 2.0, 2))
        elif kind == 3:
            mod = 0.7 + 0.3 * (0.5 + 0.5 * np.cos(x * 3 + y * 2))
        else:
            mod = 0.5 + 0.5 * stretch(noise(rng, cs, cs, 1.0, 4))
        out[row * cs:(row + 1) * cs, 8 * cs:9 * cs] = np.clip(mod, 0.3, 1.0)
    return grey(out)


# ---------------------------------------------------------------------------------------------------
# Light on black (glow, border, leak, firework, spot, window, laser, light, tone)
# ---------------------------------------------------------------------------------------------------

WARM = ["#ffb347", "#ff7f50", "#ffd27f", "#ff5e3a", "#ffe4a0", "#ff9966"]
COOL = ["#7fd4ff", "#9fa8ff", "#80ffea", "#c8a2ff", "#6fb8ff"]
VIVID = ["#ff3b3b", "#3bff6a", "#3b8bff", "#ffdd3b", "#ff3bd8", "#3bf5ff", "#ff8c1a", "#b03bff"]


def pick(rng, palette):
    return hexc(palette[int(rng.integers(0, len(palette)))])


def tonemap(a):
    return (1.0 - np.exp(-a)).astype(np.float32)


def gen_glow(k, w, h, rng):
    x, y = centred(w, h)
    rr = np.sqrt(x * x + y * y)
    th = np.arctan2(y, x)
    kind = k % 6
    c1 = pick(rng, WARM if k % 2 == 0 else COOL)
    c2 = pick(rng, VIVID)
    core = np.exp(-(rr / 0.08) ** 2) * 2.0
    halo = 0.6 / (1.0 + (rr / 0.25) ** 2) * smoothstep(1.0, 0.6, rr)
    light = core + halo
    if kind == 1:  # rays
        n = int(rng.integers(6, 16))
        rays = (0.5 + 0.5 * np.cos(n * th + 0.5 * np.sin(3 * th))) ** 8
        light = light + rays * np.exp(-rr / 0.35) * 1.2
    elif kind == 2:  # ring
        rad = rng.uniform(0.35, 0.6)
        light = light * 0.5 + np.exp(-((rr - rad) / 0.05) ** 2) * 1.2
    elif kind == 3:  # star burst with thin spikes
        spikes = np.exp(-np.abs(x) / 0.01) * np.exp(-np.abs(y) / 0.6) + np.exp(-np.abs(y) / 0.01) * np.exp(-np.abs(x) / 0.6)
        light = light + spikes * 1.5
    elif kind == 4:  # soft cloud of light
        light = light * 0.7 + 0.5 * np.clip(0.5 + 0.4 * noise(rng, w, h, 3.0, 1), 0, 1) * smoothstep(0.9, 0.1, rr)
    col = c1[None, None, :] * (1.0 - smoothstep(0.0, 0.7, rr))[:, :, None] + c2[None, None, :] * smoothstep(0.0, 0.7, rr)[:, :, None] * 0.7
    return tonemap(light[:, :, None] * col * 1.6)


def gen_border(k, w, h, rng):
    x, y = coords(w, h)
    d = np.minimum(np.minimum(x, 1.0 - x), np.minimum(y, 1.0 - y))
    width = rng.uniform(0.04, 0.15)
    along = np.where(np.minimum(x, 1 - x) < np.minimum(y, 1 - y), y, x)
    mod = 0.6 + 0.4 * stretch(noise(rng, w, h, 3.0, 1))
    light = np.exp(-d / width) * mod
    kind = k % 6
    if kind == 1:  # one side only
        side = [x, 1 - x, y, 1 - y][int(rng.integers(0, 4))]
        light = np.exp(-side / (width * 2)) * mod
    elif kind == 2:  # corners
        cd = np.minimum(np.hypot(x, y), np.minimum(np.hypot(1 - x, y), np.minimum(np.hypot(x, 1 - y), np.hypot(1 - x, 1 - y))))
        light = np.exp(-cd / (width * 2.5)) * 1.3
    elif kind == 3:  # dotted bokeh along the border
        light = light * 0.5
        for _ in range(40):
            t = rng.random()
            side = int(rng.integers(0, 4))
            inset = rng.uniform(0.02, 0.12)
            cx, cy = [(t, inset), (t, 1 - inset), (inset, t), (1 - inset, t)][side]
            rad = rng.uniform(0.015, 0.05)
            light = light + 0.7 * aa_inside(np.hypot(x - cx, y - cy), rad, 0.004)
    elif kind == 4:  # streaky leak along the edges
        streak = 0.5 + 0.5 * np.sin(TAU * (3 + int(rng.integers(0, 5))) * along + 2 * mod)
        light = light * (0.4 + 0.8 * streak)
    c1, c2 = pick(rng, WARM + COOL), pick(rng, WARM + VIVID)
    blend = stretch(noise(rng, w, h, 3.5, 1))
    col = c1[None, None, :] * blend[:, :, None] + c2[None, None, :] * (1 - blend)[:, :, None]
    return tonemap(light[:, :, None] * col * 2.0)


def gen_leak(k, w, h, rng, palette=None):
    """Light leaks: large coloured blobs and streaks that come in from the edges."""
    x, y = coords(w, h)
    out = np.zeros((h, w, 3), np.float32)
    palette = palette or WARM
    for _ in range(3 + int(rng.integers(0, 4))):
        side = int(rng.integers(0, 4))
        t = rng.random()
        cx, cy = [(t, -0.1), (t, 1.1), (-0.1, t), (1.1, t)][side]
        sx, sy = rng.uniform(0.1, 0.5), rng.uniform(0.1, 0.5)
        # Separable Gaussian: two vectors instead of a full plane per blob.
        g = np.exp(-((x - cx) / sx) ** 2) * np.exp(-((y - cy) / sy) ** 2)
        out += g[:, :, None] * pick(rng, palette)[None, None, :] * rng.uniform(0.8, 2.0)
    if k % 2 == 1:  # a bright streak across
        a = rng.random() * math.pi
        dist = np.abs((x - 0.5) * math.sin(a) - (y - 0.5) * math.cos(a))
        out += (np.exp(-(dist / rng.uniform(0.02, 0.08)) ** 2) * 0.8)[:, :, None] * pick(rng, palette)[None, None, :]
    return tonemap(out * 1.3)


def gen_li_lierr(k, w, h, rng):
    return gen_leak(k, w, h, rng, WARM + ["#ff2a2a", "#ffef5a"])


def gen_an_lierr(k, w, h, rng):
    return gen_leak(k, w, h, rng, ["#ff6a00", "#d4145a", "#ffcc33", "#ff3300", "#ffe0b0"])


def gen_an_light(k, w, h, rng):
    kind = k % 5
    if kind < 2:
        return gen_leak(k, w, h, rng, WARM + COOL if kind else WARM)
    x, y = coords(w, h)
    if kind == 2:  # rainbow band
        a = rng.random() * math.pi
        t = (x - 0.5) * math.cos(a) + (y - 0.5) * math.sin(a) + rng.uniform(-0.2, 0.2)
        band = np.exp(-(t / 0.12) ** 2)
        col = hsv(np.clip((t + 0.12) / 0.24, 0, 1) * 0.8, 0.9, 1.0)
        return np.clip(col * band[:, :, None] * 0.9, 0, 1)
    if kind == 3:  # sun in a corner with rays
        cx, cy = rng.choice([0.05, 0.95]), rng.choice([0.05, 0.95])
        rr = np.hypot(x - cx, y - cy)
        th = np.arctan2(y - cy, x - cx)
        rays = (0.5 + 0.5 * np.cos(int(rng.integers(8, 20)) * th)) ** 6
        light = np.exp(-rr / 0.15) * 2.0 + rays * np.exp(-rr / 0.5) * 0.8
        return tonemap(light[:, :, None] * pick(rng, WARM)[None, None, :])
    # soft light balls
    out = np.zeros((h, w, 3), np.float32)
    for _ in range(12):
        cx, cy, rad = rng.random(), rng.random(), rng.uniform(0.04, 0.14)
        disc = aa_inside(np.hypot(x - cx, y - cy), rad, rad * 0.2)
        out += disc[:, :, None] * pick(rng, WARM + COOL)[None, None, :] * 0.5
    return np.clip(out, 0, 1)


def gen_firework(k, w, h, rng):
    acc = np.zeros((h, w, 3), np.float32)
    bursts = 1 + (k % 3 == 2)
    for bi in range(bursts):
        cx, cy = (0.5, 0.5) if bi == 0 else (rng.uniform(0.3, 0.7), rng.uniform(0.3, 0.7))
        col1, col2 = pick(rng, VIVID + WARM), pick(rng, VIVID + COOL)
        rays = int(rng.integers(60, 160))
        kind = (k + bi) % 4
        gravity = [0.05, 0.25, 0.12, 0.02][kind]  # willow bursts droop
        reach = rng.uniform(0.3, 0.42) / bursts
        steps = 160
        ang = rng.random(rays) * TAU
        speed = reach * (0.85 + 0.15 * rng.random(rays))
        if kind == 3:  # ring burst
            speed = np.full(rays, reach)
        t = np.linspace(0.05, 1.0, steps)[None, :]
        px = cx + np.cos(ang)[:, None] * speed[:, None] * t
        py = cy + np.sin(ang)[:, None] * speed[:, None] * t + gravity * t * t * reach * 2.0
        bright = (t ** 2) * (1.0 - 0.3 * t) * np.ones_like(px)
        if kind == 2:  # crackling tips
            bright = bright + 1.5 * (t > 0.93)
        colour_mix = t[..., None] * col2 + (1 - t[..., None]) * col1
        # The same sparks on fewer pixels would pile up brighter: keep the light per area.
        vals = (bright[..., None] * colour_mix * (60.0 / steps) * (w / 512.0) ** 2).reshape(-1, 3).astype(np.float32)
        splat(acc, (px * w).ravel(), (py * h).ravel(), vals)
    sharp = blur(acc, 0.7 * w / 512)
    glow = blur(acc, 6.0 * w / 512)
    return tonemap(sharp * 2.5 + glow * 8.0)


def gen_spot(k, w, h, rng):
    x, y = centred(w, h)
    # Each gobo comes three times: turned, and at another spot size.
    turn, size = [(0.0, 1.0), (0.45, 1.2), (-0.3, 0.8)][(k // 8) % 3]
    x, y = (x * math.cos(turn) + y * math.sin(turn)) * size, (y * math.cos(turn) - x * math.sin(turn)) * size
    rr = np.sqrt(x * x + y * y)
    kind = k % 8
    soft = [0.05, 0.2, 0.1, 0.3][k % 4]
    spot = aa_inside(rr, 0.7, soft)
    if kind == 1:  # ellipse
        spot = aa_inside(np.sqrt((x / 0.9) ** 2 + (y / 0.5) ** 2), 0.8, soft)
    elif kind == 2:  # window gobo
        bars = (np.abs((x * 2.5) % 1.0 - 0.5) > 0.08) & (np.abs((y * 2.5) % 1.0 - 0.5) > 0.08)
        spot = spot * blur(bars.astype(np.float32), w / 200)
    elif kind == 3:  # leaves
        leaves = smoothstep(-0.2, 0.4, noise(rng, w, h, 2.5, 4))
        spot = spot * leaves
    elif kind == 4:  # stripes
        spot = spot * (0.5 + 0.5 * np.sign(np.sin(x * 18)))
        spot = blur(spot.astype(np.float32), w / 300)
    elif kind == 5:  # star gobo
        spot = aa_inside(star_dist(x, y, 5, 0.45, -math.pi / 2), 0.8, soft)
    elif kind == 6:  # three spots
        spot = np.zeros_like(rr)
        for cx, cy in ((-0.45, -0.3), (0.45, -0.3), (0.0, 0.45)):
            spot = np.maximum(spot, aa_inside(np.hypot(x - cx, y - cy), 0.35, soft))
    elif kind == 7:  # ring
        spot = aa_inside(rr, 0.75, soft) * (1 - aa_inside(rr, 0.45, soft)) + 0.3 * aa_inside(rr, 0.45, soft)
    falloff = 0.6 + 0.4 * smoothstep(0.9, 0.0, rr)
    col = np.array([1.0, 0.97, 0.9], np.float32) if k % 3 else np.array([1.0, 1.0, 1.0], np.float32)
    return np.clip((spot * falloff)[:, :, None] * col[None, None, :], 0, 1)


def homography(src, dst):
    """3 x 3 matrix mapping the four points src to dst."""
    a = []
    for (x, y), (u, v) in zip(src, dst):
        a.append([x, y, 1, 0, 0, 0, -u * x, -u * y, -u])
        a.append([0, 0, 0, x, y, 1, -v * x, -v * y, -v])
    _, _, vt = np.linalg.svd(np.array(a))
    return vt[-1].reshape(3, 3)


def gen_window(k, w, h, rng):
    x, y = coords(w, h)
    out = np.zeros((h, w), np.float32)
    windows = 1 + (k % 4 == 3)
    for wi in range(windows):
        # The window's light falls as a skewed quadrilateral on the scene.
        cx = rng.uniform(0.35, 0.65) + (wi - 0.5) * 0.3 * (windows - 1)
        cy = rng.uniform(0.35, 0.6)
        sw, sh = rng.uniform(0.25, 0.45) / windows, rng.uniform(0.3, 0.5)
        skew = rng.uniform(-0.2, 0.2)
        quad = [(cx - sw + skew, cy - sh), (cx + sw + skew, cy - sh * 0.8), (cx + sw - skew, cy + sh),
                (cx - sw - skew, cy + sh * 1.1)]
        m = homography(quad, [(0, 0), (1, 0), (1, 1), (0, 1)])
        den = m[2, 0] * x + m[2, 1] * y + m[2, 2]
        u = (m[0, 0] * x + m[0, 1] * y + m[0, 2]) / den
        v = (m[1, 0] * x + m[1, 1] * y + m[1, 2]) / den
        inside = (u > 0) & (u < 1) & (v > 0) & (v < 1)
        kind = k % 5
        cols, rows = [(2, 2), (3, 2), (2, 3), (1, 1), (4, 3)][kind]
        bar = 0.03
        panes = (np.abs((u * cols) % 1.0 - 0.5) < 0.5 - bar * cols) & (np.abs((v * rows) % 1.0 - 0.5) < 0.5 - bar * rows)
        if kind == 3:  # blinds
            panes = np.sin(v * 40) > -0.2
        if k % 5 == 2:  # arched top
            panes = panes & ((v > 0.3) | (np.hypot((u - 0.5) * 1.0, (v - 0.3) * 1.4) < 0.5))
        out = np.maximum(out, (inside & panes).astype(np.float32))
    if k >= 6:  # leaves in front of the window
        out = out * smoothstep(-0.6, 0.2, noise(rng, w, h, 2.5, 3))
    light = blur(out, w / 250.0) * 0.9 + blur(out, w / 25.0) * 0.4
    col = hexc(["#fff1d6", "#ffe0a8", "#ffd08a", "#e8f0ff", "#fff8ee"][k % 5])
    return tonemap(light[:, :, None] * col[None, None, :] * 1.8)


def gen_laser(k, w, h, rng):
    x, y = coords(w, h)
    out = np.zeros((h, w, 3), np.float32)
    kind = k % 4
    col = pick(rng, ["#ff2020", "#20ff40", "#3060ff", "#ff20ff", "#20ffff", "#ffff20"])
    if kind == 0:  # fan from a point
        ox, oy = rng.uniform(0.3, 0.7), rng.choice([-0.05, 1.05])
        angles = np.linspace(0.15, math.pi - 0.15, int(rng.integers(5, 14)))
        if oy > 0.5:
            angles = -angles
        beams = [(ox, oy, a) for a in angles]
    elif kind == 1:  # crossing beams from the sides
        beams = [(rng.choice([-0.05, 1.05]), rng.random(), rng.uniform(-0.6, 0.6) + rng.choice([0, math.pi]))
                 for _ in range(int(rng.integers(4, 9)))]
    elif kind == 2:  # parallel scan
        a = rng.uniform(-0.4, 0.4)
        beams = [(t, 1.05, -math.pi / 2 + a) for t in np.linspace(0.1, 0.9, 7)]
    else:  # two fans in two colours
        beams = [(0.1, 1.05, -a) for a in np.linspace(0.3, 1.4, 6)] + [(0.9, 1.05, -math.pi + a) for a in np.linspace(0.3, 1.4, 6)]
    col2 = pick(rng, ["#ff2020", "#20ff40", "#3060ff", "#ff20ff"])
    for i, (ox, oy, a) in enumerate(beams):
        dx, dy = math.cos(a), math.sin(a)
        along = (x - ox) * dx + (y - oy) * dy
        dist = np.abs((x - ox) * dy - (y - oy) * dx)
        beam = (np.exp(-(dist / 0.002) ** 2) + 0.25 / (1.0 + (dist / 0.01) ** 2)) * (along > 0)
        c = col if (kind != 3 or i < len(beams) // 2) else col2
        out += beam[:, :, None] * c[None, None, :]
    return tonemap(out * 1.5)


def gen_tone(k, w, h, rng):
    x, y = coords(w, h)
    kind = k % 4
    hues = (rng.random() + np.array([0.0, rng.uniform(0.15, 0.5), rng.uniform(0.5, 0.8), rng.uniform(0.2, 0.9)])) % 1.0
    cols = [hsv(hh, rng.uniform(0.45, 0.9), rng.uniform(0.6, 1.0)) for hh in hues]
    if kind == 0:  # linear between two colours
        a = rng.random() * TAU
        t = np.clip(0.5 + (x - 0.5) * math.cos(a) + (y - 0.5) * math.sin(a), 0, 1)
        out = cols[0] * (1 - t)[:, :, None] + cols[1] * t[:, :, None]
    elif kind == 1:  # radial
        t = np.clip(np.hypot(x - 0.5, y - 0.5) * 1.6, 0, 1)
        out = cols[0] * (1 - t)[:, :, None] + cols[2] * t[:, :, None]
    elif kind == 2:  # four corners
        a = (1 - x) * (1 - y)
        b = x * (1 - y)
        c = (1 - x) * y
        d = x * y
        out = cols[0] * a[:, :, None] + cols[1] * b[:, :, None] + cols[2] * c[:, :, None] + cols[3] * d[:, :, None]
    else:  # three bands, softly blended
        t = np.broadcast_to(np.clip(y * 2.0, 0, 2), (h, w))
        t1 = np.clip(t, 0, 1)[:, :, None]
        t2 = np.clip(t - 1, 0, 1)[:, :, None]
        out = cols[0] * (1 - t1) + cols[1] * (t1 - t2) + cols[2] * t2
    return np.clip(out, 0, 1).astype(np.float32)


# ---------------------------------------------------------------------------------------------------
# Masks: vignette, frames, camera obscura
# ---------------------------------------------------------------------------------------------------


def gen_vignette(k, w, h, rng):
    x, y = coords(w, h)
    # The middle three quarters of the texture span the picture: its corners lie at 0.125 / 0.875.
    px, py = (x - 0.5) / 0.375, (y - 0.5) / 0.375
    kind = k % 7
    p = [2.0, 2.0, 4.0, 8.0, 2.0, 3.0, 2.0][kind]
    ax, ay = [(1.0, 1.0), (1.2, 0.85), (1.0, 1.0), (1.0, 1.0), (1.0, 1.0), (0.9, 1.1), (1.0, 1.0)][kind]
    d = (np.abs(px / ax) ** p + np.abs(py / ay) ** p) ** (1.0 / p)
    inner = [0.6, 0.5, 0.7, 0.8, 0.4, 0.55, 0.65][kind] - 0.1 * (k // 7)
    outer = inner + [0.8, 0.9, 0.5, 0.35, 1.2, 0.7, 0.6][kind]
    if kind == 6:  # rough, uneven edge
        d = d + 0.1 * noise(rng, w, h, 3.5, 3, fmax=12)
    if kind == 4:  # light falls from above
        d = d + 0.25 * (py + 1.0) * 0.5
    v = 1.0 - smoothstep(inner, outer, d)
    return grey(np.clip(v, 0.0, 1.0))


def gen_frame(k, w, h, rng):
    x, y = coords(w, h)
    px = 1.0 / w
    kind = k % 10
    v = np.ones((h, w), np.float32)
    edge = np.minimum(np.minimum(x, 1 - x), np.minimum(y, 1 - y))
    ragged = 0.01 * noise(rng, w, h, 1.8, 4)
    if kind == 0:  # film strip: bars with sprocket holes top and bottom
        bar = 0.11
        inbar = (y < bar) | (y > 1 - bar)
        hole = (np.abs((x * 16) % 1.0 - 0.5) < 0.2) & (np.abs(np.where(y < 0.5, y, 1 - y) - 0.055) < 0.025)
        v = np.where(inbar, np.where(hole, 0.85, 0.06), 1.0)
        v = np.where((x < 0.01) | (x > 0.99), 0.1, v)
    elif kind == 1:  # slide mount with rounded opening
        q = np.maximum(np.abs(x - 0.5) - 0.36, 0) ** 2 + np.maximum(np.abs(y - 0.5) - 0.32, 0) ** 2
        v = np.where(np.sqrt(q) > 0.04, 0.72 + 0.05 * noise(rng, w, h, 1.0, 30), 1.0)
    elif kind == 2:  # rough black border
        v = smoothstep(0.03, 0.045, edge + ragged * 2)
    elif kind == 3:  # burned edges
        v = 1.0 - 0.85 * np.exp(-(edge + ragged * 3) / 0.05)
    elif kind == 4:  # double line
        v = 1.0 - 0.8 * ((np.abs(edge - 0.04) < 0.004) | (np.abs(edge - 0.055) < 0.002))
        v = np.where(edge < 0.02, 0.2, v)
    elif kind == 5:  # instant-picture mount
        inner = (x > 0.07) & (x < 0.93) & (y > 0.07) & (y < 0.8)
        v = np.where(inner, 1.0, 0.93)
        shadow = smoothstep(0.0, 0.015, np.minimum(np.minimum(x - 0.07, 0.93 - x), np.minimum(y - 0.07, 0.8 - y)))
        v = np.where(inner, 0.75 + 0.25 * shadow, v)
    elif kind == 6:  # oval cameo
        d = np.hypot((x - 0.5) / 0.42, (y - 0.5) / 0.46)
        v = 1.0 - 0.75 * smoothstep(0.95, 1.05, d)
    elif kind == 7:  # medium-format negative edge with notches
        v = smoothstep(0.05, 0.055, edge + ragged * 0.5)
        notch = (np.abs(x - 0.3) < 0.01) & (y < 0.08) | (np.abs(y - 0.7) < 0.008) & (x < 0.08)
        v = np.where(notch, 0.9, v)
    elif kind == 8:  # grunge: blotches near the edge
        blot = smoothstep(0.3, 1.4, noise(rng, w, h, 2.0, 4)) * np.exp(-edge / 0.08)
        v = 1.0 - 0.9 * np.clip(blot + np.exp(-edge / 0.015), 0, 1)
    else:  # thin rounded rectangle, brown tone
        q = np.maximum(np.abs(x - 0.5) - 0.4, 0) ** 2 + np.maximum(np.abs(y - 0.5) - 0.4, 0) ** 2
        v = 1.0 - 0.7 * smoothstep(0.05, 0.06, np.sqrt(q))
    v = blur(v.astype(np.float32), px * w * 0.7)
    tone = np.array([1.0, 1.0, 1.0], np.float32)
    if k >= 10:
        tone = hexc(["#f4e4c8", "#e8f0ff", "#f8e0d8", "#ffffff"][k % 4])
    if k >= 20:
        v = np.clip(v + 0.04 * noise(rng, w, h, 0.5, 60) * (v < 0.9), 0, 1)
    out = v[:, :, None] * np.where(v[:, :, None] < 0.999, tone[None, None, :], 1.0)
    return np.clip(out, 0, 1).astype(np.float32)


def gen_obscura(k, w, h, rng):
    """Red: the room's own light; green: depth of the projection surface (0 near)."""
    x, y = coords(w, h)
    bx, by = [(0.5, 0.5), (0.42, 0.5), (0.58, 0.5), (0.5, 0.45), (0.5, 0.55), (0.5, 0.5)][k % 6]
    hw, hh = [0.25, 0.22, 0.22, 0.3, 0.2, 0.2][k % 6], [0.22, 0.25, 0.25, 0.18, 0.28, 0.2][k % 6]
    dx, dy = (x - bx) / hw, (y - by) / hh
    if k % 6 == 5:  # round chamber
        t = np.sqrt(dx * dx + dy * dy)
    else:
        t = np.maximum(np.abs(dx), np.abs(dy))
    tmax = float(t.max())
    wall = np.clip((t - 1.0) / max(tmax - 1.0, 1e-3), 0.0, 1.0)
    depth = np.where(t <= 1.0, 0.05, 0.1 + 0.8 * wall)
    seams = np.exp(-np.abs(np.abs(dx) - np.abs(dy)) * 40) * (t > 1.0) * (k % 6 != 5)
    light = np.where(t <= 1.0, 0.28, 0.22 * (1.0 - 0.7 * wall)) - 0.05 * seams
    # A small window lets daylight onto one wall.
    wx = 0.12 if k % 2 == 0 else 0.88
    light = light + 0.35 * np.exp(-(((x - wx) / 0.05) ** 2 + ((y - 0.35) / 0.1) ** 2))
    light = light + 0.03 * noise(rng, w, h, 2.0, 8)
    blue = 0.5 * light
    return rgb(np.clip(light, 0, 1), depth, blue)


# ---------------------------------------------------------------------------------------------------
# Pictures: moon, flags, motifs, themes, double exposures, colour moods
# ---------------------------------------------------------------------------------------------------


def gen_moon(k, w, h, rng):
    x, y = centred(w, h)
    rr = np.sqrt(x * x + y * y)
    disc = aa_inside(rr, 0.98, 2.0 / w)
    albedo = 0.7 + 0.05 * noise(rng, w, h, 1.5, 8)
    maria = smoothstep(0.2, 0.9, noise(rng, w, h, 3.2, 1))
    albedo = albedo - 0.28 * maria
    s = min(w, h) / 2.0
    for _ in range(220):
        rad = 0.015 + 0.2 * rng.random() ** 6
        ang, dist = rng.random() * TAU, math.sqrt(rng.random()) * 0.95
        cx, cy = math.cos(ang) * dist, math.sin(ang) * dist
        x0 = max(0, int((cx - rad * 1.6 + 1) * s) + int(w / 2 - s))
        x1 = min(w, int((cx + rad * 1.6 + 1) * s) + int(w / 2 - s) + 2)
        y0 = max(0, int((cy - rad * 1.6 + 1) * s) + int(h / 2 - s))
        y1 = min(h, int((cy + rad * 1.6 + 1) * s) + int(h / 2 - s) + 2)
        if x1 <= x0 or y1 <= y0:
            continue
        sx, sy = x[:, x0:x1], y[y0:y1, :]
        d = np.sqrt((sx - cx) ** 2 + (sy - cy) ** 2) / rad
        crater = -0.08 * (d < 0.85) + 0.12 * np.exp(-((d - 1.0) / 0.12) ** 2) + 0.03 * np.exp(-((d - 1.4) / 0.3) ** 2)
        albedo[y0:y1, x0:x1] += crater
    return grey(np.clip(albedo, 0.0, 1.0) * disc)


FLAG_COLOURS = ["#c8102e", "#ffffff", "#002868", "#009b3a", "#fcd116", "#000000", "#ff8200",
                "#75aadb", "#6a2c91", "#8b0000", "#00843d", "#f7e017"]


def gen_flag(k, w, h, rng):
    x, y = coords(w, h)
    cols = [hexc(FLAG_COLOURS[i]) for i in rng.permutation(len(FLAG_COLOURS))[:4]]
    kind = k % 10

    def paint(mask, c, img):
        return np.where(mask[:, :, None], c[None, None, :], img)

    img = np.broadcast_to(cols[0], (h, w, 3)).copy()
    if kind == 0:  # three horizontal bands
        img = paint(y > 1 / 3, cols[1], img)
        img = paint(y > 2 / 3, cols[2], img)
    elif kind == 1:  # three vertical bands
        img = paint(x > 1 / 3, cols[1], img)
        img = paint(x > 2 / 3, cols[2], img)
    elif kind == 2:  # offset cross
        img = paint((np.abs(x - 0.36) < 0.07) | (np.abs(y - 0.5) < 0.09), cols[1], img)
        img = paint((np.abs(x - 0.36) < 0.035) | (np.abs(y - 0.5) < 0.045), cols[2], img)
    elif kind == 3:  # diagonal cross
        d1 = np.abs((x - 0.5) * 0.75 - (y - 0.5))
        d2 = np.abs((x - 0.5) * 0.75 + (y - 0.5))
        img = paint((d1 < 0.07) | (d2 < 0.07), cols[1], img)
    elif kind == 4:  # canton with stars over stripes
        img = paint(((y * 9).astype(np.int64) % 2) == 1, cols[1], img)
        canton = (x < 0.4) & (y < 5 / 9)
        img = paint(canton, cols[2], img)
        sx, sy = (x * 10) % 1.0 - 0.5, (y * 10) % 1.0 - 0.5
        stars = canton & (star_dist(sx, sy, 5, 0.45, -math.pi / 2) < 0.35)
        img = paint(stars, cols[3] if not np.allclose(cols[3], cols[2]) else cols[1], img)
    elif kind == 5:  # triangle at the hoist over two bands
        img = paint(y > 0.5, cols[1], img)
        img = paint(x < 0.45 * (1 - np.abs(y - 0.5) * 2), cols[2], img)
    elif kind == 6:  # disc in the centre
        img = paint(np.hypot((x - 0.5) * w / h, y - 0.5) < 0.25, cols[1], img)
    elif kind == 7:  # diagonal split with a band
        t = x * 0.75 + (1 - y)
        img = paint(t > 0.9, cols[1], img)
        img = paint(np.abs(t - 0.9) < 0.07, cols[2], img)
    elif kind == 8:  # chequer
        img = paint(((x * 8).astype(np.int64) + (y * 6).astype(np.int64)) % 2 == 1, cols[1], img)
    else:  # star on two bands
        img = paint(y > 0.5, cols[1], img)
        img = paint(star_dist((x - 0.5) * w / h, y - 0.5, 5, 0.4, -math.pi / 2) < 0.2, cols[2], img)
    img = blur(img.astype(np.float32), 0.6 * w / 1024)
    return np.clip(img, 0, 1).astype(np.float32)


MOTIF_SHAPES = ["heart", "star", "circle", "snowflake", "diamond", "crescent", "tree", "ring"]


def shape_mask(kind, x, y, rng_angle):
    rr = np.sqrt(x * x + y * y)
    if kind == "heart":
        return heart_mask(x, y).astype(np.float32)
    if kind == "star":
        return (star_dist(x, y, 5, 0.45, rng_angle) < 0.9).astype(np.float32)
    if kind == "circle":
        return (rr < 0.85).astype(np.float32)
    if kind == "snowflake":
        th = np.arctan2(y, x) + rng_angle
        return ((np.abs(np.sin(3 * th)) * rr < 0.08) & (rr < 0.9) | (rr < 0.2)).astype(np.float32)
    if kind == "diamond":
        return (np.abs(x) * 1.3 + np.abs(y) < 0.9).astype(np.float32)
    if kind == "crescent":
        return ((rr < 0.85) & (np.hypot(x - 0.35, y - 0.15) > 0.7)).astype(np.float32)
    if kind == "tree":
        return (((np.abs(x) < (y + 0.9) * 0.45) & (y < 0.55) & (y > -0.9)) | ((np.abs(x) < 0.1) & (y >= 0.55) & (y < 0.9))).astype(np.float32)
    return ((rr < 0.85) & (rr > 0.6)).astype(np.float32)


def gen_motif(k, w, h, rng, pool):
    """A pale picture with coloured shapes: multiplied into a photograph it tints and prints on it."""
    x, y = coords(w, h)
    bg = hexc(pool[0])
    img = np.broadcast_to(0.85 + 0.15 * bg, (h, w, 3)).astype(np.float32).copy()
    shapes = [MOTIF_SHAPES[int(i)] for i in rng.permutation(len(MOTIF_SHAPES))[:2]]
    layout = k % 4
    n = [60, 36, 24, 80][layout]
    s = min(w, h)
    for i in range(n):
        if layout == 0:  # scattered
            cx, cy = rng.random(), rng.random()
        elif layout == 1:  # a ring of shapes along the border
            t = i / n
            side = i % 4
            cx, cy = [(t * 4 % 1.0, 0.06), (t * 4 % 1.0, 0.94), (0.06 * w / h, t * 4 % 1.0), (1 - 0.06 * h / w, t * 4 % 1.0)][side]
        elif layout == 2:  # corner clusters
            cx0, cy0 = [(0.12, 0.12), (0.88, 0.12), (0.12, 0.88), (0.88, 0.88)][i % 4]
            cx, cy = cx0 + rng.normal(0, 0.07), cy0 + rng.normal(0, 0.07)
        else:  # falling from the top, thinning out
            cx, cy = rng.random(), rng.random() ** 2
        size = s * rng.uniform(0.03, 0.09) * (1.4 if layout == 2 else 1.0)
        x0, x1 = int(cx * w - size), int(cx * w + size) + 1
        y0, y1 = int(cy * h - size), int(cy * h + size) + 1
        x0c, x1c, y0c, y1c = max(0, x0), min(w, x1), max(0, y0), min(h, y1)
        if x1c <= x0c or y1c <= y0c:
            continue
        lx = ((np.arange(x0c, x1c, dtype=np.float32) + 0.5) - cx * w)[None, :] / size
        ly = ((np.arange(y0c, y1c, dtype=np.float32) + 0.5) - cy * h)[:, None] / size
        m = shape_mask(shapes[i % 2], lx, ly, rng.random() * TAU)
        col = hexc(pool[1 + i % (len(pool) - 1)]) * rng.uniform(0.8, 1.0)
        region = img[y0c:y1c, x0c:x1c]
        img[y0c:y1c, x0c:x1c] = region * (1 - m[:, :, None]) + col[None, None, :] * m[:, :, None]
    return np.clip(blur(img, 0.6 * w / 1024), 0, 1).astype(np.float32)


MOTIF_POOLS = [["#fff4f4", "#e0245e", "#ff6b8a", "#c2185b"], ["#f4f8ff", "#1e88e5", "#90caf9", "#ffd54f"],
               ["#fffbea", "#f9a825", "#ef6c00", "#8d6e63"], ["#f3fff4", "#2e7d32", "#66bb6a", "#c62828"],
               ["#f8f4ff", "#6a1b9a", "#ab47bc", "#26c6da"]]


def gen_cd0_motif(k, w, h, rng):
    return gen_motif(k, w, h, rng, MOTIF_POOLS[k % len(MOTIF_POOLS)])


def gen_cd2_motif(k, w, h, rng):
    pools = [["#fff8ec", "#e65100", "#212121", "#7b1fa2"], ["#f2f8ff", "#b71c1c", "#1b5e20", "#fbc02d"],
             ["#fffdf5", "#0d47a1", "#c0c0c0", "#ffca28"]] + MOTIF_POOLS
    return gen_motif(k + 1, w, h, rng, pools[k % len(pools)])


def gen_theme(k, w, h, rng):
    """A picture made of 6 x 6 cells, each a small motif of its own brightness, for the theme mosaic."""
    cw, ch = w // 6, h // 6
    out = np.zeros((h, w, 3), np.float32)
    lights = rng.permutation(36) / 35.0
    yy, xx = np.mgrid[0:ch, 0:cw].astype(np.float32)
    lx, ly = (xx + 0.5) / cw * 2 - 1, (yy + 0.5) / ch * 2 - 1
    rr = np.sqrt(lx * lx + ly * ly)
    th = np.arctan2(ly, lx)
    for i in range(36):
        L = 0.15 + 0.8 * lights[i]
        if k == 0:  # flowers on leaves
            bg = hsv(0.28 + 0.08 * rng.random(), 0.6, L * 0.7)
            petals = int(rng.integers(5, 9))
            pr = 0.55 + 0.3 * np.cos(petals * th) ** 2
            m = aa_inside(rr, pr * 0.85, 0.06)
            fg = hsv(rng.random(), 0.7, min(1.0, L + 0.3))
            cell = bg * (1 - m[:, :, None]) + fg * m[:, :, None]
            cell = np.where((rr < 0.18)[:, :, None], hsv(0.13, 0.8, min(1.0, L + 0.2)), cell)
        elif k == 1:  # geometric tiles
            kind = i % 6
            m = [rr < 0.7, np.maximum(np.abs(lx), np.abs(ly)) < 0.6, (ly > -0.6) & (np.abs(lx) < (ly + 0.6) * 0.6) & (ly < 0.6),
                 np.abs(lx) + np.abs(ly) < 0.75, (rr < 0.75) & (rr > 0.45), np.sin(lx * 8) > 0][kind].astype(np.float32)
            bg = hsv(rng.random(), 0.5, L)
            fg = hsv(rng.random(), 0.8, 1.0 - 0.7 * L)
            cell = bg * (1 - m[:, :, None]) + fg * m[:, :, None]
        elif k == 2:  # pebbles
            f = ngon_dist(lx * 1.1, ly * 1.3, 9, rng.random()) + 0.1 * np.cos(3 * th + rng.random() * 6)
            m = aa_inside(f, 0.8, 0.06)
            bg = np.array([0.2, 0.18, 0.15], np.float32) * (0.5 + L)
            stone = hsv(0.08 + 0.05 * rng.random(), 0.25 * rng.random(), L) * (0.85 + 0.15 * (1 - rr))[:, :, None]
            cell = bg * (1 - m[:, :, None]) + stone * m[:, :, None]
        else:  # sky: stars and planets from night to day
            bg = hsv(0.6, 0.7 - 0.4 * L, 0.1 + 0.85 * L)
            m = aa_inside(rr, rng.uniform(0.3, 0.7), 0.06)
            fg = hsv(rng.random(), 0.5, 1.0 - 0.5 * L)
            cell = bg * (1 - m[:, :, None]) + fg * m[:, :, None]
        cy, cx = divmod(i, 6)
        out[cy * ch:(cy + 1) * ch, cx * cw:(cx + 1) * cw] = cell
    return np.clip(out, 0, 1).astype(np.float32)


def gen_double(k, w, h, rng):
    x, y = coords(w, h)
    kind = k % 6
    top, bottom = [("#0b1d51", "#ff9a5a"), ("#87ceeb", "#f0f8ff"), ("#2c3e50", "#fd746c"),
                   ("#000814", "#1d3557"), ("#ffd89b", "#19547b"), ("#355c7d", "#c06c84")][kind]
    t = y[:, :, None]
    sky = hexc(top) * (1 - t) + hexc(bottom) * t
    img = np.broadcast_to(sky, (h, w, 3)).astype(np.float32)
    if kind in (0, 2):  # mountain ridges
        for layer in range(3):
            ridge = 0.45 + 0.12 * layer + 0.06 * noise(rng, w, 1, 2.6, 2, fmax=24)[0][None, :]
            shade = 0.15 + 0.2 * (2 - layer)
            img = np.where((y > ridge)[:, :, None], img * 0.3 + shade * hexc(top) * 0.5, img)
    elif kind == 1:  # clouds
        cl = smoothstep(0.0, 1.2, noise(rng, w, h, 3.0, 2, stretch_xy=(0.6, 1.5)))
        img = img * (1 - cl[:, :, None]) + cl[:, :, None] * 0.97
    elif kind == 3:  # stars and a nebula
        neb = smoothstep(0.5, 2.0, noise(rng, w, h, 2.8, 2))
        img = img + neb[:, :, None] * hexc("#7b2ff7") * 0.6
        stars = (noise(rng, w, h, 0.0, 1) > 3.2).astype(np.float32)
        img = img + blur(stars, 0.7 * w / 768)[:, :, None] * 3.0
    elif kind == 4:  # forest silhouette
        for _ in range(40):
            cx, base, hgt = rng.random(), rng.uniform(0.65, 0.95), rng.uniform(0.15, 0.4)
            tree = (y < base) & (y > base - hgt) & (np.abs(x - cx) < (y - (base - hgt)) * 0.25)
            img = np.where(tree[:, :, None], np.float32(0.04), img)
    else:  # city skyline
        for _ in range(30):
            cx, bw, top_ = rng.random(), rng.uniform(0.03, 0.09), rng.uniform(0.4, 0.8)
            bld = (np.abs(x - cx) < bw / 2) & (y > top_)
            img = np.where(bld[:, :, None], np.float32(0.05), img)
        win = (np.sin(x * 600) > 0.6) & (np.sin(y * 500) > 0.6) & (img[:, :, 0] < 0.06)
        img = np.where((win & (noise(rng, w, h, 0.0, 1) > 0.8))[:, :, None], hexc("#ffd27f"), img)
    return np.clip(img + 0.015 * noise(rng, w, h, 1.0, 16)[:, :, None], 0, 1).astype(np.float32)


# Thirty colour moods for the colour harmonic: each a small landscape of sky, horizon and ground
# colours whose spread of brightness and hue the effect takes over.
HARMONIC_MOODS = [
    ("golden hour", "#ffb347", "#ffe29a", "#8a5a2b", "#d98e32"),
    ("blue hour", "#1b2a6b", "#5a74c7", "#1c2340", "#9aa8e0"),
    ("misty morning", "#c9d3d9", "#e9eef0", "#8e9a94", "#b7c4c0"),
    ("autumn forest", "#d9822b", "#f2c14e", "#6b2f15", "#a63d17"),
    ("spring meadow", "#a8e6ff", "#e8f8d0", "#5fae3a", "#f5e663"),
    ("deep ocean", "#0a3d62", "#3c91c2", "#06223a", "#2bb3c0"),
    ("desert noon", "#f5d6a0", "#fff1d0", "#c2843c", "#e0a96d"),
    ("arctic light", "#dff3ff", "#ffffff", "#9cc7de", "#c5e4f3"),
    ("neon night", "#140028", "#ff2bd6", "#1a0033", "#22f0ff"),
    ("vintage print", "#d8c39a", "#efe2c2", "#7d6a4f", "#b39b72"),
    ("teal and amber", "#1f6f78", "#f4a259", "#0f3b40", "#e07a2f"),
    ("rose garden", "#f7c5cc", "#fde2e4", "#6a994e", "#d1495b"),
    ("stormy sea", "#4b5a66", "#8a99a6", "#2b3640", "#6b8a99"),
    ("lavender field", "#b8a9e0", "#e6e0f8", "#6b4fa0", "#9d7cd8"),
    ("tropical", "#00b4d8", "#caf0f8", "#2d6a4f", "#ffd166"),
    ("candlelight", "#3a1f0f", "#ffb15c", "#1e0f06", "#c86b2a"),
    ("moss and stone", "#8d9b84", "#c3cbb8", "#4a5a3c", "#7a7568"),
    ("cherry blossom", "#fbd3e0", "#fff0f5", "#8a5a6e", "#f49ac2"),
    ("steel city", "#5c6b7a", "#a9b4bf", "#2e3640", "#8899aa"),
    ("harvest", "#e9b44c", "#f6dfa4", "#9b5d2e", "#c4722b"),
    ("polar night", "#0b1a2e", "#2f6690", "#050b14", "#57c4e5"),
    ("faded film", "#a7bfb8", "#e2d6c0", "#6e6a5c", "#c9a98a"),
    ("sunset fire", "#ff4e50", "#fc913a", "#45171d", "#f9d423"),
    ("jungle", "#2d6a4f", "#95d5b2", "#1b4332", "#52b788"),
    ("winter forest", "#b7c9d6", "#eef3f7", "#2f3e46", "#6b8f9f"),
    ("coral reef", "#ff7f6b", "#ffd6c9", "#136f63", "#22aaa1"),
    ("sepia dusk", "#7a5c3e", "#c9a877", "#3b2a1a", "#a07850"),
    ("lemon fresh", "#f9f871", "#fffde0", "#8bc34a", "#ffe14d"),
    ("mountain lake", "#5fa8d3", "#cae9ff", "#1b4965", "#62b6cb"),
    ("wine cellar", "#4a0e1f", "#9e2a4f", "#230509", "#c45b6b"),
]


def gen_harmonic(k, w, h, rng):
    _, sky, horizon, ground, accent = HARMONIC_MOODS[k % len(HARMONIC_MOODS)]
    x, y = coords(w, h)
    line = 0.55 + 0.08 * noise(rng, w, 1, 2.0, 1)[0][None, :]
    t = np.clip(y / line, 0, 1)[:, :, None]
    upper = hexc(sky) * (1 - t) + hexc(horizon) * t
    g = np.clip((y - line) / (1 - line + 1e-6), 0, 1)[:, :, None]
    lower = hexc(horizon) * 0.3 * (1 - g) + hexc(ground) * (0.7 + 0.3 * g)
    img = np.where((y < line)[:, :, None], upper, lower).astype(np.float32)
    spots = smoothstep(0.6, 1.6, noise(rng, w, h, 2.5, 2))[:, :, None]
    img = img * (1 - 0.7 * spots) + hexc(accent) * 0.7 * spots
    img = img * (1.0 + 0.06 * noise(rng, w, h, 1.5, 4))[:, :, None]
    return np.clip(img, 0, 1).astype(np.float32)


def gen_puzzle(k, w, h, rng):
    """Jigsaw pieces as a relief: red and blue carry the slope of the bevel along each outline."""
    cols, rows = [(8, 6), (6, 8), (4, 4), (10, 10), (12, 9), (9, 12), (8, 8)][k % 7]
    x, y = coords(w, h)
    # Half a piece off, so the sheet's own edge runs through pieces rather than along an outline.
    u, v = x * cols + 0.5, y * rows + 0.5
    iu, iv = np.floor(u).astype(np.int64), np.floor(v).astype(np.int64)
    label = (iv % rows) * cols + (iu % cols)
    fu, fv = u - iu, v - iv
    # Each edge gets one knob that pushes into one of its two pieces; edges wrap, so the sheet tiles.
    vert = rng.choice([-1, 1], size=(rows, cols))  # edge on the left side of cell (r, c)
    horiz = rng.choice([-1, 1], size=(rows, cols))  # edge on the top side of cell (r, c)
    # A knob is a disc just past the edge, joined to its own piece by a short neck: sign +1 gives it
    # to the piece after the edge (it reaches into the one before), -1 the other way round.
    rad, off = 0.16, 0.13
    for dc in (0, 1):  # the edges on the left and on the right of the pixel's cell
        edge = iu + dc
        sgn = vert[iv % rows, edge % cols]
        inknob = np.hypot(fu - (dc - off * sgn), fv - 0.5) < rad
        owner = (iv % rows) * cols + np.where(sgn > 0, edge, edge - 1) % cols
        label = np.where(inknob, owner, label)
    for dr in (0, 1):  # the edges above and below
        edge = iv + dr
        sgn = horiz[edge % rows, iu % cols]
        inknob = np.hypot(fu - 0.5, fv - (dr - off * sgn)) < rad
        owner = (np.where(sgn > 0, edge, edge - 1) % rows) * cols + iu % cols
        label = np.where(inknob, owner, label)
    # Distance to the outline, up to a bevel width, from neighbour comparisons.
    bevel = max(2, int(round(4 * w / 1024)))
    dist = np.full((h, w), float(bevel), np.float32)
    for dy in range(-bevel, bevel + 1):
        for dx in range(-bevel, bevel + 1):
            d = math.hypot(dx, dy)
            if d == 0 or d > bevel:
                continue
            diff = np.roll(np.roll(label, dy, axis=0), dx, axis=1) != label
            dist = np.where(diff & (d < dist), d, dist)
    height = np.sqrt(dist / bevel).astype(np.float32)
    height = blur(height, 0.7)
    r, b = slopes(height, 0.3)
    g = 0.55 + 0.15 * ((label * 0.618) % 1.0) - 0.2 * (1 - height)
    return rgb(r, np.clip(g, 0, 1).astype(np.float32), b)


# ---------------------------------------------------------------------------------------------------
# The texture table: groups in load order, with the size stored in each file.
# ---------------------------------------------------------------------------------------------------

PUZZLE_SIZES = [(1024, 768), (768, 1024), (512, 512), (1024, 1024), (1024, 768), (768, 1024), (512, 512)]

# (base name, first number, count, digits, (width, height) or a list per file, generator, tileable)
GROUPS = [
    ("2d_structure", None, 1, 0, (993, 993), gen_structure, True),
    ("2d_cubes", None, 1, 0, (512, 512), gen_cubes, False),
    ("2d_Fabric", 1, 7, 2, (512, 512), gen_fabric, True),
    ("2d_crack", 1, 7, 2, (512, 512), gen_crack, True),
    ("2d_paper", 1, 7, 2, (512, 512), gen_paper, True),
    ("2d_metal", 1, 7, 2, (512, 512), gen_metal, True),
    ("2d_puzzle", 1, 7, 1, PUZZLE_SIZES, gen_puzzle, True),
    ("2d_bubble", 1, 6, 1, (128, 128), gen_bubble, False),
    ("2d_linen", 1, 7, 2, (512, 512), gen_linen, True),
    ("2d_wave", 1, 4, 2, (1024, 1024), gen_wave, True),
    ("2d_pbrush", 1, 32, 2, (64, 64), gen_pbrush, False),
    ("2d_chalk", 1, 4, 2, (512, 512), gen_chalk, True),
    ("2d_theme", 1, 4, 2, (384, 384), gen_theme, False),
    ("2d_Aquarell", 1, 16, 2, (128, 128), gen_aquarell, False),
    ("2d_harmonic", 1, 30, 2, (50, 50), gen_harmonic, False),
    ("cd0_flag", 1, 32, 2, (1024, 768), gen_flag, False),
    ("cd0_motiv_", 1, 10, 2, (1024, 768), gen_cd0_motif, False),
    ("cd2_hwmotiv", 1, 18, 2, (1024, 1024), gen_cd2_motif, False),
    ("an_paper", 1, 7, 2, (512, 512), gen_an_paper, True),
    ("an_lierr", 1, 10, 2, (1024, 1024), gen_an_lierr, False),
    ("an_stone", 1, 28, 2, (512, 512), gen_stone, True),
    ("an_Staub", 1, 7, 2, (512, 512), gen_dust, False),
    ("an_Bokeh", 1, 32, 2, (64, 64), gen_an_bokeh, False),
    ("an_light", 1, 30, 2, (512, 512), gen_an_light, False),
    ("an_tone", 1, 32, 2, (128, 128), gen_tone, False),
    ("an_vignette", 1, 21, 2, (320, 320), gen_vignette, False),
    ("an_double", 1, 12, 2, (768, 768), gen_double, False),
    ("an_frame", 1, 30, 2, (1024, 1024), gen_frame, False),
    ("an_obscura", 1, 6, 2, (1024, 1024), gen_obscura, False),
    ("nat_snow", None, 1, 0, (576, 640), gen_snow, False),
    ("nat_moon", None, 1, 0, (1000, 1000), gen_moon, False),
    ("nat_fog", 1, 8, 2, (512, 512), gen_fog, True),
    ("li_glow", 1, 24, 2, (1000, 1000), gen_glow, False),
    ("li_border", 1, 24, 2, (1000, 1000), gen_border, False),
    ("li_bokeh", 1, 18, 2, (64, 64), gen_li_bokeh, False),
    ("li_lierr", 1, 10, 2, (1024, 1024), gen_li_lierr, False),
    ("li_firework", 1, 18, 2, (512, 512), gen_firework, False),
    ("li_spot", 1, 24, 2, (600, 600), gen_spot, False),
    ("li_window", 1, 10, 2, (1000, 1000), gen_window, False),
    ("li_laser", 1, 12, 2, (1000, 1000), gen_laser, False),
    ("gr_grain", 1, 18, 2, (64, 64), gen_grain, False),
]

# In the reduced set these stay raw although they are larger than 128 pixels: the cube sprites and
# the flake sheet are read texel by texel at fixed positions, which a rescaled picture would blur.
REDUCED_KEEP_RAW = {"2d_cubes", "nat_snow"}


class Entry:
    def __init__(self, group, name, index, width, height, gen, tileable):
        self.group, self.name, self.index = group, name, index
        self.width, self.height, self.gen, self.tileable = width, height, gen, tileable

    def raw_in(self, mode):
        return mode == "full" or max(self.width, self.height) <= 128 or self.name in REDUCED_KEEP_RAW

    def file_name(self, mode):
        return self.name + (".dat" if self.raw_in(mode) else ".jpg")


def entries():
    out = []
    for base, first, count, digits, size, gen, tileable in GROUPS:
        for i in range(count):
            name = base if first is None else "%s%0*d" % (base, digits, first + i)
            w, h = size[i] if isinstance(size, list) else size
            out.append(Entry(base, name, i, w, h, gen, tileable))
    return out


def seed_of(name):
    return int.from_bytes(hashlib.sha256(name.encode("ascii")).digest()[:8], "little")


def render(entry, width, height):
    """The texture as floats 0..1 of shape (height, width, 3)."""
    rng = np.random.default_rng(seed_of(entry.name))
    img = entry.gen(entry.index, width, height, rng)
    img = np.asarray(img, np.float32)
    assert img.shape == (height, width, 3), (entry.name, img.shape)
    return img


def to_rgb48(img):
    return (np.clip(img, 0.0, 1.0) * 65535.0 + 0.5).astype("<u2")


def to_rgb24(img):
    return (np.clip(img, 0.0, 1.0) * 255.0 + 0.5).astype(np.uint8)


def write_atomic(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def make_one(args):
    entry, mode, out_dir = args
    if entry.raw_in(mode):
        img = render(entry, entry.width, entry.height)
        data = to_rgb48(img).tobytes()
    else:
        from PIL import Image
        import io

        img = render(entry, max(1, entry.width // 4), max(1, entry.height // 4))
        buf = io.BytesIO()
        Image.fromarray(to_rgb24(img), "RGB").save(buf, "JPEG", quality=90, optimize=False)
        data = buf.getvalue()
    if out_dir:
        write_atomic(os.path.join(out_dir, entry.file_name(mode)), data)
    thumb = thumbnail(img, 64)
    return entry.name, len(data), thumb


def thumbnail(img, side):
    h, w = img.shape[:2]
    f = max(1, int(math.ceil(max(w, h) / side)))
    hh, ww = h // f * f, w // f * f
    if hh == 0 or ww == 0:
        return to_rgb24(img)
    small = img[:hh, :ww].reshape(hh // f, f, ww // f, f, 3).mean(axis=(1, 3))
    return to_rgb24(small)


def write_sheet(path, entries_done, thumbs):
    from PIL import Image, ImageDraw

    groups = []
    for e in entries_done:
        if not groups or groups[-1][0] != e.group:
            groups.append((e.group, []))
        groups[-1][1].append(e.name)
    cell, label = 68, 110
    per_row = 16
    rows = sum((len(names) + per_row - 1) // per_row for _, names in groups)
    sheet = Image.new("RGB", (label + per_row * cell, rows * cell + 4), (40, 40, 40))
    draw = ImageDraw.Draw(sheet)
    row = 0
    for group, names in groups:
        draw.text((4, row * cell + 4), group, fill=(230, 230, 230))
        for i, name in enumerate(names):
            r, c = row + i // per_row, i % per_row
            t = Image.fromarray(thumbs[name], "RGB")
            sheet.paste(t, (label + c * cell + 2, r * cell + 2))
        row += (len(names) + per_row - 1) // per_row
    sheet.save(path)



# ---------------------------------------------------------------------------------------------------
# The benchmark's source picture: five photo-like 768 x 768 panels side by side (a landscape under a
# sky, a street of house fronts, foliage, a shore with water, a still life). The view slides over it
# while the effects run, so each panel offers edges, smooth gradients, colour and fine detail.
# ---------------------------------------------------------------------------------------------------

BENCH_SIDE = 768
BENCH_PANELS = 5


def lerp3(a, b, t):
    """Blend of two colours by a weight array (or scalar) t."""
    t = np.asarray(t, np.float32)[..., None]
    return np.asarray(a, np.float32) * (1.0 - t) + np.asarray(b, np.float32) * t


def ridge(rng, n, beta, amplitude):
    """A 1-D height profile over n columns: mean 0, about amplitude in size."""
    return noise(rng, n, 1, beta, 1)[0] * amplitude


def bench_landscape(rng, s):
    x, y = coords(s, s)
    sky = lerp3(hexc("3b6fb6"), hexc("c9dcef"), smoothstep(0.0, 0.45, y) * np.ones_like(x))
    clouds = smoothstep(0.35, 1.6, noise(rng, s, s, 2.6, 2, stretch_xy=(0.45, 1.0)))
    img = lerp3(sky, hexc("f4f4f2"), clouds * smoothstep(0.45, 0.05, y))
    far = 0.42 + ridge(rng, s, 2.2, 0.05)[None, :]
    img = np.where((y > far)[..., None], lerp3(hexc("6f7f9a"), hexc("8b97a8"), 0.5 + 0.3 * noise(rng, s, s, 2.0, 4)), img)
    hills = 0.58 + ridge(rng, s, 2.6, 0.06)[None, :]
    shade = 0.5 + 0.25 * noise(rng, s, s, 1.8, 3)
    grass = lerp3(hexc("2f5d1e"), hexc("8db04a"), np.clip(shade + 0.6 * (y - hills), 0.0, 1.0))
    img = np.where((y > hills)[..., None], grass, img)
    # Rows of a field towards the viewer, with darker furrows.
    field = y > 0.8 + 0.02 * np.sin(TAU * 1.5 * x)
    furrows = 0.5 + 0.5 * np.sin(TAU * (x - 0.5) * 40.0 / (y + 0.05))
    soil = lerp3(hexc("5a3d22"), hexc("b08a4f"), 0.35 + 0.45 * furrows + 0.1 * noise(rng, s, s, 1.2, 16))
    img = np.where(field[..., None], soil, img)
    # A lone tree on the hill.
    tx, ty = 0.7, float(hills[0, int(0.7 * s)])
    crown = np.hypot((x - tx) * 1.3, y - (ty - 0.09)) < 0.075 + 0.01 * noise(rng, s, s, 1.5, 8)
    trunk = (np.abs(x - tx) < 0.006) & (y > ty - 0.05) & (y < ty + 0.01)
    img = np.where(trunk[..., None], hexc("3b2a1a"), img)
    img = np.where(crown[..., None], lerp3(hexc("1d3a12"), hexc("4f7a2a"), 0.5 + 0.3 * noise(rng, s, s, 1.2, 12)), img)
    return img


def bench_street(rng, s):
    x, y = coords(s, s)
    img = lerp3(hexc("7fa7d6"), hexc("dbe6f2"), y * 2.0 * np.ones_like(x))
    edges = np.cumsum(rng.uniform(0.14, 0.24, 7))
    edges = np.concatenate([[0.0], edges / edges[-1]])
    hues = rng.permutation(np.linspace(0.0, 1.0, 7, endpoint=False))
    grain = noise(rng, s, s, 1.0, 32)
    for i in range(7):
        x0, x1 = edges[i], edges[i + 1]
        top = rng.uniform(0.12, 0.3)
        inside = (x >= x0) & (x < x1) & (y >= top) & (y < 0.86)
        wall = hsv(hues[i] + 0.03, rng.uniform(0.25, 0.6), rng.uniform(0.55, 0.9))
        fronts = wall[None, None, :] * (0.93 + 0.04 * grain[..., None])
        # Windows in a grid: dark glass with a light frame; a door on the ground floor.
        cols = max(2, int((x1 - x0) / 0.06))
        u = (x - x0) / (x1 - x0) * cols
        v = (y - top) / 0.11
        cell_u, cell_v = u - np.floor(u), v - np.floor(v)
        window = (cell_u > 0.25) & (cell_u < 0.75) & (cell_v > 0.3) & (cell_v < 0.8) & (y < 0.76)
        frame = (cell_u > 0.2) & (cell_u < 0.8) & (cell_v > 0.25) & (cell_v < 0.85) & (y < 0.76)
        glass = lerp3(hexc("1c2630"), hexc("8fa8c0"), np.clip(1.0 - cell_v, 0.0, 1.0) * 0.6)
        fronts = np.where(frame[..., None], hexc("efefe8"), fronts)
        fronts = np.where(window[..., None], glass, fronts)
        door = (np.abs(x - (x0 + x1) / 2) < 0.025) & (y > 0.74) & (y < 0.86)
        fronts = np.where(door[..., None], hexc("4a2f1f"), fronts)
        img = np.where(inside[..., None], fronts, img)
        roof = (x >= x0) & (x < x1) & (y >= top - 0.035) & (y < top)
        img = np.where(roof[..., None], hexc("5b2b22") * (0.8 + 0.2 * rng.random()), img)
    # Pavement with joints, then the road.
    slabs = ((x * 24.0) % 1.0 < 0.04) | (((y - 0.86) * 60.0) % 1.0 < 0.08)
    pave = np.where(slabs[..., None], hexc("6c6c6a"), hexc("a9a8a2") * (0.95 + 0.05 * grain[..., None]))
    img = np.where((y >= 0.86)[..., None], pave, img)
    img = np.where((y >= 0.95)[..., None], hexc("3a3a3c") * (0.9 + 0.1 * grain[..., None]), img)
    return img


def bench_foliage(rng, s):
    f1, f2, ident = voronoi(rng, s, s, 26, jitter=0.9)
    tone = rng.random(26 * 26)[ident]
    hue = 0.22 + 0.1 * tone + 0.03 * noise(rng, s, s, 2.0, 3)
    light = 0.5 + 0.5 * noise(rng, s, s, 2.4, 2)
    vein = smoothstep(0.05, 0.0, np.abs(f2 - f1))
    leaf = 1.0 - smoothstep(0.15, 0.5, f1)
    value = np.clip((0.2 + 0.6 * leaf * (0.5 + 0.5 * light)) * (1.0 - 0.6 * vein), 0.02, 1.0)
    img = hsv(hue, 0.55 + 0.35 * tone, value)
    # Sun flecks through the canopy and a few autumn leaves.
    flecks = smoothstep(1.4, 2.4, noise(rng, s, s, 1.6, 6))
    img = img + flecks[..., None] * hexc("fff2b0") * 0.8
    autumn = (tone > 0.93)[..., None]
    img = np.where(autumn, hsv(0.05 + 0.06 * tone, 0.85, value), img)
    return img


def bench_shore(rng, s):
    x, y = coords(s, s)
    sky = lerp3(hexc("f6c48a"), hexc("5d86c4"), smoothstep(0.4, 0.0, y) * np.ones_like(x))
    img = sky
    horizon = 0.4
    depth = np.clip((y - horizon) / (1.0 - horizon), 0.0, 1.0)
    waves = noise(rng, s, s, 2.2, 2, stretch_xy=(1.0, 0.15))
    water = lerp3(hexc("24506e"), hexc("5f9bb8"), np.clip(0.5 + 0.25 * waves - 0.4 * depth, 0.0, 1.0))
    glitter = smoothstep(1.8, 2.8, noise(rng, s, s, 0.8, 20, stretch_xy=(1.0, 0.25))) * smoothstep(0.25, 0.0, np.abs(x - 0.35))
    water = water + glitter[..., None] * 0.6
    img = np.where((y > horizon)[..., None], water, img)
    shore = 0.66 + 0.06 * np.sin(TAU * x * 1.3 + 0.7) + ridge(rng, s, 2.0, 0.015)[None, :]
    sand = lerp3(hexc("b99a6b"), hexc("ead7ae"), np.clip(0.6 + 0.15 * noise(rng, s, s, 1.0, 24) + 0.4 * (y - shore), 0.0, 1.0))
    img = np.where((y > shore)[..., None], sand, img)
    foam = np.abs(y - shore - 0.008 * noise(rng, s, s, 1.5, 8)) < 0.007
    img = np.where(foam[..., None], hexc("f4f8fa"), img)
    # Pebbles on the sand, lit from the upper left.
    f1, _, ident = voronoi(rng, s, s, 40, jitter=0.8)
    size = 0.12 + 0.18 * rng.random(1600)[ident]
    pebble = (f1 < size) & (y > shore + 0.05) & (rng.random(1600)[ident] > 0.7)
    shade = np.clip(0.9 - 2.0 * f1, 0.2, 1.0)
    stone = hsv(0.08 + 0.05 * rng.random(1600)[ident], 0.2, 0.25 + 0.5 * shade)
    img = np.where(pebble[..., None], stone, img)
    return img


def bench_still_life(rng, s):
    x, y = coords(s, s)
    wall = lerp3(hexc("4a4440"), hexc("8a8178"), smoothstep(0.0, 0.6, x) * smoothstep(0.0, 0.7, 1.0 - y))
    wall = wall * (0.95 + 0.05 * noise(rng, s, s, 1.6, 6))[..., None]
    table = y > 0.62
    wood = 0.5 + 0.5 * np.sin(TAU * (y * 30.0 + 0.6 * noise(rng, s, s, 2.2, 2, stretch_xy=(0.2, 1.0))))
    img = np.where(table[..., None], lerp3(hexc("5b3418"), hexc("9b6333"), wood), wall)
    light = np.array([-0.55, -0.6, 0.58], np.float32)
    light /= np.linalg.norm(light)
    objects = [(0.22, 0.62, 0.12, 0.0), (0.45, 0.66, 0.09, 0.14), (0.64, 0.6, 0.13, 0.6),
               (0.84, 0.67, 0.08, 0.8), (0.36, 0.74, 0.07, 0.33)]
    for cx, cy, r, hue in objects:
        # The shadow on the table first, then the object over it.
        shadow = np.hypot((x - cx - 0.6 * r) / 1.6, (y - cy - 0.85 * r) * 3.0) < r
        img = np.where(shadow[..., None] & table[..., None], img * 0.55, img)
        dx, dy = (x - cx) / r, (y - (cy - r * 0.2)) / r
        d2 = dx * dx + dy * dy
        inside = d2 < 1.0
        dz = np.sqrt(np.clip(1.0 - d2, 0.0, 1.0))
        lambert = np.clip(dx * light[0] + dy * light[1] + dz * light[2], 0.0, 1.0)
        half = np.array([light[0], light[1], light[2] + 1.0])
        half /= np.linalg.norm(half)
        spec = np.clip(dx * half[0] + dy * half[1] + dz * half[2], 0.0, 1.0) ** 40
        colour = hsv(hue, 0.8, 0.15 + 0.8 * lambert) + spec[..., None] * 0.9
        img = np.where(inside[..., None], colour, img)
    return img


def benchmark_picture(seed_name="Benchmark1"):
    """The five panels as floats 0..1 of shape (768, 3840, 3)."""
    rng = np.random.default_rng(seed_of(seed_name))
    painters = (bench_landscape, bench_street, bench_foliage, bench_shore, bench_still_life)
    panels = [np.clip(paint(rng, BENCH_SIDE).astype(np.float32), 0.0, 1.0) for paint in painters]
    return np.concatenate(panels, axis=1)


def write_benchmark_picture(path):
    from PIL import Image

    img = Image.fromarray(to_rgb24(benchmark_picture()), "RGB")
    tmp = path + ".tmp"
    img.save(tmp, "PNG", optimize=False, compress_level=6)
    os.replace(tmp, path)


def other_mode(mode):
    return "reduced" if mode == "full" else "full"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", help="textures folder to write into")
    ap.add_argument("--set", dest="mode", choices=["full", "reduced"], default="full")
    ap.add_argument("--only", help="shell pattern of the names to make")
    ap.add_argument("--sheet", help="contact sheet PNG to write")
    ap.add_argument("--stamp", help="file to write when the whole set is done")
    ap.add_argument("--benchmark", help="benchmark picture PNG to write")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args(argv)
    if args.benchmark:
        write_benchmark_picture(args.benchmark)
        if not args.out and not args.sheet:
            return 0
    if not args.out and not args.sheet:
        ap.error("give --out, --sheet, --benchmark or a combination")

    todo = [e for e in entries() if not args.only or fnmatch.fnmatchcase(e.name, args.only)]
    if not todo:
        ap.error("no texture name matches %r" % args.only)
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        # A file of the other form of the same name would be found first (or instead): remove it.
        for e in todo:
            stale = os.path.join(args.out, e.file_name(other_mode(args.mode)))
            if e.file_name(other_mode(args.mode)) != e.file_name(args.mode) and os.path.exists(stale):
                os.remove(stale)
        # A build's run replaces the set: no stamp may claim it complete until this run ends.
        if args.stamp:
            for m in ("full", "reduced"):
                old = os.path.join(args.out, ".generated-" + m)
                if os.path.exists(old):
                    os.remove(old)
            if os.path.exists(args.stamp):
                os.remove(args.stamp)

    # The biggest files first, so the workers finish together.
    order = sorted(todo, key=lambda e: -e.width * e.height)
    work = [(e, args.mode, args.out) for e in order]
    results = {}
    if args.jobs > 1 and len(work) > 1:
        import multiprocessing

        with multiprocessing.get_context("fork").Pool(min(args.jobs, len(work))) as pool:
            for name, size, thumb in pool.imap_unordered(make_one, work, chunksize=1):
                results[name] = (size, thumb)
    else:
        for item in work:
            name, size, thumb = make_one(item)
            results[name] = (size, thumb)

    if args.sheet:
        write_sheet(args.sheet, todo, {n: t for n, (_, t) in results.items()})
    if args.stamp:
        write_atomic(args.stamp, ("%s %d files\n" % (args.mode, len(todo))).encode())
    total = sum(s for s, _ in results.values())
    print("%d textures, %d bytes (%s set)" % (len(results), total, args.mode))
    return 0


if __name__ == "__main__":
    sys.exit(main())
