/*
 * Throws through Guarded and checks where the message ends up: first in a replacement handler that
 * collects it, then in the default box seen by WatchErrorBoxes. Both tests work on the one shared
 * application object.
 */
#include "forms/qt/Application.h"

#include "forms/qt/testing/ErrorBoxWatch.h"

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

    // The handler refers to a local of this test, so it must not stay installed once the test
    // returns.
    application.SetExceptionHandler(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown, (std::vector<std::string>{"RichEdit line insertion error", "Unknown error"}));
}

TEST(Application, TheDefaultErrorDisplayIsAModalErrorBoxCaptionedWithTheTitle) {
    const SeenErrorBox seen = WatchErrorBoxes(
        [] { Guarded([] { throw std::runtime_error("RichEdit line insertion error"); }); });

    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.caption, "Quorlex");
    // The box ends the message with a full stop; the replacement handler above receives it without
    // one.
    EXPECT_EQ(seen.text, "RichEdit line insertion error.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
}

} // namespace
} // namespace forms
