/*
 * Fails when the Qt loaded at run time, as qVersion() gives it, differs from the noted major or
 * minor number; the patch number is not compared, so 6.4.3 passes as 6.4.
 */
#include "forms/qt/Workarounds.h"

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

} // namespace
} // namespace forms::qt
