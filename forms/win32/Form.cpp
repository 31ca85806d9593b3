// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The form of this back end: a top-level window with a dialog frame, and a child window for each
// control of its description's table (ControlFactory), laid out for its screen's density
// (Layout), shown and hidden as its width leaves them in or out.
#include "forms/Form.h"

#include "forms/Geometry.h"
#include "forms/win32/Accessible.h"
#include "forms/win32/ControlFactory.h"
#include "forms/win32/Controls.h"
#include "forms/win32/FormClasses.h"
#include "forms/win32/Layout.h"
#include "forms/win32/NativeApplication.h"
#include "forms/win32/NativeForm.h"

#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

namespace forms {

namespace {

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int FirstControlId = 100; // clear of IDOK and IDCANCEL, which Enter and Esc send

using win32::DialogFont;
using win32::FrameAt;
using win32::LayoutDpi;
using win32::Scaled;
using win32::TMeasuring;
using win32::WorkArea;

// The pointer given to CreateWindowExW is stored at WM_NCCREATE; a message that comes before that
// finds null. The form's handle is also null while the constructor builds the controls and while
// the destructor takes the window down, so messages then get default handling and don't reach a
// half-made form.
LRESULT CALLBACK FormProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(handle, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<TForm::TNative*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (form == nullptr || form->handle == nullptr) {
        return DefWindowProcW(handle, message, wParam, lParam);
    }
    return form->Message(message, wParam, lParam);
}

// Collects windows for EnumChildWindows; returning TRUE keeps the enumeration going.
BOOL CALLBACK AddChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

} // namespace

TForm::TForm(const TFormDescription& description)
    : native_(std::make_unique<TNative>()) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    win32::RegisterFormClasses(instance, FormProcedure);
    native_->description = &description;
    const std::wstring caption = win32::Wide(description.caption);
    HWND handle = CreateWindowExW(FormExStyle, win32::FormClass, caption.c_str(), FormStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, win32::ApplicationWindow(),
                                  nullptr, instance, native_.get());
    if (handle == nullptr) {
        throw std::runtime_error("cannot create the window");
    }
    // Laid out for the screen it is on, whatever its density. The window takes its size and
    // place when it first shows: until then a width is only noted.
    native_->dpi = GetDpiForWindow(handle);
    const RECT outer = native_->OuterFrame(description.width);
    native_->shownWidth = outer.right - outer.left;
    native_->font = DialogFont(native_->dpi);
    const TMeasuring measuring(handle, native_->font);
    std::vector<HWND> made;
    for (std::size_t i = 0; i < description.count; ++i) {
        const TControlDescription& control = description.controls[i];
        HWND parent = control.parent < 0 ? handle : made[static_cast<std::size_t>(control.parent)];
        controls_.push_back(win32::MakeControl(control, parent,
                                               FirstControlId + static_cast<int>(i), instance,
                                               native_->dpi, measuring));
        made.push_back(win32::HandleOf(*controls_.back()));
        SendMessageW(made.back(), WM_SETFONT, reinterpret_cast<WPARAM>(native_->font), FALSE);
    }
    native_->handle = handle;
    native_->form = this;
}

// The handle is cleared first so that messages sent during destruction get default handling.
// DestroyWindow takes the child windows with it while their control objects still exist; the
// objects go next, and the font last, when no window uses it.
TForm::~TForm() {
    if (native_->handle != nullptr) {
        HWND handle = native_->handle;
        native_->handle = nullptr;
        RemovePropW(handle, win32::FocusedProperty);
        DestroyWindow(handle);
    }
    controls_.clear();
    if (native_->font != nullptr) {
        DeleteObject(native_->font);
    }
}

// Outer widths are the layout's pixels, at 96 per inch, as the form's own are.
int TForm::OuterWidth() const {
    // Until the form is first shown its window has no real size, so the noted width answers. At
    // 144 dpi a width of 450 is reported as 300.
    int width = native_->shownWidth;
    if (native_->placed) {
        RECT outer;
        GetWindowRect(native_->handle, &outer);
        width = outer.right - outer.left;
    }
    return MulDiv(width, LayoutDpi, static_cast<int>(native_->dpi));
}

