// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The test probe on the Win32 API: key messages through the same dialog-manager path as the
// program's message loop, the real clipboard, the windows' own state.
#include "forms/testing/Probe.h"

#include "forms/RichEdit.h"
#include "forms/win32/Controls.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/RichEditControl.h"
#include "forms/win32/Window.h"
#include "forms/win32/testing/ErrorBoxListener.h"
#include "testing/windows/AccessibleSelf.h"

#include <gtest/gtest.h>

#include <ole2.h>
#include <oleacc.h>
#include <richedit.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <stdexcept>

namespace forms::probe {

namespace {

using win32::HandleOf;

// What the program's message loop does with a message: the dialog manager first, for Tab and
// the like, in the window the message is for.
void Deliver(MSG& message) {
    // Messages without a window, such as those of the timers that Later sets, have no root and go
    // straight to DispatchMessageW, which calls the timer's procedure.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    // IsDialogMessageW translates and dispatches what it takes by itself, so a message it took
    // must not be dispatched a second time.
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

// Sends a press and a release to the window that has the focus now. In lParam the low word is a
// repeat count of 1 and the scan code starts at bit 16; the release also sets bits 30 and 31, for
// a key that was down and is going up. With scan code 0x0F the press carries 0x000F0001 and the
// release 0xC00F0001.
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

// A RECT holds edges, while the result holds a corner and a size: edges 10, 20, 110, 50 give 10,
// 20, 100, 30.
TRect RectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Actions wait here in the order given, since a timer procedure is handed nothing of the caller's.
// Each timer takes the front action, whichever call of Later set it.
std::deque<std::function<void()>>& Pending() {
    static std::deque<std::function<void()>> pending;
    return pending;
}

void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer fires again and again until it is killed, and each one is to run a single action.
    KillTimer(nullptr, timer);
    if (!Pending().empty()) {
        // Taken off the queue before it runs, because the action may call Later or process events,
        // and so start the next action inside this one.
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
            // Taking WM_QUIT off the queue would hide it from the loop it is meant for, so it is
            // posted again with its exit code and this loop stops.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        Deliver(message);
    }
}

void Later(std::function<void()> action) {
    Pending().push_back(std::move(action));
    // With no window and an identifier of 0 the system picks a new identifier, so each call has a
    // timer of its own. The action runs only when messages are dispatched, by ProcessEvents or by
    // the loop of a modal box.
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

namespace {

// A left click at a point of the screen, through the input the mouse itself sends; never so soon
// after the last that the two make a double click.
void ClickAt(POINT at) {
    static DWORD last = GetTickCount() - GetDoubleClickTime() - 1;
    const DWORD since = GetTickCount() - last;
    if (since <= GetDoubleClickTime()) {
        Sleep(GetDoubleClickTime() - since + 50);
    }
    const auto scaled = [](LONG value, int metric) {
        return static_cast<LONG>((value * 65'535) / (GetSystemMetrics(metric) - 1));
    };
    INPUT clicks[3]{};
    for (INPUT& input : clicks) {
        input.type = INPUT_MOUSE;
        input.mi.dx = scaled(at.x, SM_CXSCREEN);
        input.mi.dy = scaled(at.y, SM_CYSCREEN);
    }
    clicks[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, clicks, sizeof(INPUT));
    last = GetTickCount();
}

} // namespace

void SwitchAwayAndBack(TForm& form, TComingBack how) {
    HWND window = HandleOf(form);
    HWND other = CreateWindowExW(0, L"STATIC", L"Another program", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                 50, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    ProcessEvents();
    if (GetActiveWindow() != other) {
        ADD_FAILURE() << "the other window did not become active";
    }
    if (how == TComingBack::Keyboard) {
        SetActiveWindow(window);
    } else {
        // The middle of the caption: activated by the click (WA_CLICKACTIVE), not by a call.
        RECT frame;
        GetWindowRect(window, &frame);
        RECT client{};
        GetClientRect(window, &client);
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
        ClickAt({(frame.left + frame.right) / 2, (frame.top + client.top) / 2});
        for (int i = 0; i < 200 && GetActiveWindow() != window; ++i) {
            Sleep(10);
            ProcessEvents();
        }
        if (GetActiveWindow() != window) {
            ADD_FAILURE() << "a click on the title bar did not bring the form back";
        }
    }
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

// A text the object gives of itself, by one of its getters.
template <typename Getter> std::u16string TextOf(IAccessible& accessible, Getter getter) {
    std::u16string text;
    BSTR got = nullptr;
    if (SUCCEEDED((accessible.*getter)(AccessibleSelf(), &got)) && got != nullptr) {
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
    const VARIANT self = AccessibleSelf();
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
    // The rectangle's two corners go from screen coordinates to those of the parent's client area:
    // if that area starts at 300, 200 on the screen, a left edge at 310 becomes 10.
    MapWindowPoints(nullptr, GetParent(handle), reinterpret_cast<POINT*>(&frame), 2);
    return RectOf(frame);
}

bool IsShowing(const TControl& control) {
    return IsWindowVisible(HandleOf(control)) != FALSE;
}

void HideNatively(TControl& control) {
    ShowWindow(HandleOf(control), SW_HIDE);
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
    std::u16string text = win32::WindowText(HandleOf(control));
    // A multi-line edit control keeps "\r\n" between its lines.
    for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos;
         at = text.find(u"\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

// Empty if the focus is on none of the form's controls, or in no window of this thread.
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
    // Activating comes first: a window that becomes active may give the focus back to the control
    // that had it last, which would undo a SetFocus made before.
    SetActiveWindow(GetAncestor(handle, GA_ROOT));
    SetFocus(handle);
    if (GetFocus() != handle) {
        ADD_FAILURE() << control.Name() << " did not take the focus";
    }
    ProcessEvents();
}

void Press(TKey key) {
    struct TStroke {
        int held; // a modifier held down through the key, or 0
        int key;
    };
    static const std::map<TKey, TStroke> strokes{
        {TKey::Tab, {0, VK_TAB}},
        {TKey::Enter, {0, VK_RETURN}},
        {TKey::Space, {0, VK_SPACE}},
        {TKey::Escape, {0, VK_ESCAPE}},
        {TKey::Backspace, {0, VK_BACK}},
        {TKey::Delete, {0, VK_DELETE}},
        {TKey::End, {0, VK_END}},
        {TKey::ShiftHome, {VK_SHIFT, VK_HOME}},
        {TKey::SelectAll, {VK_CONTROL, 'A'}},
        {TKey::Undo, {VK_CONTROL, 'Z'}},
        {TKey::Redo, {VK_CONTROL, 'Y'}},
        {TKey::Cut, {VK_CONTROL, 'X'}},
    };
    const TStroke stroke = strokes.at(key);
    if (stroke.held == 0) {
        KeyStroke(stroke.key);
    } else {
        const THeldKeys held{stroke.held};
        KeyStroke(stroke.key);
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
    // The target is taken once, so the whole text goes to that window even if a character moves
    // the focus. A character beyond the basic plane goes as its two surrogates, one message each.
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
        // WM_IME_CHAR is what a window gets for a character finished in an input method, so the
        // text enters the control by another message than in Type.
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
        // An edit box reads a start of -1 as "select nothing", not as its end.
        const auto at = [handle](std::size_t position) {
            const auto length = static_cast<std::size_t>(GetWindowTextLengthW(handle));
            return static_cast<WPARAM>(std::min(position, length));
        };
        SendMessageW(handle, EM_SETSEL, at(from), static_cast<LPARAM>(at(to)));
    }
}

namespace {

void PutOnTheClipboard(std::u16string_view text) {
    if (!OpenClipboard(nullptr)) {
        ADD_FAILURE() << "the clipboard could not be opened";
        return;
    }
    EmptyClipboard();
    // One unit more than the text, for the null that ends CF_UNICODETEXT: three units of text take
    // 8 bytes. The view itself need not end in a null.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* units = static_cast<char16_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), units);
    units[text.size()] = u'\0';
    GlobalUnlock(memory);
    // Once this succeeds the system owns the block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

} // namespace

void PutOnClipboard(std::u16string_view text) {
    PutOnTheClipboard(text);
}

void Paste(std::u16string_view text) {
    PutOnTheClipboard(text);
    const THeldKeys control{VK_CONTROL};
    KeyStroke('V');
}

bool Drop(TControl& control, std::u16string_view text) {
    // The layer's boxes and views take drops through targets of their own; a control of the
    // system's own takes none.
    IDropTarget* own = nullptr;
    if (auto* view = dynamic_cast<win32::TRichEditControl*>(&control)) {
        own = &view->DropTarget();
    } else if (auto* box = dynamic_cast<win32::TEditControl*>(&control)) {
        own = &box->DropTarget();
    }
    if (own == nullptr) {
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
    IDropTarget& target = *own;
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
        // Runs while the box is still open: the listener posts its OK only after this function
        // returns.
        if (whenShown) {
            whenShown();
        }
    });
    action();
    return seen;
}

namespace {

// A window of the system's own class, as a test holds it: a control of the layer's kind
// (TControl, or TButton). Bound as the layer's controls are, so that the probe finds it and
// its notifications reach it; bound, it still answers every message as its class does.
template <typename Kind> class TStandardOf : public Kind, public win32::TWindowed {
public:
    TStandardOf(HWND handle, LONG role)
        : Kind("Standard")
        , TWindowed(handle, {u"", role, u""}) {}
    ~TStandardOf() override {
        if (IsWindow(Handle())) {
            DestroyWindow(GetParent(Handle())); // its host, and it with it
        }
    }
    void SetEnabled(bool enabled) override { EnableWindow(Handle(), enabled ? TRUE : FALSE); }
};

class TStandard final : public TStandardOf<TControl> {
public:
    explicit TStandard(HWND handle)
        : TStandardOf(handle, ROLE_SYSTEM_CLIENT) {}
};

class TStandardButton final : public TStandardOf<TButton> {
public:
    explicit TStandardButton(HWND handle)
        : TStandardOf(handle, ROLE_SYSTEM_PUSHBUTTON) {}
    void SetCaption(std::string_view caption) override {
        SetWindowTextW(Handle(), win32::Wide(caption).c_str());
    }
    void AddClick(std::function<void()> handler) override { clicks_.push_back(std::move(handler)); }
    void Command(WORD code) override {
        if (code == BN_CLICKED) {
            for (const auto& click : clicks_) {
                click();
            }
        }
    }

private:
    std::vector<std::function<void()>> clicks_;
};

} // namespace

namespace {

// What the standard control lies on: a window that answers as the system does (colours,
// Esc's close), in the face colour of a dialog, which passes its controls' notifications on as
// the form does, so that a standard button is heard.
LRESULT CALLBACK HostProcedure(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam != 0) {
        if (win32::TWindowed* control = win32::TWindowed::Of(reinterpret_cast<HWND>(lParam))) {
            control->Command(HIWORD(wParam));
        }
        return 0;
    }
    return DefWindowProcW(host, message, wParam, lParam);
}

HWND MakeHost(HWND form, TRect where) {
    static const ATOM host = [] {
        WNDCLASSEXW kind{};
        kind.cbSize = sizeof kind;
        kind.lpfnWndProc = HostProcedure;
        kind.hInstance = GetModuleHandleW(nullptr);
        kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        kind.lpszClassName = L"QuorlexStandardHost";
        return RegisterClassExW(&kind);
    }();
    return CreateWindowExW(WS_EX_CONTROLPARENT, MAKEINTATOM(host), L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, where.x, where.y, where.width,
                           where.height, form, nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

std::unique_ptr<TControl> AddStandard(TForm& form, TStandardKind kind, TRect where) {
    HWND beside = HandleOf(*form.Controls().front());
    HWND parent = MakeHost(GetParent(beside), where);
    const auto make = [&](DWORD extended, const wchar_t* windowClass, DWORD style) {
        HWND handle = CreateWindowExW(extended, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0,
                                      0, where.width, where.height, parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(0x7F00)),
                                      GetModuleHandleW(nullptr), nullptr);
        if (handle == nullptr) {
            throw std::runtime_error("the standard control could not be made");
        }
        SendMessageW(handle, WM_SETFONT, SendMessageW(beside, WM_GETFONT, 0, 0), FALSE);
        return handle;
    };
    std::unique_ptr<TControl> control;
    switch (kind) {
    case TStandardKind::Box:
        control = std::make_unique<TStandard>(
            make(WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL));
        break;
    case TStandardKind::View:
        control = std::make_unique<TStandard>(
            make(WS_EX_CLIENTEDGE, L"EDIT",
                 WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN));
        break;
    case TStandardKind::Label:
        control = std::make_unique<TStandard>(make(0, L"STATIC", SS_LEFT));
        break;
    case TStandardKind::Button:
        control = std::make_unique<TStandardButton>(make(0, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON));
        break;
    }
    ProcessEvents();
    return control;
}

void Put(TControl& control, std::u16string_view text) {
    if (auto* view = dynamic_cast<win32::TRichEditControl*>(&control)) {
        view->ReplaceText(std::u16string(text));
    } else {
        win32::SetWindowText(HandleOf(control), std::u16string(text));
    }
    ProcessEvents();
}

bool HasFocus(const TControl& control) {
    return GetFocus() == HandleOf(control);
}

namespace {

// What the context menu showed, read in the menu's own loop; then the entry of that
// accelerator is chosen, or the menu is closed.
std::vector<TMenuEntry>* menuSeen = nullptr;
std::u16string menuChoice;

std::u16string MenuCaption(const wchar_t* text, wchar_t* accelerator) {
    std::u16string read;
    for (const wchar_t* at = text; *at != L'\0' && *at != L'\t'; ++at) {
        if (*at == L'&' && at[1] != L'\0') {
            ++at;
            if (*at != L'&') {
                *accelerator = *at;
            }
        }
        read += static_cast<char16_t>(*at);
    }
    return read;
}

void CALLBACK ReadTheMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (popup == nullptr || !IsWindowVisible(popup) || menuSeen == nullptr) {
        return;
    }
    KillTimer(nullptr, timer);
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    wchar_t choice = 0;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[64]{};
        if (GetMenuStringW(menu, static_cast<UINT>(i), caption, 64, MF_BYPOSITION) > 0) {
            const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
            wchar_t accelerator = 0;
            menuSeen->push_back(
                {MenuCaption(caption, &accelerator), (state & (MF_GRAYED | MF_DISABLED)) == 0});
            if (!menuChoice.empty() && menuSeen->back().caption == menuChoice &&
                menuSeen->back().enabled) {
                choice = accelerator;
            }
        }
    }
    if (choice != 0) {
        PostMessageW(popup, WM_CHAR, choice, 0);
    } else {
        EndMenu();
    }
}

} // namespace

// Shift+F10 as the keyboard sends it: F10 is a system key. The menu shows in a loop of its own,
// inside the key's handling, where a timer reads it.
std::vector<TMenuEntry> ContextMenu(std::u16string_view choose) {
    HWND target = Focused();
    std::vector<TMenuEntry> seen;
    menuSeen = &seen;
    menuChoice = choose;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, ReadTheMenu);
    {
        const THeldKeys shift{VK_SHIFT};
        const UINT scan = MapVirtualKeyW(VK_F10, 0 /* MAPVK_VK_TO_VSC */);
        MSG down{target,
                 WM_SYSKEYDOWN,
                 VK_F10,
                 static_cast<LPARAM>(1 | scan << 16),
                 static_cast<DWORD>(GetMessageTime()),
                 {}};
        Deliver(down);
        ProcessEvents();
        // No release: Wine takes F10's release after Shift+F10 for F10 pressed alone, and opens
        // the menu bar's keyboard mode, which Windows does not.
    }
    KillTimer(nullptr, timer);
    menuSeen = nullptr;
    ProcessEvents();
    return seen;
}

struct TSchemeInUse::TNative {
    static constexpr std::array<int, 6> Elements{COLOR_WINDOW,    COLOR_WINDOWTEXT,
                                                 COLOR_BTNFACE,   COLOR_BTNTEXT,
                                                 COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};
    std::array<COLORREF, 6> before{};
};

namespace {

// Windows draws with the system's colours, its visual styles off, on a high-contrast or custom
// scheme; a test's scheme turns them off for this program's windows alone, and on again where
// it ends. Through the system's DLL as it is found, not imported, so that the tests need no more
// DLLs than the program.
using TSetWindowTheme = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);

// Each window's visual style: none (lParam true), or the system's again.
BOOL CALLBACK ThemeChild(HWND child, LPARAM off) {
    static const auto set = reinterpret_cast<TSetWindowTheme>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"uxtheme.dll"), "SetWindowTheme")));
    if (set != nullptr) {
        set(child, off ? L"" : nullptr, off ? L"" : nullptr);
    }
    return TRUE;
}

BOOL CALLBACK ThemeWindow(HWND window, LPARAM off) {
    ThemeChild(window, off);
    EnumChildWindows(window, ThemeChild, off);
    return TRUE;
}

void SetThemed(bool themed) {
    EnumThreadWindows(GetCurrentThreadId(), ThemeWindow, themed ? FALSE : TRUE);
}

} // namespace

namespace {

COLORREF Colour(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

TSchemeInUse::TSchemeInUse(TScheme scheme)
    : native_(std::make_unique<TNative>()) {
    for (std::size_t i = 0; i < TNative::Elements.size(); ++i) {
        native_->before[i] = GetSysColor(TNative::Elements[i]);
    }
    const COLORREF text = Colour(TextColour(scheme));
    const bool black = scheme == TScheme::HighContrastBlack;
    const COLORREF ground = black ? RGB(0, 0, 0) : RGB(0x20, 0x20, 0x20);
    const COLORREF base = black ? RGB(0, 0, 0) : RGB(0x2B, 0x2B, 0x2B);
    const std::array<COLORREF, 6> colours{base,
                                          text,
                                          ground,
                                          text,
                                          black ? RGB(0, 0xFF, 0xFF) : RGB(0x3D, 0x6F, 0xA5),
                                          black ? RGB(0, 0, 0) : text};
    SetSysColors(static_cast<int>(colours.size()), TNative::Elements.data(), colours.data());
    SetThemed(false);
    ProcessEvents();
}

TSchemeInUse::~TSchemeInUse() {
    SetSysColors(static_cast<int>(TNative::Elements.size()), TNative::Elements.data(),
                 native_->before.data());
    SetThemed(true);
    ProcessEvents();
}

TDrawn Drawn(TControl& control, TScheme scheme) {
    HWND handle = HandleOf(control);
    RedrawWindow(handle, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ProcessEvents();
    RECT area;
    GetClientRect(handle, &area);
    const int width = area.right;
    const int height = area.bottom;
    HDC dc = GetDC(handle);
    HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // As the control paints itself, whatever covers it on screen; a button paints in its
    // parent's device context, whose origin is the parent's.
    PrintWindow(handle, memory, PW_CLIENTONLY);
    GdiFlush();
    // Inside the control's edge, where frames and focus marks are drawn.
    const int inset = std::min(4, std::min(width, height) / 4);
    std::vector<std::uint32_t> drawn;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = inset; y < height - inset; ++y) {
        for (int x = inset; x < width - inset; ++x) {
            drawn.push_back(pixels[y * width + x] & 0xFFFFFF); // 0xRRGGBB, as a DIB holds it
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(handle, dc);
    return DrawnOf(drawn, scheme);
}

// Counts WM_PAINT in front of the control's own procedure and passes every message on, so the
// control still paints. The pointer travels in a window property because the window's user data
// already leads to the control.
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
    // The property comes first, because the new procedure reads it with the first message it gets.
    SetPropW(native_->handle, L"QuorlexPaintCount", native_.get());
    native_->previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        native_->handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TNative::Procedure)));
}

TPaintCount::~TPaintCount() {
    // The window may be gone before the counter is. If it is still there, its former procedure
    // goes back before the property that the counting one reads is removed.
    if (IsWindow(native_->handle)) {
        SetWindowLongPtrW(native_->handle, GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(native_->previous));
        RemovePropW(native_->handle, L"QuorlexPaintCount");
    }
}

} // namespace forms::probe
