#include "forms/win32/Application.h"

#include "forms/Cp1252.h"
#include "forms/ErrorText.h"
#include "forms/win32/Lines.h"

namespace forms {

TApplication* TApplication::instance_ = nullptr;

TApplication::TApplication(int, char**) {
    instance_ = this;
}

TApplication::~TApplication() {
    mainForm_.reset();
    instance_ = nullptr;
}

int TApplication::Run() {
    if (!mainForm_) {
        return 0;
    }
    mainForm_->Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab and the arrow keys move the focus as in a dialog.
        if (!IsDialogMessageW(mainForm_->Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
    const std::string message = MessageOf(error);
    if (instance_ == nullptr) {
        ShowErrorBox({}, message);
    } else if (instance_->onException_) {
        instance_->onException_(message);
    } else {
        ShowErrorBox(instance_->Title(), message);
    }
}

void TApplication::ShowErrorBox(std::string_view title, std::string_view message) {
    HWND owner =
        instance_ != nullptr && instance_->mainForm_ ? instance_->mainForm_->Handle() : nullptr;
    // What the handler did before it failed reaches the screen before the box covers it.
    TRichEdit::FlushAll();
    if (owner != nullptr) {
        UpdateWindow(owner);
        RedrawWindow(owner, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    const std::u16string text = ToUtf16(ErrorText(message));
    const std::u16string caption = ToUtf16(title);
    MessageBoxW(owner, reinterpret_cast<const wchar_t*>(text.c_str()),
                reinterpret_cast<const wchar_t*>(caption.c_str()), MB_ICONERROR | MB_OK);
}

} // namespace forms
