// The workarounds' checks: the versions they were checked on, and canaries that show the toolkit
// in use still has a fault one of them mends, on the toolkit's own widgets, without the layer.
// The day an upgrade fixes one, its canary fails: remove the workaround (forms/qt/Workarounds.h
// lists them) and the canary with it. The faults that show only on the accessibility bus, which
// this platform has none of, have their canaries in canaries/.
#include "forms/qt/Workarounds.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QVersionNumber>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace forms::qt {
namespace {

TEST(Workarounds, WereCheckedOnTheQtInUse) {
    const QVersionNumber running = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    const char* const check = "the workarounds in forms/qt/Workarounds.h were checked on another "
                              "Qt: check each again, then move its numbers on";
    EXPECT_EQ(running.majorVersion(), workarounds::QtMajor) << check;
    EXPECT_EQ(running.minorVersion(), workarounds::QtMinor) << check;
}

// Mended by TLineEditAccessible.
TEST(Workarounds, TheToolkitStillGivesAnEditBoxsTextARunOfNoLength) {
    QLineEdit edit(QStringLiteral("2345"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1;
    int end = -1;
    (void)text->attributes(1, &start, &end);
    ASSERT_GE(start, 0);
    EXPECT_EQ(start, end) << "the toolkit now gives the run a length: TLineEditAccessible may go";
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
