#pragma once

#include "forms/qt/Application.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <string_view>

namespace forms {

using TEdit = QLineEdit;
using TButton = QPushButton;

// An edit box's text in the program's code page.
[[nodiscard]] std::string Text(const QLineEdit& edit);
// Cut to the box's maximum length, as typing and pasting are.
void SetText(QLineEdit& edit, std::string_view text);

void SetCaption(QAbstractButton& button, std::string_view caption);
void SetEnabled(QWidget& control, bool enabled);

// Runs the handler on every click, inside the application's error display.
template <typename Handler>
void OnClick(QAbstractButton& button, QObject& context, Handler handler) {
    QObject::connect(&button, &QAbstractButton::clicked, &context,
                     [handler = std::move(handler)] { Guarded(handler); });
}

} // namespace forms
