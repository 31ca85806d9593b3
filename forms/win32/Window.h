// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/win32/Accessible.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace forms::win32 {

// What every control of this back end is: a child window, which finds its control again through
// its handle, and which a screen reader hears under the control's name and role. Its
// window procedure is the control's, in front of the window class's own.
class TWindowed {
public:
    TWindowed(HWND handle, TAccessibleIdentity identity);
    virtual ~TWindowed();
    TWindowed(const TWindowed&) = delete;
    TWindowed& operator=(const TWindowed&) = delete;

    [[nodiscard]] HWND Handle() const noexcept { return handle_; }
    // A control's own notifications, forwarded by the form or panel it lies on.
    virtual void Command(WORD /*code*/) {}
    // What screen readers read as the control's description from now on; they are told.
    void Describe(std::u16string description);

    [[nodiscard]] static TWindowed* Of(HWND handle) noexcept;

protected:
    // The control now stands in another window, which has taken the old one's place.
    void Rebind(HWND handle);
    // What the control makes of a message to its window: by default, what the window's class
    // makes of it.
    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    [[nodiscard]] LRESULT ClassMessage(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
    void Bind();   // the window finds this control, and answers screen readers for it
    void Unbind(); // the window is its class's own again

    HWND handle_;
    WNDPROC class_ = nullptr;
    TAccessibleIdentity identity_;
    bool describing_ = false; // readers are yet to be told of the description
};

// The property of a form's window that names the control which had the focus last.
extern const wchar_t FocusedProperty[];

// The window behind a control of this back end.
[[nodiscard]] HWND HandleOf(const TControl& control);

// Windows-1252 text as the system's wide strings.
[[nodiscard]] std::wstring Wide(std::string_view text);

// The text of a window, and a window's text set, in UTF-16.
[[nodiscard]] std::u16string WindowText(HWND handle);
void SetWindowText(HWND handle, const std::u16string& text);
// The text in a block of memory that another program may have filled: up to its first null, and
// never past the block's end, whether or not a null ends it.
[[nodiscard]] std::u16string GlobalText(HGLOBAL block);
// What the clipboard holds as text; empty if nothing.
[[nodiscard]] std::u16string ClipboardText(HWND owner);

} // namespace forms::win32
