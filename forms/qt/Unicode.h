// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// The code page's conversions (forms/Cp1252.h) for the toolkit's strings.
namespace forms::qt {

[[nodiscard]] QString ToUnicode(std::string_view text);

// The toolkit's strings as the layer's UTF-16 text, without a copy, and back.
[[nodiscard]] inline std::u16string_view Utf16View(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}
[[nodiscard]] inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

[[nodiscard]] std::string FromUnicode(QStringView text);

} // namespace forms::qt
