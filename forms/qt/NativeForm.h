// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Form.h"
#include "forms/qt/FormWindow.h"

#include <QWidget>

#include <memory>

namespace forms {

// A form description for this back end: the builder uic generates from the .ui file.
struct TFormDescription {
    void (*setUp)(QWidget& form);
};

struct TForm::TNative {
    std::unique_ptr<qt::TFormWindow> window;
};

} // namespace forms

namespace forms::qt {

// The window behind a form of this back end.
[[nodiscard]] inline TFormWindow& WindowOf(const TForm& form) {
    return *form.Native().window;
}

} // namespace forms::qt
