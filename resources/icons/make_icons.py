#!/usr/bin/env python3
"""Builds the icon theme "silk" (silk/16x16/*.png and icons.qrc) from icon_table.txt: names mapped to
a picture of the Silk set (Debian package famfamfam-silk) are copied from it, names mapped to "draw"
are drawn here from simple shapes. Also draws the 32 x 32 mouse cursors (../cursor/*.png) and the
preview's film-strip tile (../images/Filmstreifen.png), the benchmark's speedometer dial
(../images/Tacho.png) and its rating stars (../images/Star000.png to Star100.png).

Run from this folder: python3 make_icons.py. Each pixel is sampled 4 x 4 times, so edges are smooth.
"""
import math
import os
import shutil
import sys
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


def render(layers, size=SIZE, height=None):
    """layers: list of (shape, (r, g, b, a)); later layers paint over earlier ones."""
    height = size if height is None else height
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(size):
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


def write_png(path, rows, size=SIZE, height=None, channels=4):
    """rows of RGBA (channels 4) or RGB (channels 3) bytes. RGB rows are stored with the "Up" filter,
    which keeps the large smooth pictures small."""
    height = size if height is None else height
    if channels == 4:
        raw = b"".join(b"\x00" + r for r in rows)
    else:
        previous = bytes(len(rows[0]))
        parts = []
        for r in rows:
            parts.append(b"\x02" + bytes((a - b) & 0xFF for a, b in zip(r, previous)))
            previous = r
        raw = b"".join(parts)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, height, 8, 6 if channels == 4 else 2, 0, 0, 0))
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
    # A pipette from the lower left (tip) to the bulb at the upper right.
    "Pipette": [
        (segment(1.5, 14.5, 9.5, 6.5, 3.2), (60, 60, 60, 255)),
        (segment(1.5, 14.5, 9.5, 6.5, 1.4), (190, 220, 245, 255)),
        (segment(7.5, 5.5, 10.5, 8.5, 3.4), (60, 60, 60, 255)),
        (disc(11.8, 4.2, 3.2), (60, 60, 60, 255)),
        (disc(11.8, 4.2, 2.2), (200, 60, 50, 255)),
    ],
    # Cross hairs in a ring: the spot the position picker takes.
    "PositionPicker": [
        (ring(8, 8, 5.0, 1.5), (60, 60, 60, 255)),
        (segment(8, 0.5, 8, 5.5, 1.5), (60, 60, 60, 255)),
        (segment(8, 10.5, 8, 15.5, 1.5), (60, 60, 60, 255)),
        (segment(0.5, 8, 5.5, 8, 1.5), (60, 60, 60, 255)),
        (segment(10.5, 8, 15.5, 8, 1.5), (60, 60, 60, 255)),
        (disc(8, 8, 1.4), (200, 60, 50, 255)),
    ],
}

def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            (xi, yi), (xj, yj) = points[i], points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


BLACK = (0, 0, 0, 255)
CURSOR = 32

# The hot spot of each cursor is where the program reads the pointer position; the pictures are
# drawn so that this pixel is the tip (pipette, fill), the grip centre (hands) or the centre (cross).
CURSORS = {
    # A pipette lying from the lower left (tip at 0, 29) to the upper right.
    "Cursor_Pipette": [
        (segment(0.5, 29.5, 17, 13, 5.0), BLACK),
        (segment(0.5, 29.5, 17, 13, 2.6), WHITE),
        (segment(14, 10, 22, 18, 5.5), BLACK),
        (disc(23.5, 8.5, 6.0), BLACK),
        (disc(23.5, 8.5, 4.4), (70, 70, 70, 255)),
        (segment(14, 10, 22, 18, 3.0), (70, 70, 70, 255)),
    ],
    # Open hand: palm around (9, 9) with four fingers spread upwards.
    "Cursor_OpenHand": [
        (disc(9.5, 11.5, 6.5), BLACK),
        (segment(4.5, 9, 4.5, 2.5, 3.6), BLACK),
        (segment(8, 8, 8, 0.8, 3.6), BLACK),
        (segment(11.5, 8, 11.5, 1.5, 3.6), BLACK),
        (segment(15, 9, 15, 4, 3.6), BLACK),
        (segment(3.5, 13, 0.8, 10, 3.6), BLACK),
        (disc(9.5, 11.5, 5.2), WHITE),
        (segment(4.5, 9, 4.5, 2.5, 1.6), WHITE),
        (segment(8, 8, 8, 0.8, 1.6), WHITE),
        (segment(11.5, 8, 11.5, 1.5, 1.6), WHITE),
        (segment(15, 9, 15, 4, 1.6), WHITE),
        (segment(3.5, 13, 0.8, 10, 1.6), WHITE),
    ],
    # Closed hand: the same palm with the fingers folded in.
    "Cursor_ClosedHand": [
        (disc(9.5, 10.5, 6.5), BLACK),
        (segment(4.5, 7, 14.5, 7, 4.0), BLACK),
        (disc(9.5, 10.5, 5.2), WHITE),
        (segment(4.5, 7, 14.5, 7, 2.0), WHITE),
        (segment(7, 5.5, 7, 8, 0.8), BLACK),
        (segment(10, 5.5, 10, 8, 0.8), BLACK),
        (segment(13, 5.5, 13, 8, 0.8), BLACK),
    ],
    # Cross centred on (16, 15) with an open middle so the picked pixel stays visible.
    "Cursor_Cross": [
        (segment(16.5, 1, 16.5, 12.5, 3.2), BLACK),
        (segment(16.5, 18.5, 16.5, 30, 3.2), BLACK),
        (segment(1, 15.5, 13.5, 15.5, 3.2), BLACK),
        (segment(19.5, 15.5, 31, 15.5, 3.2), BLACK),
        (segment(16.5, 1.8, 16.5, 12, 1.2), WHITE),
        (segment(16.5, 19, 16.5, 29.2, 1.2), WHITE),
        (segment(1.8, 15.5, 13, 15.5, 1.2), WHITE),
        (segment(20, 15.5, 30.2, 15.5, 1.2), WHITE),
    ],
    # Four arrows around the centre (12, 12) for dragging the panorama in any direction.
    "Cursor_DragDirection": [
        (segment(12.5, 3, 12.5, 22, 4.0), BLACK),
        (segment(3, 12.5, 22, 12.5, 4.0), BLACK),
        (triangle((12.5, 0), (7, 6.5), (18, 6.5)), BLACK),
        (triangle((12.5, 25), (7, 18.5), (18, 18.5)), BLACK),
        (triangle((0, 12.5), (6.5, 7), (6.5, 18)), BLACK),
        (triangle((25, 12.5), (18.5, 7), (18.5, 18)), BLACK),
        (segment(12.5, 4, 12.5, 21, 1.6), WHITE),
        (segment(4, 12.5, 21, 12.5, 1.6), WHITE),
        (triangle((12.5, 1.8), (8.8, 5.8), (16.2, 5.8)), WHITE),
        (triangle((12.5, 23.2), (8.8, 19.2), (16.2, 19.2)), WHITE),
        (triangle((1.8, 12.5), (5.8, 8.8), (5.8, 16.2)), WHITE),
        (triangle((23.2, 12.5), (19.2, 8.8), (19.2, 16.2)), WHITE),
    ],
    # A tipped paint bucket whose pouring drop ends at (10, 21).
    "Cursor_Fill": [
        (polygon([(14, 4), (28, 12), (22, 24), (8, 16)]), BLACK),
        (polygon([(15, 6.5), (25.5, 12.5), (21, 21.5), (10.5, 15.5)]), WHITE),
        (segment(9, 15, 10.5, 21, 3.4), BLACK),
        (disc(10.5, 21.5, 1.6), (40, 110, 200, 255)),
        (segment(9.2, 15.5, 10.3, 20, 1.4), (40, 110, 200, 255)),
    ],
}

