// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/qt/Controls.h"
#include "forms/qt/NativeForm.h"

#include <gtest/gtest.h>

// For the tests of what only this back end has: the widgets behind the layer's controls.
namespace forms::qt::testing {

template <typename Widget = QWidget> Widget& WidgetNamed(const TForm& form, const char* name) {
    for (const auto& control : form.Controls()) {
        if (control->Name() == name) {
            if (auto* widget = qobject_cast<Widget*>(&WidgetOf(*control))) {
                return *widget;
            }
        }
    }
    ADD_FAILURE() << "no control \"" << name << "\" of the expected kind";
    throw std::logic_error(std::string("no control named ") + name);
}

} // namespace forms::qt::testing
