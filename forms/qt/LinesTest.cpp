/*
 * Checks that added lines wait for the event loop, reach the view in order and stay within its
 * capacity, where a line costs its length plus one for its break. The fixed cases read the view
 * through Shown(), which lets the queued flush run first. The last case compares random runs with
 * a plain list of lines.
 */
#include "forms/qt/Lines.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace forms {
namespace {

class LinesTest : public testing::Test {
protected:
    QString Shown() {
        // The flush is a queued call: without this turn of the event loop the view would still
        // show its old text.
        QCoreApplication::processEvents();
        return view.toPlainText();
    }

    TRichEdit view;
};

TEST_F(LinesTest, LinesReachTheViewInOrderOnceTheEventLoopRuns) {
    TLines lines(view);
    lines.Add("AD");
    // A lone byte E9 is not valid UTF-8; it has to come out as U+00E9, one character for one byte.
    lines.Add("caf\xE9");
    lines.Add("CF");
    EXPECT_EQ(Shown(), u"AD\ncaf\u00E9\nCF"_qs);
    EXPECT_EQ(view.document()->blockCount(), 3);
}

TEST_F(LinesTest, TheLineThatDoesNotFitFailsAndAddsNothing) {
    view.SetCapacity(10); // "abcd" and its break take 5
    TLines lines(view);
    lines.Add("abcd");
    try {
        // Costs 9 on top of the 5 in use, past the 10 allowed.
        lines.Add("abcdefgh");
        ADD_FAILURE() << "a line past the capacity was taken";
    } catch (const LineInsertionError& error) {
        EXPECT_STREQ(error.what(), "RichEdit line insertion error");
    }
    EXPECT_EQ(Shown(), "abcd");
    lines.Add("wxyz"); // exactly fills the capacity
    // Even an empty line costs 1 for its break, and nothing is left.
    EXPECT_THROW(lines.Add(""), LineInsertionError);
    EXPECT_EQ(Shown(), "abcd\nwxyz");
}

TEST_F(LinesTest, CapacityCountsWhatIsAlreadyShown) {
    view.SetCapacity(10);
    TLines lines(view);
    // This edit does not come from a flush, so TLines makes its budget forget its count, and the
    // next Add has to reckon with the view's own size: 6 + 4 fills the 10.
    view.setPlainText("typed"); // 6 with its break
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
    // Drops the waiting "old" as well as what the view holds, so the one flush that follows shows
    // "new" alone.
    lines.Clear();
    lines.Add("new");
    EXPECT_EQ(Shown(), "new");
}

TEST_F(LinesTest, AnEmptyLineStaysALineAfterTheEventLoopRuns) {
    view.SetCapacity(4);
    TLines lines(view);
    // A view with one empty line looks just like an empty view, so its text cannot tell that a
    // line was added. The budget has to remember it, or the second Add would not put a break
    // first.
    lines.Add("");
    EXPECT_EQ(Shown(), "");
    lines.Add("");
    EXPECT_EQ(Shown(), "\n");
    EXPECT_THROW(lines.Add("AB"), LineInsertionError) << "two empty lines and AB count 5";
    // Costs 2 beside the two empty lines' 1 each, exactly 4.
    lines.Add("A");
    EXPECT_EQ(Shown(), "\n\nA");
    EXPECT_EQ(view.document()->blockCount(), 3);
}

// Random runs of adds, clears and event-loop turns against a model of the lines: the view never
// holds more than its capacity, holds exactly the lines that were taken, and a failing add adds
// nothing.
TEST_F(LinesTest, AnySequenceKeepsToTheCapacityAndFailsWhole) {
    struct Row {
        const char* name;
        // A fixed seed makes a failing run repeat.
        unsigned seed;
        std::size_t capacity;
        std::size_t longestLine;
    };
    const Row rows[] = {
        {"tinyWithEmptyLines", 1, 4, 2},
        {"small", 2, 16, 6},
        {"linesLongerThanTheView", 3, 12, 20},
        {"roomy", 4, 200, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRichEdit view;
        view.SetCapacity(row.capacity);
        TLines lines(view);
        std::mt19937 random(row.seed);
        std::vector<std::string> model;
        std::size_t modelSize = 0;
        for (int step = 0; step < 400; ++step) {
            // One action in ten clears, two turn the event loop and seven add, so several lines
            // often wait for the same flush.
            const unsigned action = random() % 10;
            if (action == 0) {
                lines.Clear();
                model.clear();
                modelSize = 0;
            } else if (action <= 2) {
                QCoreApplication::processEvents();
            } else {
                // The length runs from 0 to longestLine, and the letter changes with the step, so
                // a lost or misplaced line shows up in the text.
                const std::string line(random() % (row.longestLine + 1), char('a' + step % 26));
                const bool fits = modelSize + line.size() + 1 <= row.capacity;
                try {
                    lines.Add(line);
                    EXPECT_TRUE(fits) << "step " << step;
                    model.push_back(line);
                    modelSize += line.size() + 1;
                } catch (const LineInsertionError&) {
                    EXPECT_FALSE(fits) << "step " << step;
                }
            }
        }
        // Lets the lines still waiting reach the view before it is compared.
        QCoreApplication::processEvents();
        std::string expected;
        for (std::size_t i = 0; i < model.size(); ++i) {
            expected += (i == 0 ? "" : "\n") + model[i];
        }
        EXPECT_EQ(view.toPlainText().toStdString(), expected);
        // Size() also counts the last line's break, which the expected text does not have.
        EXPECT_LE(view.Size(), row.capacity);
    }
}

} // namespace
} // namespace forms
