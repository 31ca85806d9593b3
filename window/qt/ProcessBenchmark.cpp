// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "ui_FloorForm.h"

#include "forms/Application.h"
#include "forms/qt/NativeForm.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#if __has_include(<spawn.h>)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#define QUORLEX_HAVE_SPAWN 1
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Each case runs beside its floor: the least the toolkit itself needs for the same result, in the
// same run. Quote the ratio of the two, not either figure alone.
namespace {

using Clock = std::chrono::steady_clock;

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
        form.Show();
        QCoreApplication::processEvents();
    }
    template <typename Widget> Widget& Find(const char* name) {
        return *forms::qt::WindowOf(form).findChild<Widget*>(QString::fromLatin1(name));
    }
    TForm1 form;
    QPlainTextEdit& memo = Find<QPlainTextEdit>("Memo1");
    QLineEdit& number = Find<QLineEdit>("Edit1");
    QPushButton& process = Find<QPushButton>("Button1");
};

// --- Process, and setting the same text in one call -------------------------------------------

void BM_Process(benchmark::State& state, std::string number) {
    ShownWindow window;
    window.number.setText(QString::fromStdString(number));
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
void BM_SetPlainTextFloor(benchmark::State& state, std::string number) {
    ShownWindow window;
    window.number.setText(QString::fromStdString(number));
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

// For comparison: a plain text view with the toolkit's own wrapping, which breaks at word
// boundaries where it can, given the same one long line.
void BM_PlainViewSameText(benchmark::State& state, std::string number) {
    ShownWindow window;
    window.number.setText(QString::fromStdString(number));
    window.process.click();
    Settle(window.memo);
    const QString text = window.memo.toPlainText();
    QPlainTextEdit plain(&forms::qt::WindowOf(window.form));
    plain.setGeometry(window.memo.geometry());
    plain.show();
    for (auto _ : state) {
        plain.setPlainText(text);
        Settle(plain);
    }
    state.counters["lines"] = plain.document()->blockCount();
}

const std::string OneLongLine(65'535, '2'); // its first line fits, the second does not

BENCHMARK_CAPTURE(BM_Process, 22222222, "22222222")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetPlainTextFloor, 22222222, "22222222")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Process, 7777777_full, "7777777")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetPlainTextFloor, 7777777_full, "7777777")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Process, one_long_line, OneLongLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SetPlainTextFloor, one_long_line, OneLongLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainViewSameText, one_long_line, OneLongLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// --- The error path: the lines behind the error box on screen ---------------------------------

// Notes when the view first paints with all the lines expected.
class PaintClock : public QObject {
public:
    PaintClock(QPlainTextEdit& view, int lines)
        : view_(view)
        , lines_(lines) {
        view_.viewport()->installEventFilter(this);
    }
    void Reset() { at.reset(); }
    std::optional<Clock::time_point> at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !at && view_.document()->blockCount() == lines_) {
            at = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit& view_;
    int lines_;
};

// Process 7777777 with the real error box, which is dismissed as soon as it shows: the time
// from the click until the view has painted its 8,192 lines, and whether that was before the
// box opened.
void BM_ErrorBoxOverTheLines(benchmark::State& state) {
    ShownWindow window;
    window.number.setText(QStringLiteral("7777777"));
    forms::TApplication::Instance()->SetExceptionHandler(nullptr);
    PaintClock painted(window.memo, 8192);
    std::optional<Clock::time_point> boxShown;
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [&boxShown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxShown = boxShown.value_or(Clock::now());
            box->done(QMessageBox::Ok);
        }
    });
    dismiss.start(0);
    int paintedFirst = 0;
    for (auto _ : state) {
        window.memo.clear();
        Settle(window.memo);
        painted.Reset();
        boxShown.reset();
        const auto start = Clock::now();
        window.process.click();
        Settle(window.memo);
        if (!painted.at || !boxShown) {
            state.SkipWithError("the lines or the box never showed");
            break;
        }
        paintedFirst += *painted.at <= *boxShown ? 1 : 0;
        state.SetIterationTime(std::chrono::duration<double>(*painted.at - start).count());
    }
    state.counters["painted_before_box"] =
        benchmark::Counter(paintedFirst, benchmark::Counter::kAvgIterations);
    forms::TApplication::Instance()->SetExceptionHandler([](std::string_view) { ++errorsShown; });
}

// The floor: the same lines set in one call and painted.
void BM_ErrorBoxFloor(benchmark::State& state) {
    ShownWindow window;
    window.number.setText(QStringLiteral("7777777"));
    window.process.click();
    Settle(window.memo);
    const QString text = window.memo.toPlainText();
    PaintClock painted(window.memo, 8192);
    for (auto _ : state) {
        window.memo.clear();
        Settle(window.memo);
        painted.Reset();
        const auto start = Clock::now();
        window.memo.setPlainText(text);
        Settle(window.memo);
        state.SetIterationTime(std::chrono::duration<double>(painted.at.value() - start).count());
    }
}

BENCHMARK(BM_ErrorBoxOverTheLines)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ErrorBoxFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- A large paste into the number box ---------------------------------------------------------

void PasteInto(benchmark::State& state, QLineEdit& box) {
    const auto characters = static_cast<qsizetype>(state.range(0));
    QApplication::clipboard()->setText(QString(characters, u'7'));
    for (auto _ : state) {
        state.PauseTiming();
        box.clear();
        box.repaint();
        state.ResumeTiming();
        box.paste();
        box.repaint();
    }
    if (box.text().size() != characters) {
        state.SkipWithError("the paste did not arrive whole");
    }
    state.SetBytesProcessed(state.iterations() * characters);
}

void BM_PasteIntoTheNumberBox(benchmark::State& state) {
    ShownWindow window;
    window.number.setFocus();
    PasteInto(state, window.number);
}

