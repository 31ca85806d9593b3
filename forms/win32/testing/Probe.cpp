// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The test probe on the Win32 API: key messages through the same dialog-manager path as the
// program's message loop, the real clipboard, the windows' own state.
#include "forms/testing/Probe.h"

#include "forms/RichEdit.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/RichEditControl.h"
#include "forms/win32/Window.h"
#include "forms/win32/testing/ErrorBoxListener.h"

#include <gtest/gtest.h>

#include <ole2.h>
#include <oleacc.h>
#include <richedit.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace forms::probe {

namespace {

using win32::HandleOf;

// What the program's message loop does with a message: the dialog manager first, for Tab and
// the like, in the window the message is for.
void Deliver(MSG& message) {
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root == nullptr || !IsDialogMessageW(root, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND Focused() {
    HWND focused = GetFocus();
    if (focused == nullptr) {
        throw std::logic_error("no control has the focus");
    }
    return focused;
}

// Holds the modifier keys down, in the thread's keyboard state that controls read, while it
// lives.
class THeldKeys {
public:
    explicit THeldKeys(std::initializer_list<int> keys) {
        GetKeyboardState(before_);
        BYTE now[256];
        std::copy(std::begin(before_), std::end(before_), std::begin(now));
        for (const int key : keys) {
            now[key] |= 0x80;
        }
        SetKeyboardState(now);
    }
    ~THeldKeys() { SetKeyboardState(before_); }
    THeldKeys(const THeldKeys&) = delete;
    THeldKeys& operator=(const THeldKeys&) = delete;

private:
    BYTE before_[256] = {};
};

void KeyStroke(int key) {
    HWND target = Focused();
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), 0 /* MAPVK_VK_TO_VSC */);
    MSG down{target,
             WM_KEYDOWN,
             static_cast<WPARAM>(key),
             static_cast<LPARAM>(1 | scan << 16),
             static_cast<DWORD>(GetMessageTime()),
             {}};
    Deliver(down);
    ProcessEvents(); // what the key made: characters, commands
    if (IsWindow(target)) {
        MSG up{target,
               WM_KEYUP,
               static_cast<WPARAM>(key),
               static_cast<LPARAM>(1 | scan << 16 | 3u << 30),
               static_cast<DWORD>(GetMessageTime()),
               {}};
        Deliver(up);
    }
    ProcessEvents();
}

TRect RectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::deque<std::function<void()>>& Pending() {
    static std::deque<std::function<void()>> pending;
    return pending;
}

void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (!Pending().empty()) {
        auto action = std::move(Pending().front());
        Pending().pop_front();
        action();
    }
}

} // namespace

void ProcessEvents() {
    MSG message;
    // Painting is asked for again and again while a window stays invalid: a bound keeps a
    // window that never validates from holding the test here.
    for (int i = 0; i < 100'000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        Deliver(message);
    }
}

void Later(std::function<void()> action) {
    Pending().push_back(std::move(action));
    SetTimer(nullptr, 0, 0, RunPending);
}

void ShowActive(TForm& form) {
    form.Show();
    ProcessEvents();
}

bool IsShowing(const TForm& form) {
    return IsWindowVisible(HandleOf(form)) != FALSE;
}

std::u16string Caption(const TForm& form) {
    return win32::WindowText(HandleOf(form));
}

TRect OuterFrame(const TForm& form) {
    RECT frame;
    GetWindowRect(HandleOf(form), &frame);
    return RectOf(frame);
}

TSize ClientSize(const TForm& form) {
    RECT client;
    GetClientRect(HandleOf(form), &client);
    return {client.right, client.bottom};
}

TRect AvailableArea(const TForm& form) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(HandleOf(form), MONITOR_DEFAULTTOPRIMARY), &monitor);
    return RectOf(monitor.rcWork);
}

