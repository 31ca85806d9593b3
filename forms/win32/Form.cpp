// The form of this back end: a top-level window with a dialog frame, and a child window for each
// control of its description's table.
#include "forms/Form.h"

#include "forms/Cp1252.h"
#include "forms/Geometry.h"
#include "forms/win32/Accessible.h"
#include "forms/win32/Controls.h"
#include "forms/win32/NativeApplication.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/RichEditControl.h"

#include <oleacc.h>
#include <richedit.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace forms {

namespace {

constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr int FirstControlId = 100; // clear of IDOK and IDCANCEL, which Enter and Esc send
constexpr int LayoutDpi = 96;       // the density the form's pixels are laid out at

const wchar_t FormClass[] = L"QuorlexForm";
const wchar_t PanelClass[] = L"QuorlexPanel";
const wchar_t ImageClass[] = L"QuorlexImage";

std::wstring Wide(std::string_view text) {
    const std::u16string utf16 = ToUtf16(text);
    return {utf16.begin(), utf16.end()};
}

// Both the form and its panels hand a control's notifications to the control, and colour
// labels like the form.
bool Route(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (lParam != 0) {
            if (win32::TWindowed* control = win32::TWindowed::Of(reinterpret_cast<HWND>(lParam))) {
                control->Command(HIWORD(wParam));
            }
        }
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        return true;
    default:
        return false;
    }
}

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

// The size of a caption in the font selected into the context.
SIZE CaptionExtent(HDC dc, std::wstring_view caption) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()), &extent);
    return extent;
}

void RegisterClasses(HINSTANCE instance) {
    static const bool registered = [instance] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof(form);
        form.lpfnWndProc = FormProcedure;
        form.hInstance = instance;
        form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        form.lpszClassName = FormClass;
        RegisterClassExW(&form);

        WNDCLASSEXW panel = form;
        panel.lpfnWndProc = PanelProcedure;
        panel.hIcon = nullptr;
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

int Scaled(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), LayoutDpi);
}

// A control's frame as the layout gives it, in the pixels of a screen of that density. A label
// takes at least the size of its caption in the context's font, whatever the font's metrics.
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

// The part of the window's screen that windows may take.
TRect WorkArea(HWND handle) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

BOOL CALLBACK AddChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

// The dialog font of the layout: 8 points, 11 pixels at 96 pixels per inch.
HFONT DialogFont(UINT dpi) {
    return CreateFontW(-Scaled(11, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
}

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

std::unique_ptr<TControl> Make(const TControlDescription& control, HWND parent, int id,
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
        return std::make_unique<win32::TPlainControl>(
            control, create(0, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, text.c_str()));
    case TControlKind::Edit:
        return std::make_unique<win32::TEditControl>(
            control, create(WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, text.c_str()));
    case TControlKind::Button:
        return std::make_unique<win32::TButtonControl>(
            control, create(0, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, text.c_str()));
    case TControlKind::RichEdit: {
        // The view takes drops itself (TTextDrop), not through the control.
        DWORD style = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_NOOLEDRAGDROP;
        if (control.scrollBar) {
            style |= WS_VSCROLL;
        }
        auto view = std::make_unique<win32::TRichEditControl>(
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
        return std::make_unique<win32::TPlainControl>(
            control, create(WS_EX_CONTROLPARENT, PanelClass, 0, nullptr));
    case TControlKind::Image: {
        HWND image = create(0, ImageClass, 0, nullptr);
        const std::wstring name = Wide(control.name);
        if (HRSRC found = FindResourceW(instance, name.c_str(), MAKEINTRESOURCEW(10))) { // RCDATA
            SetPropW(image, L"QuorlexBitmap", LockResource(LoadResource(instance, found)));
        }
        return std::make_unique<win32::TPlainControl>(control, image);
    }
    }
    return nullptr;
}

} // namespace

TForm::TForm(const TFormDescription& description)
    : native_(std::make_unique<TNative>()) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterClasses(instance);
    native_->description = &description;
    const std::wstring caption = Wide(description.caption);
    HWND handle = CreateWindowExW(FormExStyle, FormClass, caption.c_str(), FormStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 0, 0, win32::ApplicationWindow(), nullptr,
                                  instance, native_.get());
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
        controls_.push_back(Make(control, parent, FirstControlId + static_cast<int>(i), instance,
                                 native_->dpi, measuring));
        made.push_back(win32::HandleOf(*controls_.back()));
        SendMessageW(made.back(), WM_SETFONT, reinterpret_cast<WPARAM>(native_->font), FALSE);
    }
    native_->handle = handle;
}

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
    int width = native_->shownWidth;
    if (native_->placed) {
        RECT outer;
        GetWindowRect(native_->handle, &outer);
        width = outer.right - outer.left;
    }
    return MulDiv(width, LayoutDpi, static_cast<int>(native_->dpi));
}

void TForm::SetOuterWidth(int outerWidth) {
    const int width = Scaled(outerWidth, native_->dpi);
    if (!native_->placed) {
        native_->shownWidth = width;
        return;
    }
    HWND handle = native_->handle;
    RECT outer;
    GetWindowRect(handle, &outer);
    const TRect work = WorkArea(handle);
    SetWindowPos(handle, nullptr, KeptOnScreenLeft(work, outer.left, width), outer.top, width,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    native_->ShowWhatFits();
}

RECT TForm::TNative::OuterFrame(int clientWidth) const {
    RECT outer{0, 0, Scaled(clientWidth, dpi), Scaled(description->height, dpi)};
    AdjustWindowRectExForDpi(&outer, FormStyle, FALSE, FormExStyle, dpi);
    return outer;
}

void TForm::TNative::ShowWhatFits() const {
    RECT client;
    GetClientRect(handle, &client);
    ShowWhatFits(client.right);
}

void TForm::TNative::ShowWhatFits(int clientWidth) const {
    for (HWND child = GetWindow(handle, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT frame;
        GetWindowRect(child, &frame);
        MapWindowPoints(nullptr, handle, reinterpret_cast<POINT*>(&frame), 2);
        win32::TWindowed* control = win32::TWindowed::Of(child);
        if (control == nullptr) {
            continue;
        }
        const bool shown = (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0;
        switch (ClippingAt(frame.left, clientWidth, shown, control->Clipped())) {
        case TClipping::Hide:
            ShowWindow(child, SW_HIDE);
            control->SetClipped(true);
            break;
        case TClipping::ShowAgain:
            control->SetClipped(false);
            ShowWindow(child, SW_SHOWNA);
            break;
        case TClipping::Leave:
            break;
        }
    }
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
    ShowWhatFits();
    RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
}

void TForm::Show() {
    HWND handle = native_->handle;
    if (!native_->placed) {
        // Sized, placed and shown at once: each change of a window Wine passes on to the X
        // server, which a person waits for before the window appears.
        native_->placed = true;
        const RECT frame = native_->OuterFrame(native_->description->width);
        const TSize size{native_->shownWidth, frame.bottom - frame.top};
        const RECT client = native_->OuterFrame(0);
        native_->ShowWhatFits(size.width - (client.right - client.left));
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

void TForm::Close() {
    PostMessageW(native_->handle, WM_CLOSE, 0, 0);
}

LRESULT TForm::TNative::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Route(message, wParam, lParam, result)) {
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