// The floor: a bare line edit of the same size and font.
void BM_PasteIntoABareLineEdit(benchmark::State& state) {
    ShownWindow window;
    QLineEdit bare(&forms::qt::WindowOf(window.form));
    bare.setGeometry(window.number.geometry());
    bare.setMaxLength(window.number.maxLength());
    bare.show();
    bare.setFocus();
    PasteInto(state, bare);
}

BENCHMARK(BM_PasteIntoTheNumberBox)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteIntoABareLineEdit)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteIntoTheNumberBox)->Arg(10'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteIntoABareLineEdit)->Arg(10'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A view-long line of words, pasted into the results view: joined by no-break spaces, which the
// layout does not break at, beside the same words joined by ordinary spaces, the floor.
void BM_PasteALineOfWords(benchmark::State& state, char16_t joiner) {
    ShownWindow window;
    QString line;
    while (line.size() < 65'530) {
        line += QStringLiteral("ab");
        line += QChar(joiner);
    }
    window.memo.setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        window.memo.clear();
        QApplication::clipboard()->setText(line);
        Settle(window.memo);
        state.ResumeTiming();
        window.memo.paste();
        Settle(window.memo);
    }
    state.SetBytesProcessed(state.iterations() * line.size());
}

BENCHMARK_CAPTURE(BM_PasteALineOfWords, no_break_spaces, u'\u00A0')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteALineOfWords, narrow_no_break_spaces, u'\u202F')
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteALineOfWords, spaces_floor, u' ')->Unit(benchmark::kMillisecond);

// --- Start-up ----------------------------------------------------------------------------------

class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// A window, and whatever owns it.
using WindowHolder = std::shared_ptr<QWidget>;

WindowHolder BareWindow() {
    // The same controls at the same places, as the toolkit makes them from the form alone: no
    // layer, no rules, no pictures, no accessibility of the layer's.
    auto window = std::make_shared<QWidget>();
    Ui::TFloorForm form;
    form.setupUi(window.get());
    return window;
}

WindowHolder QuorlexWindow() {
    auto form = std::make_shared<TForm1>();
    return {form, &forms::qt::WindowOf(*form)};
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

// Runs the command and waits; false if it could not start or did not end well. Its standard
// error goes to errors, when given; started, when given, learns its process id.
bool Run(char* const* arguments, const char* errors = nullptr, pid_t* started = nullptr) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (errors != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors,
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    pid_t child = 0;
    const int failed = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return false;
    }
    if (started != nullptr) {
        *started = child;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Quorlex and the bare controls in pairs, in turn first, so that a drift in the machine's speed
// touches both alike: the time is Quorlex's, and "ratio" the median of the pairs' ratios.
void BM_StartUpToFirstPaintPaired(benchmark::State& state) {
    std::string self = "/proc/self/exe";
    std::string quorlex = std::string(ChildFlag) + "quorlex";
    std::string bare = std::string(ChildFlag) + "bare";
    char* quorlexArguments[] = {self.data(), quorlex.data(), nullptr};
    char* bareArguments[] = {self.data(), bare.data(), nullptr};
    const auto timed = [](char* const* arguments) -> std::optional<double> {
        const auto start = Clock::now();
        if (!Run(arguments)) {
            return std::nullopt;
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> ratios;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        const bool quorlexFirst = ratios.size() % 2 == 0;
        std::optional<double> a = quorlexFirst ? timed(quorlexArguments) : std::nullopt;
        const std::optional<double> b = timed(bareArguments);
        if (!quorlexFirst) {
            a = timed(quorlexArguments);
        }
        if (!a || !b) {
            state.SkipWithError("a start-up failed");
            return;
        }
        state.SetIterationTime(*a);
        ratios.push_back(*a / *b);
        bareTimes.push_back(*b);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["ratio"] = median(ratios);
    state.counters["bare_ms"] = median(bareTimes) * 1e3;
}
BENCHMARK(BM_StartUpToFirstPaintPaired)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// Instructions, which unlike times do not move with the machine's load: one start-up under
// callgrind, where valgrind is installed. The counter is what callgrind collected.
void BM_StartUpInstructions(benchmark::State& state, const char* which) {
    std::string tool = "valgrind";
    std::string quiet = "--tool=callgrind";
    std::string output = "--callgrind-out-file=/dev/null";
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = std::string(ChildFlag) + which;
    char* arguments[] = {tool.data(), quiet.data(), output.data(),
                         self.data(), flag.data(),  nullptr};
    const std::string log = std::filesystem::temp_directory_path() / "quorlex-callgrind.log";
    double instructions = 0;
    for (auto _ : state) {
        pid_t child = 0;
        if (!Run(arguments, log.c_str(), &child)) {
            state.SkipWithError("valgrind is not installed, or the start-up failed under it");
            return;
        }
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        std::smatch found;
        const std::string all = text.str();
        // The start-up's own process; the toolkit may fork helpers, which report too.
        const std::regex collected("==" + std::to_string(child) + "== Collected : ([0-9]+)");
        if (!std::regex_search(all, found, collected)) {
            state.SkipWithError("callgrind reported no count");
            return;
        }
        instructions = std::stod(found[1]);
    }
    std::remove(log.c_str());
    state.counters["instructions"] = instructions;
}
BENCHMARK_CAPTURE(BM_StartUpInstructions, quorlex, "quorlex")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StartUpInstructions, bare_controls, "bare")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#endif

// The window alone, in a running application: what the layer adds to its thirty controls.
void BM_WindowToFirstPaint(benchmark::State& state, WindowHolder (*make)()) {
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
BENCHMARK_CAPTURE(BM_WindowToFirstPaint, bare_controls, BareWindow)->Unit(benchmark::kMillisecond);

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
