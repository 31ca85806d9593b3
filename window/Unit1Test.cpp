// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The window as a person meets it, on every back end: driven through the probe as a person
// drives it, held against its own form description.
#include "window/Unit1.h"

#include "forms/Application.h"
#include "forms/Geometry.h"
#include "forms/testing/Centring.h"
#include "forms/testing/FormLayout.h"
#include "forms/testing/Probe.h"
#include "letters/KeyTable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// Parsed by the tests themselves, so the places and limits they expect come from the description
// and not from the window under test.
extern const std::string_view Unit1Description; // Unit1.ui's text

namespace {

using forms::probe::TKey;
namespace probe = forms::probe;

// GoogleTest builds a new fixture for each test, and with it a new TForm1, whose constructor
// resets the global KeyTable. Letters changed by one test therefore do not reach the next.
class WindowTest : public testing::Test {
protected:
    // Key presses name no control and go to the one with the focus, so the window must be shown
    // and active before a test begins.
    void SetUp() override { probe::ShowActive(form); }

    template <typename Control = forms::TControl> Control& Find(const char* name) {
        return form.Find<Control>(name);
    }

    void Click(const char* button) { probe::Click(Find<forms::TButton>(button)); }

    // Needs the settings panel closed, because Button1 is disabled while it is open. A run
    // expected to fill the view goes inside probe::WatchErrorBoxes.
    void Process(std::u16string_view number) {
        probe::TypeOver(Find("Edit1"), number);
        Click("Button1");
    }

    // Splits the shown text at its breaks: "AD\nAE" gives two lines. A break at the very end would
    // give an empty last line, so the counts below also show that the view ends without one.
    std::vector<std::u16string> Results() {
        const std::u16string text = probe::Shown(Find("Memo1"));
        std::vector<std::u16string> lines;
        // Without this, an empty view would come back as one empty line and look like a result.
        if (text.empty()) {
            return lines;
        }
        std::size_t from = 0;
        for (std::size_t at; (at = text.find(u'\n', from)) != std::u16string::npos; from = at + 1) {
            lines.push_back(text.substr(from, at - from));
        }
        lines.push_back(text.substr(from));
        return lines;
    }

    // Notes the focus after each press, so the control it starts from is listed only once Tab has
    // come round to it again.
    std::vector<std::string> Tabbing(std::size_t presses) {
        std::vector<std::string> visited;
        for (std::size_t i = 0; i < presses; ++i) {
            probe::Press(TKey::Tab);
            visited.push_back(probe::FocusedName(form));
        }
        return visited;
    }

    const probe::TFormLayout layout = probe::ReadFormLayout(Unit1Description);
    TForm1 form;
};

TEST_F(WindowTest, StartsCompactAndCentredWithTheFocusInTheNumberBox) {
    // The window's own caption, which differs from the application's title; the error box and the
    // task bar carry the title.
    EXPECT_EQ(probe::Caption(form), u"Tessaloop");
    // Written as a number rather than as CompactWidth, so that changing the constant fails here.
    EXPECT_EQ(form.OuterWidth(), 321);
    EXPECT_TRUE(probe::IsFixedDialog(form));
    EXPECT_TRUE(probe::IsCentredOnItsScreen(form));
    EXPECT_EQ(probe::ClientSize(form).height, layout.client.height);
    EXPECT_EQ(probe::FocusedName(form), "Edit1");
    EXPECT_TRUE(Results().empty());
    EXPECT_TRUE(probe::IsEnabled(Find("Button1")));
    EXPECT_EQ(probe::Caption(Find("Button12")), u"Settings");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 7), "PQRS");
}

