#!/usr/bin/env python3
"""Draws the program's own 16 x 16 theme icons (silk/16x16/*.png) from simple shapes.

Run from this folder: python3 make_icons.py. Each pixel is sampled 4 x 4 times, so edges are smooth.
"""
import math
import os
import struct
import zlib

SIZE = 16
SUB = 4


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def ring(cx, cy, r, width, start=None, end=None):
    def inside(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > width / 2:
            return False
        if start is None:
            return True
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (angle - start) % 360 <= (end - start) % 360
    return inside


def triangle(p0, p1, p2):
    def side(a, b, x, y):
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])

    def inside(x, y):
        s = [side(p0, p1, x, y), side(p1, p2, x, y), side(p2, p0, x, y)]
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    return inside


def render(layers):
    """layers: list of (shape, (r, g, b, a)); later layers paint over earlier ones."""
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUB):
                for sx in range(SUB):
                    x = px + (sx + 0.5) / SUB
                    y = py + (sy + 0.5) / SUB
                    colour = (0, 0, 0, 0)
                    for shape, c in layers:
                        if shape(x, y):
                            colour = c
                    a = colour[3] / 255.0
                    acc[0] += colour[0] * a
                    acc[1] += colour[1] * a
                    acc[2] += colour[2] * a
                    acc[3] += a
            n = SUB * SUB
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [round(acc[i] / acc[3]) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [round(alpha * 255)])
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


WHITE = (255, 255, 255, 255)
ARROW = (200, 200, 200, 255)
CHANGED = (232, 144, 42, 255)

ICONS = {
    "help": [
        (disc(8, 8, 7.5), (58, 110, 165, 255)),
        (ring(8, 6.2, 2.5, 1.7, -50, 200), WHITE),
        (segment(8 + 2.5 * math.cos(math.radians(-50)), 6.2 + 2.5 * math.sin(math.radians(50)), 8, 9.6, 1.7), WHITE),
        (segment(8, 9.2, 8, 10.2, 1.7), WHITE),
        (disc(8, 12.4, 1.0), WHITE),
    ],
    "LineeditSearch": [
        (ring(6.5, 6.5, 4.0, 1.7), (80, 80, 80, 255)),
        (segment(9.6, 9.6, 14.0, 14.0, 2.4), (80, 80, 80, 255)),
    ],
    "LineeditClear": [
        (disc(8, 8, 6.5), (138, 138, 138, 255)),
        (segment(5.5, 5.5, 10.5, 10.5, 1.7), WHITE),
        (segment(10.5, 5.5, 5.5, 10.5, 1.7), WHITE),
    ],
    "CollapsableArrowUp": [(triangle((3, 11), (13, 11), (8, 5)), ARROW)],
    "CollapsableArrowDown": [(triangle((3, 5), (13, 5), (8, 11)), ARROW)],
    "CollapsableArrowUp_Changed": [(triangle((3, 11), (13, 11), (8, 5)), CHANGED)],
    "CollapsableArrowDown_Changed": [(triangle((3, 5), (13, 5), (8, 11)), CHANGED)],
}

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "silk", "16x16")
    os.makedirs(folder, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(folder, name + ".png"), render(layers))