def rect(x0, y0, x1, y1, radius=0.0):
    """Axis-aligned rectangle, optionally with round corners."""
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9
    return inside


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 36 * i)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(points)


FRAME = (60, 60, 60, 255)

# The colours of the seven preset styles, as the style actions store them.
STYLE_COLOURS = [0x635F67, 0x67675F, 0x676767, 0xBFBFBF, 0x5F5F67, 0x6F5F5F, 0x6F675F]


def swatch(colour):
    rgb = ((colour >> 16) & 255, (colour >> 8) & 255, colour & 255, 255)
    return [(rect(1.5, 1.5, 14.5, 14.5, 2.5), FRAME), (rect(2.5, 2.5, 13.5, 13.5, 1.8), rgb),
            (rect(3.5, 3.5, 12.5, 6.0, 1.0), tuple(min(255, c + 40) for c in rgb[:3]) + (255,))]


def letter_a(height):
    """A capital A standing on the base line 14, height pixels tall."""
    top = 14 - height
    half = height * 0.42
    width = 1.0 + height * 0.1
    return [(segment(8 - half, 14, 8, top, width), FRAME), (segment(8, top, 8 + half, 14, width), FRAME),
            (segment(8 - half * 0.5, 14 - height * 0.38, 8 + half * 0.5, 14 - height * 0.38, width * 0.8), FRAME)]


def example_picture(count):
    """A small photograph with one to three dots that tell the examples apart."""
    layers = [(rect(0.5, 2.5, 15.5, 13.5, 1.0), (90, 90, 90, 255)), (rect(1.5, 3.5, 14.5, 12.5), (120, 170, 220, 255)),
              (disc(11.5, 6.5, 1.6), (250, 210, 80, 255)),
              (triangle((1.5, 12.5), (6.5, 6.5), (11.5, 12.5)), (70, 140, 70, 255)),
              (triangle((7.5, 12.5), (11, 8.5), (14.5, 12.5)), (50, 115, 55, 255))]
    for i in range(count):
        layers += [(disc(3.2 + 3.2 * i, 5.2, 1.35), WHITE), (disc(3.2 + 3.2 * i, 5.2, 0.8), (200, 60, 40, 255))]
    return layers


ICONS.update({"StyleSheet%d" % (i + 1): swatch(c) for i, c in enumerate(STYLE_COLOURS)})
ICONS.update({"FontSize%d" % (i + 1): letter_a(6 + 2 * i) for i in range(5)})
ICONS.update({"Example%d" % n: example_picture(n) for n in (1, 2, 3)})
ICONS["PresetFavouriteUnselected"] = [(star(8, 8.6, 7.4, 3.1), (120, 120, 120, 255)),
                                      (star(8, 8.6, 5.6, 2.2), (215, 215, 215, 255))]

ORANGE = (232, 144, 42, 255)
# The logo button's picture, 68 x 38: a ring and a rising curve on a dark plate.
LOGO = (68, 38, [
    (rect(0.5, 0.5, 67.5, 37.5, 6), (38, 38, 42, 255)),
    (rect(1.5, 1.5, 66.5, 36.5, 5), (58, 58, 64, 255)),
    (ring(19, 19, 10, 4.2), ORANGE),
    (segment(32, 27, 41, 19, 3.2), WHITE),
    (segment(41, 19, 48, 23, 3.2), WHITE),
    (segment(48, 23, 60, 10, 3.2), WHITE),
    (disc(60, 10, 2.6), ORANGE),
])
# The same logo while the version file brings news: a red badge in the top right corner.
LOGO_NEWS = (68, 38, LOGO[2] + [
    (disc(59, 10, 6.5), WHITE),
    (disc(59, 10, 5.2), (208, 40, 36, 255)),
    (disc(59, 10, 1.8), WHITE),
])
LARGE_ICONS = {"Orvanta": LOGO, "OrvantaNews": LOGO_NEWS}