// The window's controls as its layout tables give them: the window's own at their place in its
// client area, the keypad's at theirs in the panel. Written out here rather than read from the
// form, so that a control the form moves by a pixel fails on every back end.
struct TPlace {
    const char* name;
    forms::TRect frame;
    const char16_t* caption; // labels and buttons
};
const TPlace Places[] = {
    {"Label1", {8, 8, 115, 13}, u"Type your phonenumber"},
    {"Edit1", {184, 8, 121, 21}, nullptr},
    {"Button1", {184, 32, 121, 25}, u"Process"},
    {"Memo1", {72, 128, 233, 377}, nullptr},
    {"Panel1", {328, 8, 233, 401}, nullptr},
    {"Button2", {32, 40, 33, 33}, u"1"},
    {"Button3", {104, 40, 33, 33}, u"2"},
    {"Button4", {176, 40, 33, 33}, u"3"},
    {"Button5", {32, 128, 33, 33}, u"4"},
    {"Button6", {104, 128, 33, 33}, u"5"},
    {"Button7", {176, 128, 33, 33}, u"6"},
    {"Button8", {32, 208, 33, 33}, u"7"},
    {"Button9", {104, 208, 33, 33}, u"8"},
    {"Button10", {176, 208, 33, 33}, u"9"},
    {"Button11", {104, 296, 33, 33}, u"0"},
    {"Edit2", {24, 80, 49, 21}, nullptr},
    {"Edit3", {96, 80, 49, 21}, nullptr},
    {"Edit4", {168, 80, 49, 21}, nullptr},
    {"Edit5", {24, 168, 49, 21}, nullptr},
    {"Edit6", {96, 168, 49, 21}, nullptr},
    {"Edit7", {168, 168, 49, 21}, nullptr},
    {"Edit8", {24, 248, 49, 21}, nullptr},
    {"Edit9", {96, 248, 49, 21}, nullptr},
    {"Edit10", {168, 248, 49, 21}, nullptr},
    {"Edit11", {96, 336, 49, 21}, nullptr},
    {"Button12", {184, 64, 121, 25}, u"Settings"},
    {"RichEdit1", {328, 424, 233, 177}, nullptr},
    {"Button13", {184, 96, 121, 25}, u"Close"},
    {"Label2", {8, 64, 35, 13}, u"Results"},
    {"Image1", {8, 512, 297, 105}, nullptr},
};

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
    ASSERT_EQ(std::size(Places), form.Controls().size());
    for (const TPlace& place : Places) {
        SCOPED_TRACE(place.name);
        const forms::TControl& control = Find(place.name);
        const forms::TRect shown = probe::Geometry(control);
        if (std::string_view(place.name).starts_with("Label")) {
            // Labels take at least the size of their caption, whatever the font.
            EXPECT_EQ((forms::TPoint{shown.x, shown.y}),
                      (forms::TPoint{place.frame.x, place.frame.y}));
            EXPECT_GE(shown.height, place.frame.height);
        } else {
            EXPECT_EQ(shown, place.frame);
        }
        if (place.caption != nullptr) {
            EXPECT_EQ(probe::Caption(control), place.caption);
        }
    }
}

TEST_F(WindowTest, TheCompactWindowShowsItsLeftColumnAndNothingBeyond) {
    // Every control of the compact window fits inside it, and the rest lie beyond.
    const int client = probe::ClientSize(form).width;
    for (const probe::TLaidOutControl& described : layout.controls) {
        if (described.parent.empty()) {
            SCOPED_TRACE(described.name);
            const bool inside = described.geometry.x < client;
            EXPECT_EQ(probe::IsShowing(Find(described.name.c_str())), inside);
            if (inside) {
                EXPECT_LE(described.geometry.x + described.geometry.width, client);
            }
        }
    }
}

TEST_F(WindowTest, EachLetterBoxHoldsAsManyLettersAsAKeyAndTheNumberAnyLength) {
    // Edit2 to Edit11 are the ten letter boxes; Edit1 is the number box, checked on its own after
    // the loop.
    for (int box = 2; box <= 11; ++box) {
        const std::string name = "Edit" + std::to_string(box);
        SCOPED_TRACE(name);
        EXPECT_EQ(Find<forms::TEdit>(name.c_str()).MaxLength(),
                  static_cast<int>(letters::MaxLetters));
        EXPECT_EQ(layout.Of(name).maxLength, static_cast<int>(letters::MaxLetters));
    }
    // Zero stands for no limit.
    EXPECT_EQ(Find<forms::TEdit>("Edit1").MaxLength(), 0);
}