TForm::TScreenPlace TForm::ScreenPlace() const {
    TScreenPlace place;
    place.placed = native_->placed;
    if (place.placed) {
        RECT outer;
        GetWindowRect(native_->handle, &outer);
        place.frame = {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
        place.area = WorkArea(native_->handle);
    }
    return place;
}

int TForm::ScreenWidthOf(int outerWidth) const {
    return Scaled(outerWidth, native_->dpi);
}

// One change of the window: Wine passes each on to the X server.
void TForm::PlaceFrame(int left, int width) {
    RECT outer;
    GetWindowRect(native_->handle, &outer);
    SetWindowPos(native_->handle, nullptr, left, outer.top, width, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::KeepOuterWidth(int outerWidth) {
    native_->shownWidth = Scaled(outerWidth, native_->dpi);
}

int TForm::ClientWidth() const {
    if (native_->placed) {
        RECT client;
        GetClientRect(native_->handle, &client);
        return client.right;
    }
    const RECT frame = native_->OuterFrame(0);
    return native_->shownWidth - (frame.right - frame.left);
}

std::optional<int> TForm::LeftOnTheForm(const TControl& control) const {
    HWND child = win32::HandleOf(control);
    if (GetParent(child) != native_->handle) {
        return std::nullopt;
    }
    RECT frame;
    GetWindowRect(child, &frame);
    MapWindowPoints(nullptr, native_->handle, reinterpret_cast<POINT*>(&frame), 2);
    return frame.left;
}

bool TForm::IsShown(const TControl& control) const {
    return (GetWindowLongPtrW(win32::HandleOf(control), GWL_STYLE) & WS_VISIBLE) != 0;
}

void TForm::SetShown(TControl& control, bool shown) {
    ShowWindow(win32::HandleOf(control), shown ? SW_SHOWNA : SW_HIDE);
}

RECT TForm::TNative::OuterFrame(int clientWidth) const {
    // The client area is scaled first and the frame added around it, at the same density. The
    // result can start at negative coordinates, so callers use the differences of its edges, not
    // right and bottom alone.
    RECT outer{0, 0, Scaled(clientWidth, dpi), Scaled(description->height, dpi)};
    AdjustWindowRectExForDpi(&outer, FormStyle, FALSE, FormExStyle, dpi);
    return outer;
}

void TForm::TNative::Rescale(UINT newDpi, const RECT& suggested) {
    shownWidth = MulDiv(shownWidth, static_cast<int>(newDpi), static_cast<int>(dpi));
    dpi = newDpi;
    HFONT old = font;
    font = DialogFont(dpi);
    std::vector<HWND> children;
    EnumChildWindows(handle, AddChild, reinterpret_cast<LPARAM>(&children));
    const TMeasuring measuring(handle, font);
    for (HWND child : children) {
        const auto index = static_cast<std::size_t>(GetDlgCtrlID(child) - FirstControlId);
        if (index >= description->count) {
            continue; // a window of the control's own
        }
        const RECT frame = FrameAt(description->controls[index], dpi, measuring);
        SetWindowPos(child, nullptr, frame.left, frame.top, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    DeleteObject(old);
    SetWindowPos(handle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    form->ShowWhatFits();
    RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
}

void TForm::Show() {
    HWND handle = native_->handle;
    if (!native_->placed) {
        // Sized, placed and shown at once: each change of a window Wine passes on to the X
        // server, which a person waits for before the window appears.
        ShowWhatFits(); // for the width it is about to take: what lies past the right edge is
                        // not there until the form widens
        native_->placed = true;
        const RECT frame = native_->OuterFrame(native_->description->width);
        const TSize size{native_->shownWidth, frame.bottom - frame.top};
        const TPoint at = CentredPosition(WorkArea(handle), size);
        SetWindowPos(handle, nullptr, at.x, at.y, size.width, size.height,
                     SWP_NOZORDER | SWP_SHOWWINDOW);
    } else {
        ShowWindow(handle, SW_SHOW);
    }
    UpdateWindow(handle);
    // Focus starts in the first control in tab order.
    if (HWND first = GetNextDlgTabItem(handle, nullptr, FALSE)) {
        SetFocus(first);
    }
}

// Posted, not sent, so a handler that calls this finishes before the form hides and the loop ends.
void TForm::Close() {
    PostMessageW(native_->handle, WM_CLOSE, 0, 0);
}

LRESULT TForm::TNative::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (win32::Route(message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
    case WM_GETOBJECT:
        // Heard by its caption, as a window.
        if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
            if (const LRESULT object =
                    win32::AccessibleObject(handle, wParam, {u"", ROLE_SYSTEM_WINDOW, {}})) {
                return object;
            }
        }
        return DefWindowProcW(handle, message, wParam, lParam);
    case DM_GETDEFID: {
        // Enter presses the focused button, as in a dialog; elsewhere it presses none (and the
        // dialog manager's IDOK reaches no control).
        HWND focused = GetFocus();
        if (dynamic_cast<win32::TButtonControl*>(win32::TWindowed::Of(focused)) != nullptr &&
            IsChild(handle, focused)) {
            return MAKELRESULT(GetDlgCtrlID(focused), DC_HASDEFID);
        }
        return 0;
    }
    case WM_ACTIVATE:
        // Active again, after a box it owned or after another program: the focus goes back to
        // the control that had it, as in a dialog.
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            auto* last = static_cast<HWND>(GetPropW(handle, win32::FocusedProperty));
            if (last != nullptr && IsChild(handle, last) && IsWindowVisible(last) &&
                IsWindowEnabled(last)) {
                SetFocus(last);
                return 0;
            }
        }
        return DefWindowProcW(handle, message, wParam, lParam);
    case WM_DPICHANGED: // moved to a screen of another density, or its density changed
        Rescale(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        ShowWindow(handle, SW_HIDE);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(handle, message, wParam, lParam);
    }
}

} // namespace forms