def box(x0, y0, x1, y1):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


# The effect lists' menus: one swatch per effect category in its list colour (made opaque), filled
# while the category is shown and hollow while it is hidden; "All" shows every colour at once.
CATEGORY_COLOURS = {
    "Enhance": (248, 255, 57), "Geometry": (118, 255, 57), "Luminance": (57, 255, 211),
    "Color": (57, 99, 255), "Smooth": (187, 57, 255), "Artistic": (255, 57, 178), "Mask": (128, 128, 128),
}
EDGE = (70, 70, 70, 255)
OFF = (190, 190, 190, 255)


def category_swatch(rgb, active):
    colour = tuple(int(c * 0.8) for c in rgb) + (255,)
    if active:
        return [(disc(8, 8, 6.5), EDGE), (disc(8, 8, 5.3), colour)]
    return [(disc(8, 8, 6.5), EDGE), (disc(8, 8, 5.3), WHITE), (ring(8, 8, 3.6, 1.6), colour)]


for _name, _rgb in CATEGORY_COLOURS.items():
    ICONS["FilterList%sActive" % _name] = category_swatch(_rgb, True)
    ICONS["FilterList%sInActive" % _name] = category_swatch(_rgb, False)
_quarters = list(CATEGORY_COLOURS.values())[:4]
ICONS["FilterListAllActive"] = [(disc(8, 8, 6.5), EDGE)] + [
    (triangle((8, 8), (8 + 9 * math.cos(math.radians(90 * i)), 8 - 9 * math.sin(math.radians(90 * i))),
              (8 + 9 * math.cos(math.radians(90 * i + 90)), 8 - 9 * math.sin(math.radians(90 * i + 90)))),
     tuple(int(c * 0.8) for c in rgb) + (255,)) for i, rgb in enumerate(_quarters)] + [(ring(8, 8, 6.0, 1.2), EDGE)]
ICONS["FilterListAllInActive"] = [(disc(8, 8, 6.5), EDGE), (disc(8, 8, 5.3), WHITE),
                                  (segment(5, 5, 11, 11, 1.6), OFF), (segment(11, 5, 5, 11, 1.6), OFF)]

# The operator stack's menu: a row switched on (green) or off (grey), and the whole stack as three
# rows, the selected one marked by an arrow.
ON = (70, 160, 60, 255)


def stack(states, arrow=None):
    layers = []
    for i, on in enumerate(states):
        y = 2.5 + 4.5 * i
        layers += [(box(4.5, y, 15.0, y + 3.0), EDGE), (box(5.3, y + 0.8, 14.2, y + 2.2), ON if on else OFF)]
    if arrow is not None:
        y = 4.0 + 4.5 * arrow
        layers.append((triangle((0.5, y - 2.2), (0.5, y + 2.2), (3.6, y)), EDGE))
    return layers


ICONS["KontextMenuActive"] = [(disc(8, 8, 6.0), EDGE), (disc(8, 8, 4.8), ON)]
ICONS["KontextMenuInactive"] = [(disc(8, 8, 6.0), EDGE), (disc(8, 8, 4.8), OFF)]
ICONS["StacklistAllActive"] = stack([True, True, True])
ICONS["StacklistAllInActive"] = stack([False, False, False])
ICONS["StacklistUptothis"] = stack([True, True, False], arrow=1)
ICONS["StacklistOnlythis"] = stack([False, True, False], arrow=1)

# Layer modes of the stack rows: two sheets, the upper one in the colour of its blend (grey normal,
# light for the lightening modes, red, green and blue for the channel modes); a selective layer adds
# a gradient dot, an impossible one is crossed out.
LAYER_COLOURS = [(200, 200, 200, 255), (250, 235, 120, 255), (225, 70, 60, 255), (80, 190, 70, 255),
                 (70, 110, 230, 255)]


def layer(colour, selective=False):
    layers = [(box(5.5, 5.5, 15.0, 15.0), EDGE), (box(6.3, 6.3, 14.2, 14.2), OFF),
              (box(1.0, 1.0, 10.5, 10.5), EDGE), (box(1.8, 1.8, 9.7, 9.7), colour)]
    if selective:
        layers += [(disc(12.0, 12.0, 3.6), EDGE), (disc(12.0, 12.0, 2.6), WHITE), (disc(12.6, 12.6, 1.5), BLACK)]
    return layers


for _i, _name in enumerate(["00_normal", "01_lighten", "02_lighten", "03_lighten", "04_lighten"]):
    ICONS["Layer_%s" % _name] = layer(LAYER_COLOURS[_i])
    ICONS["Layer_%s+selective" % _name] = layer(LAYER_COLOURS[_i], True)
ICONS["Layer_xx_impossible"] = layer(OFF) + [(segment(2, 2, 14, 14, 1.8), (200, 40, 40, 255)),
                                             (segment(14, 2, 2, 14, 1.8), (200, 40, 40, 255))]

# Check-box and combo-box indicators of the style sheet (../indicators): a box with a check mark or
# without, a down arrow; variants for hover, pressed, disabled and an open list.
INDICATOR = 14
HOVER = (235, 240, 250, 255)
PRESSED = (200, 205, 215, 255)
GREYED = (150, 150, 150, 255)
DIMMED = (205, 205, 205, 255)
TICK = (45, 120, 45, 255)


def check_box(checked, fill, edge):
    layers = [(box(0.5, 0.5, 13.5, 13.5), edge), (box(1.5, 1.5, 12.5, 12.5), fill)]
    if checked:
        mark = TICK if edge == EDGE else GREYED
        layers += [(segment(3.5, 7.5, 6.0, 10.0, 2.0), mark), (segment(6.0, 10.0, 10.8, 3.8, 2.0), mark)]
    return layers


