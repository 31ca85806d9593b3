#pragma once

#include <QApplication>
#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace forms {

// The one application object: the toolkit's own, the main form it owns, the title that captions
// its message boxes, and the error display that every event handler falls back on.
class TApplication {
public:
    // The program takes no options: of the command line, the toolkit is handed only the program's
    // name, so that its own options (-qwindowtitle, -style and the like) change nothing.
    TApplication(int argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    [[nodiscard]] static TApplication* Instance() noexcept { return instance_; }

    [[nodiscard]] const std::string& Title() const noexcept { return title_; }
    void SetTitle(std::string_view title);
    // The desktop entry (quorlex.desktop) that describes the program, by its name less ".desktop".
    void SetDesktopEntry(std::string_view id);

    // Creates the main form; its constructor reads the form description and runs its creation
    // handler. The application owns it from then on.
    template <typename Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        mainForm_ = std::move(form);
    }

    // Shows the main form and runs the message loop until it closes.
    int Run();

    // What the error display does with a message; the default is a modal error box. Replacing it
    // is for code that must not wait on a person, such as benchmarks.
    using ExceptionHandler = std::function<void(std::string_view message)>;
    void SetExceptionHandler(ExceptionHandler handler) { onException_ = std::move(handler); }

    // Hands an exception that left an event handler to the error display.
    static void HandleException(std::exception_ptr error) noexcept;

private:
    static void ShowErrorBox(std::string_view title, std::string_view message);

    static TApplication* instance_;
    int qtArgc_ = 1;
    std::array<char*, 2> qtArgv_;
    QtMessageHandler toolkitHandler_; // what handled the toolkit's messages before start-up
    QApplication qt_;                 // after the arguments it keeps a reference to
    std::string title_;
    ExceptionHandler onException_;
    std::unique_ptr<QWidget> mainForm_;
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
