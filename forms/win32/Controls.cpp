#include "forms/win32/Controls.h"

#include "forms/Cp1252.h"

#include <algorithm>

namespace forms {

namespace {

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Characters, a surrogate pair counting one.
std::size_t CountCharacters(std::u16string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char16_t unit) { return !IsLowSurrogate(unit); }));
}

// The first characters of the text, never half of one.
std::u16string FirstCharacters(std::u16string text, std::size_t characters) {
    std::size_t units = 0;
    for (std::size_t seen = 0; units < text.size(); ++units) {
        if (!IsLowSurrogate(text[units]) && seen++ == characters) {
            break;
        }
    }
    text.resize(units);
    return text;
}

} // namespace

std::u16string WindowText(HWND handle) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, u'\0');
    const int length = GetWindowTextW(handle, reinterpret_cast<wchar_t*>(text.data()),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::u16string ClipboardText(HWND owner) {
    std::u16string text;
    if (OpenClipboard(owner)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* units = static_cast<const char16_t*>(GlobalLock(data))) {
                text = units;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    return text;
}

void SetWindowText(HWND handle, const std::u16string& text) {
    SetWindowTextW(handle, reinterpret_cast<const wchar_t*>(text.c_str()));
}

TEdit::TEdit(const TControlDescription& description, HWND handle)
    : TControl(description, handle)
    , maxLength_(description.maxLength) {
    // The control counts UTF-16 units; at two a character it never cuts what the rule keeps.
    SendMessageW(handle, EM_SETLIMITTEXT, maxLength_ > 0 ? 2 * maxLength_ : 0, 0);
    control_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TEdit::Procedure)));
}

void TEdit::Insert(std::u16string text) {
    // Only the first line goes in.
    text.resize(std::min(text.find_first_of(u"\r\n"), text.size()));
    if (maxLength_ > 0) {
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                     reinterpret_cast<LPARAM>(&to));
        const std::u16string all = WindowText(Handle());
        const std::size_t kept = CountCharacters(all) -
                                 CountCharacters(std::u16string_view(all).substr(from, to - from));
        const auto room =
            static_cast<std::size_t>(maxLength_) - std::min<std::size_t>(kept, maxLength_);
        text = FirstCharacters(std::move(text), room);
    }
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT CALLBACK TEdit::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* edit =
        static_cast<TEdit*>(reinterpret_cast<TControl*>(GetWindowLongPtrW(handle, GWLP_USERDATA)));
    switch (message) {
    case WM_PASTE:
        edit->Insert(ClipboardText(handle));
        return 0;
    case WM_CHAR:
        if (wParam == '\r' || wParam == '\n') {
            return 0;
        }
        if (wParam >= 0x20 && edit->maxLength_ > 0 &&
            !IsLowSurrogate(static_cast<char16_t>(wParam))) {
            DWORD from = 0;
            DWORD to = 0;
            SendMessageW(handle, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                         reinterpret_cast<LPARAM>(&to));
            const std::u16string all = WindowText(handle);
            if (CountCharacters(all) -
                    CountCharacters(std::u16string_view(all).substr(from, to - from)) >=
                static_cast<std::size_t>(edit->maxLength_)) {
                MessageBeep(MB_OK);
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return CallWindowProcW(edit->control_, handle, message, wParam, lParam);
}

TButton::TButton(const TControlDescription& description, HWND handle)
    : TControl(description, handle) {}

void TButton::Command(WORD code) {
    if (code == BN_CLICKED) {
        for (const auto& click : clicks_) {
            click();
        }
    }
}

std::string Text(const TEdit& edit) {
    return FromUtf16(WindowText(edit.Handle()));
}

void SetText(TEdit& edit, std::string_view text) {
    SetWindowText(edit.Handle(), u"");
    edit.Insert(ToUtf16(text));
}

void SetCaption(TButton& button, std::string_view caption) {
    SetWindowText(button.Handle(), ToUtf16(caption));
}

void SetEnabled(TControl& control, bool enabled) {
    EnableWindow(control.Handle(), enabled ? TRUE : FALSE);
}

} // namespace forms
