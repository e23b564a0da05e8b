#!/usr/bin/env python3
"""Draws the demo's artwork: icons.bmp, eight 16 x 16 icons side by side on a fuchsia
(transparent) background, and picture.bmp, the decorative 74 x 200 picture of the window; and
each again at twice the size for screens of twice the pixel density (icons@2x.bmp, drawn from
the icons by the edge-directed doubling of the dataset-state glyphs, and picture@2x.bmp, drawn
anew from its formulas at 148 x 400). All are 24-bit bitmaps kept in the repository next to
this script; run it after changing it.
"""
import math
import struct
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "component" / "resources"))
from make_ds_state import doubled  # noqa: E402
FUCHSIA = (255, 0, 255)


def write_bmp(path, rows):
    """Writes rows (top first) of (r, g, b) pixels as a bottom-up 24-bit bitmap."""
    width, height = len(rows[0]), len(rows)
    pad = (4 - width * 3 % 4) % 4
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            pixels += bytes((b, g, r))
        pixels += b"\0" * pad
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 54)
    path.write_bytes(header + info + bytes(pixels))


class Icon:
    def __init__(self):
        self.px = [[FUCHSIA] * 16 for _ in range(16)]

    def put(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def disc(self, cx, cy, r, c, edge=None):
        for y in range(16):
            for x in range(16):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= r:
                    self.put(x, y, edge if edge and d > r - 1 else c)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)


BLACK, WHITE = (0, 0, 0), (255, 255, 255)
NAVY, BLUE, SKY = (0, 0, 128), (40, 90, 220), (120, 180, 255)
GREEN, LIME, DARKGREEN = (0, 150, 60), (120, 220, 80), (0, 90, 30)
YELLOW, GOLD, ORANGE = (255, 230, 60), (200, 150, 0), (240, 140, 20)
RED, MAROON, GREY, SILVER = (220, 30, 30), (128, 0, 0), (110, 110, 110), (200, 200, 200)


def icons():
    made = []
    # 0: a globe, for the population panel.
    i = Icon(); i.disc(8, 8, 7, BLUE, NAVY)
    i.rect(4, 4, 7, 6, GREEN); i.rect(9, 8, 12, 11, GREEN); i.rect(5, 10, 6, 12, GREEN)
    i.put(6, 3, SKY); i.put(5, 4, SKY); made.append(i)
    # 1: a folder.
    i = Icon(); i.rect(1, 4, 6, 5, GOLD); i.rect(1, 5, 14, 13, YELLOW); i.rect(1, 13, 14, 13, GOLD)
    i.rect(14, 5, 14, 13, GOLD); made.append(i)
    # 2: a clock.
    i = Icon(); i.disc(8, 8, 7, WHITE, BLACK); i.line(8, 8, 8, 3, BLACK); i.line(8, 8, 11, 10, RED)
    made.append(i)
    # 3: a green check mark.
    i = Icon(); i.line(2, 8, 6, 12, GREEN); i.line(2, 9, 6, 13, DARKGREEN)
    i.line(6, 12, 13, 3, GREEN); i.line(6, 13, 13, 4, DARKGREEN); made.append(i)
    # 4: a star.
    i = Icon()
    radius = [7.5 if k % 2 == 0 else 3.2 for k in range(10)]
    pts = [(8 + radius[k] * math.sin(k * math.pi / 5), 8.5 - radius[k] * math.cos(k * math.pi / 5))
           for k in range(10)]
    for y in range(16):
        for x in range(16):
            px, py, inside = x + 0.5, y + 0.5, False
            for a in range(10):
                (x0, y0), (x1, y1) = pts[a], pts[(a + 1) % 10]
                if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                    inside = not inside
            if inside:
                i.put(x, y, YELLOW)
    for a in range(10):
        (x0, y0), (x1, y1) = pts[a], pts[(a + 1) % 10]
        i.line(round(x0), round(y0), round(x1), round(y1), ORANGE)
    made.append(i)
    # 5: a warning triangle.
    i = Icon()
    for y in range(2, 15):
        half = (y - 2) * 7 // 12
        i.rect(8 - half - 1, y, 7 + half + 1, y, YELLOW)
        i.put(8 - half - 1, y, BLACK); i.put(7 + half + 1, y, BLACK)
    i.rect(1, 14, 14, 14, BLACK); i.rect(7, 6, 8, 10, BLACK); i.rect(7, 12, 8, 12, BLACK)
    made.append(i)
    # 6: an information disc.
    i = Icon(); i.disc(8, 8, 7, BLUE, NAVY); i.rect(7, 3, 8, 4, WHITE); i.rect(7, 6, 8, 12, WHITE)
    made.append(i)
    # 7: a floppy disk.
    i = Icon(); i.rect(1, 1, 14, 14, NAVY); i.rect(4, 1, 11, 5, SILVER); i.rect(9, 2, 10, 4, NAVY)
    i.rect(3, 8, 12, 14, WHITE); i.rect(4, 10, 11, 10, GREY); i.rect(4, 12, 11, 12, GREY)
    made.append(i)
    return made


def picture(scale=1):
    """A tall panel: a dusk gradient with a bar chart rising like a status bar's progress, drawn
    scale times the size of its 74 x 200 design. Each pixel takes the colour at its centre."""
    width, height = 74, 200

    def design(d):  # the design's coordinate at the centre of device pixel d
        return (d + 0.5) / scale - 0.5

    def spans(lo, hi):  # the device pixels of design pixels lo to hi - 1
        return range(lo * scale, hi * scale)

    rows = []
    for y in range(height * scale):
        t = min(max(design(y) / (height - 1), 0.0), 1.0)
        row = []
        for x in range(width * scale):
            r = int(20 + 60 * t + 10 * math.sin(design(x) / 9))
            g = int(40 + 90 * t)
            b = int(120 + 100 * (1 - t))
            row.append((r, g, b))
        rows.append(row)
    bars = [(6, 40), (18, 70), (30, 100), (42, 130), (54, 160)]
    for x0, h in bars:
        for y in spans(height - 12 - h, height - 12):
            for x in spans(x0, x0 + 9):
                shade = 0.75 + 0.25 * min(max(design(x) - x0, 0.0), 8.0) / 8
                rows[y][x] = (int(255 * shade), int(200 * shade), int(60 * shade))
    for y in spans(height - 12, height - 11):
        for x in spans(4, width - 4):
            rows[y][x] = (255, 255, 255)
    for k in range(24):  # a few stars in the sky
        sx, sy = (k * 37 + 11 * k * k) % width, (k * 29 + 7 * k * k) % 60 + 4
        for y in spans(sy, sy + 1):
            for x in spans(sx, sx + 1):
                rows[y][x] = (255, 255, 230)
    return rows


def main():
    strip = [sum((icon.px[y] for icon in icons()), []) for y in range(16)]
    write_bmp(HERE / "icons.bmp", strip)
    write_bmp(HERE / "icons@2x.bmp", doubled(strip))
    write_bmp(HERE / "picture.bmp", picture())
    write_bmp(HERE / "picture@2x.bmp", picture(2))


if __name__ == "__main__":
    main()