void MoveTo(TForm& form, TPoint at) {
    SetWindowPos(HandleOf(form), nullptr, at.x, at.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ProcessEvents();
}

void SwitchAwayAndBack(TForm& form) {
    HWND other = CreateWindowExW(0, L"STATIC", L"Another program", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                 50, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    ProcessEvents();
    if (GetActiveWindow() != other) {
        ADD_FAILURE() << "the other window did not become active";
    }
    SetActiveWindow(HandleOf(form));
    ProcessEvents();
    DestroyWindow(other);
    ProcessEvents();
}

bool IsFixedDialog(const TForm& form) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(HandleOf(form), GWL_STYLE));
    return (style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0 &&
           (style & WS_SYSMENU) != 0;
}

namespace {

// The rule a Windows task bar goes by: every visible top-level window that has no owner and is
// no tool window, and every one that asks for an entry.
BOOL CALLBACK AddTaskBarEntry(HWND window, LPARAM found) {
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const bool unowned = GetWindow(window, GW_OWNER) == nullptr;
    if (IsWindowVisible(window) &&
        ((unowned && (extended & WS_EX_TOOLWINDOW) == 0) || (extended & WS_EX_APPWINDOW) != 0)) {
        reinterpret_cast<std::vector<std::u16string>*>(found)->push_back(win32::WindowText(window));
    }
    return TRUE;
}

// The window's object as a screen reader asks for it, through Active Accessibility; the caller
// releases it. Null, and the test failed, where there is none.
IAccessible* AccessibleOf(HWND handle) {
    IAccessible* accessible = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(handle, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible));
    if (FAILED(found) || accessible == nullptr) {
        ADD_FAILURE() << "no accessible object: error " << std::hex
                      << static_cast<unsigned long>(found);
        return nullptr;
    }
    return accessible;
}

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// A text the object gives of itself, by one of its getters.
template <typename Getter> std::u16string TextOf(IAccessible& accessible, Getter getter) {
    std::u16string text;
    BSTR got = nullptr;
    if (SUCCEEDED((accessible.*getter)(Self(), &got)) && got != nullptr) {
        text.assign(reinterpret_cast<const char16_t*>(got), SysStringLen(got));
        SysFreeString(got);
    }
    return text;
}

THeard HeardThrough(HWND handle) {
    IAccessible* accessible = AccessibleOf(handle);
    if (accessible == nullptr) {
        return {};
    }
    THeard heard;
    const VARIANT self = Self();
    heard.name = TextOf(*accessible, &IAccessible::get_accName);
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) {
        switch (role.lVal) {
        case ROLE_SYSTEM_WINDOW:
        case ROLE_SYSTEM_DIALOG:
            heard.role = TRole::Window;
            break;
        case ROLE_SYSTEM_STATICTEXT:
            heard.role = TRole::Label;
            break;
        case ROLE_SYSTEM_TEXT:
            heard.role = TRole::Text;
            break;
        case ROLE_SYSTEM_PUSHBUTTON:
            heard.role = TRole::Button;
            break;
        case ROLE_SYSTEM_GROUPING:
            heard.role = TRole::Grouping;
            break;
        case ROLE_SYSTEM_GRAPHIC:
            heard.role = TRole::Graphic;
            break;
        default:
            break;
        }
    }
    VariantClear(&role);
    accessible->Release();
    return heard;
}

} // namespace

THeard Heard(const TForm& form) {
    return HeardThrough(HandleOf(form));
}

THeard Heard(const TControl& control) {
    return HeardThrough(HandleOf(control));
}

std::u16string HeardDescription(const TControl& control) {
    IAccessible* accessible = AccessibleOf(HandleOf(control));
    if (accessible == nullptr) {
        return {};
    }
    std::u16string heard = TextOf(*accessible, &IAccessible::get_accDescription);
    accessible->Release();
    return heard;
}

std::vector<std::u16string> TaskBarEntries() {
    std::vector<std::u16string> entries;
    EnumThreadWindows(GetCurrentThreadId(), AddTaskBarEntry, reinterpret_cast<LPARAM>(&entries));
    return entries;
}

TRect Geometry(const TControl& control) {
    HWND handle = HandleOf(control);
    RECT frame;
    GetWindowRect(handle, &frame);
    MapWindowPoints(nullptr, GetParent(handle), reinterpret_cast<POINT*>(&frame), 2);
    return RectOf(frame);
}

bool IsShowing(const TControl& control) {
    return IsWindowVisible(HandleOf(control)) != FALSE;
}

bool IsEnabled(const TControl& control) {
    return IsWindowEnabled(HandleOf(control)) != FALSE;
}

std::u16string Caption(const TControl& control) {
    return win32::WindowText(HandleOf(control));
}

std::u16string Shown(const TControl& control) {
    ProcessEvents();
    if (const auto* view = dynamic_cast<const TRichEdit*>(&control)) {
        std::u16string text = view->Text();
        std::replace(text.begin(), text.end(), view->LineBreak(), u'\n');
        return text;
    }
    return win32::WindowText(HandleOf(control));
}

std::string FocusedName(const TForm& form) {
    HWND focused = GetFocus();
    for (const auto& control : form.Controls()) {
        if (HandleOf(*control) == focused) {
            return control->Name();
        }
    }
    return {};
}

void Focus(TControl& control) {
    HWND handle = HandleOf(control);
    SetActiveWindow(GetAncestor(handle, GA_ROOT));
    SetFocus(handle);
    if (GetFocus() != handle) {
        ADD_FAILURE() << control.Name() << " did not take the focus";
    }
    ProcessEvents();
}

void Press(TKey key) {
    switch (key) {
    case TKey::Tab:
        KeyStroke(VK_TAB);
        break;
    case TKey::Enter:
        KeyStroke(VK_RETURN);
        break;
    case TKey::Space:
        KeyStroke(VK_SPACE);
        break;
    case TKey::Escape:
        KeyStroke(VK_ESCAPE);
        break;
    case TKey::Backspace:
        KeyStroke(VK_BACK);
        break;
    case TKey::Delete:
        KeyStroke(VK_DELETE);
        break;
    case TKey::End:
        KeyStroke(VK_END);
        break;
    case TKey::ShiftHome: {
        const THeldKeys shift{VK_SHIFT};
        KeyStroke(VK_HOME);
        break;
    }
    case TKey::SelectAll: {
        const THeldKeys control{VK_CONTROL};
        KeyStroke('A');
        break;
    }
    case TKey::Undo: {
        const THeldKeys control{VK_CONTROL};
        KeyStroke('Z');
        break;
    }
    }
}

