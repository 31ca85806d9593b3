// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

// The one application object: the toolkit's start, the main form it owns, the title that names
// the program and captions its message boxes, the message loop, and the error display that every
// event handler falls back on.
class TApplication {
public:
    // The program takes no options: the toolkit is handed at most the program's name, so that
    // its own options change nothing.
    TApplication(int argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    [[nodiscard]] static TApplication* Instance() noexcept { return instance_; }

    void SetTitle(std::string_view title);
    // The desktop entry that describes the program (com.example.quorlex.desktop), by its name
    // less ".desktop"; desktops match the window with it. Windows goes by the executable instead.
    void SetDesktopEntry(std::string_view id);

    // Creates the main form; its constructor reads the form description and runs its creation
    // handler. The application owns it from then on. If the form cannot be made, the error
    // display says why, the reference stays null and Run() ends the program with status 1.
    template <typename Form> void CreateForm(Form*& reference) {
        reference = nullptr;
        try {
            auto form = std::make_unique<Form>();
            reference = form.get();
            mainForm_ = std::move(form);
        } catch (...) {
            startFailed_ = true;
            HandleException(std::current_exception());
        }
    }
    [[nodiscard]] TForm* MainForm() const noexcept { return mainForm_.get(); }

    // Shows the main form and runs the message loop until it closes; the program's exit status.
    int Run();

    // What the error display does with a message; the default is a modal error box. Replacing it
    // is for code that must not wait on a person, such as benchmarks.
    using ExceptionHandler = std::function<void(std::string_view message)>;
    void SetExceptionHandler(ExceptionHandler handler) { onException_ = std::move(handler); }

    // Hands an exception that left an event handler to the error display.
    static void HandleException(std::exception_ptr error) noexcept;

    struct TNative; // the back end's own state

private:
    // The back end's modal error box, over the main form if there is one, once what the handler
    // did before it failed is on screen; the standard error stream where no box can be shown.
    static void ShowErrorBox(const std::string& caption, const std::string& text);

    static TApplication* instance_;
    std::unique_ptr<TNative> native_;
    std::string title_;
    ExceptionHandler onException_;
    std::unique_ptr<TForm> mainForm_;
    bool startFailed_ = false;
};

// Runs an event handler so that nothing it throws reaches the toolkit's event loop.
template <typename Handler> void Guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
    }
}

} // namespace forms
