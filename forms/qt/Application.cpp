// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The application object over the toolkit's own.
#include "forms/Application.h"

#include "forms/qt/Accessibility.h"
#include "forms/qt/NativeApplication.h"
#include "forms/qt/NativeForm.h"
#include "forms/qt/Unicode.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace forms {

namespace {

char fallbackName[] = "Quorlex";

// Without a display the toolkit gives up inside its constructor with a fatal message, which
// aborts the process with a core dump. Until the constructor has returned, a fatal message
// ends the program instead with one line that names the display, and exit status 1; the
// warnings that led up to it are held back, and passed on only if start-up succeeds.
QtMessageHandler toolkitHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> held;

// The platform plugin the toolkit looked for and did not find, from the warnings it gave
// before it gave up; empty if it found the one it wanted.
QString MissingPlugin() {
    static const QString missing = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const HeldMessage& message : held) {
        if (const qsizetype at = message.text.indexOf(missing); at >= 0) {
            const qsizetype from = at + missing.size();
            return message.text.mid(from, message.text.indexOf(u'"', from) - from);
        }
    }
    return {};
}

void StartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category != nullptr ? context.category : "", message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (const QString plugin = MissingPlugin(); !plugin.isEmpty()) {
        std::fprintf(stderr,
                     "Quorlex: cannot start without the Qt platform plugin \"%s\", "
                     "which is not installed\n",
                     plugin.toLocal8Bit().constData());
    } else if (display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Quorlex: no display to open the window on (DISPLAY is not set)\n", stderr);
    } else if (!display.isEmpty()) {
        std::fprintf(stderr, "Quorlex: cannot open display \"%s\"\n", display.constData());
    } else {
        std::fprintf(stderr, "Quorlex: cannot open the Wayland display \"%s\"\n",
                     qgetenv("WAYLAND_DISPLAY").constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// What the toolkit is told before it starts. The toolkit joins the accessibility bus only if
// the session says at its start that accessibility is on, and Qt 6.4 never notices it turned on
// later: a screen reader started after the program would hear nothing. So the program joins the
// bus whenever one runs, as GTK programs do; without listeners it sends nothing over it.
QtMessageHandler PrepareStart() {
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
    toolkitHandler = qInstallMessageHandler(StartUpMessage);
    return toolkitHandler;
}

void PassOnStartUpMessages(QtMessageHandler handler) {
    qInstallMessageHandler(handler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        handler(message.type, context, message.text);
    }
    held.clear();
}

} // namespace

TApplication::TNative::TNative(int argc, char** argv)
    : argv{argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr}
    , toolkitHandler(PrepareStart())
    , qt(this->argc, this->argv.data()) {
    PassOnStartUpMessages(toolkitHandler);
    // The window's layout is fixed in pixels, drawn for compact controls: Fusion's metrics fit
    // it, where a desktop's own style (adwaita-qt, with its wide margins) cuts letters off.
    QApplication::setStyle(QStringLiteral("Fusion"));
    qt::InstallAccessibility();
}

TApplication::TApplication(int argc, char** argv)
    : native_(std::make_unique<TNative>(argc, argv)) {
    instance_ = this;
}

TApplication::~TApplication() {
    mainForm_.reset();
    instance_ = nullptr;
}

void TApplication::SetTitle(std::string_view title) {
    title_ = title;
    QApplication::setApplicationName(qt::ToUnicode(title));
}

void TApplication::SetDesktopEntry(std::string_view id) {
    QGuiApplication::setDesktopFileName(qt::ToUnicode(id));
}

int TApplication::Run() {
    if (std::exchange(startFailed_, false)) {
        return 1; // the error display has said why
    }
    if (mainForm_) {
        qt::WindowOf(*mainForm_).setWindowIconText(qt::ToUnicode(title_)); // what task bars show
        mainForm_->Show();
    }
    return QApplication::exec();
}

void TApplication::ShowErrorBox(const std::string& caption, const std::string& text) {
    // The box belongs to the window it covers; the box itself, once hidden, may still be the
    // toolkit's active window, so only a live top-level window other than the box will do.
    static QPointer<QMessageBox> box;
    QWidget* window = QApplication::activeWindow();
    if (box != nullptr && window == box.data()) {
        window = box->parentWidget();
    }
    if (!QApplication::topLevelWidgets().contains(window)) {
        window = nullptr;
    }
    // The lines are in their views; the window is laid out and painted now.
    if (window != nullptr) {
        window->repaint();
    }
    // One box for the life of its window, so that its icon is drawn only once.
    if (box == nullptr || box->parentWidget() != window) {
        delete box;
        box = new QMessageBox(QMessageBox::Critical, {}, {}, QMessageBox::Ok, window);
    }
    box->setWindowTitle(qt::ToUnicode(caption));
    box->setText(qt::ToUnicode(text));
    if (window != nullptr) {
        box->setFont(window->font()); // the window's dialog font
    }
    box->exec();
    // The window it covered is active again, its focus where it was, as a window manager makes
    // it; the toolkit leaves that to one, and without one the focus would be nowhere.
    if (window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
}

} // namespace forms
