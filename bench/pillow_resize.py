#!/usr/bin/python3
"""Pillow's side of bench_worker_frames: times its own loops on the bench's raw frames.

Usage: pillow_resize.py RAW_IN SIZE TARGET PNG_IN PNG_LEVEL RAW_OUT ITERATIONS [RAW_OURS]
RAW_IN holds SIZE x SIZE RGBA bytes (rows top-down), PNG_IN the same frame as a PNG.
Prints one JSON object: milliseconds per call of each timed step. RAW_OUT receives the
premultiplied resize's result, for the bench's error check. RAW_OURS, when given, holds the
worker's own TARGET x TARGET result: Pillow encodes those very pixels too, so the two PNG
encoders are compared on the same input.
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
    raw_ours = sys.argv[8] if len(sys.argv) > 8 else None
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
    if raw_ours is not None:
        with open(raw_ours, "rb") as f:
            ours = Image.frombytes("RGBA", (target, target), f.read())

        def encode_ours():
            buffer = io.BytesIO()
            ours.save(buffer, format="PNG", compress_level=level)
            return buffer.getvalue()

        result["encode_ours_ms"] = per_call(encode_ours, iterations)
        result["ours_png_bytes"] = len(encode_ours())
    with open(raw_out, "wb") as f:
        f.write(premultiplied().tobytes())
    print(json.dumps(result))


if __name__ == "__main__":
    main()
