#!/usr/bin/python3
"""Pillow's side of bench_worker_frames: times its own loops on the bench's raw frames.

Usage: pillow_resize.py RAW_IN SIZE TARGET PNG_IN PNG_LEVEL RAW_OUT ITERATIONS
RAW_IN holds SIZE x SIZE RGBA bytes (rows top-down), PNG_IN the same frame as a PNG.
Prints one JSON object: milliseconds per call of each timed step. RAW_OUT receives the
premultiplied resize's result, for the bench's error check.
"""
import io
import json
import sys
import time

from PIL import Image


def per_call(fn, iterations):
    fn()  # warm
    start = time.perf_counter()
    for _ in range(iterations):
        fn()
    return (time.perf_counter() - start) * 1000.0 / iterations


def main():
    raw_in, size, target, png_in, level, raw_out, iterations = sys.argv[1:8]
    size, target, level, iterations = int(size), int(target), int(level), int(iterations)
    with open(raw_in, "rb") as f:
        image = Image.frombytes("RGBA", (size, size), f.read())
    with open(png_in, "rb") as f:
        png = f.read()

    def straight():
        return image.resize((target, target), Image.LANCZOS)

    def premultiplied():
        return image.convert("RGBa").resize((target, target), Image.LANCZOS).convert("RGBA")

    def direct_path():
        frame = Image.open(io.BytesIO(png))
        frame.load()
        out = frame.convert("RGBa").resize((target, target), Image.LANCZOS).convert("RGBA")
        buffer = io.BytesIO()
        out.save(buffer, format="PNG", compress_level=level)
        return buffer.getvalue()

    result = {
        "resize_rgba_ms": per_call(straight, iterations),
        "resize_premultiplied_ms": per_call(premultiplied, iterations),
        "direct_path_ms": per_call(direct_path, iterations),
        "direct_path_png_bytes": len(direct_path()),
    }
    with open(raw_out, "wb") as f:
        f.write(premultiplied().tobytes())
    print(json.dumps(result))


if __name__ == "__main__":
    main()
