// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/win32/NativeForm.h"

#include <windows.h>

#include <string>

namespace forms::win32 {

// What a screen reader hears of a control through Active Accessibility: the system's own
// object for its window, which reads and acts on the control, under the control's own name and
// role. An empty name leaves the window's text as the name, so that a caption is heard as it
// changes.
struct TAccessibleIdentity {
    std::u16string name;
    LONG role;                  // ROLE_SYSTEM_...
    std::u16string description; // what the control's last action came to, if anything
};

// The name the form gives the control, and the role its kind has.
[[nodiscard]] TAccessibleIdentity IdentityOf(const TControlDescription& control);

// The answer to WM_GETOBJECT for the window's client area; 0 where none can be made.
[[nodiscard]] LRESULT AccessibleObject(HWND handle, WPARAM flags,
                                       const TAccessibleIdentity& identity);

} // namespace forms::win32
