// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace resources {

// The pictures compiled into the program, as the files in this folder hold them.
[[nodiscard]] QByteArray Banner(); // banner.bmp, 800 by 174, 24-bit
[[nodiscard]] QByteArray Icon();   // Quorlex.ico, 32 by 32, 16 colours

} // namespace resources
