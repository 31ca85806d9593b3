#include "forms/qt/Controls.h"

#include "forms/qt/Unicode.h"

namespace forms {

std::string Text(const QLineEdit& edit) {
    return FromUnicode(edit.text());
}

void SetText(QLineEdit& edit, std::string_view text) {
    edit.setText(ToUnicode(text));
}

void SetCaption(QAbstractButton& button, std::string_view caption) {
    button.setText(ToUnicode(caption));
}

void SetEnabled(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
}

} // namespace forms
