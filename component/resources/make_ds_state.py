#!/usr/bin/env python3
"""Turns the dataset-state glyph art (ds_state.txt) into DS_STATE.bmp, a 160 x 16 strip of ten
16 x 16 glyphs in 4 bits per pixel with the standard 16-colour palette, and into DS_STATE@2x.bmp,
the same glyphs drawn at 32 x 32 for screens of twice the pixel density, and optionally into an
enlarged PNG for looking at. Run it after editing the art; the outputs are kept in the
repository next to the art.

The 32 x 32 glyphs are drawn from the 16 x 16 art by edge-directed doubling: each pixel becomes
four, and a corner of the four takes the colour of the two neighbours it touches when those
agree and the other two differ. Diagonal edges so step one fine pixel at a time instead of
two, and straight edges and flat areas stay exactly as drawn.

    python3 make_ds_state.py [--png glyphs.png --scale 8]
"""
import argparse
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
GLYPH_SIZE = 16
GLYPH_COUNT = 10
# The standard 16-colour palette as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
FUCHSIA = 13


def read_glyphs(path):
    """Returns the glyphs as lists of 16 rows of 16 palette indexes."""
    glyphs, current = [], None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("glyph "):
            current = []
            glyphs.append(current)
            continue
        if current is None or len(line) != GLYPH_SIZE:
            raise SystemExit(f"{path}:{number}: expected a row of {GLYPH_SIZE} pixels")
        current.append([FUCHSIA if c == "." else int(c, 16) for c in line])
    if len(glyphs) != GLYPH_COUNT or any(len(g) != GLYPH_SIZE for g in glyphs):
        raise SystemExit(f"{path}: expected {GLYPH_COUNT} glyphs of {GLYPH_SIZE} rows")
    return glyphs


def strip_rows(glyphs):
    """The whole strip, top row first, as rows of palette indexes."""
    return [sum((g[y] for g in glyphs), []) for y in range(GLYPH_SIZE)]


def doubled(rows):
    """The rows drawn at twice the size by edge-directed doubling."""
    height, width = len(rows), len(rows[0])

    def at(x, y, fallback):
        return rows[y][x] if 0 <= x < width and 0 <= y < height else fallback

    result = [[0] * (2 * width) for _ in range(2 * height)]
    for y in range(height):
        for x in range(width):
            p = rows[y][x]
            up, down = at(x, y - 1, p), at(x, y + 1, p)
            left, right = at(x - 1, y, p), at(x + 1, y, p)
            result[2 * y][2 * x] = up if left == up and left != down and up != right else p
            result[2 * y][2 * x + 1] = right if up == right and up != left and right != down else p
            result[2 * y + 1][2 * x] = left if down == left and down != right and left != up else p
            result[2 * y + 1][2 * x + 1] = down if right == down and right != up and down != left else p
    return result


def bitmap_bytes(rows):
    width, height = len(rows[0]), len(rows)
    pixels = bytearray()
    for row in reversed(rows):  # device-independent bitmaps store the bottom row first
        for x in range(0, width, 2):
            pixels.append(row[x] << 4 | row[x + 1])
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    dib = info + palette + bytes(pixels)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(dib), 0, 0, 14 + len(info) + len(palette))
    return header + dib


def png_bytes(rows, scale):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    width, height = len(rows[0]) * scale, len(rows) * scale
    raw = bytearray()
    for row in rows:
        line = b"\0" + b"".join(bytes(PALETTE[i]) * scale for i in row)
        raw += line * scale
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--png", type=Path, help="also write an enlarged picture here")
    parser.add_argument("--scale", type=int, default=8)
    args = parser.parse_args()
    rows = strip_rows(read_glyphs(HERE / "ds_state.txt"))
    (HERE / "DS_STATE.bmp").write_bytes(bitmap_bytes(rows))
    (HERE / "DS_STATE@2x.bmp").write_bytes(bitmap_bytes(doubled(rows)))
    if args.png:
        args.png.write_bytes(png_bytes(rows, args.scale))


if __name__ == "__main__":
    main()
