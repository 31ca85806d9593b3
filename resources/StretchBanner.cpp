// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// Stretches the banner to its frame once, at build time, as the window's picture control would
// at every start-up: the same smooth stretch by the same toolkit, written as a 32-bit top-down
// bitmap the program copies in place. Usage: StretchBanner IN.bmp OUT.bmp WIDTH HEIGHT
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Put16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void Put32(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: StretchBanner IN.bmp OUT.bmp WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (picture.isNull() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "StretchBanner: cannot read %s, or a bad size\n", argv[1]);
        return 1;
    }
    const QImage stretched =
        picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const auto rowSize = static_cast<std::uint32_t>(width) * 4;
    const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(height);
    constexpr std::uint32_t headers = 14 + 40;
    QByteArray out;
    out.append("BM", 2);
    Put32(out, headers + imageSize);
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(-height)); // top-down
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0); // no compression
    Put32(out, imageSize);
    Put32(out, 3780);
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(stretched.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            Put32(out, row[x] | 0xFF000000U); // blue, green, red, then an opaque fourth byte
        }
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "StretchBanner: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
