// The application object over the Win32 message loop.
#include "forms/Application.h"

#include "forms/Cp1252.h"
#include "forms/win32/NativeForm.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <utility>

namespace forms {

struct TApplication::TNative {};

TApplication::TApplication(int, char**)
    : native_(std::make_unique<TNative>()) {
    instance_ = this;
    // The manifest asks for Common Controls 6; this loads them before the first control.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

TApplication::~TApplication() {
    mainForm_.reset();
    instance_ = nullptr;
}

void TApplication::SetTitle(std::string_view title) {
    title_ = title;
}

void TApplication::SetDesktopEntry(std::string_view) {}

int TApplication::Run() {
    if (std::exchange(startFailed_, false)) {
        return 1; // the error display has said why
    }
    if (!mainForm_) {
        return 0;
    }
    mainForm_->Show();
    HWND form = win32::HandleOf(*mainForm_);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the arrow keys move the focus as in a dialog.
        if (!IsDialogMessageW(form, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    HWND owner = instance_ != nullptr && instance_->mainForm_
                     ? win32::HandleOf(*instance_->mainForm_)
                     : GetActiveWindow();
    // The lines are in their views; the window is painted now, before the box covers it.
    if (owner != nullptr) {
        RedrawWindow(owner, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    const std::u16string wideText = ToUtf16(text);
    const std::u16string wideCaption = ToUtf16(caption);
    if (MessageBoxW(owner, reinterpret_cast<const wchar_t*>(wideText.c_str()),
                    reinterpret_cast<const wchar_t*>(wideCaption.c_str()),
                    MB_ICONERROR | MB_OK) != IDOK) {
        // No box could be shown, as when the window itself could not be made (Wine answers -1
        // then, not the 0 that Windows documents).
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        std::fflush(stderr);
    }
}

} // namespace forms
