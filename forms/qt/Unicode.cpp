// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/Unicode.h"

#include "forms/Cp1252.h"

namespace forms::qt {

QString ToUnicode(std::string_view text) {
    // A code page character is one byte and gives one UTF-16 unit, so the final size is known and
    // the loop fills every uninitialised unit.
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* const target = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        target[i] = QChar(Utf16Of(text[i]));
    }
    return out;
}

std::string FromUnicode(QStringView text) {
    return FromUtf16(Utf16View(text));
}

} // namespace forms::qt
