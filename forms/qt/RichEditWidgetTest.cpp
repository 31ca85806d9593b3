// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/RichEditWidget.h"

#include <QTest>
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

TEST(RichEditWidget, WordsJoinedByNoBreakSpacesAreOneRun) {
    for (const QChar joiner : {u'\u00A0', u'\u202F', u'\u2007', u'\u2060'}) {
        SCOPED_TRACE(static_cast<int>(joiner.unicode()));
        TRichEditWidget view;
        view.setPlainText((QStringLiteral("ab") + joiner).repeated(22'000));
        EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAnywhere);
    }
}

TEST(RichEditWidget, AFullViewTakesNothingFromKeysWithModifiers) {
    TRichEditWidget view;
    view.SetCapacity(6);
    view.setPlainText("abcde");
    view.moveCursor(QTextCursor::End);
    // Ctrl+Alt, as AltGr arrives on some keyboards, and a key whose text is a control character.
    QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_1, QStringLiteral("1"),
                        Qt::ControlModifier | Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_unknown, QStringLiteral("\u200E"),
                        Qt::NoModifier);
    EXPECT_EQ(view.Text(), "abcde");
    // Undoing the cut that made an insertion fit brings none of it back, nor does redoing it.
    view.setPlainText("abc");
    view.moveCursor(QTextCursor::End);
    view.insertPlainText("defghij");
    EXPECT_EQ(view.Text(), "abcde");
    view.undo();
    EXPECT_LE(view.Size(), 6U);
    view.redo();
    EXPECT_LE(view.Size(), 6U);
}

} // namespace
} // namespace forms::qt
