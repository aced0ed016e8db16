#!/usr/bin/env python3
"""Draws the prize wheel's disc and its pointer (content/UI/ActionPopups/Icons).

The popup turns the disc by 36 degrees per segment index, counter-clockwise being positive, so
segment k is drawn centred k * 36 degrees counter-clockwise from the top: turning the disc by
-(36 * k) brings it under the pointer, which stays at the top. Pure Python (zlib + struct), so the
art can be redrawn on any machine without an imaging library.
"""
import math
import os
import struct
import zlib

SEGMENTS = 10
SIZE = 420
SUPERSAMPLE = 3

# Alternating warm segments so neighbours read apart; the first (index 0) is the highlight.
COLOURS = [(236, 184, 64), (205, 84, 62)]
HIGHLIGHT = (250, 216, 96)
RIM = (74, 44, 30)
SEPARATOR = (74, 44, 30)
HUB = (74, 44, 30)
HUB_CENTRE = (236, 184, 64)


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


def wheel_sample(x, y):
    """Colour of one sample at (x, y) in pixels from the disc's centre, y growing downwards."""
    r = math.hypot(x, y)
    outer = SIZE / 2
    if r > outer:
        return None
    if r > outer - 14:
        return RIM
    if r < 26:
        return HUB_CENTRE if r < 16 else HUB
    # Angle counter-clockwise from the top (screen y points down).
    angle = math.degrees(math.atan2(-x, -y)) % 360.0
    per = 360.0 / SEGMENTS
    shifted = (angle + per / 2) % 360.0
    index = int(shifted // per)
    edge = min(shifted - index * per, (index + 1) * per - shifted)
    if math.radians(edge) * r < 2.0:
        return SEPARATOR
    if index == 0:
        return HIGHLIGHT
    return COLOURS[index % 2]


def pointer_sample(x, y, w, h):
    """A downward triangle: the tip at the bottom centre."""
    # y from 0 (top) to h (tip); the half width shrinks linearly to 0 at the tip.
    if y < 0 or y > h:
        return None
    half = (w / 2) * (1 - y / h)
    if abs(x - w / 2) > half:
        return None
    inner = (w / 2 - 4) * (1 - (y + 4) / h)
    return (245, 245, 245) if abs(x - w / 2) <= inner and y > 3 else RIM


def render(width, height, sample):
    rows = []
    n = SUPERSAMPLE
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    colour = sample(px + (sx + 0.5) / n, py + (sy + 0.5) / n)
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 255
            count = n * n
            covered = acc[3] // 255
            if covered == 0:
                row.extend((0, 0, 0, 0))
            else:
                row.extend((acc[0] // covered, acc[1] // covered, acc[2] // covered, acc[3] // count))
        rows.append(row)
    return rows


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "UI", "ActionPopups", "Icons")
    os.makedirs(root, exist_ok=True)
    half = SIZE / 2
    write_png(os.path.join(root, "wheel.png"), SIZE, SIZE,
              render(SIZE, SIZE, lambda x, y: wheel_sample(x - half, y - half)))
    pw, ph = 48, 44
    write_png(os.path.join(root, "wheel-pointer.png"), pw, ph,
              render(pw, ph, lambda x, y: pointer_sample(x, y, pw, ph)))


if __name__ == "__main__":
    main()
