// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The window on a high-contrast scheme: every label in the system's text colour on its face
// colour, as the system's own static controls draw, beside a bare static control of the same
// window on the same scheme.
#include "forms/testing/Probe.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/Window.h"
#include "window/Unit1.h"

#include <gtest/gtest.h>

#include <array>

namespace {

namespace probe = forms::probe;

// High Contrast Black: white text on black, for as long as it lives.
class THighContrastBlack {
public:
    THighContrastBlack() {
        for (std::size_t i = 0; i < Elements.size(); ++i) {
            before_[i] = GetSysColor(Elements[i]);
        }
        const std::array<COLORREF, 4> scheme{RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255),
                                             RGB(255, 255, 255)};
        SetSysColors(static_cast<int>(Elements.size()), Elements.data(), scheme.data());
    }
    ~THighContrastBlack() {
        SetSysColors(static_cast<int>(Elements.size()), Elements.data(), before_.data());
    }
    THighContrastBlack(const THighContrastBlack&) = delete;
    THighContrastBlack& operator=(const THighContrastBlack&) = delete;

private:
    static constexpr std::array<int, 4> Elements{COLOR_WINDOW, COLOR_BTNFACE, COLOR_WINDOWTEXT,
                                                 COLOR_BTNTEXT};
    std::array<COLORREF, 4> before_{};
};

// The pixels of the control, as it paints itself now, that are not the black behind it.
int InkedPixels(HWND control) {
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RECT area;
    GetClientRect(control, &area);
    HDC dc = GetDC(control);
    int inked = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF pixel = GetPixel(dc, x, y);
            inked += pixel != CLR_INVALID && pixel != RGB(0, 0, 0) ? 1 : 0;
        }
    }
    ReleaseDC(control, dc);
    return inked;
}

TEST(Scheme, EveryLabelIsLegibleOnAHighContrastBlackScheme) {
    const THighContrastBlack scheme;
    TForm1 form;
    probe::ShowActive(form);
    // The system's own label in a bare window, which leaves its colours to the system: what a
    // label draws on this scheme.
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW bareClass{};
    bareClass.lpfnWndProc = DefWindowProcW;
    bareClass.hInstance = instance;
    bareClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    bareClass.lpszClassName = L"BareSchemeWindow";
    RegisterClassW(&bareClass);
    HWND bare = CreateWindowExW(0, L"BareSchemeWindow", L"Bare", WS_OVERLAPPED | WS_VISIBLE, 0, 0,
                                200, 80, nullptr, nullptr, instance, nullptr);
    HWND label = CreateWindowExW(0, L"STATIC", L"Type your phonenumber", WS_CHILD | WS_VISIBLE, 8,
                                 8, 115, 13, bare, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT,
                 SendMessageW(forms::win32::HandleOf(form.Find<forms::TControl>("Label1")),
                              WM_GETFONT, 0, 0),
                 FALSE);
    const int bareInk = InkedPixels(label);
    DestroyWindow(bare);
    ASSERT_GT(bareInk, 0) << "the system's own label draws nothing on this scheme";
    for (const char* name : {"Label1", "Label2"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(InkedPixels(forms::win32::HandleOf(form.Find<forms::TControl>(name))), 0);
    }
}

} // namespace
