#include "forms/qt/RichEditWidget.h"

#include <gtest/gtest.h>

namespace forms::qt {
namespace {

TEST(RichEditWidget, AVeryLongUnbrokenRunIsBrokenAnywhereAndWordsAgainOnceItIsGone) {
    TRichEditWidget view;
    view.setPlainText(QString(65'535, u'2'));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAnywhere);
    view.setPlainText(QString(65'535, u' '));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    view.setPlainText(QStringLiteral("one two ").repeated(8'000));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace
} // namespace forms::qt
