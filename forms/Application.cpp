// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Application.h"

#include "forms/ErrorText.h"
#include "forms/Lines.h"

namespace forms {

TApplication* TApplication::instance_ = nullptr;

void TApplication::HandleException(std::exception_ptr error) noexcept {
    const std::string message = MessageOf(error);
    if (instance_ != nullptr && instance_->onException_) {
        instance_->onException_(message);
        return;
    }
    // What the handler did before it failed reaches the screen before the box covers it.
    TLines::FlushAll();
    ShowErrorBox(instance_ != nullptr ? instance_->title_ : std::string(), ErrorText(message));
}

void OnClick(TButton& button, std::function<void()> handler) {
    button.AddClick([handler = std::move(handler)] { Guarded(handler); });
}

} // namespace forms
