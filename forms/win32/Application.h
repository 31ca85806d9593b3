#pragma once

#include "forms/win32/Form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

// The one application object: the main form it owns, the title that captions its message boxes,
// the message loop and the error display that every event handler falls back on.
class TApplication {
public:
    // The program takes no options; the command line is not read.
    TApplication(int argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    [[nodiscard]] static TApplication* Instance() noexcept { return instance_; }

    [[nodiscard]] const std::string& Title() const noexcept { return title_; }
    void SetTitle(std::string_view title) { title_ = title; }
    void SetDesktopEntry(std::string_view) {} // desktops on Windows go by the executable

    template <typename Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        mainForm_ = std::move(form);
    }

    // Shows the main form and runs the message loop until it closes.
    int Run();

    using ExceptionHandler = std::function<void(std::string_view message)>;
    void SetExceptionHandler(ExceptionHandler handler) { onException_ = std::move(handler); }

    static void HandleException(std::exception_ptr error) noexcept;

private:
    static void ShowErrorBox(std::string_view title, std::string_view message);

    static TApplication* instance_;
    std::string title_;
    ExceptionHandler onException_;
    std::unique_ptr<TForm> mainForm_;
};

// Runs an event handler so that nothing it throws reaches the message loop.
template <typename Handler> void Guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
    }
}

} // namespace forms
