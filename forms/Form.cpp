// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Form.h"

#include <algorithm>

namespace forms {

// Before the form first shows, its width is kept for then; Show hides what that width leaves
// outside, once.
void TForm::SetOuterWidth(int outerWidth) {
    const TScreenPlace place = ScreenPlace();
    if (!place.placed) {
        KeepOuterWidth(outerWidth);
        return;
    }
    // Converted first, because the frame and the area it is compared with are in screen pixels.
    const int width = ScreenWidthOf(outerWidth);
    PlaceFrame(KeptOnScreenLeft(place.area, place.frame.x, width), width);
    // Runs after PlaceFrame, since it reads the client width that the move leaves.
    ShowWhatFits();
}

void TForm::ShowWhatFits() {
    const int width = ClientWidth();
    for (const auto& control : controls_) {
        const std::optional<int> left = LeftOnTheForm(*control);
        if (!left) {
            continue;
        }
        // Looked up before the switch: ShowAgain comes back only when the form hid the control, so
        // `mark` is then a real element and can be erased.
        const auto mark = std::find(hiddenHere_.begin(), hiddenHere_.end(), control.get());
        switch (ClippingAt(*left, width, IsShown(*control), mark != hiddenHere_.end())) {
        case TClipping::Hide:
            SetShown(*control, false);
            hiddenHere_.push_back(control.get());
            break;
        case TClipping::ShowAgain:
            hiddenHere_.erase(mark);
            SetShown(*control, true);
            break;
        case TClipping::Leave:
            break;
        }
    }
}

// Returns the first match in the order the controls were made, or null; Find turns null into an
// exception.
TControl* TForm::FindControl(std::string_view name) const noexcept {
    for (const auto& control : controls_) {
        if (control->Name() == name) {
            return control.get();
        }
    }
    return nullptr;
}

} // namespace forms
