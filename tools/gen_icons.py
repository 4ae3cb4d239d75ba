#!/usr/bin/env python3
"""Draws the game's icon: a crosshair over a dark round badge, as a scalable SVG and as PNGs at
the sizes desktops look for. Plain Python (zlib) so that no image tool is needed.

    python3 tools/gen_icons.py      # rewrites packaging/icons/*"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons")
SIZES = [16, 24, 32, 48, 64, 128, 256, 512]
BADGE = (38, 46, 34)      # dark olive
RIM = (201, 162, 39)      # brass
MARK = (236, 236, 228)    # off-white crosshair
DOT = (214, 48, 38)       # red centre


def colour_at(x, y):
    """Colour and coverage of the icon at (x, y) in a 0..1 square, or None outside."""
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r > 0.47:
        return None
    if r > 0.42:
        return RIM
    if r < 0.045:
        return DOT
    ring = abs(r - 0.25) < 0.025
    gap = 0.1 < r < 0.38
    bar = (abs(dx) < 0.022 or abs(dy) < 0.022) and gap and not (r < 0.16)
    if ring or bar:
        return MARK
    return BADGE


def render(size, samples=4):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    if c:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 1
            n = samples * samples
            if acc[3]:
                row += bytes([acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], 255 * acc[3] // n])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + r for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def hexc(c):
    return "#%02x%02x%02x" % c


def write_svg(path):
    bars = []
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        x1, y1 = 128 + 41 * math.cos(a), 128 + 41 * math.sin(a)
        x2, y2 = 128 + 97 * math.cos(a), 128 + 97 * math.sin(a)
        bars.append('  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f"/>' % (x1, y1, x2, y2))
    svg = "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        '  <circle cx="128" cy="128" r="114" fill="%s" stroke="%s" stroke-width="12.8"/>' % (hexc(BADGE), hexc(RIM)),
        '  <circle cx="128" cy="128" r="64" fill="none" stroke="%s" stroke-width="12.8"/>' % hexc(MARK),
        '  <g stroke="%s" stroke-width="11.3">' % hexc(MARK),
        *bars,
        '  </g>',
        '  <circle cx="128" cy="128" r="11.5" fill="%s"/>' % hexc(DOT),
        '</svg>',
        ''])
    with open(path, "w") as f:
        f.write(svg)


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(OUT, "%d.png" % size), size, render(size))
    write_svg(os.path.join(OUT, "scalable.svg"))


if __name__ == "__main__":
    main()
