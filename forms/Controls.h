#pragma once

#include "forms/Application.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <string>
#include <string_view>

namespace forms {

// An edit box's text in the program's code page.
[[nodiscard]] std::string Text(const QLineEdit& edit);
// Cut to the box's maximum length, as typing and pasting are.
void SetText(QLineEdit& edit, std::string_view text);

// Runs the handler on every click, inside the application's error display.
template <typename Handler>
void OnClick(QAbstractButton& button, QObject& context, Handler handler) {
    QObject::connect(&button, &QAbstractButton::clicked, &context,
                     [handler = std::move(handler)] { Guarded(handler); });
}

} // namespace forms
