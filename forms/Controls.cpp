/*
 * Reads and writes a QLineEdit's text as Windows-1252 bytes, converting both ways.
 */
#include "forms/Controls.h"

#include "forms/Cp1252.h"

namespace forms {

std::string Text(const QLineEdit& edit) {
    return FromUnicode(edit.text());
}

void SetText(QLineEdit& edit, std::string_view text) {
    edit.setText(ToUnicode(text));
}

} // namespace forms