void Click(TButton& button) {
    HWND handle = HandleOf(button);
    // A disabled window takes no mouse input.
    if (IsWindowEnabled(handle) && IsWindowVisible(handle)) {
        SendMessageW(handle, BM_CLICK, 0, 0);
    }
    ProcessEvents();
}

void Type(std::u16string_view text) {
    HWND target = Focused();
    for (const char16_t unit : text) {
        // As the keyboard delivers characters it has no key for: each unit a WM_CHAR.
        MSG typed{target, WM_CHAR, unit, 1, static_cast<DWORD>(GetMessageTime()), {}};
        Deliver(typed);
    }
    ProcessEvents();
}

void Compose(std::u16string_view text) {
    HWND target = Focused();
    for (const char16_t unit : text) {
        MSG composed{target, WM_IME_CHAR, unit, 1, static_cast<DWORD>(GetMessageTime()), {}};
        Deliver(composed);
    }
    ProcessEvents();
}

void Select(TControl& control, std::size_t from, std::size_t to) {
    HWND handle = HandleOf(control);
    const auto position = [](std::size_t at) {
        return at == std::u16string::npos ? -1 : static_cast<LONG>(at);
    };
    if (dynamic_cast<const TRichEdit*>(&control) != nullptr) {
        CHARRANGE range{position(from), position(to)};
        SendMessageW(handle, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    } else {
        SendMessageW(handle, EM_SETSEL, static_cast<WPARAM>(position(from)),
                     static_cast<LPARAM>(position(to)));
    }
}

namespace {

void PutOnTheClipboard(std::u16string_view text) {
    if (!OpenClipboard(nullptr)) {
        ADD_FAILURE() << "the clipboard could not be opened";
        return;
    }
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* units = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), units);
    units[text.size()] = u'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

} // namespace

void Paste(std::u16string_view text) {
    PutOnTheClipboard(text);
    const THeldKeys control{VK_CONTROL};
    KeyStroke('V');
}

bool Drop(TControl& control, std::u16string_view text) {
    // A text view takes drops through its own target; the system's edit boxes take none.
    auto* view = dynamic_cast<win32::TRichEditControl*>(&control);
    if (view == nullptr) {
        return false;
    }
    PutOnTheClipboard(text); // the clipboard's object stands for the one a drag carries
    IDataObject* data = nullptr;
    if (OleGetClipboard(&data) != S_OK) {
        ADD_FAILURE() << "the clipboard's object could not be had";
        return false;
    }
    RECT frame;
    GetWindowRect(win32::HandleOf(control), &frame);
    const POINTL at{frame.left + 4, frame.top + 4};
    IDropTarget& target = view->DropTarget();
    DWORD effect = DROPEFFECT_COPY;
    bool taken = target.DragEnter(data, MK_LBUTTON, at, &effect) == S_OK && effect != 0;
    if (taken) {
        effect = DROPEFFECT_COPY;
        target.DragOver(MK_LBUTTON, at, &effect);
        effect = DROPEFFECT_COPY;
        taken = target.Drop(data, MK_LBUTTON, at, &effect) == S_OK && effect != 0;
    } else {
        target.DragLeave();
    }
    data->Release();
    ProcessEvents();
    return taken;
}

void Copy() {
    const THeldKeys control{VK_CONTROL};
    KeyStroke('C');
}

std::u16string ClipboardText() {
    return win32::ClipboardText(nullptr);
}

TSeenErrorBox WatchErrorBoxes(const std::function<void()>& action,
                              const std::function<void()>& whenShown) {
    TSeenErrorBox seen;
    const win32::testing::TErrorBoxListener::Watch watch([&seen, &whenShown](HWND box) {
        ++seen.shown;
        seen.caption = win32::WindowText(box);
        seen.text = win32::testing::BoxText(box);
        seen.errorIcon = win32::testing::BoxHasIcon(box);
        seen.buttons = win32::testing::BoxButtons(box);
        if (whenShown) {
            whenShown();
        }
    });
    action();
    return seen;
}

struct TPaintCount::TNative {
    HWND handle;
    WNDPROC previous;
    int* count;

    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* native = static_cast<TNative*>(GetPropW(handle, L"QuorlexPaintCount"));
        if (message == WM_PAINT) {
            ++*native->count;
        }
        return CallWindowProcW(native->previous, handle, message, wParam, lParam);
    }
};

TPaintCount::TPaintCount(TControl& control)
    : native_(std::make_unique<TNative>(TNative{HandleOf(control), nullptr, &count_})) {
    SetPropW(native_->handle, L"QuorlexPaintCount", native_.get());
    native_->previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        native_->handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TNative::Procedure)));
}

TPaintCount::~TPaintCount() {
    if (IsWindow(native_->handle)) {
        SetWindowLongPtrW(native_->handle, GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(native_->previous));
        RemovePropW(native_->handle, L"QuorlexPaintCount");
    }
}

} // namespace forms::probe
