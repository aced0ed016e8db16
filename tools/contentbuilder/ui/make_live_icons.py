# The live battle's action and kind icons (content/UI/Live/Icons): a white sign on a coloured
# round tile, drawn in code (4x supersampled) and written as 64x64 PNGs. Run after changing it.
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "UI", "Live", "Icons")
N = 64
S = 4  # supersampling


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(sum((list(p) for p in row), [])) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def inside_poly(x, y, pts):
    c = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[i - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def near_segment(x, y, a, b, w):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= w


# Signs in unit coordinates (0..1, y down); each a test of one point.
def poly(*pts): return lambda x, y: inside_poly(x, y, pts)
def seg(a, b, w): return lambda x, y: near_segment(x, y, a, b, w)
def ring(cx, cy, r, w, a0=0, a1=360):
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        ang = math.degrees(math.atan2(-(y - cy), x - cx)) % 360
        return abs(d - r) <= w and (a0 <= ang <= a1 if a0 <= a1 else (ang >= a0 or ang <= a1))
    return f
def disc(cx, cy, r): return lambda x, y: math.hypot(x - cx, y - cy) <= r
def union(*fs): return lambda x, y: any(f(x, y) for f in fs)

SWORD = union(poly((0.70, 0.18), (0.80, 0.20), (0.82, 0.30), (0.42, 0.70), (0.30, 0.58)),
              seg((0.26, 0.54), (0.46, 0.74), 0.045), seg((0.36, 0.64), (0.22, 0.78), 0.05))
SHIELD = poly((0.50, 0.18), (0.78, 0.28), (0.74, 0.56), (0.50, 0.82), (0.26, 0.56), (0.22, 0.28))
SIGNS = {
    "cleave": union(SWORD, ring(0.5, 0.5, 0.30, 0.035, 100, 170)),
    "rally": union(seg((0.34, 0.18), (0.34, 0.84), 0.04),
                   poly((0.36, 0.20), (0.76, 0.30), (0.60, 0.40), (0.76, 0.50), (0.36, 0.52))),
    "guard": SHIELD,
    "roar": union(disc(0.30, 0.50, 0.11), ring(0.30, 0.50, 0.24, 0.035, 320, 40),
                  ring(0.30, 0.50, 0.36, 0.035, 325, 35), ring(0.30, 0.50, 0.48, 0.035, 330, 30)),
    "bolt": poly((0.58, 0.14), (0.30, 0.54), (0.48, 0.54), (0.40, 0.86), (0.72, 0.42), (0.54, 0.42), (0.64, 0.14)),
    "spark": poly((0.50, 0.14), (0.57, 0.43), (0.86, 0.50), (0.57, 0.57), (0.50, 0.86), (0.43, 0.57),
                  (0.14, 0.50), (0.43, 0.43)),
    "echo": union(disc(0.5, 0.5, 0.08), ring(0.5, 0.5, 0.20, 0.035), ring(0.5, 0.5, 0.32, 0.035)),
    "kind_striker": SWORD,
    "kind_guardian": SHIELD,
    "kind_healer": union(poly((0.42, 0.20), (0.58, 0.20), (0.58, 0.42), (0.80, 0.42), (0.80, 0.58),
                              (0.58, 0.58), (0.58, 0.80), (0.42, 0.80), (0.42, 0.58), (0.20, 0.58),
                              (0.20, 0.42), (0.42, 0.42))),
    "kind_trickster": union(poly((0.50, 0.16), (0.80, 0.50), (0.50, 0.84), (0.20, 0.50)),
                            ),
    "kind_other": disc(0.5, 0.5, 0.18),
}
TILES = {"cleave": (196, 70, 52), "rally": (214, 150, 40), "guard": (70, 110, 170),
         "roar": (150, 60, 120), "bolt": (70, 90, 200), "spark": (220, 120, 40),
         "echo": (60, 150, 150), "kind_striker": (196, 70, 52), "kind_guardian": (70, 110, 170),
         "kind_healer": (60, 160, 90), "kind_trickster": (130, 80, 170), "kind_other": (110, 110, 120)}
# The trickster's diamond keeps two eye holes.
HOLES = {"kind_trickster": union(disc(0.40, 0.48, 0.05), disc(0.60, 0.48, 0.05))}


def draw(name):
    sign, tile, hole = SIGNS[name], TILES[name], HOLES.get(name)
    rows = []
    for py in range(N):
        row = []
        for px in range(N):
            cover = [0, 0]  # tile, sign
            for sy in range(S):
                for sx in range(S):
                    x = (px + (sx + 0.5) / S) / N; y = (py + (sy + 0.5) / S) / N
                    if math.hypot(x - 0.5, y - 0.5) <= 0.47:
                        cover[0] += 1
                        if sign(x, y) and not (hole and hole(x, y)):
                            cover[1] += 1
            n = S * S
            t, s = cover[0] / n, cover[1] / n
            dark = tuple(int(c * 0.75) for c in tile)
            # Tile with a darker rim, then the white sign over it.
            d = math.hypot((px + 0.5) / N - 0.5, (py + 0.5) / N - 0.5)
            base = dark if d > 0.42 else tile
            if t == 0:
                row.append((0, 0, 0, 0)); continue
            c = tuple(int(base[i] * (1 - s / t) + 255 * (s / t)) if t else 0 for i in range(3))
            row.append(c + (int(255 * t),))
        rows.append(row)
    png(os.path.join(OUT, name + ".png"), rows)


os.makedirs(OUT, exist_ok=True)
for key in SIGNS:
    draw(key)
