# SPDX-FileCopyrightText: 2026 The Quorlex developers
# SPDX-License-Identifier: MIT
"""The program's icon, as Windows reads it: the 32 x 32 picture in sixteen colours, and beside it
the sizes Windows asks for, so that no view enlarges a small picture."""
import struct
import sys
import unittest
from pathlib import Path

ICON = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("Quorlex.ico")


def entries(data):
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    assert (reserved, kind) == (0, 1), "not an icon file"
    for i in range(count):
        width, height, colours, _, _, bits, size, offset = struct.unpack(
            "<BBBBHHII", data[6 + 16 * i:22 + 16 * i])
        yield width or 256, height or 256, colours, bits, data[offset:offset + size]


class IconTest(unittest.TestCase):
    def test_holds_the_sixteen_colour_picture_and_every_size_windows_asks_for(self):
        found = {(width, bits) for width, _, _, bits, _ in entries(ICON.read_bytes())}
        self.assertEqual(found, {(32, 4), (16, 32), (24, 32), (48, 32), (256, 32)})

    def test_each_image_is_the_size_its_entry_gives(self):
        for width, height, colours, bits, image in entries(ICON.read_bytes()):
            with self.subTest(size=width):
                self.assertEqual(width, height)
                if image.startswith(b"\x89PNG"):
                    self.assertEqual(struct.unpack(">II", image[16:24]), (width, width))
                else:  # a DIB: twice the height, for the picture and its mask
                    _, w, h, _, depth = struct.unpack("<IiiHH", image[:16])
                    self.assertEqual((w, h, depth), (width, 2 * width, bits))
                    self.assertEqual(colours, 16 if bits == 4 else 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
