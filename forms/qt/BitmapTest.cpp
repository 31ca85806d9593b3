// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/Bitmap.h"

#include "resources/Resources.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace forms::qt {
namespace {

// A failed read is recorded without ending the test: the caller gets a null image back, and its
// own comparisons then fail as well.
QImage Decoded(const QByteArray& file) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(file)) << "the toolkit cannot read the file";
    return image;
}

TEST(Bitmap, TheBannerReadsPixelForPixelAsTheToolkitReadsIt) {
    const QByteArray file = resources::Banner();
    const QImage ours = BitmapImage(file);
    // Image equality also compares the pixel format, so the toolkit's result is brought to the one
    // expected of BitmapImage first.
    const QImage toolkit = Decoded(file).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ours.size(), QSize(800, 174));
    EXPECT_EQ(ours.format(), QImage::Format_RGB32);
    EXPECT_TRUE(ours == toolkit);
}

TEST(Bitmap, TheIconReadsAsTheInstalledPictureShowsIt) {
    const QImage ours = IconImage(resources::Icon());
    QFile png(QStringLiteral(QUORLEX_RESOURCES_DIR "/Quorlex.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QImage installed = Decoded(png.readAll()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(ours.size(), QSize(32, 32));
    EXPECT_TRUE(ours == installed);
    EXPECT_EQ(qAlpha(ours.pixel(0, 0)), 0) << "the corners are transparent";
    EXPECT_EQ(qAlpha(ours.pixel(16, 16)), 255);
}

TEST(Bitmap, OtherFilesGoToTheGeneralReader) {
    // The size makes (2, 1) the last pixel, and the alpha of 40 shows that the fallback keeps
    // transparency.
    QImage small(3, 2, QImage::Format_ARGB32);
    small.fill(qRgba(10, 20, 30, 40));
    QByteArray png;
    {
        // The inner scope ends the buffer's use of png before the bytes are read back.
        QBuffer buffer(&png);
        ASSERT_TRUE(small.save(&buffer, "PNG"));
    }
    EXPECT_EQ(BitmapImage(png).pixel(2, 1), qRgba(10, 20, 30, 40));
    EXPECT_EQ(IconImage(png).pixel(2, 1), qRgba(10, 20, 30, 40));

    QByteArray truncated = resources::Banner();
    // One row of the banner takes 800 * 3 = 2,400 bytes, so 2,000 bytes cannot hold even the
    // first.
    truncated.truncate(2'000);
    EXPECT_EQ(BitmapImage(truncated).size(), QImage::fromData(truncated).size())
        << "never read past the end";
    EXPECT_TRUE(IconImage(QByteArray("garbage")).isNull());
}

} // namespace
} // namespace forms::qt
