#!/usr/bin/env python3
"""Draws the glyphs of two Résultats buttons into resources/ui/glyphs/ as PNG files.

consultation: a gold coin under a magnifying glass (the gains consultation button "Gai&ns").
reinit: a green check mark (the free-choice button while it validates the selection).
Each in 24 and 48 pixels. Shapes are distance fields sampled 4 x 4 per pixel, so edges are smooth.
Standard library only. Run from anywhere: python3 tools/make_button_glyphs.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "ui", "glyphs")
SAMPLES = 4


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, half_width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - half_width


def segment(ax, ay, bx, by, half_width):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - t * vx, py - t * vy) - half_width
    return d


def polyline(points, half_width):
    parts = [segment(*points[i], *points[i + 1], half_width) for i in range(len(points) - 1)]
    return lambda x, y: min(p(x, y) for p in parts)


def render(size, layers):
    """layers: (shape, (r, g, b, a)) painted in order, each over what is below it."""
    pixels = bytearray()
    for row in range(size):
        for col in range(size):
            r = g = b = a = 0.0
            for shape, (lr, lg, lb, la) in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (col + (sx + 0.5) / SAMPLES) / size
                        y = (row + (sy + 0.5) / SAMPLES) / size
                        if shape(x, y) <= 0:
                            hits += 1
                cover = la * hits / (SAMPLES * SAMPLES)
                if cover == 0:
                    continue
                out_a = cover + a * (1 - cover)
                r = (lr * cover + r * a * (1 - cover)) / out_a
                g = (lg * cover + g * a * (1 - cover)) / out_a
                b = (lb * cover + b * a * (1 - cover)) / out_a
                a = out_a
            pixels += bytes((round(r), round(g), round(b), round(a * 255)))
    return pixels


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[row * size * 4:(row + 1) * size * 4]) for row in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


CONSULTATION = [
    (disc(0.40, 0.40, 0.32), (150, 100, 10, 1.0)),        # coin rim
    (disc(0.40, 0.40, 0.27), (245, 190, 40, 1.0)),        # coin face
    (ring(0.40, 0.40, 0.17, 0.025), (200, 140, 20, 1.0)),  # engraved circle
    (segment(0.72, 0.72, 0.92, 0.92, 0.07), (70, 55, 45, 1.0)),  # handle
    (disc(0.60, 0.60, 0.22), (215, 240, 255, 0.55)),      # glass
    (ring(0.60, 0.60, 0.20, 0.04), (60, 70, 85, 1.0)),    # lens frame
]

REINIT = [
    (polyline([(0.14, 0.52), (0.40, 0.78), (0.88, 0.24)], 0.11), (20, 100, 30, 1.0)),
    (polyline([(0.14, 0.52), (0.40, 0.78), (0.88, 0.24)], 0.07), (70, 190, 70, 1.0)),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in (("consultation", CONSULTATION), ("reinit", REINIT)):
        for size in (24, 48):
            write_png(os.path.join(OUT, "%s_%d.png" % (name, size)), size, render(size, layers))


if __name__ == "__main__":
    main()
