// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Geometry.h"
#include "forms/win32/NativeForm.h"

#include <windows.h>

#include <string_view>

// Where a form's controls stand, and in what font, on a screen of any density: the layout's
// pixels are at 96 per inch.
namespace forms::win32 {

inline constexpr int LayoutDpi = 96;

[[nodiscard]] int Scaled(int length, UINT dpi);
// The dialog font of the layout: 8 points, 11 pixels at 96 pixels per inch.
[[nodiscard]] HFONT DialogFont(UINT dpi);
// A control's frame as the layout gives it, in the pixels of a screen of that density. A label
// takes at least the size of its caption in the context's font, whatever the font's metrics.
[[nodiscard]] RECT FrameAt(const TControlDescription& control, UINT dpi, HDC measuring);
// The part of the window's screen that windows may take.
[[nodiscard]] TRect WorkArea(HWND handle);

// The form's font, selected into a context of the form's window for measuring captions.
class TMeasuring {
public:
    TMeasuring(HWND window, HFONT font)
        : window_(window)
        , dc_(GetDC(window))
        , old_(SelectObject(dc_, font)) {}
    ~TMeasuring() {
        SelectObject(dc_, old_);
        ReleaseDC(window_, dc_);
    }
    TMeasuring(const TMeasuring&) = delete;
    TMeasuring& operator=(const TMeasuring&) = delete;
    operator HDC() const noexcept { return dc_; }

private:
    HWND window_;
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace forms::win32
