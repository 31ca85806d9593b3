// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The workarounds' checks: the Qt in use is one they were checked on, and canaries hold each
// fault to the versions Workarounds.h gives it, on the toolkit's own widgets, without the layer.
// The day an upgrade mends one, its canary fails: end the fault's range there. The faults that
// show only on the accessibility bus, which this platform has none of, have their canaries in
// canaries/.
#include "forms/qt/Workarounds.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace forms::qt {
namespace {

TEST(Workarounds, WereCheckedOnTheQtInUse) {
    const workarounds::TVersion running = workarounds::RunningQt();
    if (std::ranges::find(workarounds::CheckedQt, running) != workarounds::CheckedQt.end()) {
        return;
    }
    const std::string what = "the faults in forms/qt/Workarounds.h were not checked on Qt " +
                             std::to_string(running.Major) + "." + std::to_string(running.Minor) +
                             ": run the canaries there, then add it to CheckedQt";
    // A distribution's build of a newer Qt is no fault of the program's; CI makes sure that
    // every Qt it builds with has been checked.
    if (std::getenv("QUORLEX_NO_SKIPS") == nullptr) {
        GTEST_SKIP() << what;
    }
    ADD_FAILURE() << what;
}

// A range holds from its first version up to, not including, the one that mends it.
constexpr workarounds::TFault Mended{{6, 4}, {6, 8}};
static_assert(!workarounds::Has(Mended, {6, 3}) && workarounds::Has(Mended, {6, 4}) &&
              workarounds::Has(Mended, {6, 7}) && !workarounds::Has(Mended, {6, 8}));
static_assert(workarounds::Has(workarounds::TFault{{6, 4}}, {7, 2}), "no known end: still there");

// Mended by TLineEditAccessible.
TEST(Workarounds, AnEditBoxsTextIsARunOfNoLengthWhereItsRangeSays) {
    QLineEdit edit(QStringLiteral("2345"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1;
    int end = -1;
    (void)text->attributes(1, &start, &end);
    ASSERT_GE(start, 0);
    EXPECT_EQ(start == end, workarounds::Has(workarounds::EditBoxRunOfNoLength))
        << "the toolkit gives the run " << (start == end ? "no" : "a") << " length: move "
        << "EditBoxRunOfNoLength's range in forms/qt/Workarounds.h";
}

} // namespace
} // namespace forms::qt

// The toolkit's own widgets, without the layer and its accessibility, with no display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
