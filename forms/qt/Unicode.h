#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// The code page's conversions (forms/Cp1252.h) for the toolkit's strings.
namespace forms::qt {

[[nodiscard]] QString ToUnicode(std::string_view text);

[[nodiscard]] std::string FromUnicode(QStringView text);

} // namespace forms::qt
