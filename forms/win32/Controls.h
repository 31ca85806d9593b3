#pragma once

#include "forms/win32/Application.h"
#include "forms/win32/Form.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// A single-line edit box. Its maximum length counts characters, and it holds no line break: of a
// pasted text with line breaks only the first line goes in, and of an insertion that does not
// fit, the part that fits.
class TEdit : public TControl {
public:
    TEdit(const TControlDescription& description, HWND handle);

    [[nodiscard]] int MaxLength() const noexcept { return maxLength_; }
    // Puts text in at the selection as a paste would, under the box's rules.
    void Insert(std::u16string text);

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
    int maxLength_;
    WNDPROC control_;
};

class TButton : public TControl {
public:
    TButton(const TControlDescription& description, HWND handle);
    void AddClick(std::function<void()> handler) { clicks_.push_back(std::move(handler)); }
    void Command(WORD code) override;

private:
    std::vector<std::function<void()>> clicks_;
};

// An edit box's text in the program's code page.
[[nodiscard]] std::string Text(const TEdit& edit);
// Cut to the box's maximum length, as typing and pasting are.
void SetText(TEdit& edit, std::string_view text);

void SetCaption(TButton& button, std::string_view caption);
void SetEnabled(TControl& control, bool enabled);

// Runs the handler on every click, inside the application's error display.
template <typename Handler> void OnClick(TButton& button, TForm& /*context*/, Handler handler) {
    button.AddClick([handler = std::move(handler)] { Guarded(handler); });
}

// The text of a window, and a window's text set, in UTF-16.
[[nodiscard]] std::u16string WindowText(HWND handle);
void SetWindowText(HWND handle, const std::u16string& text);
// What the clipboard holds as text; empty if nothing.
[[nodiscard]] std::u16string ClipboardText(HWND owner);

} // namespace forms
