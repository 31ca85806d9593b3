// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/FormClasses.h"

#include "forms/win32/Window.h"

#include <cstdlib>

namespace forms::win32 {

namespace {

LRESULT CALLBACK PanelProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Route(message, wParam, lParam, result)) {
        return result;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(handle, &paint);
        RECT area;
        GetClientRect(handle, &area);
        FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &area, BDR_RAISEDOUTER, BF_RECT);
        EndPaint(handle, &paint);
        return 0;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

// A bitmap resource named after the control, stretched to its frame.
LRESULT CALLBACK ImageProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return DefWindowProcW(handle, message, wParam, lParam);
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(handle, &paint);
    RECT area;
    GetClientRect(handle, &area);
    const auto* file = reinterpret_cast<const BYTE*>(GetPropW(handle, L"QuorlexBitmap"));
    if (file != nullptr) {
        const auto* header = reinterpret_cast<const BITMAPFILEHEADER*>(file);
        const auto* info = reinterpret_cast<const BITMAPINFO*>(file + sizeof(BITMAPFILEHEADER));
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchDIBits(dc, 0, 0, area.right, area.bottom, 0, 0, info->bmiHeader.biWidth,
                      std::abs(info->bmiHeader.biHeight), file + header->bfOffBits, info,
                      DIB_RGB_COLORS, SRCCOPY);
    }
    EndPaint(handle, &paint);
    return 0;
}

} // namespace

bool Route(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (lParam != 0) {
            if (TWindowed* control = TWindowed::Of(reinterpret_cast<HWND>(lParam))) {
                control->Command(HIWORD(wParam));
            }
        }
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC: {
        // A label in the system's text colour on its face colour, as the system draws its own:
        // left black, its text vanished on a high-contrast black scheme.
        auto* dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        return true;
    }
    default:
        return false;
    }
}

void RegisterFormClasses(HINSTANCE instance, WNDPROC formProcedure) {
    static const bool registered = [instance, formProcedure] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof(form);
        form.lpfnWndProc = formProcedure;
        form.hInstance = instance;
        // No icon: a dialog frame shows none, and the task bar and Alt+Tab show the application
        // window's. A class icon would cost a small copy made at start-up.
        form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        form.lpszClassName = FormClass;
        RegisterClassExW(&form);

        WNDCLASSEXW panel = form;
        panel.lpfnWndProc = PanelProcedure;
        panel.lpszClassName = PanelClass;
        RegisterClassExW(&panel);

        WNDCLASSEXW image = panel;
        image.lpfnWndProc = ImageProcedure;
        image.lpszClassName = ImageClass;
        RegisterClassExW(&image);

        // The rich-text control: RichEdit 4.1 where there is one, else 2.0.
        if (LoadLibraryW(L"Msftedit.dll") == nullptr) {
            LoadLibraryW(L"Riched20.dll");
        }
        return true;
    }();
    (void)registered;
}

const wchar_t* RichEditClass() {
    WNDCLASSEXW probe{};
    probe.cbSize = sizeof(probe);
    return GetClassInfoExW(nullptr, L"RICHEDIT50W", &probe) ? L"RICHEDIT50W" : L"RichEdit20W";
}

} // namespace forms::win32
