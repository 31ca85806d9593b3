/*
 * Keeps a plain-text view over a rich-edit window and feeds it lines in batches. TLines::Add
 * charges a line to the budget and collects it in pending_; the first change after a flush posts a
 * message to the view, whose Procedure calls back into TLines::Flush. Flush turns the batch into
 * one edit: a replacement after Clear, otherwise an append, or a new control where the old text is
 * long. The class's own edits run with editing_ set, so Command reports just the changes that came
 * from elsewhere, such as typing.
 */
#include "forms/win32/Lines.h"

#include "forms/Cp1252.h"
#include "forms/win32/Controls.h"

#include <richedit.h>

#include <algorithm>

namespace forms {

namespace {

constexpr UINT FlushMessage = WM_APP;
// Past this much text, emptying the control costs more than making a new one.
constexpr std::size_t RecreateAbove = 4'096;

} // namespace

TRichEdit::TRichEdit(const TControlDescription& description, HWND handle)
    : TControl(description, handle) {
    SetUp();
}

// Runs for each window this object comes to stand for. The text mode is set first because a
// rich-edit control refuses to change it once it holds text. The procedure displaced at the end
// stays in control_, which Procedure needs for the messages it passes on.
void TRichEdit::SetUp() {
    SendMessageW(Handle(), EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
    SendMessageW(Handle(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    SetCapacity(capacity_);
    control_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TRichEdit::Procedure)));
}

void TRichEdit::RecreateWith(const std::u16string& text) {
    HWND old = Handle();
    HWND parent = GetParent(old);
    RECT frame;
    GetWindowRect(old, &frame);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&frame), 2);
    wchar_t windowClass[64] = {};
    GetClassNameW(old, windowClass, 64);
    const bool focused = GetFocus() == old;
    HWND before = GetWindow(old, GW_HWNDPREV);
    HWND made =
        CreateWindowExW(static_cast<DWORD>(GetWindowLongPtrW(old, GWL_EXSTYLE)), windowClass,
                        nullptr, static_cast<DWORD>(GetWindowLongPtrW(old, GWL_STYLE)), frame.left,
                        frame.top, frame.right - frame.left, frame.bottom - frame.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(old))),
                        GetModuleHandleW(nullptr), nullptr);
    if (made == nullptr) {
        ReplaceText(text); // the slow way still works
        return;
    }
    SendMessageW(made, WM_SETFONT, SendMessageW(old, WM_GETFONT, 0, 0), FALSE);
    // Tab order is window order: the new control takes the old one's place in it.
    SetWindowPos(made, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The old window gets its own procedure back before it is destroyed, so its last messages
    // bypass Procedure, which would look for a view in the user data cleared next. This has to
    // precede SetUp, which overwrites control_.
    SetWindowLongPtrW(old, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(control_));
    SetWindowLongPtrW(old, GWLP_USERDATA, 0);
    Rebind(made);
    SetUp();
    ReplaceText(text);
    DestroyWindow(old);
    if (focused) {
        SetFocus(made);
    }
}

// With a capacity of 10 the control is limited to 9 characters, and 9 characters make a Size of
// 10.
void TRichEdit::SetCapacity(std::size_t capacity) {
    capacity_ = capacity;
    // The control's own limit, for what a person types or pastes: it counts each line's break
    // but not the last line's, which the layer's measure counts too.
    SendMessageW(Handle(), EM_EXLIMITTEXT, 0,
                 static_cast<LPARAM>(capacity_ > 0 ? capacity_ - 1 : 0));
}

