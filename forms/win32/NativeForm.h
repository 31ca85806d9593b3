// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Form.h"
#include "forms/FormKind.h"

#include <windows.h>

#include <cstddef>

namespace forms {

// One control of a form description: made in the order the table lists them, which is also the
// order Tab visits them in. Texts are Windows-1252.
struct TControlDescription {
    TControlKind kind;
    const char* name;
    int parent; // the index of the panel it lies on, or -1 for the form itself
    int x, y, width, height;
    const char* text; // a caption, or the text a view starts with
    int maxLength;    // edit boxes: characters, 0 for no limit
    const char* accessibleName;
    bool scrollBar; // text views: a vertical scroll bar while the text is taller than the view
    bool centred;   // text views: centred paragraphs
};

// A form description for this back end: the table form_table.py makes from the .ui file.
struct TFormDescription {
    const char* caption;
    int width, height; // the client area
    const TControlDescription* controls;
    std::size_t count;
};

struct TForm::TNative {
    HWND handle = nullptr;
    const TFormDescription* description = nullptr;
    UINT dpi = 96; // of the screen the form is on: its layout and font are scaled to it
    HFONT font = nullptr;
    bool placed = false; // sized and placed on the screen, at its first showing
    int shownWidth = 0;  // the outer width the window shows at first, in the screen's pixels
    TForm* form = nullptr;

    // What the form's window procedure hands on.
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's frame around a client area of that width in the layout's pixels.
    [[nodiscard]] RECT OuterFrame(int clientWidth) const;
    // Lays the form out again for a screen of another density, in the frame Windows suggests.
    void Rescale(UINT newDpi, const RECT& suggested);
};

} // namespace forms

namespace forms::win32 {

[[nodiscard]] inline HWND HandleOf(const TForm& form) {
    return form.Native().handle;
}

} // namespace forms::win32
