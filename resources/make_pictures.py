#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""Draws the banner (banner.bmp) and the icon (Quorlex.ico, Quorlex.png) from nothing but code,
so that the pictures can be made again byte for byte: python3 make_pictures.py [FOLDER]
(FOLDER defaults to the one this script is in)."""

import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

# A 5 x 7 pixel font, just the letters the pictures need.
GLYPHS = {
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
}


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def rect(self, left, top, width, height, colour):
        for y in range(max(0, top), min(self.height, top + height)):
            row = self.pixels[y]
            for x in range(max(0, left), min(self.width, left + width)):
                row[x] = colour

    def text(self, left, top, text, scale, colour):
        for glyph in text:
            for gy, bits in enumerate(GLYPHS[glyph]):
                for gx, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(left + gx * scale, top + gy * scale, scale, scale, colour)
            left += 6 * scale


def banner():
    width, height = 800, 174
    canvas = Canvas(width, height, (0, 0, 0))
    for y in range(height):  # a vertical gradient, deep blue to teal
        t = y / (height - 1)
        colour = (int(16 + 20 * t), int(40 + 90 * t), int(96 + 60 * t))
        canvas.rect(0, y, width, 1, colour)
    # A keypad on the left: twelve keys, digits on the ten.
    labels = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", ""]
    for i, label in enumerate(labels):
        left, top = 30 + (i % 3) * 46, 12 + (i // 3) * 39
        canvas.rect(left + 3, top + 3, 40, 33, (8, 24, 48))
        canvas.rect(left, top, 40, 33, (232, 236, 240))
        if label:
            canvas.text(left + 15, top + 10, label, 2, (20, 50, 110))
    canvas.text(220, 40, "QUORLEX", 10, (250, 250, 250))
    canvas.rect(220, 128, 410, 6, (250, 196, 40))
    return canvas


def write_bmp(canvas, path):
    row_size = (canvas.width * 3 + 3) & ~3
    image_size = row_size * canvas.height
    out = bytearray()
    out += struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    out += struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, image_size,
                       3780, 3780, 0, 0)
    for row in reversed(canvas.pixels):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        out += line + b"\0" * (row_size - len(line))
    path.write_bytes(bytes(out))


# The icon: sixteen colours, a keypad of nine keys on a dark tile.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def icon():
    size = 32
    pixels = [[None] * size for _ in range(size)]  # None is transparent
    for y in range(1, 31):
        for x in range(1, 31):
            corner = (x in (1, 30)) and (y in (1, 30))
            pixels[y][x] = None if corner else 4
    for i in range(9):
        left, top = 4 + (i % 3) * 8, 4 + (i // 3) * 8
        for y in range(top, top + 7):
            for x in range(left, left + 7):
                pixels[y][x] = 11 if i == 4 else 15
    for x in range(4, 28):  # the key under the keypad
        for y in range(27, 29):
            pixels[y][x] = 7
    return pixels


def ico_16_colours(pixels):
    """The program's own picture, as it always was: 32 x 32 in the sixteen colours, with its mask."""
    size = len(pixels)
    xor_rows = b""
    and_rows = b""
    for row in reversed(pixels):
        xor = bytearray()
        for x in range(0, size, 2):
            hi, lo = row[x] or 0, row[x + 1] or 0
            xor.append((hi << 4) | lo)
        xor_rows += bytes(xor)
        mask = 0
        for x in range(size):
            mask = (mask << 1) | (1 if row[x] is None else 0)
        and_rows += mask.to_bytes(size // 8, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         len(xor_rows) + len(and_rows), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    return header + palette + xor_rows + and_rows


def ico_true_colour(rows):
    """The design at another size, 32 bits a pixel with its alpha, as Windows draws it best."""
    size = len(rows)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    stride = (size + 31) // 32 * 4  # the mask's rows, in whole 32-bit words
    mask = b""
    for row in reversed(rows):
        bits = 0
        for _, _, _, a in row:
            bits = (bits << 1) | (1 if a == 0 else 0)
        mask += (bits << (stride * 8 - size)).to_bytes(stride, "big")
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    return header + pixels + mask


# The sizes Windows asks an icon for (Explorer's views, the task bar, screens at up to 200 %),
# besides the program's own 32 x 32 picture in sixteen colours; 256 is stored as a PNG.
ICO_SIZES = (16, 24, 48, 256)


def write_ico(pixels, path):
    # (width, colours, bits a pixel, image); a width of 256 is written as 0.
    images = [(32, 16, 4, ico_16_colours(pixels))]
    for size in ICO_SIZES:
        rows = icon_rgba(pixels, size)
        image = png_rgba(rows) if size == 256 else ico_true_colour(rows)
        images.append((size, 0, 32, image))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, colours, bits, image in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                                 len(image), offset)
        offset += len(image)
    path.write_bytes(directory + b"".join(image for *_, image in images))


def write_png(pixels, path):
    size = len(pixels)
    raw = b""
    for row in pixels:  # 4-bit palette indices
        line = bytearray([0])
        for x in range(0, size, 2):
            hi, lo = row[x], row[x + 1]
            line.append(((0 if hi is None else hi) << 4) | (0 if lo is None else lo))
        raw += bytes(line)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    # Transparent pixels use index 0, which tRNS gives an alpha of 0; the icon draws no other
    # black pixel, so nothing else turns transparent.
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    png += chunk(b"tRNS", b"\x00")
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def icon_rgba(pixels, size):
    """The icon's design drawn at another size: each pixel averages 4 x 4 samples of the 32 x 32
    design, so that small sizes stay smooth and large ones sharp."""
    design = len(pixels)
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0
            for sy in range(4):
                for sx in range(4):
                    dx = (x * 4 + sx) * design // (size * 4)
                    dy = (y * 4 + sy) * design // (size * 4)
                    index = pixels[dy][dx]
                    if index is not None:
                        pr, pg, pb = PALETTE[index]
                        r, g, b, a = r + pr, g + pg, b + pb, a + 1
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((r // a, g // a, b // a, a * 255 // 16))
        out.append(row)
    return out


def png_rgba(rows):
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    return png


def write_png_rgba(rows, path):
    path.write_bytes(png_rgba(rows))


def write_svg(pixels, path):
    """The design as squares of its own colours, one per run of like pixels in a row."""
    size = len(pixels)
    shapes = []
    for y, row in enumerate(pixels):
        x = 0
        while x < size:
            index = row[x]
            run = 1
            while x + run < size and row[x + run] == index:
                run += 1
            if index is not None:
                colour = "#%02x%02x%02x" % PALETTE[index]
                shapes.append(f'  <rect x="{x}" y="{y}" width="{run}" height="1" fill="{colour}"/>')
            x += run
    path.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32" '
        'shape-rendering="crispEdges">\n' + "\n".join(shapes) + "\n</svg>\n")


# The icon theme's sizes; 32 is Quorlex.png, the Windows icon's own picture.
THEME_SIZES = (16, 24, 48, 64, 128, 256)


if __name__ == "__main__":
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else HERE
    write_bmp(banner(), folder / "banner.bmp")
    pictures = icon()
    write_ico(pictures, folder / "Quorlex.ico")
    write_png(pictures, folder / "Quorlex.png")
    icons = folder / "icons"
    icons.mkdir(exist_ok=True)
    for size in THEME_SIZES:
        write_png_rgba(icon_rgba(pictures, size), icons / f"quorlex-{size}.png")
    write_svg(pictures, icons / "quorlex.svg")
