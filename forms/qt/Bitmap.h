// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QImage>

class QLabel;

namespace forms::qt {

// The program's own pictures, read without the toolkit's image-format machinery, whose plugin
// look-up and general readers cost more at start-up than the rest of the banner and icon
// together. Each takes the one layout the program ships (a 24-bit bottom-up bitmap; a 32 by 32,
// 16-colour icon) and hands anything else to the general reader.

// An uncompressed 24-bit or 32-bit Windows bitmap: its pixel rows, as the toolkit's reader
// gives them.
[[nodiscard]] QImage BitmapImage(QByteArrayView file);

// Shows the picture stretched to the label's frame. Stretching is the costliest step of a
// start-up, so stretched may hold the same picture stretched ahead of time: if it has the
// frame's size in device pixels, it is shown as it is.
void ShowStretched(QLabel& image, QByteArrayView picture, QByteArrayView stretched);

// The first image of a Windows icon file with a 4-bit palette and a transparency mask.
[[nodiscard]] QImage IconImage(QByteArrayView file);

} // namespace forms::qt
