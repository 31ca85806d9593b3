// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/ControlFactory.h"

#include "forms/Cp1252.h"
#include "forms/win32/Controls.h"
#include "forms/win32/FormClasses.h"
#include "forms/win32/Layout.h"
#include "forms/win32/RichEditControl.h"
#include "forms/win32/Window.h"

#include <richedit.h>

#include <string>

namespace forms::win32 {

std::unique_ptr<TControl> MakeControl(const TControlDescription& control, HWND parent, int id,
                                      HINSTANCE instance, UINT dpi, HDC measuring) {
    const std::wstring text = Wide(control.text);
    const RECT frame = FrameAt(control, dpi, measuring);
    const auto create = [&](DWORD exStyle, const wchar_t* windowClass, DWORD style,
                            const wchar_t* caption) {
        return CreateWindowExW(
            exStyle, windowClass, caption, WS_CHILD | WS_VISIBLE | style, frame.left, frame.top,
            frame.right - frame.left, frame.bottom - frame.top, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    switch (control.kind) {
    case TControlKind::Label:
        return std::make_unique<TPlainControl>(
            control, create(0, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, text.c_str()));
    case TControlKind::Edit:
        return std::make_unique<TEditControl>(
            control, create(WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, text.c_str()));
    case TControlKind::Button:
        return std::make_unique<TButtonControl>(
            control, create(0, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, text.c_str()));
    case TControlKind::RichEdit: {
        // The view takes drops itself (TTextDrop), not through the control.
        DWORD style = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_NOOLEDRAGDROP;
        if (control.scrollBar) {
            style |= WS_VSCROLL;
        }
        auto view = std::make_unique<TRichEditControl>(
            control, create(WS_EX_CLIENTEDGE, RichEditClass(), style, nullptr));
        if (*control.text != '\0') {
            view->ReplaceText(ToUtf16(control.text));
        }
        if (control.centred) {
            PARAFORMAT2 format{};
            format.cbSize = sizeof(format);
            format.dwMask = PFM_ALIGNMENT;
            format.wAlignment = PFA_CENTER;
            SendMessageW(view->Handle(), EM_SETSEL, 0, -1);
            SendMessageW(view->Handle(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
            SendMessageW(view->Handle(), EM_SETSEL, 0, 0);
        }
        return view;
    }
    case TControlKind::Panel:
        return std::make_unique<TPlainControl>(control,
                                               create(WS_EX_CONTROLPARENT, PanelClass, 0, nullptr));
    case TControlKind::Image: {
        HWND image = create(0, ImageClass, 0, nullptr);
        const std::wstring name = Wide(control.name);
        if (HRSRC found = FindResourceW(instance, name.c_str(), MAKEINTRESOURCEW(10))) { // RCDATA
            SetPropW(image, L"QuorlexBitmap", LockResource(LoadResource(instance, found)));
        }
        return std::make_unique<TPlainControl>(control, image);
    }
    }
    return nullptr;
}

} // namespace forms::win32