TEST_F(WindowTest, TabVisitsTheControlsInsideTheWindowInTheFormsOrder) {
    // Compact: the keypad and the about text lie outside the window, hidden.
    const std::vector<std::string> compact = {"Button1", "Memo1", "Button12", "Button13", "Edit1"};
    // The focus starts in Edit1, so five presses must end there again, which shows that the ring
    // closes.
    EXPECT_EQ(Tabbing(compact.size()), compact);
    for (const char* outside : {"Panel1", "RichEdit1", "Edit2", "Button2"}) {
        EXPECT_FALSE(probe::IsShowing(Find(outside))) << outside;
    }

    // Expanded: every control in the form's order, but Process, which waits for the panel.
    Click("Button12");
    // Clicking may have moved the focus to Button12; the list below assumes a start from Edit1.
    probe::Focus(Find("Edit1"));
    const std::vector<std::string> expanded = {
        "Memo1",    "Button2",   "Button3",  "Button4",  "Button5", "Button6", "Button7",
        "Button8",  "Button9",   "Button10", "Button11", "Edit2",   "Edit3",   "Edit4",
        "Edit5",    "Edit6",     "Edit7",    "Edit8",    "Edit9",   "Edit10",  "Edit11",
        "Button12", "RichEdit1", "Button13", "Edit1"};
    EXPECT_EQ(Tabbing(expanded.size()), expanded);

    Click("Button12");
    // Narrowing must hide these again, or Tab would go on into controls beyond the window's edge.
    EXPECT_FALSE(probe::IsShowing(Find("Panel1")));
    EXPECT_FALSE(probe::IsShowing(Find("RichEdit1")));
}

