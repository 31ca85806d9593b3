// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "window/win32/BareProgram.h"

#include "forms/win32/NativeForm.h"
#include "window/Unit1Form.h"

#include <commctrl.h>
#include <richedit.h>

#include <string>
#include <vector>

namespace bare {

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what lets other files link to it.
const wchar_t Caption[] = L"Bare form";

// Msftedit.dll registers RICHEDIT50W, so MakeWindow must have loaded it before this call.
HWND MakeView(HWND parent) {
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"RICHEDIT50W", nullptr,
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 72,
                           128, 233, 377, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

namespace {

LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_CLOSE) {
        // The message still goes on to DefWindowProcW, which destroys the window.
        PostQuitMessage(0);
    }
    return DefWindowProcW(handle, message, w, l);
}

} // namespace

HWND MakeWindow(const wchar_t* caption) {
    // The static runs the registration once per process, however many windows are made, as a class
    // name can be registered only once.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"BareWindow";
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        RegisterClassW(&windowClass);
        LoadLibraryW(L"Msftedit.dll");
        return true;
    }();
    (void)registered;
    return CreateWindowExW(0, L"BareWindow", caption, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100,
                           100, 321, 650, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void MakeControls(HWND window) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // A negative height asks for the character height in pixels: 8 points at 96 dots per inch is
    // 10.67, rounded to 11.
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    // Handles are kept in row order because a row names its parent by index: parent 2 is the third
    // control made, and a negative one is the window itself. A parent must therefore stand before
    // its children in the table.
    std::vector<HWND> made;
    for (std::size_t i = 0; i < Unit1Form.count; ++i) {
        const forms::TControlDescription& control = Unit1Form.controls[i];
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (control.kind) {
        case forms::TControlKind::Edit:
            windowClass = L"EDIT";
            style |= WS_TABSTOP | ES_AUTOHSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case forms::TControlKind::Button:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP;
            break;
        case forms::TControlKind::RichEdit:
            windowClass = L"RICHEDIT50W";
            style |= WS_TABSTOP | ES_MULTILINE | WS_VSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        default:
            break;
        }
        const std::string text = control.text;
        // Each char is widened by itself, which gives the right letters for ASCII captions.
        const std::wstring caption(text.begin(), text.end());
        HWND parent = control.parent < 0 ? window : made[static_cast<std::size_t>(control.parent)];
        made.push_back(CreateWindowExW(exStyle, windowClass, caption.c_str(), style, control.x,
                                       control.y, control.width, control.height, parent, nullptr,
                                       GetModuleHandleW(nullptr), nullptr));
        SendMessageW(made.back(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

int Run() {
    HWND window = MakeWindow(Caption);
    MakeControls(window);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    // GetMessageW returns 0 for the quit message and -1 on failure, so both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace bare
