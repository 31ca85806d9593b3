// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The application object over the Win32 message loop.
#include "forms/Application.h"

#include "forms/Cp1252.h"
#include "forms/win32/NativeApplication.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/Ole.h"
#include "forms/win32/Window.h"

#include <commctrl.h>
#include <windows.h>

#include <cstdio>
#include <utility>

namespace forms {

namespace {

const wchar_t ApplicationClass[] = L"QuorlexApplication";
constexpr UINT StartOleMessage = WM_APP;
HWND applicationWindow = nullptr;

// The window is a task-bar entry and nothing else: what a person does to the entry reaches the
// form that was active last, or its box.
LRESULT CALLBACK ApplicationProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            HWND last = GetLastActivePopup(handle);
            if (last != handle && IsWindowVisible(last) && IsWindowEnabled(last)) {
                SetActiveWindow(last);
                return 0;
            }
        }
        break;
    case StartOleMessage:
        win32::StartOle();
        return 0;
    case WM_CLOSE: // "Close window" on the task bar
        if (HWND last = GetLastActivePopup(handle); last != handle) {
            PostMessageW(last, WM_CLOSE, 0, 0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

HWND MakeApplicationWindow() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = ApplicationProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = ApplicationClass; // its icon comes once the form has shown
    RegisterClassExW(&windowClass);
    // No size, so nothing of it shows; it is shown only to be on the task bar. It stands where
    // the form will, behind it, in case a window manager (Wine's X11 one) still frames it.
    POINT centre{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
    return CreateWindowExW(0, ApplicationClass, L"",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, centre.x, centre.y,
                           0, 0, nullptr, nullptr, instance, nullptr);
}

} // namespace

namespace win32 {

HWND ApplicationWindow() noexcept {
    return applicationWindow;
}

} // namespace win32

struct TApplication::TNative {};

TApplication::TApplication(int, char**)
    : native_(std::make_unique<TNative>()) {
    instance_ = this;
    // The manifest asks for Common Controls 6; this loads them before the first control.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    applicationWindow = MakeApplicationWindow(); // forms are made without an owner if it fails
    // Handled once the message loop turns, after the window has shown.
    if (applicationWindow == nullptr || !PostMessageW(applicationWindow, StartOleMessage, 0, 0)) {
        win32::StartOle();
    }
}

TApplication::~TApplication() {
    mainForm_.reset();
    if (applicationWindow != nullptr) {
        DestroyWindow(applicationWindow);
        applicationWindow = nullptr;
    }
    win32::StopOle();
    instance_ = nullptr;
}

void TApplication::SetTitle(std::string_view title) {
    title_ = title;
    if (applicationWindow != nullptr) {
        win32::SetWindowText(applicationWindow, ToUtf16(title_));
    }
}

void TApplication::SetDesktopEntry(std::string_view) {}

int TApplication::Run() {
    if (std::exchange(startFailed_, false)) {
        return 1; // the error display has said why
    }
    if (!mainForm_) {
        return 0;
    }
    mainForm_->Show();
    // The task-bar entry, from now on: after the window, which a person waits for. So is its
    // icon, of which Windows makes a small copy too, each a look-up of the screens under Wine.
    if (applicationWindow != nullptr) {
        SetClassLongPtrW(
            applicationWindow, GCLP_HICON,
            reinterpret_cast<LONG_PTR>(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1))));
        ShowWindow(applicationWindow, SW_SHOWNA);
    }
    HWND form = win32::HandleOf(*mainForm_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the arrow keys move the focus as in a dialog.
        if (!IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (applicationWindow != nullptr) {
        ShowWindow(applicationWindow, SW_HIDE);
    }
    return static_cast<int>(message.wParam);
}

void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    HWND owner = instance_ != nullptr && instance_->mainForm_
                     ? win32::HandleOf(*instance_->mainForm_)
                     : GetActiveWindow();
    // The lines are in their views; the window is painted now, before the box covers it.
    if (owner != nullptr) {
        RedrawWindow(owner, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    const std::u16string wideText = ToUtf16(text);
    const std::u16string wideCaption = ToUtf16(caption);
    if (MessageBoxW(owner, reinterpret_cast<const wchar_t*>(wideText.c_str()),
                    reinterpret_cast<const wchar_t*>(wideCaption.c_str()),
                    MB_ICONERROR | MB_OK) != IDOK) {
        // No box could be shown, as when the window itself could not be made (Wine answers -1
        // then, not the 0 that Windows documents).
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
    }
}

} // namespace forms
