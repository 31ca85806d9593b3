/*
 * Checks that added lines reach a text view in order, within its capacity, once the event loop has
 * run. Each test queues lines and then reads the view through a helper that first lets the pending
 * flush happen.
 */
#include "forms/Lines.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace forms {
namespace {

class LinesTest : public testing::Test {
protected:
    QString Shown() {
        // Without this turn of the event loop the added lines would still be waiting, and the view
        // would show its old text.
        QCoreApplication::processEvents();
        return view.toPlainText();
    }

    QPlainTextEdit view;
};

TEST_F(LinesTest, LinesReachTheViewInOrderOnceTheEventLoopRuns) {
    TLines lines(view);
    lines.Add("AD");
    lines.Add("caf\xE9");
    lines.Add("CF");
    EXPECT_EQ(Shown(), u"AD\ncaf\u00E9\nCF"_qs);
    EXPECT_EQ(view.document()->blockCount(), 3);
}

TEST_F(LinesTest, TheLineThatDoesNotFitFailsAndAddsNothing) {
    TLines lines(view, 10); // "abcd" and its break take 5
    lines.Add("abcd");
    try {
        // Eight characters and a break need 9, and only 5 are left.
        lines.Add("abcdefgh");
        ADD_FAILURE() << "a line past the capacity was taken";
    } catch (const LineInsertionError& error) {
        EXPECT_STREQ(error.what(), "RichEdit line insertion error");
    }
    EXPECT_EQ(Shown(), "abcd");
    lines.Add("wxyz"); // exactly fills the capacity
    // Even an empty line needs 1 for its break, and 5 + 5 has used all 10.
    EXPECT_THROW(lines.Add(""), LineInsertionError);
    EXPECT_EQ(Shown(), "abcd\nwxyz");
}

TEST_F(LinesTest, CapacityCountsWhatIsAlreadyShown) {
    TLines lines(view, 10);
    view.setPlainText("typed"); // 6 with its break
    // The first line makes the budget read the view's size: 6 + 4 fills the 10.
    lines.Add("abc");
    EXPECT_THROW(lines.Add("x"), LineInsertionError);
    EXPECT_EQ(Shown(), "typed\nabc");

    lines.Clear();
    EXPECT_EQ(Shown(), "");
    lines.Add("abcd");
    lines.Add("wxyz");
    EXPECT_EQ(Shown(), "abcd\nwxyz");
}

TEST_F(LinesTest, ClearDropsLinesNotYetShown) {
    TLines lines(view);
    lines.Add("old");
    // The count returns to 0 as well, so "new" gets no break before it.
    lines.Clear();
    lines.Add("new");
    EXPECT_EQ(Shown(), "new");
}

} // namespace
} // namespace forms
