// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The window classes a form is made of besides the system's controls: the form itself, its
// panels and its pictures; and which rich-text control the system has.
namespace forms::win32 {

inline constexpr wchar_t FormClass[] = L"QuorlexForm";
inline constexpr wchar_t PanelClass[] = L"QuorlexPanel";
inline constexpr wchar_t ImageClass[] = L"QuorlexImage";

// Registers the three once, the form's with that window procedure.
void RegisterFormClasses(HINSTANCE instance, WNDPROC formProcedure);
// RichEdit 4.1 where there is one, else 2.0.
[[nodiscard]] const wchar_t* RichEditClass();
// Both the form and its panels hand a control's notifications to the control, and colour
// labels like the form.
[[nodiscard]] bool Route(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace forms::win32
