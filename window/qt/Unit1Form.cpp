// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// Unit1.ui for the Qt back end: the builder uic generates from it. The form takes its pictures
// and icon from the program's resources (resources/CMakeLists.txt).
#include "window/Unit1Form.h"

#include "ui_Unit1.h"

#include "forms/qt/NativeForm.h"

namespace {

void SetUpUnit1(QWidget& form) {
    Ui::TForm1 ui;
    ui.setupUi(&form);
}

} // namespace

const forms::TFormDescription Unit1Form{SetUpUnit1};
