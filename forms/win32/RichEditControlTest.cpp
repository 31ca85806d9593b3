// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// What only the Win32 back end has: the RichEdit control's own limit, its paste keys, and the
// control made again for a long text.
#include "forms/win32/RichEditControl.h"

#include "forms/Form.h"
#include "forms/RichEdit.h"
#include "forms/testing/Probe.h"
#include "forms/win32/Window.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

extern const forms::TFormDescription ContractForm;

namespace forms {
namespace {

// The key pressed on the control with a modifier held, as the control reads the keyboard
// (WM_SYSKEYDOWN for F10, which the system keeps for menus).
void PressHolding(TControl& control, int modifier, WPARAM key, UINT message = WM_KEYDOWN) {
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(held));
    held[modifier] |= 0x80;
    SetKeyboardState(held);
    SendMessageW(win32::HandleOf(control), message, key, 1);
    SetKeyboardState(keys);
}

// Typing goes on to the capacity, far past the control's own limit of 32,767 characters, and
// stops there, the last line's break counted; a long text makes the control again, which keeps
// the limit.
TEST(RichEditControl, TypingGoesOnToTheCapacityPastTheControlsOwnLimit) {
    TForm form(ContractForm);
    auto& view = dynamic_cast<win32::TRichEditControl&>(form.Find<TRichEdit>("View"));
    for (const std::size_t capacity : {std::size_t{65'536}, std::size_t{10}}) {
        SCOPED_TRACE(capacity);
        view.SetCapacity(capacity);
        std::u16string before(capacity - 2, u'a');
        for (std::size_t i = 7; i < before.size(); i += 8) {
            before[i] = u'\r'; // short lines, which the control lays out quickly
        }
        view.ReplaceText(before);
        HWND control = win32::HandleOf(view);
        SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(before.size()),
                     static_cast<LPARAM>(before.size()));
        for (const wchar_t typed : {L'x', L'y', L'z'}) {
            SendMessageW(control, WM_CHAR, typed, 1);
        }
        std::u16string shown = before + u"x";
        std::replace(shown.begin(), shown.end(), u'\r', u'\n');
        EXPECT_EQ(probe::Shown(view), shown);
    }
}

TEST(RichEditControl, ShiftInsertPastesNoMoreThanFits) {
    TForm form(ContractForm);
    probe::ShowActive(form);
    auto& view = dynamic_cast<win32::TRichEditControl&>(form.Find<TRichEdit>("View"));
    view.SetCapacity(10);
    probe::Focus(view);
    probe::Paste(u"abc"); // puts it on the clipboard too
    view.ReplaceText(u"");
    for (int i = 0; i < 4; ++i) {
        PressHolding(view, VK_SHIFT, VK_INSERT);
    }
    EXPECT_EQ(probe::Shown(view), u"abcabcabc");
}

// Rich text on the clipboard, with an embedded object in it, goes in as its plain text alone:
// nothing it holds is made, linked or run.
TEST(RichEditControl, APasteTakesTheTextAndNoObject) {
    TForm form(ContractForm);
    probe::ShowActive(form);
    auto& view = dynamic_cast<win32::TRichEditControl&>(form.Find<TRichEdit>("View"));
    probe::Focus(view);
    probe::Paste(u"plain"); // the text the clipboard also holds
    const std::string rtf = R"({\rtf1\ansi {\object\objemb{\*\objclass Package}{\*\objdata )"
                            R"(0105000002000000}}rich})";
    ASSERT_TRUE(OpenClipboard(nullptr));
    const UINT format = RegisterClipboardFormatW(L"Rich Text Format");
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, rtf.size() + 1);
    std::copy(rtf.c_str(), rtf.c_str() + rtf.size() + 1, static_cast<char*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(format, memory); // beside the text, which stays
    CloseClipboard();
    view.ReplaceText(u"");
    probe::Select(view, 0, 0);
    PressHolding(view, VK_CONTROL, 'V');
    EXPECT_EQ(probe::Shown(view), u"plain");
}

// Replacing a long text makes a new control in the old one's place: a person sees the same view.
TEST(RichEditControl, AViewMadeAgainLooksAndBehavesAsTheOldOne) {
    TForm form(ContractForm);
    probe::ShowActive(form);
    auto& view = dynamic_cast<win32::TRichEditControl&>(form.Find<TRichEdit>("View"));
    const auto state = [&view] {
        HWND handle = win32::HandleOf(view);
        CHARFORMAT2W font{};
        font.cbSize = sizeof(font);
        SendMessageW(handle, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&font));
        PARAFORMAT2 paragraph{};
        paragraph.cbSize = sizeof(paragraph);
        SendMessageW(handle, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
        return std::tuple(std::wstring(font.szFaceName), font.yHeight, font.wWeight,
                          SendMessageW(handle, WM_GETFONT, 0, 0), paragraph.wAlignment,
                          // the scroll bar comes and goes with the text's height
                          GetWindowLongPtrW(handle, GWL_STYLE) & ~(WS_VSCROLL | WS_HSCROLL),
                          GetWindowLongPtrW(handle, GWL_EXSTYLE), GetDlgCtrlID(handle),
                          probe::Geometry(view), SendMessageW(handle, EM_GETLIMITTEXT, 0, 0),
                          SendMessageW(handle, EM_GETEVENTMASK, 0, 0));
    };
    view.SetCapacity(20'000);
    view.ReplaceText(std::u16string(10'000, u'2'));
    const auto before = state();
    HWND old = win32::HandleOf(view);
    view.ReplaceText(u"22");
    ASSERT_NE(win32::HandleOf(view), old) << "the text was short enough to replace in place";
    EXPECT_EQ(state(), before);
    EXPECT_EQ(std::get<0>(before), L"MS Sans Serif");
}

void PutOnTheClipboard(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    std::copy(text.c_str(), text.c_str() + text.size() + 1,
              static_cast<char16_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// The control would take a drop past any limit: the view's own drop target takes it instead,
// cut to fit, on every control the view has been.
TEST(RichEditControl, TextDroppedOnTheViewIsCutToWhatFits) {
    TForm form(ContractForm);
    probe::ShowActive(form);
    auto& view = dynamic_cast<win32::TRichEditControl&>(form.Find<TRichEdit>("View"));
    auto& control = dynamic_cast<win32::TRichEditControl&>(view);
    const auto registered = [&view, &control] {
        return RegisterDragDrop(win32::HandleOf(view), &control.DropTarget()) ==
               DRAGDROP_E_ALREADYREGISTERED;
    };
    EXPECT_TRUE(registered());
    view.SetCapacity(20'000);
    view.ReplaceText(std::u16string(10'000, u'2'));
    view.ReplaceText(u"ab"); // in a new control
    EXPECT_TRUE(registered());

    view.SetCapacity(10);
    PutOnTheClipboard(std::u16string(1'048'576, u'x'));
    IDataObject* data = nullptr;
    ASSERT_EQ(OleGetClipboard(&data), S_OK);
    RECT frame;
    GetWindowRect(win32::HandleOf(view), &frame);
    const POINTL start{frame.left + 4, frame.top + 4}; // before the first character
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(control.DropTarget().DragEnter(data, MK_LBUTTON, start, &effect), S_OK);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY)) << "nothing is taken from the source";
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    EXPECT_EQ(control.DropTarget().Drop(data, MK_LBUTTON, start, &effect), S_OK);
    data->Release();
    EXPECT_EQ(probe::Shown(view), u"xxxxxxxab");
}

// What a context menu showed: each entry's caption and whether it could be chosen.
struct TMenuSeen {
    std::vector<std::pair<std::wstring, bool>> entries;
};
TMenuSeen* menuSeen = nullptr;
wchar_t menuChoice = 0;

// Runs in the menu's own loop: reads the menu, then chooses the entry of that key, or closes it.
void CALLBACK ReadTheMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND popup = FindWindowW(L"#32768", nullptr);
    if (popup == nullptr || !IsWindowVisible(popup)) {
        return;
    }
    KillTimer(nullptr, timer);
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[64]{};
        if (GetMenuStringW(menu, static_cast<UINT>(i), caption, 64, MF_BYPOSITION) > 0) {
            const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
            menuSeen->entries.emplace_back(caption, (state & (MF_GRAYED | MF_DISABLED)) == 0);
        }
    }
    if (menuChoice != 0) {
        PostMessageW(popup, WM_CHAR, menuChoice, 0);
    } else {
        EndMenu();
    }
}

TMenuSeen WithTheMenu(const std::function<void()>& ask, wchar_t choice) {
    TMenuSeen seen;
    menuSeen = &seen;
    menuChoice = choice;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, ReadTheMenu);
    ask();
    KillTimer(nullptr, timer);
    probe::ProcessEvents();
    menuSeen = nullptr;
    return seen;
}

// The view's context menu, as right-click, Shift+F10 and the Menu key ask for it: the entries
// of the toolkit's own view on Linux, enabled as the view's state allows, and Paste from it
// keeping to the capacity as Ctrl+V does.
TEST(RichEditControl, TheViewHasTheEditMenuOfTheLinuxView) {
    TForm form(ContractForm);
    probe::ShowActive(form);
    auto& view = dynamic_cast<win32::TRichEditControl&>(form.Find<TRichEdit>("View"));
    HWND control = win32::HandleOf(view);
    view.SetCapacity(10);
    view.ReplaceText(u"abc");
    probe::Focus(view);
    SendMessageW(control, EM_SETSEL, 0, 1);
    PutOnTheClipboard(u"xyzxyzxyz");
    const std::vector<std::pair<std::wstring, bool>> expected{
        {L"&Undo", false}, {L"&Redo", false},  {L"Cu&t", true},       {L"&Copy", true},
        {L"&Paste", true}, {L"&Delete", true}, {L"Select &All", true}};
    RECT frame;
    GetWindowRect(control, &frame);
    const auto rightClick = [&] {
        SendMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control),
                     MAKELPARAM(frame.left + 10, frame.top + 10));
    };
    const auto shiftF10 = [&] {
        PressHolding(view, VK_SHIFT, VK_F10, WM_SYSKEYDOWN);
    };
    const auto menuKey = [&] {
        SendMessageW(control, WM_KEYDOWN, VK_APPS, 1);
        SendMessageW(control, WM_KEYUP, VK_APPS, 0xC0000001);
    };
    for (const auto& [how, ask] :
         {std::pair<const char*, std::function<void()>>{"right-click", rightClick},
          {"Shift+F10", shiftF10},
          {"the Menu key", menuKey}}) {
        SCOPED_TRACE(how);
        EXPECT_EQ(WithTheMenu(ask, 0).entries, expected);
    }
    // Paste from the menu puts in what Ctrl+V does: what fits of the clipboard.
    PressHolding(view, VK_CONTROL, 'V');
    const std::u16string pastedByKeys = probe::Shown(view);
    EXPECT_LT(pastedByKeys.size(), std::u16string(u"xyzxyzxyzbc").size());
    view.ReplaceText(u"abc");
    SendMessageW(control, EM_SETSEL, 0, 1);
    EXPECT_EQ(WithTheMenu(rightClick, L'p').entries.size(), expected.size());
    EXPECT_EQ(probe::Shown(view), pastedByKeys);
}

} // namespace
} // namespace forms
