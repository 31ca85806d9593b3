// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The layer's contract: what every back end's controls do, tested through the layer's own API
// and the probe, on a small form of their own. The same tests run on every back end.
#include "forms/Application.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/LineInsertionError.h"
#include "forms/Lines.h"
#include "forms/RichEdit.h"
#include "forms/testing/Centring.h"
#include "forms/testing/Probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

extern const forms::TFormDescription ContractForm;
extern const forms::TFormDescription WideningForm;
extern const forms::TFormDescription KindsForm;

namespace forms {
namespace {

// A character beyond the Basic Multilingual Plane: two UTF-16 units.
const std::u16string Astral = u"\U0001F600";

std::u16string Repeated(const std::u16string& text, std::size_t times) {
    std::u16string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The view's own text, read without letting the event loop run, lines joined by "\n".
std::u16string Held(const TRichEdit& view) {
    std::u16string text = view.Text();
    // The view's separator is a single unit, so replacing it leaves every other position in the
    // text as it was.
    std::replace(text.begin(), text.end(), view.LineBreak(), u'\n');
    return text;
}

class ContractTest : public ::testing::Test {
protected:
    void SetUp() override { probe::ShowActive(form); }

    std::u16string Shown(const TControl& control) { return probe::Shown(control); }

    // Fills the view with text of its own, the cursor at the end.
    void Holding(const std::u16string& text) {
        probe::Put(view, text);
        probe::Select(view, std::u16string::npos, std::u16string::npos);
    }

    // Members are built in the order they are declared, so the form must come before the
    // references looked up in it, and those hold only while it lives.
    TForm form{ContractForm};
    TEdit& letters = form.Find<TEdit>("Letters");
    TEdit& number = form.Find<TEdit>("Number");
    TRichEdit& view = form.Find<TRichEdit>("View");
    TButton& button = form.Find<TButton>("Button");
};

TEST_F(ContractTest, TheFormFindsEachControlByNameAndKind) {
    EXPECT_EQ(&form.Find<TControl>("View"), &view);
    // A known name of the wrong kind fails in the same way as an unknown name: by a logic_error,
    // not a null.
    EXPECT_THROW((void)form.Find<TEdit>("View"), std::logic_error);
    EXPECT_THROW((void)form.Find<TControl>("Nothing"), std::logic_error);
    EXPECT_EQ(form.Controls().size(), 4U);
}

TEST_F(ContractTest, AShownFormIsCentredInTheAvailableArea) {
    EXPECT_TRUE(probe::IsCentredOnItsScreen(form));
    EXPECT_EQ(probe::Caption(form), u"Contract");
}

// It grows on the right, but never past the available area's right edge: a form near the edge
// moves left just enough, keeps that place when it narrows again, and one wider than the area
// starts at its left edge.
TEST_F(ContractTest, AWidenedFormStaysInsideTheAvailableArea) {
    const TRect area = probe::AvailableArea(form);
    const int right = area.x + area.width;
    const int narrow = form.OuterWidth();
    const TRect before = probe::OuterFrame(form);
    // This leaves a gap of 20 on the right. Growing by 200 would then overshoot the edge by 180,
    // which is how far the form has to move left.
    probe::MoveTo(form, {right - before.width - 20, area.y + 10});

    form.SetOuterWidth(narrow + 200);
    const TRect widened = probe::OuterFrame(form);
    EXPECT_EQ(widened.x + widened.width, right);
    EXPECT_EQ(widened.y, area.y + 10);

    form.SetOuterWidth(narrow);
    EXPECT_EQ(probe::OuterFrame(form).x, widened.x) << "narrowed, it keeps its place";

    form.SetOuterWidth(area.width + 40);
    EXPECT_EQ(probe::OuterFrame(form).x, area.x);
}

// One control of every kind the one table of form classes makes (forms/form_kinds.py), a
// picture and a box on a panel among them: each found as its kind and no other, and heard as a
// screen reader hears that kind.
TEST(FormKinds, EveryKindIsMadeAndHeardAsItsKind) {
    TForm form(KindsForm);
    probe::ShowActive(form);
    EXPECT_EQ(form.Find<TEdit>("Inner").MaxLength(), 5);
    EXPECT_EQ(form.Find<TEdit>("Box").MaxLength(), 0);
    (void)form.Find<TButton>("Button");
    (void)form.Find<TRichEdit>("View");
    EXPECT_THROW((void)form.Find<TEdit>("View"), std::logic_error);
    EXPECT_THROW((void)form.Find<TButton>("Image1"), std::logic_error);
    struct Row {
        const char* name;
        probe::TRole role;
    };
    const Row rows[] = {
        {"Caption", probe::TRole::Label},  {"Box", probe::TRole::Text},
        {"Button", probe::TRole::Button},  {"View", probe::TRole::Text},
        {"Panel", probe::TRole::Grouping}, {"Inner", probe::TRole::Text},
        {"Image1", probe::TRole::Graphic},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(probe::Heard(form.Find<TControl>(row.name)).role, row.role) << row.name;
    }
    EXPECT_EQ(form.Controls().size(), std::size(rows));
}

// A control past the form's right edge, as the settings panel is, shows only while the form is
// wide enough to take it in; a view remade while it is hidden (a full one emptied, which
// Windows does with a new control) keeps to that.
TEST(Widening, AControlPastTheRightEdgeShowsOnlyWhileTheFormTakesItIn) {
    TForm form(WideningForm);
    probe::ShowActive(form);
    const TControl& near = form.Find<TControl>("Near");
    TRichEdit& far = form.Find<TRichEdit>("Far");
    const int narrow = form.OuterWidth();
    EXPECT_TRUE(probe::IsShowing(near));
    EXPECT_FALSE(probe::IsShowing(far));
    form.SetOuterWidth(narrow + 280);
    EXPECT_TRUE(probe::IsShowing(far));
    form.SetOuterWidth(narrow);
    EXPECT_FALSE(probe::IsShowing(far));

    TLines lines(far);
    for (int i = 0; i < 1'000; ++i) {
        lines.Add("PPPPPPP");
    }
    lines.Flush();
    lines.Clear();
    lines.Flush();
    EXPECT_FALSE(probe::IsShowing(far)) << "remade while hidden";
    form.SetOuterWidth(narrow + 280);
    EXPECT_TRUE(probe::IsShowing(far)) << "remade while hidden, then taken in";
    EXPECT_TRUE(probe::IsShowing(near));
}

// What something other than the form hid stays hidden, wherever the form's width puts it.
TEST(Widening, AControlHiddenByAnyoneElseStaysHidden) {
    TForm form(WideningForm);
    probe::ShowActive(form);
    TControl& near = form.Find<TControl>("Near");
    TControl& far = form.Find<TControl>("Far");
    const int narrow = form.OuterWidth();
    probe::HideNatively(near);
    form.SetOuterWidth(narrow + 280);
    probe::HideNatively(far);
    for (const int width : {narrow, narrow + 280}) {
        form.SetOuterWidth(width);
        EXPECT_FALSE(probe::IsShowing(near)) << width;
        EXPECT_FALSE(probe::IsShowing(far)) << width;
    }
}

TEST_F(ContractTest, LinesReachTheViewInOrderThroughTheCodePage) {
    TLines lines(view);
    lines.Add("AD");
    lines.Add("caf\xE9");
    lines.Add("\x80");
    EXPECT_EQ(Held(view), u"") << "nothing reaches the view before the event loop turns";
    EXPECT_EQ(Shown(view), u"AD\ncaf\u00E9\n\u20AC");
    // Each line counts its characters and one break: 3 for AD, 5 for the second line and 2 for the
    // euro sign.
    EXPECT_EQ(view.Size(), 10U);
}

TEST_F(ContractTest, TheLineThatDoesNotFitFailsAndAddsNothing) {
    view.SetCapacity(10); // "abcd" and its break take 5
    TLines lines(view);
    lines.Add("abcd");
    try {
        lines.Add("abcdefgh");
        // Reached only if Add did not throw. The try block is spelled out, instead of
        // EXPECT_THROW, so that the message can be compared too.
        ADD_FAILURE() << "a line past the capacity was taken";
    } catch (const LineInsertionError& error) {
        EXPECT_STREQ(error.what(), "RichEdit line insertion error");
    }
    EXPECT_EQ(Shown(view), u"abcd");
    lines.Add("wxyz"); // exactly fills the capacity
    // Even an empty line needs 1 for its break, and two lines of 5 have used up the 10.
    EXPECT_THROW(lines.Add(""), LineInsertionError);
    EXPECT_EQ(Shown(view), u"abcd\nwxyz");
    EXPECT_EQ(view.Size(), 10U);

    // Cleared and filled again; an empty line counts one.
    lines.Clear();
    lines.Add("");
    lines.Add("caf\xE9");
    EXPECT_EQ(Shown(view), u"\ncaf\u00E9");
    // The empty line takes 1, the next 5 and this one 2, which makes 8; yz would need 3 more and
    // go past 10.
    lines.Add("x");
    EXPECT_THROW(lines.Add("yz"), LineInsertionError);
    EXPECT_EQ(Shown(view), u"\ncaf\u00E9\nx");
}

TEST_F(ContractTest, AnEmptyLineStaysALineAfterTheEventLoopTurns) {
    view.SetCapacity(4);
    TLines lines(view);
    lines.Add("");
    // One empty line reads the same as an empty view, so the text alone cannot tell how many lines
    // were taken. The second line makes the first break visible.
    EXPECT_EQ(Shown(view), u"");
    lines.Add("");
    EXPECT_EQ(Shown(view), u"\n");
    EXPECT_THROW(lines.Add("AB"), LineInsertionError) << "two empty lines and AB count 5";
    // The two empty lines count 2 and this one 2 more, which is exactly the capacity of 4.
    lines.Add("A");
    EXPECT_EQ(Shown(view), u"\n\nA");
}

TEST_F(ContractTest, TheCapacityCountsWhatSomeoneElseTyped) {
    view.SetCapacity(10);
    TLines lines(view);
    probe::Focus(view);
    probe::Type(u"typed"); // 6 with its break
    probe::ProcessEvents();
    // The 6 never went through lines, yet they must be counted: with the 4 of this line the view
    // is full.
    lines.Add("abc");
    EXPECT_THROW(lines.Add("x"), LineInsertionError);
    EXPECT_EQ(Shown(view), u"typed\nabc");

    lines.Clear();
    lines.Add("old");
    lines.Clear();
    EXPECT_EQ(Shown(view), u"") << "a clear drops the lines not yet shown";
    // Two lines of 5 fit into 10 only if the clear also gave back the room that the dropped line
    // had taken.
    lines.Add("abcd");
    lines.Add("wxyz");
    EXPECT_EQ(Shown(view), u"abcd\nwxyz");
}

// Random runs of adds, clears and event-loop turns against a model of the lines: the view never
// holds more than its capacity, holds exactly the lines that were taken, and a failing add adds
// nothing.
TEST_F(ContractTest, AnySequenceOfLinesKeepsToTheCapacityAndFailsWhole) {
    struct Row {
        const char* name;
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
        probe::Put(view, u"");
        view.SetCapacity(row.capacity);
        TLines lines(view);
        std::mt19937 random(row.seed);
        std::vector<std::string> model;
        std::size_t modelSize = 0;
        for (int step = 0; step < 400; ++step) {
            const unsigned action = random() % 10;
            if (action == 0) {
                lines.Clear();
                model.clear();
                modelSize = 0;
            } else if (action <= 2) {
                probe::ProcessEvents();
            } else {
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
        std::u16string expected;
        for (std::size_t i = 0; i < model.size(); ++i) {
            if (i > 0) {
                expected.push_back(u'\n');
            }
            expected.append(model[i].begin(), model[i].end());
        }
        EXPECT_EQ(Shown(view), expected);
        EXPECT_LE(view.Size(), row.capacity);
    }
}

// Text dropped from another program goes in as a paste does: what fits of it in the view, and
// what fits of its first line in a box. Windows' edit boxes take no drops, here as in any
// program of the system's own controls; a box that takes none stays as it was.
TEST_F(ContractTest, DroppedTextGoesInAsAPasteDoes) {
    view.SetCapacity(10);
    probe::Put(view, u"ab");
    EXPECT_TRUE(probe::Drop(view, std::u16string(1'048'576, u'x')));
    EXPECT_EQ(Shown(view), u"xxxxxxxab");
    letters.SetText("");
    EXPECT_TRUE(probe::Drop(letters, u"uvwxyz\r\nab"));
    EXPECT_EQ(letters.Text(), "uvwxy");
    number.SetText("12");
    EXPECT_TRUE(probe::Drop(number, u"34\r\n56"));
    EXPECT_EQ(number.Text(), "3412") << "dropped at the point of the drop, its first line alone";
}

TEST_F(ContractTest, AShownFormStartsWithTheFocusInItsFirstControlInTabOrder) {
    EXPECT_EQ(probe::FocusedName(form), "Letters");
}

// The order Tab visits the form's controls in, from the first.
std::vector<std::string> TabOrder(TForm& form, TControl& first) {
    probe::Focus(first);
    std::vector<std::string> visited;
    // One press for each control makes a full round, so the control it started from is listed
    // last.
    for (std::size_t i = 0; i < form.Controls().size(); ++i) {
        probe::Press(probe::TKey::Tab);
        visited.push_back(probe::FocusedName(form));
    }
    return visited;
}

TEST_F(ContractTest, AFullViewEmptiedAndRefilledKeepsItsPlaceOrderAndFocus) {
    const std::vector<std::string> order = TabOrder(form, letters);
    EXPECT_EQ(order, (std::vector<std::string>{"Number", "View", "Button", "Letters"}));
    TLines lines(view);
    // Each line counts 8, which brings the total to 64,000 and keeps it under the default capacity
    // of 65,536. The text itself is one shorter, since the last line's break is not part of it.
    for (int i = 0; i < 8'000; ++i) {
        lines.Add("PPPPPPP");
    }
    EXPECT_EQ(Shown(view).size(), 63'999U);
    // Taken while the view is full, so that the comparison after the refill would notice a view
    // that moved or changed its size.
    const TRect frame = probe::Geometry(view);
    probe::Focus(view);

    lines.Clear();
    lines.Add("AD");
    lines.Add("AE");
    EXPECT_EQ(Shown(view), u"AD\nAE");
    EXPECT_EQ(&form.Find<TRichEdit>("View"), &view);
    EXPECT_EQ(probe::FocusedName(form), "View");
    EXPECT_EQ(probe::Geometry(view), frame);
    EXPECT_TRUE(probe::IsShowing(view));
    probe::Select(view, std::u16string::npos, std::u16string::npos);
    probe::Paste(u"x");
    EXPECT_EQ(Shown(view), u"AD\nAEx") << "the view still takes input";
    EXPECT_EQ(TabOrder(form, letters), order);
}

TEST_F(ContractTest, APasteIntoTheViewIsCutToWhatFits) {
    struct Row {
        const char* name;
        std::u16string before;
        std::u16string pasted;
        std::u16string after;
    };
    // At most 9 units can be held, as the last line's break takes the tenth. In
    // neverHalfACharacter the 7 held and the break leave 2: x takes one, and the pair does not fit
    // into the other.
    const Row rows[] = {
        {"intoAnEmptyView", u"", u"abcdefghijkl", u"abcdefghi"}, // nine and the last line's break
        {"afterText", u"abcd", u"efghijkl", u"abcdefghi"},
        {"lineBreaksCountOne", u"ab", u"c\nd\nefgh", u"abc\nd\nefg"},
        {"neverHalfACharacter", u"abcdefg", u"x" + Astral, u"abcdefgx"},
        {"full", u"abcdefghi", u"x", u"abcdefghi"},
    };
    view.SetCapacity(10);
    probe::Focus(view);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Holding(row.before);
        probe::Paste(row.pasted);
        EXPECT_EQ(Shown(view), row.after);
        EXPECT_LE(view.Size(), 10U);
    }
    // Replacing the selection, the paste may use its room.
    Holding(u"abcdefghi");
    probe::Select(view, 0, std::u16string::npos);
    // With everything selected only the last break is kept, so 9 of the 10 digits go in.
    probe::Paste(u"0123456789");
    EXPECT_EQ(Shown(view), u"012345678");
}

TEST_F(ContractTest, TypingIntoAFullViewAddsNothing) {
    view.SetCapacity(6);
    probe::Focus(view);
    // Five characters and the break make 6, so f, g and h are refused.
    probe::Type(u"abcdefgh");
    EXPECT_EQ(Shown(view), u"abcde");
    probe::Press(probe::TKey::Enter);
    EXPECT_EQ(Shown(view), u"abcde");
    probe::Press(probe::TKey::Backspace); // editing keys still work
    // Backspace gave back one place, and a line break uses it up just as a letter would.
    probe::Press(probe::TKey::Enter);
    EXPECT_EQ(Shown(view), u"abcd\n");
}

TEST_F(ContractTest, AFullViewTakesNoCharacterOfAnyKind) {
    view.SetCapacity(6);
    probe::Focus(view);
    probe::Type(u"abcde");
    // Marks, joiners, a soft hyphen, a private-use character, one beyond the Basic Multilingual
    // Plane: none of them printable in the toolkit's sense, every one a character all the same.
    for (const std::u16string typed :
         {u"\u200E", u"\u200C", u"\u00AD", u"\uE000", u"\U0001F600", u"\u0301"}) {
        probe::Type(typed);
        // The cast prints the unit as a number. Only the first unit is shown, so the pair appears
        // as its high half.
        EXPECT_EQ(Shown(view), u"abcde") << "U+" << std::hex << int(typed[0]);
    }
    probe::Compose(u"\u00E9\u00E8");
    EXPECT_EQ(Shown(view), u"abcde") << "nor from an input method";
    EXPECT_LE(view.Size(), 6U);
}

TEST_F(ContractTest, CopiedTextCarriesExactlyItsCharacters) {
    // The text mixes three kinds of no-break space, which would be lost if a copy turned them into
    // plain spaces.
    const std::u16string text = u"A\u00A0A\nB\u202FB\u2007C";
    Holding(text);
    EXPECT_EQ(Shown(view), text);
    probe::Focus(view);
    probe::Select(view, 0, std::u16string::npos);
    probe::Copy();
    // The platform's line breaks read as one.
    std::u16string copied;
    char16_t before = 0;
    // A CR becomes an LF, and an LF right after a CR is skipped, so a CR LF pair comes out as a
    // single break.
    for (const char16_t unit : probe::ClipboardText()) {
        if (!(unit == u'\n' && before == u'\r')) {
            copied.push_back(unit == u'\r' ? u'\n' : unit);
        }
        before = unit;
    }
    EXPECT_EQ(copied, text);

    // The literal is split because B is also a hex digit: written together, the escape would run
    // on and take it in.
    letters.SetText("A\xA0"
                    "B");
    probe::Focus(letters);
    probe::Select(letters, 0, std::u16string::npos);
    probe::Copy();
    EXPECT_EQ(probe::ClipboardText(), u"A\u00A0B");
}

TEST_F(ContractTest, ALetterBoxKeepsWhatFitsOfAPastesFirstLine) {
    struct Row {
        const char* name;
        std::string before;
        std::size_t cursor;
        std::u16string pasted;
        std::u16string after;
    };
    // The box holds 5 characters, and a pair counts as one, so five pairs fit although they are
    // ten units. In intoTheMiddle the 4 characters around the cursor leave room for X alone; in
    // leadingBreak the first line is empty, so nothing goes in.
    const Row rows[] = {
        {"plain", "", 0, u"uvwxyz", u"uvwxy"},
        {"fiveAstralFit", "", 0, Repeated(Astral, 5), Repeated(Astral, 5)},
        {"sixthAstralGoes", "", 0, Repeated(Astral, 6), Repeated(Astral, 5)},
        {"neverHalfACharacter", "ab", 2, Repeated(Astral, 4), u"ab" + Repeated(Astral, 3)},
        {"intoTheMiddle", "abcd", 2, u"XYZ", u"abXcd"},
        {"full", "abcde", 5, u"X", u"abcde"},
        {"onlyTheFirstLine", "", 0, u"A\r\nB", u"A"},
        {"firstLineIntoTheMiddle", "xy", 1, u"A\nB", u"xAy"},
        {"leadingBreak", "ab", 2, u"\rcd", u"ab"},
        {"firstLineCutToFit", "abc", 3, u"defg\nh", u"abcde"},
    };
    probe::Focus(letters);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        letters.SetText(row.before);
        probe::Select(letters, row.cursor, row.cursor);
        probe::Paste(row.pasted);
        EXPECT_EQ(Shown(letters), row.after);
    }
    // Asked after the pastes, so a paste that left the limit changed would be noticed. It is 5
    // characters, not units.
    EXPECT_EQ(letters.MaxLength(), 5);
}

TEST_F(ContractTest, ALetterBoxTakesFiveTypedCharactersAndIsSetAlike) {
    probe::TypeOver(letters, u"abcdefg");
    EXPECT_EQ(letters.Text(), "abcde");
    probe::TypeOver(letters, u"xy");
    EXPECT_EQ(letters.Text(), "xy") << "typed over, not added to";
    // A single-line box has no place for a break, so Enter must leave the text as it is.
    probe::Press(probe::TKey::Enter);
    EXPECT_EQ(letters.Text(), "xy");
    // With xy kept there is room for 3, so the mark and the pair arrive at a full box.
    probe::Type(u"zwv\u200E\U0001F600");
    EXPECT_EQ(Shown(letters), u"xyzwv");
    probe::Compose(u"\u00E9\u00E8");
    EXPECT_EQ(Shown(letters), u"xyzwv") << "nor from an input method";
    // Text set by the program keeps to the same limit and the same first-line rule as text typed
    // by a person.
    letters.SetText("abcdefg");
    EXPECT_EQ(letters.Text(), "abcde");
    letters.SetText("a\r\nb");
    EXPECT_EQ(letters.Text(), "a");
}

// A box keeps its history when its rule cuts an edit: one undo takes the cut edit back whole,
// and typing the rule refuses leaves the history as it was.
TEST_F(ContractTest, UndoTakesBackAnEditTheRuleCut) {
    struct Row {
        const char* name;
        TEdit& box;
        std::string before;
        bool overAll; // the paste replaces the whole text, else it goes at the end
        std::u16string pasted;
        std::u16string after;
    };
    const Row rows[] = {
        {"pastedPastTheLimit", letters, "wxyz", true, u"abcdefgh", u"abcde"},
        {"aLineBreakPasted", number, "7", false, u"23\r\n45", u"723"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.box.SetText(row.before);
        probe::Focus(row.box);
        probe::Press(row.overAll ? probe::TKey::SelectAll : probe::TKey::End);
        probe::Paste(row.pasted);
        EXPECT_EQ(Shown(row.box), row.after);
        if (row.box.MaxLength() > 0) {
            probe::Press(probe::TKey::End);
            probe::Type(u"f"); // refused: the box is full
            EXPECT_EQ(Shown(row.box), row.after);
        }
        probe::Press(probe::TKey::Undo);
        EXPECT_EQ(row.box.Text(), row.before);
    }
}

TEST_F(ContractTest, ABoxWithoutALimitTakesEverythingButALineBreak) {
    EXPECT_EQ(number.MaxLength(), 0);
    // Longer than a 16-bit length can express, with a pair at the very end, where even a slight
    // cut would show.
    const std::u16string long_ = std::u16string(70'000, u'7') + Astral;
    probe::Focus(number);
    probe::Paste(long_);
    EXPECT_EQ(Shown(number), long_);

    number.SetText("");
    probe::Paste(u"23\r\n45");
    EXPECT_EQ(number.Text(), "23");
    number.SetText("67\n89");
    EXPECT_EQ(number.Text(), "67");
}

TEST_F(ContractTest, EveryByteCrossesTheControlsThroughTheCodePage) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        // CR and LF are left out because the box would end the text at the first of them.
        if (byte != '\r' && byte != '\n') {
            all.push_back(static_cast<char>(byte));
        }
    }
    number.SetText(all);
    // The bytes to which Windows-1252 assigns no character have to survive the round trip as well.
    EXPECT_EQ(number.Text(), all);
    // The text starts at byte 1 and lacks two bytes below 0x80, hence the two subtractions, which
    // give index 125.
    EXPECT_EQ(Shown(number)[0x80 - 1 - 2], u'\u20AC') << "0x80 is the euro sign";
    // The first character and the pair are missing from the code page, the middle one is in it.
    // The pair must give one question mark, not one for each half.
    probe::TypeOver(number, u"\u0100\u00E9\U0001F600");
    EXPECT_EQ(number.Text(), "?\xE9?") << "one question mark a character the code page lacks";
    button.SetCaption("caf\xE9");
    EXPECT_EQ(probe::Caption(button), u"caf\u00E9");
}

TEST_F(ContractTest, ButtonsRunTheirHandlersAndADisabledOneRunsNone) {
    int clicks = 0;
    OnClick(button, [&clicks] { ++clicks; });
    probe::Click(button);
    EXPECT_EQ(clicks, 1);
    button.SetEnabled(false);
    EXPECT_FALSE(probe::IsEnabled(button));
    probe::Click(button);
    EXPECT_EQ(clicks, 1);
    // Disabling must not lose the handler: the one added at the start runs again and takes the
    // count to 2.
    button.SetEnabled(true);
    probe::Click(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ContractTest, AnExceptionLeavingAHandlerReachesTheErrorDisplay) {
    TApplication& application = *TApplication::Instance();
    std::vector<std::string> shown;
    // Collects the messages in a list, as the default box would stop the test until someone closed
    // it.
    application.SetExceptionHandler(
        [&shown](std::string_view message) { shown.emplace_back(message); });
    OnClick(button, [] { throw std::runtime_error("RichEdit line insertion error"); });
    probe::Click(button);
    // An int carries no text of its own, so the display falls back on a fixed message.
    Guarded([] { throw 42; });
    bool ran = false;
    Guarded([&ran] { ran = true; });
    // The application outlives this test but the list does not. Left in place, the handler would
    // write through a dangling reference at the next error.
    application.SetExceptionHandler(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(shown, (std::vector<std::string>{"RichEdit line insertion error", "Unknown error"}));
}

TEST_F(ContractTest, TheErrorBoxIsCaptionedWithTheTitleOverLinesAlreadyPainted) {
    TLines lines(view);
    lines.Add("AD");
    probe::ProcessEvents();
    // Made after the first line has been through the event loop, so that painting done for that
    // line is not counted.
    const probe::TPaintCount paints(view);
    std::u16string behind;
    // Starts at -1 so that a callback that never ran can be told from one that saw no painting;
    // both fail the check below.
    int paintedBehind = -1;
    const probe::TSeenErrorBox seen = probe::WatchErrorBoxes(
        [&] {
            Guarded([&] {
                // Still waiting when the exception is thrown, so it can be behind the box only
                // because HandleException flushes the lines before it shows the box.
                lines.Add("AE");
                throw std::runtime_error("RichEdit line insertion error");
            });
        },
        [&] {
            behind = Held(view);
            paintedBehind = paints.Count();
        });
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.caption, u"Quorlex");
    // The display adds the full stop; the exception's message has none.
    EXPECT_EQ(seen.text, u"RichEdit line insertion error.");
    EXPECT_TRUE(seen.errorIcon);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(behind, u"AD\nAE") << "the lines reach the view before the box shows";
    EXPECT_GT(paintedBehind, 0) << "and are painted before the box covers them";

    const probe::TSeenErrorBox again = probe::WatchErrorBoxes([] { Guarded([] { throw 42; }); });
    EXPECT_EQ(again.shown, 1);
    EXPECT_EQ(again.text, u"Unknown error.");
}

// A main form that cannot be made ends the program with its reason and status 1, not in a
// crash: the box where one can be shown.
class TUnmadeForm : public TForm {
public:
    // The base part is complete when the body throws, so the TForm is destroyed again before
    // CreateForm catches the exception.
    TUnmadeForm()
        : TForm(ContractForm) {
        throw std::runtime_error("cannot create the window");
    }
};

TEST(Application, AMainFormThatCannotBeMadeEndsTheProgramWithItsReason) {
    TApplication& application = *TApplication::Instance();
    TUnmadeForm* form = nullptr;
    // CreateForm fills the reference only after the constructor has returned, so a throw leaves
    // both it and the main form null.
    const probe::TSeenErrorBox seen = probe::WatchErrorBoxes([&] { application.CreateForm(form); });
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.caption, u"Quorlex");
    EXPECT_NE(seen.text.find(u"cannot create the window"), std::u16string::npos);
    // CreateForm swallowed the exception and noted the failure in startFailed_, so the exit status
    // is what still reports it.
    EXPECT_EQ(application.Run(), 1);
}

} // namespace
} // namespace forms
