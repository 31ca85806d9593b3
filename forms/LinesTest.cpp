// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The lines of a view, on a view held in memory: the budget, the flush, and what reaches the
// view, with no toolkit behind it. The contract tests hold every back end's view to the same.
#include "forms/Lines.h"

#include "forms/LineInsertionError.h"
#include "forms/testing/MemoryView.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

using testing::TMemoryView;

TEST(Lines, ReachTheViewInOneEditWhenTheEventLoopTurns) {
    TMemoryView view;
    TLines lines(view);
    lines.Add("AD");
    lines.Add("AE");
    lines.Add("\xE9t\xE9"); // Windows-1252
    EXPECT_EQ(view.Text(), u"") << "nothing before the loop turns";
    EXPECT_EQ(view.flushesAsked, 1) << "one flush for the batch";
    view.Turn();
    EXPECT_EQ(view.Text(), u"AD\rAE\r\u00E9t\u00E9");
    EXPECT_EQ(view.edits, 1);
    lines.Add("AF");
    view.Turn();
    EXPECT_EQ(view.Text(), u"AD\rAE\r\u00E9t\u00E9\rAF");
    EXPECT_EQ(view.edits, 2) << "appended, not set again";
}

TEST(Lines, TheLineThatDoesNotFitFailsWholeAndAddsNothing) {
    TMemoryView view(10); // "ABC" and "DEFG": 4 and 5 by the capacity's measure
    TLines lines(view);
    lines.Add("ABC");
    lines.Add("DEFG");
    EXPECT_THROW(lines.Add("H"), LineInsertionError);
    view.Turn();
    EXPECT_EQ(view.Text(), u"ABC\rDEFG");
    lines.Clear();
    lines.Add("HIJKLMNOP");
    view.Turn();
    EXPECT_EQ(view.Text(), u"HIJKLMNOP") << "emptied and filled in one edit";
    EXPECT_EQ(view.edits, 2);
}

TEST(Lines, CountWhatSomeoneElseTypedAndAnEmptyLine) {
    TMemoryView view(10);
    TLines lines(view);
    lines.Add("");
    view.Turn();
    view.Typed(u"12345");
    EXPECT_THROW(lines.Add("6789"), LineInsertionError) << "the typing took the room";
    lines.Add("678");
    view.Turn();
    EXPECT_EQ(view.Text(), u"12345\r678");
}

TEST(Lines, FlushAllHandsEveryViewItsLinesBeforeAnythingElseIsSeen) {
    TMemoryView first;
    TMemoryView second;
    TLines a(first);
    TLines b(second);
    a.Add("one");
    b.Add("two");
    TLines::FlushAll();
    EXPECT_EQ(first.Text(), u"one");
    EXPECT_EQ(second.Text(), u"two");
    first.Turn();
    second.Turn();
    EXPECT_EQ(first.edits + second.edits, 2) << "a flush done is not done again";
}

} // namespace
} // namespace forms
