// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/Bitmap.h"

#include <QLabel>
#include <QPixmap>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace forms::qt {

namespace {

// Decodes bitmap and icon files held in memory, taking one plain family of layouts of each
// directly and handing the rest to QImage::fromData. Both decoders check the headers and that the
// pixel data ends within the file before reading a pixel, and take numbers low byte first through
// two small readers. ShowStretched chooses which of two bitmaps a label gets.
std::uint32_t Read32(QByteArrayView data, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and set the
        // bits above it.
        value = (value << 8) | static_cast<std::uint8_t>(data[at + i]);
    }
    return value;
}

std::uint16_t Read16(QByteArrayView data, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[at]) |
                                      static_cast<std::uint8_t>(data[at + 1]) << 8);
}

constexpr qsizetype InfoHeaderSize = 40;

} // namespace

QImage BitmapImage(QByteArrayView file) {
    constexpr qsizetype FileHeaderSize = 14;
    // The size test must stay first: the reads after it reach into the 54 bytes it guarantees.
    if (file.size() < FileHeaderSize + InfoHeaderSize || file[0] != 'B' || file[1] != 'M' ||
        Read32(file, 14) != InfoHeaderSize || Read16(file, 26) != 1 || Read32(file, 30) != 0) {
        return QImage::fromData(file);
    }
    const int bits = Read16(file, 28);
    const auto width = static_cast<std::int32_t>(Read32(file, 18));
    const auto height = static_cast<std::int32_t>(Read32(file, 22)); // negative: top-down
    const int rows = height < 0 ? -height : height;
    const qsizetype offset = Read32(file, 10);
    // Rows are padded to whole 4-byte words: 5 pixels at 24 bits take 15 bytes, stored as 16.
    const qsizetype stride = (qsizetype(width) * (bits / 8) + 3) & ~qsizetype(3);
    if ((bits != 24 && bits != 32) || width <= 0 || width > 65'535 || rows == 0 || rows > 65'535 ||
        offset + stride * rows > file.size()) {
        return QImage::fromData(file);
    }
    QImage image(width, rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        // A positive height means the bottom row is stored first, so with 3 rows, y = 0 reads
        // stored row 2.
        const auto* in = reinterpret_cast<const std::uint8_t*>(
            file.data() + offset + stride * (height < 0 ? y : rows - 1 - y));
        auto* out = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        if (bits == 32) {
            // Blue, green, red and a spare byte: the toolkit's own layout once that byte is opaque.
            std::memcpy(out, in, static_cast<std::size_t>(width) * 4);
            for (int x = 0; x < width; ++x) {
                out[x] |= 0xFF000000U;
            }
        } else {
            for (int x = 0; x < width; ++x, in += 3) {
                out[x] =
                    0xFF000000U | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
            }
        }
    }
    return image;
}

void ShowStretched(QLabel& image, QByteArrayView picture, QByteArrayView stretched) {
    const QImage ready = BitmapImage(stretched);
    // The ready-made bitmap is used only when it matches the label in device pixels: 100 by 50 at
    // ratio 2 needs 200 by 100. Otherwise the label scales the plain picture.
    const QSize frame = image.size() * image.devicePixelRatio();
    image.setScaledContents(true);
    image.setPixmap(QPixmap::fromImage(ready.size() == frame ? ready : BitmapImage(picture)));
}

QImage IconImage(QByteArrayView file) {
    constexpr qsizetype DirectorySize = 6 + 16;
    constexpr int Size = 32;
    constexpr qsizetype Palette = 16 * 4;
    constexpr qsizetype ColourRow = Size / 2; // 4 bits a pixel
    constexpr qsizetype MaskRow = Size / 8;   // 1 bit a pixel, rows of whole 32-bit words
    if (file.size() < DirectorySize || Read16(file, 0) != 0 || Read16(file, 2) != 1) {
        return QImage::fromData(file);
    }
    const qsizetype at = Read32(file, 18);
    // The 40-byte header, 64-byte palette and 32 rows of 16 + 4 bytes need 744 bytes from the
    // image's offset. Testing that first keeps the header reads in bounds. The stored height is
    // doubled because it counts the colour and mask rows together.
    if (at + InfoHeaderSize + Palette + (ColourRow + MaskRow) * Size > file.size() ||
        Read32(file, at) != InfoHeaderSize || Read32(file, at + 4) != Size ||
        Read32(file, at + 8) != 2 * Size || Read16(file, at + 14) != 4 ||
        Read32(file, at + 16) != 0) {
        return QImage::fromData(file);
    }
    const qsizetype palette = at + InfoHeaderSize;
    const qsizetype colours = palette + Palette;
    const qsizetype mask = colours + ColourRow * Size;
    QImage image(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y) {
        const int row = Size - 1 - y; // bottom-up
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Size; ++x) {
            // Two pixels share a colour byte, the left one in the high half; the mask holds eight,
            // leftmost in the top bit. Pixel 10 is the high half of colour byte 5 and bit 5 of
            // mask byte 1.
            const auto pair = static_cast<std::uint8_t>(file[colours + row * ColourRow + x / 2]);
            const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            const auto bits = static_cast<std::uint8_t>(file[mask + row * MaskRow + x / 8]);
            const bool transparent = (bits >> (7 - x % 8)) & 1;
            const qsizetype entry = palette + index * 4; // blue, green, red, unused
            out[x] = transparent ? qRgba(0, 0, 0, 0)
                                 : qRgb(static_cast<std::uint8_t>(file[entry + 2]),
                                        static_cast<std::uint8_t>(file[entry + 1]),
                                        static_cast<std::uint8_t>(file[entry]));
        }
    }
    return image;
}

} // namespace forms::qt