def down_arrow(colour, up=False):
    if up:
        return [(triangle((3, 9.5), (11, 9.5), (7, 4.5)), colour)]
    return [(triangle((3, 4.5), (11, 4.5), (7, 9.5)), colour)]


INDICATORS = {}
for _state, _checked in (("checked", True), ("unchecked", False)):
    INDICATORS["checkbox_%s" % _state] = check_box(_checked, WHITE, EDGE)
    INDICATORS["checkbox_%s_hover" % _state] = check_box(_checked, HOVER, EDGE)
    INDICATORS["checkbox_%s_pressed" % _state] = check_box(_checked, PRESSED, EDGE)
    INDICATORS["checkbox_%s_disabled" % _state] = check_box(_checked, DIMMED, GREYED)
INDICATORS["combobox_downarrow"] = down_arrow(EDGE)
INDICATORS["combobox_downarrow_disabled"] = down_arrow(GREYED)
INDICATORS["combobox_downarrow_on"] = down_arrow(EDGE, up=True)
INDICATORS["combobox_downarrow_on_disabled"] = down_arrow(GREYED, up=True)

# The compare dock and the compare window: the unedited side in blue-grey, the edited side in orange,
# split along the line the button chooses.
BEFORE = (110, 140, 180, 255)
AFTER = (232, 144, 42, 255)
LINE = (250, 250, 250, 255)


def split_view(first, second, kind):
    """A framed picture whose first and second halves meet along a vertical, horizontal or diagonal line."""
    halves = {
        "v": (box(2.5, 2.5, 8.0, 13.5), segment(8, 2.5, 8, 13.5, 1.3)),
        "h": (box(2.5, 2.5, 13.5, 8.0), segment(2.5, 8, 13.5, 8, 1.3)),
        "d1": (triangle((2.5, 2.5), (13.5, 2.5), (2.5, 13.5)), segment(13.5, 2.5, 2.5, 13.5, 1.3)),
        "d2": (triangle((2.5, 2.5), (13.5, 13.5), (2.5, 13.5)), segment(2.5, 2.5, 13.5, 13.5, 1.3)),
    }
    half, line = halves[kind]
    return [(rect(1.5, 1.5, 14.5, 14.5), FRAME), (box(2.5, 2.5, 13.5, 13.5), second), (half, first),
            (line, LINE)]


for _kind, _name in (("v", "Vertikal"), ("h", "Horizontal"), ("d1", "Diagonal1"), ("d2", "Diagonal2")):
    ICONS["Compare" + _name] = split_view(BEFORE, AFTER, _kind)
    ICONS["Compare" + _name + "Flipped"] = split_view(AFTER, BEFORE, _kind)
ICONS["CompareBufferFlip"] = [
    (segment(3, 5.5, 12, 5.5, 1.6), FRAME), (triangle((14.5, 5.5), (11, 2.5), (11, 8.5)), AFTER),
    (segment(4, 10.5, 13, 10.5, 1.6), FRAME), (triangle((1.5, 10.5), (5, 7.5), (5, 13.5)), BEFORE),
]


def hatched(x0, x1):
    """Diagonal hatching between two columns of the luminance ramp."""
    return lambda x, y: x0 <= x <= x1 and 4.5 <= y <= 11.5 and int(x + y) % 3 == 0


def ramp(bands):
    layers = [(rect(0.5, 3.5, 15.5, 12.5), FRAME)]
    for i in range(14):
        grey = 40 + i * 15
        layers.append((box(1.5 + i, 4.5, 2.5 + i, 11.5), (grey, grey, grey, 255)))
    for x0, x1 in bands:
        layers.append((hatched(x0, x1), (220, 40, 40, 255)))
    return layers


ICONS["CompareLuminanceSelectOnOff"] = ramp([(5.5, 10.5)]) + [(ring(8, 8, 6.8, 1.2, 45, 135), FRAME)]
ICONS["CompareLuminanceSelect1"] = ramp([(2.5, 4.5), (11.5, 13.5)])
ICONS["CompareLuminanceSelect2"] = ramp([(4.5, 11.5)])
ICONS["CompareLuminanceSelect3"] = ramp([(1.5, 4.5), (11.5, 14.5)])

ICONS["SRCompare_Radar"] = [
    (rect(0.5, 0.5, 15.5, 15.5, 1.5), FRAME), (box(1.5, 1.5, 14.5, 14.5), (70, 90, 120, 255)),
    (box(5.5, 4.5, 11.5, 9.5), WHITE), (box(6.5, 5.5, 10.5, 8.5), BEFORE),
]
ICONS["SRCompare_Zoom"] = [
    (disc(6.5, 6.5, 5.2), FRAME), (disc(6.5, 6.5, 3.8), (200, 225, 245, 255)),
    (segment(10.2, 10.2, 14.5, 14.5, 2.8), FRAME),
]
ICONS["SRCompare_ZoomMode1"] = [
    (rect(2.5, 2.5, 13.5, 13.5, 1.0), FRAME), (box(3.5, 3.5, 12.5, 12.5), (200, 225, 245, 255)),
    (segment(8, 5, 8, 11, 1.2), AFTER), (segment(5, 8, 11, 8, 1.2), AFTER),
]
ICONS["SRCompare_ZoomMode2"] = [
    (triangle((1, 1), (1, 7.5), (6, 5)), FRAME),
    (rect(6.5, 6.5, 15.5, 15.5, 1.0), FRAME), (box(7.5, 7.5, 14.5, 14.5), (200, 225, 245, 255)),
]


