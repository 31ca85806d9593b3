#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

// The program's text is Windows-1252, one byte per character; the widgets speak Unicode. These
// convert at that boundary and nowhere else.
namespace forms {

[[nodiscard]] QString ToUnicode(std::string_view text);

// Appends without a temporary, for text that arrives a line at a time.
void AppendUnicode(QString& out, std::string_view text);

// A character that Windows-1252 cannot hold becomes "?", one per code point.
[[nodiscard]] std::string FromUnicode(QStringView text);

} // namespace forms
