// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/Layout.h"

#include "forms/win32/Window.h"

#include <algorithm>
#include <string>

namespace forms::win32 {

namespace {

// The size of a caption in the font selected into the context.
SIZE CaptionExtent(HDC dc, std::wstring_view caption) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()), &extent);
    return extent;
}

} // namespace

int Scaled(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), LayoutDpi);
}

HFONT DialogFont(UINT dpi) {
    return CreateFontW(-Scaled(11, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
}

RECT FrameAt(const TControlDescription& control, UINT dpi, HDC measuring) {
    const int left = Scaled(control.x, dpi);
    const int top = Scaled(control.y, dpi);
    RECT frame{left, top, left + Scaled(control.width, dpi), top + Scaled(control.height, dpi)};
    if (control.kind == TControlKind::Label) {
        const SIZE extent = CaptionExtent(measuring, Wide(control.text));
        frame.right = std::max<LONG>(frame.right, left + extent.cx);
        frame.bottom = std::max<LONG>(frame.bottom, top + extent.cy);
    }
    return frame;
}

TRect WorkArea(HWND handle) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

} // namespace forms::win32