def display_type(left, right, apart):
    """32 x 16: one picture split in two (apart false) or two pictures side by side."""
    if apart:
        return [(rect(0.5, 1.5, 15.0, 14.5, 1.0), FRAME), (box(1.5, 2.5, 14.0, 13.5), left),
                (rect(17.0, 1.5, 31.5, 14.5, 1.0), FRAME), (box(18.0, 2.5, 30.5, 13.5), right)]
    return [(rect(4.5, 1.5, 27.5, 14.5, 1.0), FRAME), (box(5.5, 2.5, 16.0, 13.5), left),
            (box(16.0, 2.5, 26.5, 13.5), right), (segment(16, 1.5, 16, 14.5, 1.3), LINE)]


LARGE_ICONS["SRCompare_DisplayType_0"] = (32, 16, display_type(AFTER, BEFORE, False))
LARGE_ICONS["SRCompare_DisplayType_1"] = (32, 16, display_type(BEFORE, AFTER, False))
LARGE_ICONS["SRCompare_DisplayType_2"] = (32, 16, display_type(AFTER, BEFORE, True))
LARGE_ICONS["SRCompare_DisplayType_3"] = (32, 16, display_type(BEFORE, AFTER, True))

# "Undopunkt holen" counts the undo points: a turning-back arrow with the count in seven-segment
# digits (01 to 10), and a plus beside the 10 for more.
UNDO_ARROW = (50, 100, 190, 255)
DIGIT = (40, 40, 40, 255)
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit(ch, x, y, w=2.6, h=5.0, width=1.1):
    ends = {"a": ((x, y), (x + w, y)), "b": ((x + w, y), (x + w, y + h / 2)),
            "c": ((x + w, y + h / 2), (x + w, y + h)), "d": ((x, y + h), (x + w, y + h)),
            "e": ((x, y + h / 2), (x, y + h)), "f": ((x, y), (x, y + h / 2)),
            "g": ((x, y + h / 2), (x + w, y + h / 2))}
    return [(segment(a[0], a[1], b[0], b[1], width), DIGIT) for a, b in (ends[s] for s in SEGMENTS[ch])]


def undo_count(text, plus=False):
    layers = [(ring(7.5, 7.5, 4.3, 1.9, 0, 180), UNDO_ARROW),
              (triangle((0.6, 6.8), (5.8, 6.8), (3.2, 10.2)), UNDO_ARROW)]
    layers += [(rect(7.4, 9.2, 15.6, 15.6, 1.0), WHITE)]
    layers += digit(text[0], 8.6, 10.0) + digit(text[1], 12.3, 10.0)
    if plus:
        layers += [(segment(12.5, 1.2, 12.5, 5.2, 1.3), DIGIT), (segment(10.5, 3.2, 14.5, 3.2, 1.3), DIGIT)]
    return layers


ICONS.update({"UndoLaden%02d" % n: undo_count("%02d" % n) for n in range(1, 11)})
ICONS["UndoLaden10p"] = undo_count("10", plus=True)


def mouse_with_arrow(vertical):
    """A computer mouse beside a double arrow: the mouse direction the panorama view inverts."""
    body = (90, 90, 90, 255)
    light = (225, 225, 225, 255)
    blue = (40, 110, 200, 255)
    if vertical:
        mouse = [(rect(1.5, 3.0, 8.5, 14.0, 3.2), body), (rect(2.5, 4.0, 7.5, 13.0, 2.4), light),
                 (segment(5.0, 4.0, 5.0, 7.5, 1.0), body), (segment(2.5, 7.5, 7.5, 7.5, 1.0), body)]
        arrow = [(segment(12.5, 3.5, 12.5, 12.5, 1.6), blue), (triangle((12.5, 0.5), (9.8, 4.5), (15.2, 4.5)), blue),
                 (triangle((12.5, 15.5), (9.8, 11.5), (15.2, 11.5)), blue)]
    else:
        mouse = [(rect(4.5, 0.5, 11.5, 10.0, 3.2), body), (rect(5.5, 1.5, 10.5, 9.0, 2.4), light),
                 (segment(8.0, 1.5, 8.0, 4.5, 1.0), body), (segment(5.5, 4.5, 10.5, 4.5, 1.0), body)]
        arrow = [(segment(3.5, 13.0, 12.5, 13.0, 1.6), blue), (triangle((0.5, 13.0), (4.5, 10.3), (4.5, 15.7)), blue),
                 (triangle((15.5, 13.0), (11.5, 10.3), (11.5, 15.7)), blue)]
    return mouse + arrow


ICONS["MouseInvertVertikal"] = mouse_with_arrow(True)
ICONS["MouseInvertHorizontal"] = mouse_with_arrow(False)

SILK_FOLDER = "/usr/share/icons/silk/16x16"