// A break counts as its one CR, so "ab\rc" has 4 characters and a size of 5: 2 + 1 for the first
// line and 1 + 1 for the last.
std::size_t TRichEdit::Size() const {
    GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto length = static_cast<std::size_t>(
        SendMessageW(Handle(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
    return length == 0 ? 0 : length + 1;
}

std::u16string TRichEdit::Text() const {
    GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto length = static_cast<std::size_t>(
        SendMessageW(Handle(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
    std::u16string text(length + 1, u'\0');
    GETTEXTEX get{static_cast<DWORD>(text.size() * sizeof(char16_t)), GT_DEFAULT, 1200, nullptr,
                  nullptr};
    const auto got = static_cast<std::size_t>(SendMessageW(Handle(), EM_GETTEXTEX,
                                                           reinterpret_cast<WPARAM>(&get),
                                                           reinterpret_cast<LPARAM>(text.data())));
    text.resize(std::min(got, length));
    return text;
}

void TRichEdit::ReplaceText(const std::u16string& text) {
    editing_ = true;
    SETTEXTEX set{ST_DEFAULT, 1200};
    SendMessageW(Handle(), EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set),
                 reinterpret_cast<LPARAM>(text.c_str()));
    editing_ = false;
}

void TRichEdit::AppendText(const std::u16string& text) {
    editing_ = true;
    const auto end = static_cast<LPARAM>(Size() + 1);
    CHARRANGE at{static_cast<LONG>(end), static_cast<LONG>(end)};
    SendMessageW(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
    SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    editing_ = false;
}

void TRichEdit::AskFlush() {
    PostMessageW(Handle(), FlushMessage, 0, 0);
}

void TRichEdit::FlushAll() {
    MSG message;
    while (PeekMessageW(&message, nullptr, FlushMessage, FlushMessage, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}

void TRichEdit::Command(WORD code) {
    if (code == EN_CHANGE && !editing_ && edited_) {
        edited_();
    }
}

// A selection counts as free, since the insertion replaces it. At capacity 10 with 5 characters
// (size 6), 2 of them selected, kept is 4 and 6 more fit; an empty view keeps 1 for the break, so
// 9 fit.
std::size_t TRichEdit::Room() const {
    CHARRANGE selection{};
    SendMessageW(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    const auto selected =
        static_cast<std::size_t>(std::max<LONG>(selection.cpMax - selection.cpMin, 0));
    const std::size_t size = Size();
    // Whatever is left, the inserted text's last line needs its break.
    const std::size_t kept = std::max<std::size_t>(size - std::min(selected, size), 1);
    return kept >= capacity_ ? 0 : capacity_ - kept;
}

LRESULT CALLBACK TRichEdit::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* view = static_cast<TRichEdit*>(
        reinterpret_cast<TControl*>(GetWindowLongPtrW(handle, GWLP_USERDATA)));
    switch (message) {
    case FlushMessage:
        if (view->flush_) {
            view->flush_();
        }
        return 0;
    case WM_GETDLGCODE: {
        // Tab moves the focus on, as in every other control of the window.
        LRESULT code = CallWindowProcW(view->control_, handle, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_TAB) {
            code &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        }
        return code;
    }
    case WM_PASTE: {
        std::u16string text = ClipboardText(handle);
        text.resize(std::min(text.size(), view->Room()));
        if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) {
            text.pop_back(); // never half a character
        }
        if (!text.empty()) {
            SendMessageW(handle, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        }
        return 0;
    }
    case WM_CHAR:
        if ((wParam >= 0x20 || wParam == '\r') && view->Room() == 0) {
            MessageBeep(MB_OK); // a full view takes no more
            return 0;
        }
        break;
    default:
        break;
    }
    return CallWindowProcW(view->control_, handle, message, wParam, lParam);
}

// The view stores both callbacks, and they capture this, so the object must stay alive and at its
// address for as long as the view can call them.
TLines::TLines(TRichEdit& view)
    : view_(view) {
    view_.OnFlush([this] { Flush(); });
    view_.OnEdited([this] { budget_.Forget(); });
}

// Leaves the view itself untouched until the flush: replace_ makes that flush overwrite the old
// text, so clearing and refilling costs a single edit.
void TLines::Clear() {
    pending_.clear();
    budget_.Empty();
    replace_ = true;
    if (!flushAsked_) {
        flushAsked_ = true;
        view_.AskFlush();
    }
}

void TLines::Add(std::string_view line) {
    // Take comes before any change to pending_, so a line it refuses by throwing leaves the batch
    // as it was. When it returns true the break goes ahead of the line: "cd" after a pending "ab"
    // gives "ab\rcd", with no break left at the end.
    if (budget_.Take(line.size(), view_.Capacity(), [this] { return view_.Size(); })) {
        pending_.push_back(u'\r');
    }
    const std::size_t start = pending_.size();
    pending_.resize(start + line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        pending_[start + i] = Utf16Of(line[i]);
    }
    if (!flushAsked_) {
        flushAsked_ = true;
        view_.AskFlush();
    }
}

void TLines::Flush() {
    // A direct call may have done the work already; the message still queued then finds the flag
    // down and changes nothing.
    if (!flushAsked_) {
        return;
    }
    flushAsked_ = false;
    // Size includes the last line's break, so 4,095 characters are still replaced in place and
    // 4,096 bring a new control.
    if (replace_ && view_.Size() > RecreateAbove) {
        view_.RecreateWith(pending_);
    } else if (replace_ || view_.Size() == 0) {
        view_.ReplaceText(pending_);
    } else if (!pending_.empty()) {
        view_.AppendText(pending_);
    }
    replace_ = false;
    pending_.clear();
}

} // namespace forms
