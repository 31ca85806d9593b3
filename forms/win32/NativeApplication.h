// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace forms::win32 {

// The application's own top-level window, as a Windows application object has one: never seen
// itself, it stands for the program on the task bar and in Alt+Tab under the application's
// title, and owns the forms, whose captions are their own. Null while no application exists.
[[nodiscard]] HWND ApplicationWindow() noexcept;

} // namespace forms::win32
