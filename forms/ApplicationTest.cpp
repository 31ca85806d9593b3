#include "Application.h"

#include "Form.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {
namespace {

TEST(Application, AnExceptionLeavingAHandlerReachesTheErrorDisplay) {
    TApplication& application = *TApplication::Instance();
    std::vector<std::string> shown;
    application.SetExceptionHandler(
        [&shown](std::string_view message) { shown.emplace_back(message); });

    Guarded([] { throw std::runtime_error("RichEdit line insertion error"); });
    Guarded([] { throw 42; });
    bool ran = false;
    Guarded([&ran] { ran = true; });

    application.SetExceptionHandler(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown, (std::vector<std::string>{"RichEdit line insertion error", "Unknown error"}));
}

TEST(Application, TheDefaultErrorDisplayIsAModalErrorBoxCaptionedWithTheTitle) {
    struct Seen {
        bool box = false;
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
    } seen;
    // The box is modal: look at it, and dismiss it, from inside its own event loop.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen = {true, box->windowTitle(), box->text(), box->icon(),
                static_cast<int>(box->buttons().size())};
        box->button(QMessageBox::Ok)->click();
    });
    timer.start(10);

    Guarded([] { throw std::runtime_error("RichEdit line insertion error"); });

    ASSERT_TRUE(seen.box);
    EXPECT_EQ(seen.caption, "Quorlex");
    EXPECT_EQ(seen.text, "RichEdit line insertion error.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
}

TEST(Form, CentredButNeverPastTheTopLeftOfTheAvailableArea) {
    struct Row {
        const char* name;
        QRect available;
        QSize size;
        QPoint position;
    };
    const Row rows[] = {
        {"centred", {0, 0, 1024, 768}, {310, 619}, {357, 74}},
        {"offsetArea", {100, 30, 1024, 768}, {310, 619}, {457, 104}},
        {"tallerThanTheArea", {0, 0, 800, 600}, {310, 619}, {245, 0}},
        {"largerBothWays", {50, 40, 200, 100}, {310, 619}, {50, 40}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CentredPosition(row.available, row.size), row.position) << row.name;
    }
}

} // namespace
} // namespace forms
