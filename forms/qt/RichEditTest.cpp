/*
 * Checks that pasting and typing keep a view within its capacity, and that its wrap mode follows
 * very long unbroken runs. Each line costs one extra for its break, the last line included, so a
 * capacity of 10 holds nine letters.
 */
#include "forms/qt/RichEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace forms {
namespace {

void Paste(TRichEdit& view, const QString& text) {
    // Goes through the application's clipboard, replacing what it held.
    QApplication::clipboard()->setText(text);
    view.paste();
}

TEST(RichEdit, APasteIsCutToWhatFits) {
    struct Row {
        const char* name;
        QString before;
        QString pasted;
        QString after;
    };
    // With "abcdefg" the view uses 8 and has room for 2; "x" and the emoji's surrogate pair need
    // 3, so the pair is left out whole.
    const Row rows[] = {
        {"intoAnEmptyView", "", "abcdefghijkl", "abcdefghi"}, // nine and the last line's break
        {"afterText", "abcd", "efghijkl", "abcdefghi"},
        {"lineBreaksCountOne", "ab", "c\nd\nefgh", "abc\nd\nefg"},
        {"neverHalfACharacter", "abcdefg", "x\U0001F600", "abcdefgx"},
        {"full", "abcdefghi", "x", "abcdefghi"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRichEdit view;
        view.SetCapacity(10);
        view.setPlainText(row.before);
        // setPlainText leaves the cursor at the start, and the paste belongs after the text.
        view.moveCursor(QTextCursor::End);
        Paste(view, row.pasted);
        EXPECT_EQ(view.toPlainText(), row.after);
        EXPECT_LE(view.Size(), 10U);
    }
}

TEST(RichEdit, APasteReplacingTheSelectionMayUseItsRoom) {
    TRichEdit view;
    view.SetCapacity(10);
    view.setPlainText("abcdefghi");
    // The nine selected letters give back their room, so nine of the ten digits fit.
    view.selectAll();
    Paste(view, "0123456789");
    EXPECT_EQ(view.toPlainText(), "012345678");
}

TEST(RichEdit, TypingIntoAFullViewAddsNothing) {
    TRichEdit view;
    view.SetCapacity(6);
    QTest::keyClicks(&view, "abcdefgh");
    // Five letters and the break make 6.
    EXPECT_EQ(view.toPlainText(), "abcde");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.toPlainText(), "abcde");
    QTest::keyClick(&view, Qt::Key_Backspace); // editing keys still work
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.toPlainText(), "abcd\n");
}

TEST(RichEdit, AVeryLongUnbrokenRunIsBrokenAnywhereAndWordsAgainOnceItIsGone) {
    TRichEdit view;
    // Both texts are equally long, but spaces are places to break, so only the digits form a run.
    view.setPlainText(QString(65'535, u'2'));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAnywhere);
    view.setPlainText(QString(65'535, u' '));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    view.setPlainText(QStringLiteral("one two ").repeated(8'000));
    EXPECT_EQ(view.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace
} // namespace forms
