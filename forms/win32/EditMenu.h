// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace forms::win32 {

// The context menu of a text view, with the entries the toolkit's own view has on Linux, in its
// order: Undo, Redo, Cut, Copy, Paste, Delete, Select All. A RichEdit control has no menu of
// its own.
enum class TEditCommand { None, Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

// What of the view each entry needs.
struct TEditState {
    bool canUndo = false;
    bool canRedo = false;
    bool selected = false; // Cut, Copy and Delete
    bool canPaste = false;
    bool hasText = false; // Select All
};

// Shows the menu at a point on the screen, for the window to own, and waits for the person's
// choice: None when the menu is closed without one.
[[nodiscard]] TEditCommand ShowEditMenu(HWND owner, POINT at, const TEditState& state);

} // namespace forms::win32
