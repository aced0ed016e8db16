#!/usr/bin/env python3
"""Draws the list screens' pictures (content/UI/PooledLists/Pictures), one per key the lists name.

The challenge list's entry cards show the picture of each entry id (trial_forest, trial_peak,
trial_cave), the timed summary the picture of its image key (summary_week) and the own status
header the picture of the player's id (1001, the demo account's player). The content registers
each under the list pictures' sprite set. Pure Python (zlib + struct), so the art can be redrawn
on any machine without an imaging library.
"""
import math
import os
import struct
import zlib

SIZE = 128
SUPERSAMPLE = 3
CORNER = 18
FRAME = (58, 40, 30)


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def inside_rounded(x, y, left, top, right, bottom, radius):
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return math.hypot(x - cx, y - cy) <= radius


def tile(inner):
    """A rounded tile with a dark frame; inner(x, y) paints what lies within the frame."""
    def sample(x, y):
        if not inside_rounded(x, y, 0, 0, SIZE, SIZE, CORNER):
            return None
        if not inside_rounded(x, y, 5, 5, SIZE - 5, SIZE - 5, CORNER - 5):
            return FRAME
        return inner(x, y)
    return sample


def sky(y, top, bottom):
    t = min(max(y / SIZE, 0.0), 1.0)
    return tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))


def in_triangle(x, y, apex_x, apex_y, half_base, base_y):
    if y < apex_y or y > base_y:
        return False
    half = half_base * (y - apex_y) / (base_y - apex_y)
    return abs(x - apex_x) <= half


def forest(x, y):
    # Three pines on a meadow under a pale sky.
    for cx, top, half, base in ((34, 30, 24, 92), (92, 38, 22, 96), (63, 18, 28, 100)):
        if abs(x - cx) <= 4 and base - 4 <= y <= base + 12:
            return (96, 62, 36)
        for step in range(3):
            apex = top + step * (base - top) / 4
            if in_triangle(x, y, cx, apex, half * (0.55 + 0.2 * step), apex + (base - top) / 2):
                return (40 + 12 * step, 120 + 14 * step, 62)
    if y > 100:
        return (98, 164, 74)
    return sky(y, (170, 214, 240), (226, 240, 222))


def peak(x, y):
    # A snow-capped mountain with a smaller one behind it.
    if in_triangle(x, y, 88, 44, 46, 112):
        return (120, 118, 140)
    if in_triangle(x, y, 54, 22, 56, 112):
        return (244, 248, 252) if y < 46 else (92, 98, 124)
    if y > 108:
        return (90, 140, 80)
    if math.hypot(x - 100, y - 28) < 11:
        return (252, 220, 110)
    return sky(y, (96, 150, 220), (196, 222, 246))


def cave(x, y):
    # A dark mouth in a rock face, a torch glow at its edge.
    mouth = (x - 64) ** 2 / (30 ** 2) + (y - 100) ** 2 / (52 ** 2)
    if y > 100 and abs(x - 64) < 30:
        mouth = 0.0
    if mouth < 1.0:
        glow = max(0.0, 1.0 - math.hypot(x - 42, y - 80) / 30)
        return (int(24 + 80 * glow), int(18 + 50 * glow), int(20 + 10 * glow))
    if mouth < 1.25:
        return (70, 54, 44)
    stripe = int((x * 0.6 + y) / 14) % 2
    return (132, 106, 84) if stripe else (118, 94, 74)


def week(x, y):
    # A calendar page: a red band with two rings and seven day cells, one marked.
    if 18 <= x <= 110 and 26 <= y <= 108:
        if y <= 48:
            return (204, 72, 60)
        column = int((x - 22) // 12.5)
        row = int((y - 54) // 16)
        if 0 <= column < 7 and 0 <= row < 3:
            cx = 22 + column * 12.5 + 5
            cy = 54 + row * 16 + 6
            if abs(x - cx) <= 4.5 and abs(y - cy) <= 5:
                return (236, 170, 60) if (row, column) == (1, 4) else (188, 196, 210)
        return (250, 248, 240)
    for rx in (40, 88):
        if abs(x - rx) <= 4 and 16 <= y <= 34:
            return (90, 90, 100)
    return (70, 110, 150)


def player(x, y):
    # The player's badge: a head and shoulders on a warm disc.
    if math.hypot(x - 64, y - 48) < 20:
        return (250, 222, 190)
    if math.hypot(x - 64, y - 122) < 46 and y > 76:
        return (62, 110, 190)
    r = math.hypot(x - 64, y - 64)
    return (236, 184, 64) if r < 52 else (205, 120, 62)


PICTURES = {
    "trial_forest": forest,
    "trial_peak": peak,
    "trial_cave": cave,
    "summary_week": week,
    "1001": player,
}


def render(sample):
    rows = []
    n = SUPERSAMPLE
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0, 0, 0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    colour = sample(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        covered += 1
            if covered == 0:
                row.extend((0, 0, 0, 0))
            else:
                row.extend((acc[0] // covered, acc[1] // covered, acc[2] // covered,
                            255 * covered // (n * n)))
        rows.append(row)
    return rows


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "UI", "PooledLists",
                        "Pictures")
    os.makedirs(root, exist_ok=True)
    for name, inner in PICTURES.items():
        write_png(os.path.join(root, name + ".png"), SIZE, SIZE, render(tile(inner)))


if __name__ == "__main__":
    main()
