"""Draws the player's window icon and writes it as an ICO file with PNG images.

The picture: a green shield on a dark rounded square, a dark play triangle in the shield.
Usage: make_desktop_icon.py OUTPUT.ico
"""
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
SAMPLES = 4  # per axis, for smooth edges

BACKGROUND = (0x24, 0x24, 0x24)
SHIELD = (0x5A, 0xE4, 0xAA)
TRIANGLE = (0x18, 0x18, 0x18)


def inside_rounded_square(x, y):
    radius = 0.22
    cx = min(max(x, radius), 1 - radius)
    cy = min(max(y, radius), 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def inside_shield(x, y):
    left, right, top, shoulder, bottom = 0.2, 0.8, 0.16, 0.52, 0.88
    if y < top or y > bottom:
        return False
    if y <= shoulder:
        return left <= x <= right
    # Below the shoulders the sides curve in to the point at the bottom.
    t = (y - shoulder) / (bottom - shoulder)
    half = 0.3 * (1 - t ** 1.6)
    return abs(x - 0.5) <= half


def inside_triangle(x, y):
    x0, top, bottom, tip = 0.41, 0.33, 0.63, 0.64
    if x < x0 or x > tip:
        return False
    middle = (top + bottom) / 2
    half = (bottom - top) / 2 * (tip - x) / (tip - x0)
    return abs(y - middle) <= half


def colour_at(x, y):
    if not inside_rounded_square(x, y):
        return None
    if inside_shield(x, y):
        return TRIANGLE if inside_triangle(x, y) else SHIELD
    return BACKGROUND


def render(size):
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if colour is None:
                        continue
                    covered += 1
                    for i in range(3):
                        total[i] += colour[i]
            if covered:
                row += bytes(round(total[i] / covered) for i in range(3))
            else:
                row += bytes(3)
            row.append(round(255 * covered / SAMPLES ** 2))
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, data in images:
        dimension = 0 if size >= 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", dimension, dimension, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, data in images)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as out:
        out.write(ico([(size, render(size)) for size in SIZES]))


if __name__ == "__main__":
    main()
