// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Form.h"

namespace forms {

TControl* TForm::FindControl(std::string_view name) const noexcept {
    for (const auto& control : controls_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

} // namespace forms
