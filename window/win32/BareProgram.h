// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The benchmarks' floor: what the window does, made straight through the Win32 API with none of
// the layer.
namespace bare {

// The caption of the bare program's window, by which the start-up benchmark finds it.
extern const wchar_t Caption[];

// A top-level window of the form's size, hidden; closing it ends the message loop.
[[nodiscard]] HWND MakeWindow(const wchar_t* caption);
// A RichEdit where the window's results view stands.
[[nodiscard]] HWND MakeView(HWND parent);
// The window's own controls, from its form's table, as a bare program makes them: the classes
// the system has, the 8-point dialog font.
void MakeControls(HWND window);
// The bare program: its window with those controls, shown, until it is closed.
int Run();

} // namespace bare