def read_table(path):
    """(name, source) pairs of icon_table.txt in file order."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                name, source = line.split()
                entries.append((name, source))
    return entries


def read_png(path):
    """(width, height, rows of RGBA bytes) of an 8-bit, non-interlaced RGBA or grey+alpha PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, colour = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (4, 6) or interlace:
                raise ValueError("%s: only 8-bit RGBA or grey+alpha PNGs are read" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 4 if colour == 6 else 2
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        if channels == 2:
            line = bytearray(b for i in range(width) for b in (line[2 * i],) * 3 + (line[2 * i + 1],))
        rows.append(bytes(line))
    return width, height, rows


def greyed(rows):
    """The disabled look of an icon: its luminance lifted towards light grey, at half its opacity."""
    out = []
    for row in rows:
        line = bytearray()
        for i in range(0, len(row), 4):
            r, g, b, a = row[i:i + 4]
            grey = round(0.5 * (0.299 * r + 0.587 * g + 0.114 * b) + 0.5 * 200)
            line += bytes((grey, grey, grey, a // 2))
        out.append(bytes(line))
    return out


def write_qrc(path, names):
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/">', "    <file>icons/silk/index.theme</file>"]
    lines += ["    <file>icons/silk/16x16/%s.png</file>" % n for n in sorted(names)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


# Grain forms: a field of grains of one shape each; grain masks: a grey ramp grained where the
# tonal range takes effect (whole, lights, shadows, lights and shadows).
GRAIN = (40, 40, 40, 255)
GRAIN_FIELD = (215, 215, 210, 255)
GRAIN_SPOTS = [(3.5, 3.5), (8.5, 2.5), (12.5, 4.5), (5.5, 8.0), (10.5, 8.5), (3.0, 12.5), (8.0, 12.5),
               (12.8, 12.0)]


def grain_form(kind):
    layers = [(rect(0.5, 0.5, 15.5, 15.5, 1.5), FRAME), (box(1.5, 1.5, 14.5, 14.5), GRAIN_FIELD)]
    for i, (x, y) in enumerate(GRAIN_SPOTS):
        if kind == 1:
            shape = disc(x, y, 1.0)
        elif kind == 2:
            shape = disc(x, y, 1.7 if i % 2 else 0.9)
        elif kind == 3:
            shape = box(x - 1.0, y - 1.0, x + 1.0, y + 1.0)
        elif kind == 4:
            shape = segment(x - 1.5, y, x + 1.5, y, 1.0)
        elif kind == 5:
            shape = segment(x, y - 1.5, x, y + 1.5, 1.0)
        else:
            shape = segment(x - 1.2, y + 1.2, x + 1.2, y - 1.2, 1.0)
        layers.append((shape, GRAIN))
    return layers


def grain_mask(lights, shadows):
    layers = [(rect(0.5, 2.5, 15.5, 13.5, 1.0), FRAME)]
    for i in range(14):
        grey = 30 + i * 16
        layers.append((box(1.5 + i, 3.5, 2.5 + i, 12.5), (grey, grey, grey, 255)))
    for x in range(2, 15, 2):
        for y in (5, 8, 11):
            side = x + (y % 2)
            if (side < 8 and shadows) or (side >= 8 and lights):
                layers.append((disc(side, y, 0.6), (232, 144, 42, 255)))
    return layers


for _k in range(1, 7):
    ICONS["GrainForm%d" % _k] = grain_form(_k)
ICONS["GrainMask1"] = grain_mask(True, True)
ICONS["GrainMask2"] = grain_mask(True, False)
ICONS["GrainMask3"] = grain_mask(False, True)
ICONS["GrainMask4"] = grain_mask(True, True) + [(box(6.5, 3.5, 9.5, 12.5), (110, 110, 110, 255))]


def film_strip(width=74, height=30):
    """One tile of a film strip: dark base, a row of rounded sprocket holes along both edges."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            colour = (28, 24, 20, 255)
            for hy in (3, height - 9):
                hx = (x % 12) - 3
                if 0 <= hx < 6 and hy <= y < hy + 6:
                    corner = (hx in (0, 5)) and (y in (hy, hy + 5))
                    if not corner:
                        colour = (215, 210, 200, 255)
            if 11 <= y < height - 11:
                colour = (46, 40, 34, 255)
            row += bytes(colour)
        rows.append(bytes(row))
    return rows



# The benchmark window's speedometer dial: 63 x 63, the needle turns about pixel (31, 31) from -120
# degrees (slow, red) through yellow to +120 degrees (fast, green), 0 pointing up.
TACHO = 63
TACHO_CENTRE = 31.5


def dial_point(angle, radius):
    a = math.radians(angle)
    return TACHO_CENTRE + radius * math.sin(a), TACHO_CENTRE - radius * math.cos(a)


def scale_colour(angle):
    e = min(max(2.0 * (angle + 120.0) / 240.0, 0.0), 1.9999)
    i, f = int(e), e - int(e)
    table = [(255, 0, 0), (255, 255, 0), (0, 255, 0)]
    return tuple(round((1 - f) * table[i][c] + f * table[i + 1][c]) for c in range(3)) + (255,)


def dial_band(r0, r1, a0, a1):
    def inside(x, y):
        r = math.hypot(x - TACHO_CENTRE, y - TACHO_CENTRE)
        if r < r0 or r > r1:
            return False
        angle = math.degrees(math.atan2(x - TACHO_CENTRE, TACHO_CENTRE - y))
        return a0 <= angle <= a1
    return inside


def tacho_layers():
    layers = [
        (disc(TACHO_CENTRE, TACHO_CENTRE, 31.0), (70, 70, 72, 255)),
        (disc(TACHO_CENTRE, TACHO_CENTRE, 29.5), (24, 24, 26, 255)),
    ]
    steps = 48
    for k in range(steps):
        a0 = -120.0 + 240.0 * k / steps
        a1 = -120.0 + 240.0 * (k + 1) / steps
        layers.append((dial_band(21.0, 26.0, a0, a1 + 0.3), scale_colour((a0 + a1) / 2)))
    for k in range(13):
        angle = -120.0 + 20.0 * k
        inner = 17.0 if k % 2 == 0 else 19.5
        (ax, ay), (bx, by) = dial_point(angle, inner), dial_point(angle, 27.5)
        layers.append((segment(ax, ay, bx, by, 1.6 if k % 2 == 0 else 1.0), (235, 235, 235, 255)))
    layers.append((disc(TACHO_CENTRE, TACHO_CENTRE, 4.0), (90, 90, 92, 255)))
    layers.append((disc(TACHO_CENTRE, TACHO_CENTRE, 2.5), (160, 160, 162, 255)))
    return layers


# The rating stars of the benchmark page: a gold star filled from the left by its share, the rest grey.
STAR = 24
STAR_GOLD = (246, 190, 30, 255)
STAR_EMPTY = (150, 150, 150, 255)
STAR_EDGE = (90, 70, 20, 255)


def left_of(shape, limit):
    return lambda x, y: x < limit and shape(x, y)


def star_layers(share):
    fill = star(12.0, 12.6, 10.2, 4.2)
    layers = [(star(12.0, 12.6, 11.8, 5.2), STAR_EDGE), (fill, STAR_EMPTY)]
    if share > 0:
        left, right = 12.0 - 10.2 * math.cos(math.radians(18)), 12.0 + 10.2 * math.cos(math.radians(18))
        layers.append((left_of(fill, left + (right - left) * share), STAR_GOLD))
    return layers


# The first-choice pickers' pictures, drawn at the size of their buttons. PICTURES maps a name to
# (width, height, function giving RGB rows).
PICTURES = {}


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3.0 - 2.0 * t)


def scene(width, height):
    """One small landscape in linear light (sky, sun, far and near hills, a lake), as rows of
    (r, g, b) floats; the sun is about six times brighter than the sky, the shadows near zero."""
    rows = []
    for py in range(height):
        v = (py + 0.5) / height
        row = []
        for px in range(width):
            u = (px + 0.5) / width
            horizon = 0.56 + 0.04 * math.sin(u * 5.0)
            far = 0.50 + 0.08 * math.sin(u * 7.0 + 1.0) + 0.05 * math.sin(u * 17.0)
            near = 0.64 + 0.10 * math.sin(u * 3.0 + 2.2)
            if v > near:
                depth = (v - near) / (1.0 - near)
                shade = 0.35 + 0.65 * (0.5 + 0.5 * math.sin(u * 23.0 + v * 9.0))
                colour = (0.05 * shade, 0.16 * shade * (1.0 - 0.4 * depth), 0.03 * shade)
            elif v > far and v > horizon - 0.02 and u > 0.55:
                ripple = 0.8 + 0.2 * math.sin(v * 140.0 + u * 9.0)
                glint = 3.0 * math.exp(-((u - 0.72) / 0.035) ** 2) * ripple
                colour = (0.25 + glint, 0.32 + 0.9 * glint, 0.45 + 0.6 * glint)
            elif v > far:
                colour = (0.10, 0.20, 0.16)
            else:
                t = v / max(far, 0.01)
                colour = (0.18 + 0.9 * t, 0.32 + 0.75 * t, 0.85 + 0.35 * t)
                d = math.hypot((u - 0.72) * width / height, v - 0.26)
                if d < 0.065:
                    colour = (6.0, 5.2, 3.8)
                else:
                    glow = 1.6 * math.exp(-(d - 0.065) * 9.0)
                    colour = (colour[0] + glow, colour[1] + 0.85 * glow, colour[2] + 0.5 * glow)
            row.append(colour)
        rows.append(row)
    return rows


def compress(x):
    return (x / (1.0 + x)) ** (1.0 / 2.2) * 1.08


def saturate(rgb, amount):
    y = 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2]
    return tuple(y + (c - y) * amount for c in rgb)


# The five tone-mapping styles: natural, punchy, dramatic, light and soft, dark and rich.
TONE_STYLES = [
    lambda t: t,
    lambda t: t + 0.7 * (smoothstep(t) - t),
    lambda t: smoothstep(smoothstep(t * 1.1 - 0.05)),
    lambda t: 0.18 + 0.8 * t ** 0.75,
    lambda t: t ** 1.9 * 1.05,
]
STYLE_SATURATION = [1.0, 1.2, 1.5, 0.8, 1.35]


def to_bytes(rgb):
    return bytes(max(0, min(255, round(c * 255))) for c in rgb)


def tone_style_picture(style, width=370, height=250):
    def draw():
        rows = []
        for row in scene(width, height):
            out = bytearray()
            for c in row:
                toned = tuple(TONE_STYLES[style](min(1.0, compress(x))) for x in c)
                out += to_bytes(saturate(toned, STYLE_SATURATION[style]))
            rows.append(bytes(out))
        return rows
    return (width, height, draw)


def grain_picture(grain, width=504, height=384):
    """The scene with the natural curve; with grain, a fixed pseudo-random luminance noise that is
    strongest in the mid-tones, as film grain is."""
    def draw():
        rows = []
        seed = 12345
        for row in scene(width, height):
            out = bytearray()
            for c in row:
                toned = tuple(min(1.0, compress(x)) for x in c)
                if grain:
                    seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
                    noise = ((seed >> 8) & 0xFFFF) / 65535.0 - 0.5
                    y = 0.3 * toned[0] + 0.59 * toned[1] + 0.11 * toned[2]
                    amount = 0.22 * noise * (0.3 + 2.8 * y * (1.0 - y))
                    toned = tuple(t + amount for t in toned)
                out += to_bytes(toned)
            rows.append(bytes(out))
        return rows
    return (width, height, draw)


# The 56 gradient presets of the position picker as geometry sets (direction, x radius, y radius,
# hardness, shape, centre x, centre y): fourteen groups of four.
GRADIENT_GROUPS = [
    (1, [1] * 4, [1, 0.75, 0.5, 0.25], [0.1] * 4, [0.9, 0.8, 0.7, 0.6], 0.5, 0),
    (1, [1] * 4, [0.25, 0.5, 0.75, 1], [0.1] * 4, [0.6, 0.7, 0.8, 0.9], 0.5, 1),
    (1, [1, 0.75, 0.5, 0.25], [1] * 4, [0.1] * 4, [0.9, 0.8, 0.7, 0.6], 0, 0.5),
    (1, [0.25, 0.5, 0.75, 1], [1] * 4, [0.1] * 4, [0.6, 0.7, 0.8, 0.9], 1, 0.5),
    (1, [1, 0.85, 0.7, 0.6], None, [0.3, 0.2, 0.1, 0.1], [0.5, 0.4, 0.3, 0.2], 0, 0),
    (1, [0.6, 0.7, 0.85, 1], None, [0.1, 0.1, 0.2, 0.3], [0.2, 0.3, 0.4, 0.5], 1, 0),
    (1, [1, 0.85, 0.7, 0.6], None, [0.3, 0.2, 0.1, 0.1], [0.5, 0.4, 0.3, 0.2], 0, 1),
    (1, [0.6, 0.7, 0.85, 1], None, [0.1, 0.1, 0.2, 0.3], [0.2, 0.3, 0.4, 0.5], 1, 1),
    (1, [1] * 4, [0.5, 0.4, 0.3, 0.2], [0.1] * 4, [0.8] * 4, 0.5, 0.5),
    (2, [1] * 4, [0.2, 0.3, 0.4, 0.5], [0.1] * 4, [0.8] * 4, 0.5, 0.5),
    (1, [0.5, 0.4, 0.3, 0.2], [1] * 4, [0.1] * 4, [0.8] * 4, 0.5, 0.5),
    (2, [0.2, 0.3, 0.4, 0.5], [1] * 4, [0.1] * 4, [0.8] * 4, 0.5, 0.5),
    (1, [0.8, 0.65, 0.5, 0.35], None, [0.1] * 4, [0.5] * 4, 0.5, 0.5),
    (2, [0.35, 0.5, 0.65, 0.8], None, [0.1] * 4, [0.5] * 4, 0.5, 0.5),
]
RAMP_LOW = (38, 46, 72)
RAMP_HIGH = (250, 196, 110)


def gradient_weight(n, u, v):
    """The engine's opacity of gradient preset n at (u, v) of the picture, 0..1."""
    direction, xr, yr, hardness, shape, cx, cy = GRADIENT_GROUPS[n // 4]
    k = n % 4
    rx = xr[k]
    ry = rx if yr is None else yr[k]
    s = 0.001 + 0.999 * shape[k]
    power = 2.0 * s + 1.0 if s < 0.5 else ((s - 0.5) * 8.0) ** 2 + 2.0
    soft = 0.001 + (1.0 - hardness[k]) * 1.999
    dx = abs(u - cx) / (0.001 + 0.999 * rx)
    dy = abs(v - cy) / (0.001 + 0.999 * ry)
    inside = 0.0
    if dx <= 1.0 and dy <= 1.0:
        t = dx ** power + dy ** power
        if t <= 1.0:
            exponent = 1.0 / (power * 0.08 + 0.92)
            inside = (1.0 - t ** exponent) ** soft
    return inside if direction == 1 else 1.0 - inside


def gradient_picture(n, size=72):
    def draw():
        rows = []
        for py in range(size):
            out = bytearray()
            for px in range(size):
                w = gradient_weight(n, (px + 0.5) / size, (py + 0.5) / size)
                if w < 0.0025:
                    w = 0.0
                out += bytes(round(lo + (hi - lo) * w) for lo, hi in zip(RAMP_LOW, RAMP_HIGH))
            rows.append(bytes(out))
        return rows
    return (size, size, draw)


PICTURES.update({"TMStyle%02d" % (i + 1): tone_style_picture(i) for i in range(5)})
PICTURES.update({"graindefault_%02d" % (i + 1): grain_picture(i == 1) for i in range(2)})
PICTURES.update({"Gradient%02d" % (i + 1): gradient_picture(i) for i in range(56)})

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "silk", "16x16")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    entries = read_table(os.path.join(here, "icon_table.txt"))
    for name, source in entries:
        target = os.path.join(folder, name + ".png")
        if source == "draw":
            if name in LARGE_ICONS:
                width, height, layers = LARGE_ICONS[name]
                write_png(target, render(layers, width, height), width, height)
            elif name in ICONS:
                write_png(target, render(ICONS[name]), SIZE)
            elif name in PICTURES:
                width, height, draw = PICTURES[name]
                write_png(target, draw(), width, height, channels=3)
            else:
                sys.exit("%s is marked draw but has no drawing" % name)
        elif source.startswith("grey:"):
            # "grey:<silk picture>": the greyed twin shown by a disabled button.
            picture = os.path.join(SILK_FOLDER, source[len("grey:"):])
            if not os.path.exists(picture):
                sys.exit("%s: %s is missing; install famfamfam-silk (scripts/install-deps.sh)" % (name, picture))
            width, height, rows = read_png(picture)
            write_png(target, greyed(rows), width, height)
        else:
            picture = os.path.join(SILK_FOLDER, source)
            if not os.path.exists(picture):
                sys.exit("%s: %s is missing; install famfamfam-silk (scripts/install-deps.sh)" % (name, picture))
            shutil.copyfile(picture, target)
    write_qrc(os.path.join(here, "..", "icons.qrc"), [n for n, _ in entries])
    indicators = os.path.join(here, "..", "indicators")
    os.makedirs(indicators, exist_ok=True)
    for name, layers in INDICATORS.items():
        write_png(os.path.join(indicators, name + ".png"), render(layers, INDICATOR), INDICATOR)
    cursors = os.path.join(here, "..", "cursor")
    os.makedirs(cursors, exist_ok=True)
    for name, layers in CURSORS.items():
        write_png(os.path.join(cursors, name + ".png"), render(layers, CURSOR), CURSOR)
    images = os.path.join(here, "..", "images")
    os.makedirs(images, exist_ok=True)
    write_png(os.path.join(images, "Filmstreifen.png"), film_strip(), 74, 30)
    write_png(os.path.join(images, "Tacho.png"), render(tacho_layers(), TACHO), TACHO)
    for percent in (0, 25, 50, 75, 100):
        write_png(os.path.join(images, "Star%03d.png" % percent), render(star_layers(percent / 100.0), STAR), STAR)
