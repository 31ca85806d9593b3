/*
 * Checks that an exception leaving a Guarded handler ends in the error display, first with a
 * recording handler in place and then with the default box, and that CentredPosition stays inside
 * awkward areas. The first test dereferences Instance(), so a TApplication must exist before the
 * tests run. The tests share that one object, so a handler set in one has to be taken off again.
 */
#include "Application.h"

#include "ErrorBoxWatch.h"
#include "Form.h"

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

    // An empty std::function tests false in HandleException, which brings the default box back for
    // later tests.
    application.SetExceptionHandler(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown, (std::vector<std::string>{"RichEdit line insertion error", "Unknown error"}));
}

TEST(Application, TheDefaultErrorDisplayIsAModalErrorBoxCaptionedWithTheTitle) {
    const SeenErrorBox seen = WatchErrorBoxes(
        [] { Guarded([] { throw std::runtime_error("RichEdit line insertion error"); }); });

    EXPECT_EQ(seen.shown, 1);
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
    // Half the spare room goes on each side, rounded down: (768 - 619) / 2 gives 74.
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
