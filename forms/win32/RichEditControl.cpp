// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/RichEditControl.h"

#include "forms/Characters.h"
#include "forms/win32/EditMenu.h"
#include "forms/win32/Ole.h"

#include <richedit.h>
#include <windowsx.h>

#include <algorithm>

namespace forms::win32 {

namespace {

// Runs a RichEdit window as a plain-text view that measures the room left before a person's text
// goes in. Pastes and drops meet in InsertFitting, which cuts them to Room(), while Message
// refuses typed characters once there is no room. The program's own edits go through ReplaceText
// and AppendText, which raise editing_ so that Command does not take them for someone else's.
// Replacing a long text makes a new window, so Handle() can change during the view's life, and
// SetUp has to run on each new window.
constexpr UINT FlushMessage = WM_APP;
// Past this much text, emptying the control costs more than making a new one.
constexpr std::size_t RecreateAbove = 4'096;

// The high bit tells whether the key is down, as of the message being handled and not of this
// instant.
bool KeyDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

TRichEditControl::TRichEditControl(const TControlDescription& description, HWND handle)
    : TRichEdit(description.name)
    , TWindowed(handle, IdentityOf(description))
    , drop_(new TTextDrop(handle, [this](POINT at, std::u16string_view text) {
        // RichEdit takes the point through a pointer, not packed into lParam as the plain edit
        // control does.
        POINTL point{at.x, at.y};
        const auto index = static_cast<LONG>(
            SendMessageW(Handle(), EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point)));
        // An empty range drops the selection, so the text is inserted at the drop point and does
        // not replace what was selected elsewhere.
        CHARRANGE caret{index, index};
        SendMessageW(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
        InsertFitting(text);
    })) {
    SetUp();
}

void TRichEditControl::SetUp() {
    // RichEdit changes its text mode only while it is empty, so RecreateWith calls SetUp before it
    // puts the text in.
    SendMessageW(Handle(), EM_SETTEXTMODE, TM_PLAINTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE, 0);
    // Without this mask the control sends no EN_CHANGE, and Command would not learn of a person's
    // edits.
    SendMessageW(Handle(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    SetCapacity(capacity_);
    // The target measures points and checks for a disabled window by its handle, so it must know
    // the new one before drops can reach it.
    drop_->Rebind(Handle());
    RegisterDrop(Handle(), drop_.get());
}

void TRichEditControl::SetEnabled(bool enabled) {
    EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

// A capacity of 10 sets a limit of 9. Zero stays zero, as taking one from it would wrap round to a
// huge number.
void TRichEditControl::SetCapacity(std::size_t capacity) {
    capacity_ = capacity;
    // The control's own limit, for what a person types or pastes: it counts each line's break
    // but not the last line's, which the layer's measure counts too.
    SendMessageW(Handle(), EM_EXLIMITTEXT, 0,
                 static_cast<LPARAM>(capacity_ > 0 ? capacity_ - 1 : 0));
}

// Counts the last line's break, which the control leaves out: "abc" measures 4, an empty view 0.
std::size_t TRichEditControl::Size() const {
    GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto length = static_cast<std::size_t>(
        SendMessageW(Handle(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
    return length == 0 ? 0 : length + 1;
}

std::u16string TRichEditControl::Text() const {
    GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto length = static_cast<std::size_t>(
        SendMessageW(Handle(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
    // One unit more than the text, for the terminator the control writes: "abc" needs 4 units, a
    // buffer of 8 bytes. The resize below takes the terminator off again.
    std::u16string text(length + 1, u'\0');
    GETTEXTEX get{static_cast<DWORD>(text.size() * sizeof(char16_t)), GT_DEFAULT, 1200, nullptr,
                  nullptr};
    const auto got = static_cast<std::size_t>(SendMessageW(Handle(), EM_GETTEXTEX,
                                                           reinterpret_cast<WPARAM>(&get),
                                                           reinterpret_cast<LPARAM>(text.data())));
    text.resize(std::min(got, length));
    return text;
}

void TRichEditControl::ReplaceText(std::u16string_view text) {
    const std::u16string terminated(text);
    // The old text decides, not the new one: 10,000 characters put into an empty view go in place,
    // and the "22" that replaces them goes into a new control.
    if (Size() > RecreateAbove) {
        RecreateWith(terminated);
    } else {
        SetTextInPlace(terminated);
    }
}

void TRichEditControl::SetTextInPlace(const std::u16string& text) {
    // The control sends EN_CHANGE while it handles the message, so the flag has to be up around
    // the call. ST_DEFAULT also clears the undo history, so a person cannot undo back to the
    // replaced text.
    editing_ = true;
    SETTEXTEX set{ST_DEFAULT, 1200};
    SendMessageW(Handle(), EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set),
                 reinterpret_cast<LPARAM>(text.c_str()));
    editing_ = false;
}

// Everything the new window needs is read from the old one first, and the old one is destroyed
// only after the new one is filled.
void TRichEditControl::RecreateWith(const std::u16string& text) {
    HWND old = Handle();
    HWND parent = GetParent(old);
    RECT frame;
    GetWindowRect(old, &frame);
    // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&frame), 2);
    wchar_t windowClass[64] = {};
    GetClassNameW(old, windowClass, 64);
    // Read now, because destroying the focused window takes the focus from it.
    const bool focused = GetFocus() == old;
    HWND before = GetWindow(old, GW_HWNDPREV);
    HWND made =
        CreateWindowExW(static_cast<DWORD>(GetWindowLongPtrW(old, GWL_EXSTYLE)), windowClass,
                        nullptr, static_cast<DWORD>(GetWindowLongPtrW(old, GWL_STYLE)), frame.left,
                        frame.top, frame.right - frame.left, frame.bottom - frame.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(old))),
                        GetModuleHandleW(nullptr), nullptr);
    // Nothing about the old control has changed up to here, so it can simply go on being used.
    if (made == nullptr) {
        SetTextInPlace(text); // the slow way still works
        return;
    }
    PARAFORMAT2 paragraph{};
    paragraph.cbSize = sizeof(paragraph);
    SendMessageW(old, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
    // The control filled in a mask for all it reported; narrowed to the alignment, only that is
    // carried over.
    paragraph.dwMask = PFM_ALIGNMENT;
    // Tab order is window order: the new control takes the old one's place in it.
    SetWindowPos(made, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // After Rebind, Handle() means the new window, so the old one's registration is ended while it
    // is still at hand.
    RevokeDrop(old);
    Rebind(made);
    SetUp();
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    // Paragraph format applies to the selection, so everything is selected first.
    SendMessageW(made, EM_SETSEL, 0, -1);
    SendMessageW(made, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
    SetTextInPlace(text);
    DestroyWindow(old);
    if (focused) {
        SetFocus(made);
    }
}

void TRichEditControl::AppendText(std::u16string_view text) {
    const std::u16string terminated(text);
    editing_ = true;
    // Lies past the last character, "abc" giving 4 + 1 = 5, and the control brings it back to its
    // end. Any selection is dropped, so the append replaces nothing.
    const auto end = static_cast<LONG>(Size() + 1);
    CHARRANGE at{end, end};
    SendMessageW(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
    // FALSE keeps the append out of the undo history.
    SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(terminated.c_str()));
    editing_ = false;
}

// Posted and not sent, so the flush runs from the message loop after the caller has returned;
// Message then calls FlushDue.
void TRichEditControl::AskFlush() {
    PostMessageW(Handle(), FlushMessage, 0, 0);
}

void TRichEditControl::Command(WORD code) {
    if (code == EN_CHANGE && !editing_) {
        EditedByOthers();
    }
}

// Selected text counts as room, since what goes in replaces it. With "ab" in a view of capacity 10
// and nothing selected, Size() is 3 and 7 characters fit.
std::size_t TRichEditControl::Room() const {
    CHARRANGE selection{};
    SendMessageW(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    const auto selected =
        static_cast<std::size_t>(std::max<LONG>(selection.cpMax - selection.cpMin, 0));
    return RoomLeft(Size(), selected, capacity_);
}

void TRichEditControl::ContextMenu(std::optional<POINT> at) {
    HWND control = Handle();
    CHARRANGE selection{};
    SendMessageW(control, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    // Asked for by keys, the menu opens at the selection's end, turned from client into screen
    // coordinates.
    if (!at) {
        POINTL caret{};
        SendMessageW(control, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&caret), selection.cpMax);
        POINT point{caret.x, caret.y};
        ClientToScreen(control, &point);
        at = point;
    }
    TEditState state;
    state.canUndo = SendMessageW(control, EM_CANUNDO, 0, 0) != 0;
    state.canRedo = SendMessageW(control, EM_CANREDO, 0, 0) != 0;
    state.selected = selection.cpMax > selection.cpMin;
    state.canPaste = IsClipboardFormatAvailable(CF_UNICODETEXT) != 0;
    state.hasText = Size() > 0;
    // Each entry is the control's own message, as its keys send it, but Paste: what fits, as
    // Ctrl+V.
    struct TMessage {
        TEditCommand command;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    static constexpr TMessage Messages[] = {
        {TEditCommand::Undo, EM_UNDO, 0, 0},    {TEditCommand::Redo, EM_REDO, 0, 0},
        {TEditCommand::Cut, WM_CUT, 0, 0},      {TEditCommand::Copy, WM_COPY, 0, 0},
        {TEditCommand::Delete, WM_CLEAR, 0, 0}, {TEditCommand::SelectAll, EM_SETSEL, 0, -1},
    };
    const TEditCommand chosen = ShowEditMenu(control, *at, state);
    if (chosen == TEditCommand::Paste) {
        Paste();
    }
    for (const TMessage& entry : Messages) {
        if (entry.command == chosen) {
            SendMessageW(control, entry.message, entry.wParam, entry.lParam);
        }
    }
}

void TRichEditControl::Paste() {
    InsertFitting(ClipboardText(Handle()));
}

// With a capacity of 10, "abc" pasted three times fills the view (9 characters and the last
// break), and a fourth paste puts in nothing. When nothing fits, the selection stays, where
// replacing it with an empty text would delete it.
void TRichEditControl::InsertFitting(std::u16string_view text) {
    text = text.substr(0, FittingLength(text, Room()));
    if (!text.empty()) {
        const std::u16string fits(text);
        // TRUE lets a person undo the insertion. editing_ stays down, so the change is reported
        // through Command as a person's edit.
        SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(fits.c_str()));
    }
}

// A case that returns keeps the message from the control; one that breaks lets the control handle
// it as well.
LRESULT TRichEditControl::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case FlushMessage:
        FlushDue();
        return 0;
    case WM_GETDLGCODE: {
        // Tab moves the focus on, as in every other control of the window.
        LRESULT code = ClassMessage(message, wParam, lParam);
        // Null when the system asks in general and not about one key; the control's own answer
        // then stands.
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_TAB) {
            code &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        }
        return code;
    }
    case WM_KEYDOWN:
        // A multiline edit control takes Esc for its dialog's Cancel and asks the window to
        // close; here Esc does nothing, as in every other control of the window.
        if (wParam == VK_ESCAPE) {
            return 0;
        }
        // The control pastes Ctrl+V and Shift+Insert itself, past any limit: they paste here.
        if ((wParam == 'V' && KeyDown(VK_CONTROL) && !KeyDown(VK_MENU)) ||
            (wParam == VK_INSERT && KeyDown(VK_SHIFT) && !KeyDown(VK_CONTROL))) {
            // Ctrl+V with Alt is left out because AltGr arrives as Ctrl and Alt together and may
            // type a character.
            Paste();
            return 0;
        }
        break;
    case WM_PASTE:
        Paste();
        return 0;
    case WM_KEYUP:
        // The Menu key, which the control does not hand to the system to make a menu request of.
        if (wParam == VK_APPS) {
            ContextMenu(std::nullopt);
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        // By the mouse at its pointer; by Shift+F10 or the Menu key (-1) at the caret.
        ContextMenu(lParam == -1
                        ? std::nullopt
                        : std::optional<POINT>(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return 0;
    // Kept for RecreateWith, which gives the same font to the next window.
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        break;
    case WM_DESTROY:
        RevokeDrop(Handle());
        break;
    // Holding back the Esc key press does not stop its character, which arrives as a message of
    // its own.
    case WM_CHAR:
        if (wParam == VK_ESCAPE) {
            return 0;
        }
        // Control characters such as Backspace pass even in a full view, or a person could not
        // make room with them. Enter adds a break, so it is refused like a letter.
        if ((wParam >= 0x20 || wParam == '\r') && Room() == 0) {
            MessageBeep(MB_OK); // a full view takes no more
            return 0;
        }
        break;
    default:
        break;
    }
    return ClassMessage(message, wParam, lParam);
}

} // namespace forms::win32
