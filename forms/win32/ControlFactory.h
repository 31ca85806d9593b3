// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/win32/NativeForm.h"

#include <windows.h>

#include <memory>

namespace forms::win32 {

// The control a row of a form's table describes, in a child window of the parent with that id,
// laid out for the density; labels are measured in the context's font.
[[nodiscard]] std::unique_ptr<TControl> MakeControl(const TControlDescription& control, HWND parent,
                                                    int id, HINSTANCE instance, UINT dpi,
                                                    HDC measuring);

} // namespace forms::win32
