// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/Controls.h"

#include "forms/Characters.h"
#include "forms/Cp1252.h"
#include "forms/win32/Ole.h"

#include <algorithm>

namespace forms::win32 {

TPlainControl::TPlainControl(const TControlDescription& description, HWND handle)
    : TControl(description.name)
    , TWindowed(handle, IdentityOf(description)) {}

void TPlainControl::SetEnabled(bool enabled) {
    EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

TEditControl::TEditControl(const TControlDescription& description, HWND handle)
    : TEdit(description.name)
    , TWindowed(handle, IdentityOf(description))
    , maxLength_(description.maxLength)
    , drop_(new TTextDrop(handle, [this](POINT at, std::u16string_view text) {
        const auto index =
            LOWORD(SendMessageW(Handle(), EM_CHARFROMPOS, 0, MAKELPARAM(at.x, at.y)));
        SendMessageW(Handle(), EM_SETSEL, index, index);
        Insert(text);
    })) {
    // The control counts UTF-16 units; at two a character it never cuts what the rule keeps.
    SendMessageW(handle, EM_SETLIMITTEXT, maxLength_ > 0 ? 2 * maxLength_ : 0, 0);
    RegisterDrop(handle, drop_.get());
}

void TEditControl::SetEnabled(bool enabled) {
    EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

std::string TEditControl::Text() const {
    return FromUtf16(WindowText(Handle()));
}

void TEditControl::SetText(std::string_view text) {
    SetWindowText(Handle(), u"");
    Insert(ToUtf16(text));
    // Set by the program, as WM_SETTEXT sets it: nothing for the person's undo to take back.
    SendMessageW(Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
}

// EM_GETSEL answers in UTF-16 offsets, so the selection is cut out as units and characters are
// counted afterwards. With "bc" selected in "abcde" this gives 3, and two more fit at a limit of
// 5.
std::size_t TEditControl::Kept() const {
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    const std::u16string all = WindowText(Handle());
    const std::u16string_view text(all);
    return CountCharacters(text) - CountCharacters(text.substr(from, to - from));
}

void TEditControl::Insert(std::u16string_view text) {
    const std::u16string fits(
        FitInsertion(text, maxLength_ > 0 ? Kept() : 0, static_cast<std::size_t>(maxLength_)));
    // With nothing selected this inserts at the caret. TRUE lets Undo take it back.
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(fits.c_str()));
}

LRESULT TEditControl::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PASTE:
        Insert(ClipboardText(Handle()));
        return 0;
    case WM_DESTROY:
        RevokeDrop(Handle());
        break;
    case WM_CHAR: {
        if (wParam == '\r' || wParam == '\n') {
            return 0;
        }
        // The second half of a character beyond the Basic Multilingual Plane goes wherever its
        // first half went.
        const auto unit = static_cast<char16_t>(wParam);
        const bool second = IsLowSurrogate(unit);
        if (second && refusedFirstHalf_) {
            refusedFirstHalf_ = false;
            return 0;
        }
        refusedFirstHalf_ = false;
        if (wParam >= 0x20 && maxLength_ > 0 && !second &&
            Kept() >= static_cast<std::size_t>(maxLength_)) {
            refusedFirstHalf_ = IsHighSurrogate(unit);
            MessageBeep(MB_OK);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return ClassMessage(message, wParam, lParam);
}

TButtonControl::TButtonControl(const TControlDescription& description, HWND handle)
    : TButton(description.name)
    , TWindowed(handle, IdentityOf(description)) {}

void TButtonControl::SetEnabled(bool enabled) {
    EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

void TButtonControl::SetCaption(std::string_view caption) {
    SetWindowText(Handle(), ToUtf16(caption));
}

void TButtonControl::Command(WORD code) {
    if (code == BN_CLICKED) {
        for (const auto& click : clicks_) {
            click();
        }
    }
}

} // namespace forms::win32

namespace forms {

void Announce(TControl& control, std::string_view message) {
    // A control without a window of this back end is passed over silently.
    if (auto* windowed = dynamic_cast<win32::TWindowed*>(&control)) {
        windowed->Describe(ToUtf16(message));
    }
}

} // namespace forms
