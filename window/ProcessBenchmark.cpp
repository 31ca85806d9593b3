#include "forms/Application.h"
#include "window/Unit1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#if __has_include(<spawn.h>)
#include <spawn.h>
#include <sys/wait.h>
#define QUORLEX_HAVE_SPAWN 1
#endif

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::size_t errorsShown = 0;

// Finishes what the event loop would do before a person sees the view: the queued lines arrive,
// the view lays out and paints.
void Settle(QPlainTextEdit& view) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    view.viewport()->repaint();
}

struct ShownWindow {
    ShownWindow() {
        form.show();
        QCoreApplication::processEvents();
    }
    template <typename Widget> Widget& Find(const char* name) {
        return *form.findChild<Widget*>(QString::fromLatin1(name));
    }
    TForm1 form;
    QPlainTextEdit& memo = Find<QPlainTextEdit>("Memo1");
    QLineEdit& number = Find<QLineEdit>("Edit1");
    QPushButton& process = Find<QPushButton>("Button1");
};

void BM_Process(benchmark::State& state, const char* number) {
    ShownWindow window;
    window.number.setText(QString::fromLatin1(number));
    errorsShown = 0;
    for (auto _ : state) {
        window.process.click();
        Settle(window.memo);
    }
    const auto characters = static_cast<std::int64_t>(window.memo.document()->characterCount());
    state.SetBytesProcessed(state.iterations() * characters);
    state.counters["lines"] = window.memo.document()->blockCount();
    state.counters["errors"] = static_cast<double>(errorsShown);
}

// The floor: the same text into the same widget in one call.
void BM_SetPlainTextFloor(benchmark::State& state, const char* number) {
    ShownWindow window;
    window.number.setText(QString::fromLatin1(number));
    window.process.click();
    Settle(window.memo);
    const QString text = window.memo.toPlainText();
    for (auto _ : state) {
        window.memo.setPlainText(text);
        Settle(window.memo);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["lines"] = window.memo.document()->blockCount();
}

BENCHMARK_CAPTURE(BM_Process, 22222222, "22222222")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetPlainTextFloor, 22222222, "22222222")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Process, 7777777_full, "7777777")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetPlainTextFloor, 7777777_full, "7777777")->Unit(benchmark::kMillisecond);

class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

std::unique_ptr<QWidget> BareWindow() {
    // The least a window with a text view costs.
    auto window = std::make_unique<QWidget>();
    window->resize(310, 619);
    auto* view = new QPlainTextEdit(window.get());
    view->setGeometry(72, 128, 233, 377);
    return window;
}

std::unique_ptr<QWidget> QuorlexWindow() {
    return std::make_unique<TForm1>();
}

void ShowUntilFirstPaint(QWidget& window) {
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.show();
    while (!watch.painted) {
        QCoreApplication::processEvents();
    }
    window.removeEventFilter(&watch);
}

#ifdef QUORLEX_HAVE_SPAWN
// A whole start-up, as a person launching the program waits for it: a new process that
// initialises the toolkit, builds the window and paints it once, then ends at once.
constexpr std::string_view ChildFlag = "--first-paint-of=";

int RunFirstPaintChild(std::string_view which, int argc, char** argv) {
    forms::TApplication application(argc, argv);
    application.SetTitle("Quorlex");
    auto window = which == "quorlex" ? QuorlexWindow() : BareWindow();
    ShowUntilFirstPaint(*window);
    std::_Exit(0); // tearing down is not part of starting up
}

void BM_ProcessStartToFirstPaint(benchmark::State& state, const char* which) {
    std::string flag = std::string(ChildFlag) + which;
    std::string self = "/proc/self/exe";
    char* arguments[] = {self.data(), flag.data(), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("could not start a child process");
            return;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
    }
}
BENCHMARK_CAPTURE(BM_ProcessStartToFirstPaint, quorlex, "quorlex")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ProcessStartToFirstPaint, bare_window, "bare")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#endif

// The window alone, in a running application: what its thirty-odd controls and the banner cost.
void BM_WindowToFirstPaint(benchmark::State& state, std::unique_ptr<QWidget> (*make)()) {
    for (auto _ : state) {
        auto window = make();
        ShowUntilFirstPaint(*window);
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_WindowToFirstPaint, quorlex, QuorlexWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowToFirstPaint, bare_window, BareWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef QUORLEX_HAVE_SPAWN
    if (argc == 2 && std::string_view(argv[1]).starts_with(ChildFlag)) {
        return RunFirstPaintChild(std::string_view(argv[1]).substr(ChildFlag.size()), argc, argv);
    }
#endif
    benchmark::Initialize(&argc, argv);
    forms::TApplication application(argc, argv);
    application.SetTitle("Quorlex");
    // The view fills up on purpose here; count the errors instead of waiting on a person.
    application.SetExceptionHandler([](std::string_view) { ++errorsShown; });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
