// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/Window.h"

#include "forms/Cp1252.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace forms::win32 {

namespace {

// Posted to a control whose description changed, so that readers are told once the handler that
// changed it has returned.
UINT DescribedMessage() {
    static const UINT message = RegisterWindowMessageW(L"QuorlexDescribed");
    return message;
}

// The controls of this thread's windows. Kept here, not in each window's user data: every change
// of a window's data is a round trip to the window server under Wine, thirty of them at start-up.
std::unordered_map<HWND, TWindowed*>& Bound() {
    static std::unordered_map<HWND, TWindowed*> bound;
    return bound;
}

} // namespace

const wchar_t FocusedProperty[] = L"QuorlexFocused";

TWindowed::TWindowed(HWND handle, TAccessibleIdentity identity)
    : handle_(handle)
    , identity_(std::move(identity)) {
    Bind();
}

TWindowed::~TWindowed() {
    Unbind();
}

void TWindowed::Describe(std::u16string description) {
    identity_.description = std::move(description);
    // A handler that clears the description and sets it again raises one event, read with the
    // last text: a reader reads each event's object only once the handler has returned.
    if (!describing_) {
        describing_ = PostMessageW(handle_, DescribedMessage(), 0, 0) != FALSE;
    }
}

// One procedure in front of the class's, not a subclass chain, whose every link would be a
// property of the window, each a round trip to the window server under Wine.
void TWindowed::Bind() {
    Bound()[handle_] = this;
    class_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWindowed::Procedure)));
}

void TWindowed::Unbind() {
    if (class_ != nullptr && IsWindow(handle_)) {
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(class_));
    }
    if (const auto bound = Bound().find(handle_); bound != Bound().end() && bound->second == this) {
        Bound().erase(bound);
    }
    class_ = nullptr;
}

LRESULT TWindowed::ClassMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(class_, handle_, message, wParam, lParam);
}

LRESULT TWindowed::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    return ClassMessage(message, wParam, lParam);
}

LRESULT CALLBACK TWindowed::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    TWindowed* self = Of(handle);
    if (message == DescribedMessage()) {
        self->describing_ = false;
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, handle, OBJID_CLIENT, CHILDID_SELF);
        return 0;
    }
    switch (message) {
    case WM_SETFOCUS:
        // Where the focus goes back to when the window is active again.
        SetPropW(GetAncestor(handle, GA_ROOT), FocusedProperty, handle);
        break;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
            if (const LRESULT object = AccessibleObject(handle, wParam, self->identity_)) {
                return object;
            }
        }
        break;
    case WM_NCDESTROY: {
        const WNDPROC windowClass = self->class_;
        self->Unbind();
        return CallWindowProcW(windowClass, handle, message, wParam, lParam);
    }
    default:
        break;
    }
    return self->Message(message, wParam, lParam);
}

TWindowed* TWindowed::Of(HWND handle) noexcept {
    const auto bound = Bound().find(handle);
    return bound != Bound().end() ? bound->second : nullptr;
}

void TWindowed::Rebind(HWND handle) {
    Unbind();
    handle_ = handle;
    describing_ = false;
    Bind();
}

HWND HandleOf(const TControl& control) {
    if (const auto* windowed = dynamic_cast<const TWindowed*>(&control)) {
        return windowed->Handle();
    }
    throw std::logic_error("not a control of the Win32 back end: " + control.Name());
}

std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = ToUtf16(text);
    return {utf16.begin(), utf16.end()};
}

std::u16string WindowText(HWND handle) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, u'\0');
    const int length = GetWindowTextW(handle, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

void SetWindowText(HWND handle, const std::u16string& text) {
    SetWindowTextW(handle, reinterpret_cast<const wchar_t*>(text.c_str()));
}

std::u16string GlobalText(HGLOBAL block) {
    std::u16string text;
    if (const auto* units = static_cast<const char16_t*>(GlobalLock(block))) {
        const char16_t* const end = units + GlobalSize(block) / sizeof(char16_t);
        text.assign(units, std::find(units, end, u'\0'));
        GlobalUnlock(block);
    }
    return text;
}

std::u16string ClipboardText(HWND owner) {
    std::u16string text;
    if (OpenClipboard(owner)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = GlobalText(data);
        }
        CloseClipboard();
    }
    return text;
}

} // namespace forms::win32
