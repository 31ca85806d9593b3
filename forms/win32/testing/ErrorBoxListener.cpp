// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/testing/ErrorBoxListener.h"

#include "forms/Cp1252.h"
#include "forms/win32/Window.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace forms::win32::testing {

namespace {

// A CBT hook on the constructing thread catches message boxes as they are activated and forgets
// them as they are destroyed. The hook is a static callback, so it finds the innermost watch, its
// own handle and the boxes already reported in these globals. A watch hears nothing unless a
// listener is alive, and the functions that read a box walk its child windows while it is open.
TErrorBoxListener::Watch* current = nullptr;
HHOOK installed = nullptr;
std::set<HWND> seen; // boxes already handed on, until they go

bool IsMessageBox(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring(name) == L"#32770";
}

std::u16string ClassOf(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return reinterpret_cast<const char16_t*>(name);
}

} // namespace

namespace {

bool IsIcon(HWND child) {
    return (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// The box's controls, in order.
template <typename Visit> void EachChild(HWND box, Visit visit) {
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        visit(child);
    }
}

} // namespace

std::u16string BoxText(HWND box) {
    std::u16string text;
    EachChild(box, [&text](HWND child) {
        // The first static control with any text wins; later ones leave it alone.
        if (text.empty() && ClassOf(child) == u"Static" && !IsIcon(child)) {
            text = WindowText(child);
        }
    });
    return text;
}

bool BoxHasIcon(HWND box) {
    bool icon = false;
    // The class is tested first because style bits depend on it: SS_ICON and BS_AUTOCHECKBOX are
    // both 3.
    EachChild(box, [&icon](HWND child) { icon |= ClassOf(child) == u"Static" && IsIcon(child); });
    return icon;
}

int BoxButtons(HWND box) {
    int buttons = 0;
    EachChild(box, [&buttons](HWND child) { buttons += ClassOf(child) == u"Button" ? 1 : 0; });
    return buttons;
}

TErrorBoxListener::TErrorBoxListener()
    : hook_(SetWindowsHookExW(WH_CBT, &TErrorBoxListener::Hook, nullptr, GetCurrentThreadId())) {
    installed = hook_;
}

TErrorBoxListener::~TErrorBoxListener() {
    UnhookWindowsHookEx(hook_);
    installed = nullptr;
}

TErrorBoxListener::Watch::Watch(std::function<void(HWND)> seen)
    : seen_(std::move(seen))
    , outer_(current) {
    // Watches nest: the inner one hides the outer until it ends, so they must end in reverse
    // order.
    current = this;
}

TErrorBoxListener::Watch::~Watch() {
    current = outer_;
}

LRESULT CALLBACK TErrorBoxListener::Hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    // A box can be activated more than once, but is reported once; forgetting it here lets a
    // reused handle count as new.
    if (code == HCBT_DESTROYWND) {
        seen.erase(window);
    } else if (code == HCBT_ACTIVATE && IsMessageBox(window) && seen.insert(window).second) {
        if (current != nullptr) {
            current->seen_(window);
        } else {
            ADD_FAILURE() << "an error box nobody expected: \"" << FromUtf16(WindowText(window))
                          << "\": " << FromUtf16(BoxText(window));
        }
        // Posted, not sent, so the box closes only after this hook has returned and its own loop
        // runs.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(installed, code, wParam, lParam);
}

} // namespace forms::win32::testing