TEST_F(WindowTest, AScreenReaderHearsEachControlByItsCaptionOrItsKey) {
    using probe::TRole;
    const probe::THeard window{TRole::Window, u"Tessaloop"};
    EXPECT_EQ(probe::Heard(form), window);
    struct Row {
        const char* name;
        probe::THeard heard;
    };
    // An edit box has no caption of its own, so Edit1 is heard under its label's words and a
    // letter box under its key. The numbers are one apart: Edit2 is key 1, Edit10 is key 9, and
    // Edit11 is key 0.
    const Row rows[] = {
        {"Label1", {TRole::Label, u"Type your phonenumber"}},
        {"Edit1", {TRole::Text, u"Type your phonenumber"}},
        {"Memo1", {TRole::Text, u"Results"}},
        {"Button1", {TRole::Button, u"Process"}},
        {"Panel1", {TRole::Grouping, u"Keypad letters"}},
        {"Edit2", {TRole::Text, u"Letters for key 1"}},
        {"Edit10", {TRole::Text, u"Letters for key 9"}},
        {"Edit11", {TRole::Text, u"Letters for key 0"}},
        {"RichEdit1", {TRole::Text, u"About Quorlex"}},
        {"Image1", {TRole::Graphic, u"Quorlex banner"}},
        {"Button12", {TRole::Button, u"Settings"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(probe::Heard(Find(row.name)), row.heard) << row.name;
    }
    Click("Button12");
    const probe::THeard accept{TRole::Button, u"Accept Settings"};
    EXPECT_EQ(probe::Heard(Find("Button12")), accept) << "the caption as it is now";
}

// What Process came to is told to a screen reader with the button, and nothing on screen
// changes.
TEST_F(WindowTest, AScreenReaderHearsWhatProcessCameTo) {
    // The count is the product of the letters on each key: 3 for "2", 3 times 3 for "23". Key 1
    // holds one space, which makes one line and needs the singular; an empty number makes none.
    const struct {
        std::u16string number;
        std::u16string heard;
    } rows[] = {{u"2", u"3 lines"}, {u"23", u"9 lines"}, {u"1", u"1 line"}, {u"", u"No lines"}};
    for (const auto& row : rows) {
        Process(row.number);
        EXPECT_EQ(probe::HeardDescription(Find("Button1")), row.heard);
        EXPECT_EQ(probe::Caption(Find("Button1")), u"Process");
    }
    // A run that ends in the error box leaves no count from the run before: the box says it.
    EXPECT_EQ(probe::WatchErrorBoxes([this] { Process(u"7777777"); }).shown, 1);
    // The last row above left "No lines" here, so an empty description shows that it was cleared
    // before the run failed.
    EXPECT_EQ(probe::HeardDescription(Find("Button1")), u"");
}

// A keyboard user stays where they were: after the error box, and after switching to another
// program and back.
TEST_F(WindowTest, TheFocusComesBackToTheControlThatHadIt) {
    probe::TypeOver(Find("Edit1"), u"7777777");
    probe::Press(TKey::Tab);
    ASSERT_EQ(probe::FocusedName(form), "Button1");
    EXPECT_EQ(probe::WatchErrorBoxes([] { probe::Press(TKey::Space); }).shown, 1);
    probe::ProcessEvents();
    EXPECT_EQ(probe::FocusedName(form), "Button1") << "after the error box";
    for (const auto how : {probe::TComingBack::Keyboard, probe::TComingBack::TitleBarClick}) {
        for (const char* name : {"Button1", "Memo1", "Edit1", "Button12"}) {
            probe::Focus(Find(name));
            probe::SwitchAwayAndBack(form, how);
            EXPECT_EQ(probe::FocusedName(form), name)
                << "after another window, back by "
                << (how == probe::TComingBack::Keyboard ? "the keyboard" : "a click");
        }
    }
}

TEST_F(WindowTest, ProcessListsEveryCombinationOfTheTypedNumber) {
    struct Row {
        const char* name;
        std::u16string number;
        std::vector<std::u16string> lines;
    };
    // The last character changes fastest. One that is not a digit is spelled with key 0's letters,
    // by default a single space, so "2-3" gives 3 times 1 times 3 lines, from "A D" to "C F".
    const Row rows[] = {
        {"twoKeys", u"23", {u"AD", u"AE", u"AF", u"BD", u"BE", u"BF", u"CD", u"CE", u"CF"}},
        {"empty", u"", {}},
        {"spacesAreKept", u" 7 ", {u" P ", u" Q ", u" R ", u" S "}},
        {"hyphen",
         u"2-3",
         {u"A D", u"A E", u"A F", u"B D", u"B E", u"B F", u"C D", u"C E", u"C F"}},
        {"keyOne", u"1", {u" "}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Process(row.number);
        EXPECT_EQ(Results(), row.lines);
    }
}

TEST_F(WindowTest, ProcessReplacesWhateverTheResultsViewHeld) {
    probe::Focus(Find("Memo1"));
    probe::Type(u"typed by hand");
    Process(u"23");
    // A second run over the first one's lines: nine lines, not eighteen, show that each run starts
    // from a cleared view.
    Click("Button1");
    ASSERT_EQ(Results().size(), 9U);
    EXPECT_EQ(Results().front(), u"AD");
}

TEST_F(WindowTest, EnterInTheNumberBoxRunsNothing) {
    probe::TypeOver(Find("Edit1"), u"23");
    probe::Press(TKey::Enter);
    EXPECT_TRUE(Results().empty());
    // Enter must also leave the number as it was, with no break added to it.
    EXPECT_EQ(probe::Shown(Find("Edit1")), u"23");
}

// Esc leaves the window open and the results as they are, whichever control has the focus; only
// Alt+F4, the title bar's close and Close end it. (A multiline edit control of Windows takes Esc
// for a dialog's Cancel, and asks its window to close.)
TEST_F(WindowTest, EscClosesNothingFromAnyControl) {
    Process(u"2");
    const auto escape = [this](const char* name) {
        SCOPED_TRACE(name);
        probe::Focus(Find(name));
        probe::Press(TKey::Escape);
        EXPECT_TRUE(probe::IsShowing(form));
        EXPECT_EQ(probe::FocusedName(form), name);
    };
    for (const char* name : {"Edit1", "Button1", "Memo1", "Button12", "Button13"}) {
        escape(name);
    }
    Click("Button12"); // the keypad and the about text show
    for (const char* name : {"Edit10", "RichEdit1", "Button12"}) {
        escape(name);
    }
    EXPECT_EQ(Results(), (std::vector<std::u16string>{u"A", u"B", u"C"}));
}

TEST_F(WindowTest, EnterOrSpacePressesTheFocusedButton) {
    for (const TKey key : {TKey::Enter, TKey::Space}) {
        SCOPED_TRACE(key == TKey::Enter ? "Enter" : "Space");
        probe::TypeOver(Find("Edit1"), u"2");
        probe::Focus(Find("Button1"));
        probe::Press(key);
        EXPECT_EQ(Results(), (std::vector<std::u16string>{u"A", u"B", u"C"}));
        probe::Focus(Find("Button12"));
        probe::Press(key);
        EXPECT_EQ(probe::Caption(Find("Button12")), u"Accept Settings");
        EXPECT_TRUE(probe::IsShowing(Find("Panel1")));
        // The focus has stayed on Button12, so the same key pressed again accepts the settings and
        // closes the panel.
        probe::Press(key);
        EXPECT_EQ(probe::Caption(Find("Button12")), u"Settings");
        // An empty number empties the view, so the next key cannot pass on the lines this one left
        // behind.
        probe::TypeOver(Find("Edit1"), u"");
        Click("Button1");
    }
}

TEST_F(WindowTest, AFullResultsViewShowsTheErrorBoxAndKeepsTheLinesBeforeIt) {
    auto& memo = Find<forms::TRichEdit>("Memo1");
    std::size_t linesBehindTheBox = 0;
    // The first function is run, and the second is called while the box is up, before Process has
    // returned.
    const probe::TSeenErrorBox box = probe::WatchErrorBoxes(
        [this] { Process(u"7777777"); },
        [&] {
            const std::u16string text = memo.Text();
            // Breaks stand between lines, so their number is one less than the lines'. LineBreak
            // gives the character this back end puts there.
            linesBehindTheBox =
                text.empty() ? 0 : 1 + std::count(text.begin(), text.end(), memo.LineBreak());
        });
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(box.text, u"RichEdit line insertion error.");
    EXPECT_EQ(box.caption, u"Quorlex");
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_EQ(linesBehindTheBox, 8192U) << "the lines so far show while the box is up";

    // 8,192 lines of seven letters and a break each fill the view exactly.
    const std::vector<std::u16string> lines = Results();
    // Stops here on a wrong count, since the checks below index into the lines.
    ASSERT_EQ(lines.size(), 8192U);
    EXPECT_EQ(lines.front(), u"PPPPPPP");
    EXPECT_EQ(lines[1], u"PPPPPPQ");
    // Seven keys of four letters make 16,384 lines, of which 8,192 is the first half. The first
    // letter changes after each 4,096 lines, so the half ends with the last line under Q.
    EXPECT_EQ(lines.back(), u"QSSSSSS");

    // The window carries on.
    Process(u"23");
    EXPECT_EQ(Results().size(), 9U);
    EXPECT_EQ(probe::WatchErrorBoxes([this] { Process(u"7777777"); }).shown, 1);
    // The same count again: the capacity used by earlier runs comes back when the view is cleared.
    EXPECT_EQ(Results().size(), 8192U);
}

// A number whose very first line does not fit ends at once, with the error; with a key emptied
// the same length spells nothing and says nothing. Long numbers are pasted, not typed.
void ExpectALongNumberEndsAtOnce(TForm1& form, std::size_t length) {
    auto& number = form.Find<forms::TEdit>("Edit1");
    auto& process = form.Find<forms::TButton>("Button1");
    number.SetText(std::string(length, '7'));
    // Makes sure the number box did not cut the number, which would test a shorter one. A failed
    // ASSERT leaves this function, not the calling test.
    ASSERT_EQ(number.Text().size(), length);
    EXPECT_EQ(probe::WatchErrorBoxes([&] { probe::Click(process); }).shown, 1);
    // The line fails whole: no part of it is left in the view.
    EXPECT_EQ(probe::Shown(form.Find<forms::TControl>("Memo1")), u"");

    probe::Click(form.Find<forms::TButton>("Button12"));
    // Edit6 is key 5's box. The panel is opened and accepted around this, because the letters
    // reach KeyTable on the second click.
    probe::TypeOver(form.Find<forms::TControl>("Edit6"), u"");
    probe::Click(form.Find<forms::TButton>("Button12"));
    // The silent key stands last on purpose. A walk that noticed it only on arrival would first
    // try four letters at each of the places before it, and would not end in any useful time.
    number.SetText(std::string(length - 1, '7') + "5");
    EXPECT_EQ(probe::WatchErrorBoxes([&] { probe::Click(process); }).shown, 0);
    EXPECT_EQ(probe::Shown(form.Find<forms::TControl>("Memo1")), u"");
}

TEST_F(WindowTest, ANumberLongerThanTheViewEndsAtOnce) {
    // One more than the view holds: the first line and its break do not fit.
    ExpectALongNumberEndsAtOnce(form, 65'536);
}

TEST_F(WindowTest, SettingsOpenWithEachKeysLettersAndAcceptWithoutChange) {
    const forms::TRect before = probe::OuterFrame(form);
    // A copy, because accepting writes each key back to the table even when its box was not
    // touched.
    const letters::TKeyTable table = KeyTable;
    Click("Button12");
    EXPECT_EQ(form.OuterWidth(), 577);
    // It grows on the right, as far as the screen lets it: on a small one it moves left just
    // enough to stay on it, and keeps that place when it narrows again.
    const forms::TRect open = probe::OuterFrame(form);
    const forms::TRect area = probe::AvailableArea(form);
    // For example, with an area from 0 to 1000 and the window at 500, a width of 577 would end at
    // 1077, so the left edge moves to 423. The top never moves.
    EXPECT_EQ((forms::TPoint{open.x, open.y}),
              (forms::TPoint{forms::KeptOnScreenLeft(area, before.x, open.width), before.y}));
    EXPECT_LE(open.x + open.width, area.x + area.width);
    EXPECT_FALSE(probe::IsEnabled(Find("Button1")));
    EXPECT_EQ(probe::Caption(Find("Button12")), u"Accept Settings");
    EXPECT_TRUE(probe::IsShowing(Find("Panel1")));
    EXPECT_TRUE(probe::IsShowing(Find("RichEdit1")));

    struct Box {
        const char* name;
        std::u16string letters;
    };
    // Keys 1 and 0 hold a space rather than nothing: an empty key would silence the numbers that
    // contain it.
    const Box boxes[] = {{"Edit2", u" "},    {"Edit3", u"ABC"}, {"Edit4", u"DEF"},
                         {"Edit5", u"GHI"},  {"Edit6", u"JKL"}, {"Edit7", u"MNO"},
                         {"Edit8", u"PQRS"}, {"Edit9", u"TUV"}, {"Edit10", u"WXYZ"},
                         {"Edit11", u" "}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        EXPECT_EQ(probe::Shown(Find(box.name)), box.letters);
    }
    // The number box stays usable while Process waits.
    probe::TypeOver(Find("Edit1"), u"23");
    EXPECT_EQ(probe::Shown(Find("Edit1")), u"23");

    Click("Button12");
    EXPECT_EQ(form.OuterWidth(), 321);
    const forms::TRect closed = probe::OuterFrame(form);
    EXPECT_EQ((forms::TPoint{closed.x, closed.y}), (forms::TPoint{open.x, open.y}));
    EXPECT_TRUE(probe::IsEnabled(Find("Button1")));
    EXPECT_EQ(probe::Caption(Find("Button12")), u"Settings");
    // Compares what each key reads as, after its letters went out to a box and came back.
    for (std::size_t key = 0; key < letters::KeyCount; ++key) {
        EXPECT_EQ(letters::ReadEntry(KeyTable, key), letters::ReadEntry(table, key)) << key;
    }
}

TEST_F(WindowTest, EachKeysBoxOpensWithThatKeysLettersAndSetsThatKey) {
    // Every key gets letters of its own, so that a box read or stored for the wrong key shows.
    for (std::size_t key = 0; key < letters::KeyCount; ++key) {
        // Key 0 gets "A" and key 9 gets "J".
        letters::ReplaceEntry(KeyTable, key, std::string(1, static_cast<char>('A' + key)));
    }
    Click("Button12");
    for (std::size_t key = 0; key < letters::KeyCount; ++key) {
        // Boxes run from key 1 to key 9 and then key 0, so key 3 is Edit4 and key 0 is Edit11.
        const std::string box = "Edit" + std::to_string(key == 0 ? 11 : key + 1);
        SCOPED_TRACE(box);
        EXPECT_EQ(probe::Shown(Find(box.c_str())), std::u16string(1, char16_t(u'A' + key)));
        // Key 0 gets "kk" and key 9 "tt". Neither the letters nor the length match what the box
        // opened with, so a key that was not stored shows.
        probe::TypeOver(Find(box.c_str()), std::u16string(2, char16_t(u'k' + key)));
    }
    Click("Button12");
    for (std::size_t key = 0; key < letters::KeyCount; ++key) {
        // Stored as capitals: "kk" is read back as "KK".
        EXPECT_EQ(letters::ReadEntry(KeyTable, key), std::string(2, static_cast<char>('K' + key)))
            << key;
    }
    Process(u"91");
    // Key 9 now holds "TT" and key 1 "LL", so two times two lines come out alike. Repeated letters
    // are kept, not merged.
    EXPECT_EQ(Results(), (std::vector<std::u16string>{u"TL", u"TL", u"TL", u"TL"}));
}

TEST_F(WindowTest, AcceptedLettersAreRaisedToCapitalsAndUsedFromThenOn) {
    Click("Button12");
    probe::TypeOver(Find("Edit3"), u"ab\u00E9");
    Click("Button12");

    // The accented letter is the single byte E9 in Windows-1252 and keeps its case, while a and b
    // are raised.
    EXPECT_EQ(letters::ReadEntry(KeyTable, 2), "AB\xE9");
    Process(u"2");
    EXPECT_EQ(Results(), (std::vector<std::u16string>{u"A", u"B", u"\u00E9"}));
    Click("Button12");
    // The box is filled from the table again, so it shows the stored capitals and not what was
    // typed.
    EXPECT_EQ(probe::Shown(Find("Edit3")), u"AB\u00E9");
}

TEST_F(WindowTest, EmptiedKeysSpellNothing) {
    struct Row {
        const char* name;
        const char* box;
        std::vector<std::u16string> silent;
    };
    // A character that is not a digit uses key 0's letters, so emptying key 0 silences it too. The
    // slash and the colon stand right before 0 and right after 9 in ASCII and catch a digit test
    // that is off by one.
    const Row rows[] = {
        {"keyFive", "Edit6", {u"5", u"25", u"2345"}},
        {"keyZeroAlsoSilencesNonDigits", "Edit11", {u"0", u"2-3", u" 2", u"2a", u"2:", u"/2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        letters::ResetToDefaults(KeyTable); // each row starts from the default letters
        Click("Button12");
        probe::TypeOver(Find(row.box), u"");
        Click("Button12");
        for (const std::u16string& number : row.silent) {
            Process(number);
            EXPECT_TRUE(Results().empty()) << std::string(number.begin(), number.end());
        }
        Process(u"23");
        // Numbers without the emptied key still work, so the silence above is not that of a window
        // that lists nothing.
        EXPECT_EQ(Results().size(), 9U);
    }
}

TEST_F(WindowTest, ALetterBoxRefusesASixthCharacterTypedOrPasted) {
    Click("Button12");
    probe::TypeOver(Find("Edit3"), u"abcdef");
    EXPECT_EQ(probe::Shown(Find("Edit3")), u"abcde");

    // Empties the box and leaves the focus in it, which is where Paste puts its text.
    probe::TypeOver(Find("Edit4"), u"");
    probe::Paste(u"uvwxyz");
    EXPECT_EQ(probe::Shown(Find("Edit4")), u"uvwxy");

    // Five characters beyond the Basic Multilingual Plane fit whole, and the code page has none.
    probe::TypeOver(Find("Edit5"), u"");
    // Each of these takes two UTF-16 units, so a limit counted in units would stop at two and a
    // half characters.
    probe::Paste(u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600");

    Click("Button12");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 2), "ABCDE");
    EXPECT_EQ(letters::ReadEntry(KeyTable, 3), "UVWXY");
    // Five question marks, one for each character the code page lacks: the sixth was refused and
    // none was split in two.
    EXPECT_EQ(letters::ReadEntry(KeyTable, 4), "?????");
}

TEST_F(WindowTest, APastedLineBreakNeverReachesALetterBoxOrTheNumber) {
    Click("Button12");
    probe::TypeOver(Find("Edit3"), u"");
    probe::Paste(u"A\r\nB");
    Click("Button12");
    // The paste ends at its first break, so B is dropped rather than joined to A.
    EXPECT_EQ(letters::ReadEntry(KeyTable, 2), "A");

    probe::TypeOver(Find("Edit1"), u"");
    probe::Paste(u"22\n3");
    Click("Button1");
    // Key 2 was cut down to "A" above, so the "22" that is left of the paste spells one line.
    EXPECT_EQ(Results(), std::vector<std::u16string>{u"AA"});
}

TEST_F(WindowTest, TypingAndPastingIntoTheResultsViewKeepToItsCapacity) {
    // A megabyte of lines such as Process writes; one long line is the toolkit's own case.
    std::u16string lines;
    // Each round adds eight characters, seven digits and a break, so the text ends at exactly
    // 1,048,576, sixteen times 65,536.
    while (lines.size() < 1'048'576) {
        lines += u"2222222\n";
    }
    probe::Focus(Find("Memo1"));
    probe::Paste(lines);
    EXPECT_EQ(probe::Shown(Find("Memo1")).size(), 65'535U) << "the paste is cut to what fits";
    probe::Type(u"x");
    // Enter is tried as well as a letter, since a break takes up room too.
    probe::Press(TKey::Enter);
    EXPECT_EQ(probe::Shown(Find("Memo1")).size(), 65'535U) << "a full view takes no more";

    // Process keeps its own rule: the line that does not fit fails whole.
    Process(u"22");
    // Nine lines fit because Process clears the full view before it adds to it.
    EXPECT_EQ(Results().size(), 9U);
}

TEST(Window, TheProgramRunsUnderItsTitleUntilCloseEndsIt) {
    // Uses the application object that already exists, so this is a plain TEST and the window is
    // made by CreateForm, as the program makes its own.
    forms::TApplication& application = *forms::TApplication::Instance();
    TForm1* window = nullptr;
    application.CreateForm(window);
    std::vector<std::u16string> entries;
    std::u16string caption;
    // Has to be queued before Run, which does not return until the window closes; the click on
    // Button13 in here is what ends it.
    probe::Later([&] {
        // Running, the program is one entry under its title; the window keeps its caption.
        entries = probe::TaskBarEntries();
        caption = probe::Caption(*window);
        probe::Click(window->Find<forms::TButton>("Button13"));
    });
    EXPECT_EQ(application.Run(), 0);
    EXPECT_EQ(entries, std::vector<std::u16string>{u"Quorlex"});
    EXPECT_EQ(caption, u"Tessaloop");
    // Closing hides the window without destroying it, so the pointer can still be used after Run.
    EXPECT_FALSE(probe::IsShowing(*window));
}

} // namespace
