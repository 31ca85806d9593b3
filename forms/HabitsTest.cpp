// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The habits people bring to each kind of control, tried on the layer's control and on the
// toolkit's or the system's own control of the kind in the same window (probe::AddStandard):
// every habit comes to the same on both, except where its row names the difference and why.
// The same table runs on every back end.
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/testing/Probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

extern const forms::TFormDescription HabitsForm;

namespace forms {
namespace {

using probe::TKey;
using Kind = probe::TStandardKind;

#ifdef _WIN32
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif

// What a habit came to, as a person sees it.
struct TOutcome {
    std::u16string shown;  // an edit box's or a view's text
    std::u16string midway; // the same, at a point the habit names
    bool focused = false;  // the control still has the keyboard focus
    bool open = false;     // the window still shows
    std::u16string clipboard;
    int clicks = 0;
    std::vector<probe::TMenuEntry> menu;
    probe::TDrawn drawn;
    bool dropped = false;
    bool operator==(const TOutcome&) const = default;
};

void PrintTo(const TOutcome& outcome, std::ostream* out) {
    const auto text = [out](const std::u16string& text) {
        *out << '"';
        for (const char16_t unit : text) {
            *out << (unit == u'\n' ? '|' : unit < 0x80 ? static_cast<char>(unit) : '?');
        }
        *out << '"';
    };
    *out << "shown ";
    text(outcome.shown);
    if (!outcome.midway.empty()) {
        *out << " (midway ";
        text(outcome.midway);
        *out << ')';
    }
    *out << (outcome.focused ? ", focused" : ", not focused")
         << (outcome.open ? ", window open" : ", window closed") << ", clipboard ";
    text(outcome.clipboard);
    *out << ", " << outcome.clicks << " clicks" << (outcome.dropped ? ", took the drop" : "");
    for (const auto& entry : outcome.menu) {
        *out << ", ";
        probe::PrintTo(entry, out);
    }
    *out << ", ";
    probe::PrintTo(outcome.drawn, out);
}

// The control, holding its text, focused with the cursor at the end, and the clipboard holding
// "clip"; the habit's outcome is read from them.
struct THabit {
    const char* name;
    std::vector<Kind> kinds;
    std::function<void(TControl&, TOutcome&)> act;
    // Where the layer's control does otherwise, and why; a difference that goes away fails too.
    std::function<const char*(Kind)> differs = [](Kind) {
        return nullptr;
    };
    const char* ours = nullptr; // a control of the form other than the kind's first
    // What must hold of the outcomes, ours and the standard control's, so that a habit that
    // does nothing on both fails, and so that where ours differs, it differs as named.
    std::function<void(Kind, const TOutcome&, const TOutcome&)> holds = [](Kind, const TOutcome&,
                                                                           const TOutcome&) {
    };
};

// A difference a row names: on these kinds, where `here` (the platform it is seen on), and why.
std::function<const char*(Kind)> DiffersOn(std::vector<Kind> kinds, const char* why,
                                           bool here = true) {
    return [kinds = std::move(kinds), why, here](Kind kind) {
        return here && std::find(kinds.begin(), kinds.end(), kind) != kinds.end() ? why : nullptr;
    };
}

// A row of one key pressed.
THabit Pressing(const char* name, TKey key, std::vector<Kind> kinds,
                std::function<const char*(Kind)> differs,
                std::function<void(Kind, const TOutcome&, const TOutcome&)> holds) {
    return {name,
            std::move(kinds),
            [key](TControl&, TOutcome&) { probe::Press(key); },
            std::move(differs),
            nullptr,
            std::move(holds)};
}

const char* OneLine(Kind kind) {
    return !OnWindows && kind == Kind::Box
               ? "a box never holds a line break: of a text with line breaks only the first line "
                 "goes in, as in the system's edit boxes on Windows; the toolkit's box takes all"
               : nullptr;
}

const std::vector<THabit>& Habits() {
    static const std::vector<THabit> habits{
        {"typing, then Undo",
         {Kind::Box, Kind::View},
         [](TControl&, TOutcome&) {
             probe::Type(u"ab");
             probe::Press(TKey::Undo);
         }},
        {"typing, Undo, then Redo",
         {Kind::Box, Kind::View},
         [](TControl&, TOutcome&) {
             probe::Type(u"ab");
             probe::Press(TKey::Undo);
             probe::Press(TKey::Redo);
         },
         DiffersOn({Kind::View},
                   "the view is a rich edit control, which redoes as the Linux view does; the "
                   "system's plain edit control has one undo step, no redo",
                   OnWindows),
         nullptr,
         [](Kind kind, const TOutcome& mine, const TOutcome&) {
             if (!OnWindows || kind == Kind::View) { // the system's edit boxes do not redo
                 EXPECT_EQ(mine.shown, u"Quorlex 2 goab");
             }
         }},
        {"the keys of editing",
         {Kind::Box, Kind::View},
         [](TControl&, TOutcome&) {
             probe::Press(TKey::Backspace);
             probe::Press(TKey::ShiftHome);
             probe::Type(u"x");
             probe::Press(TKey::End);
             probe::Type(u"y");
             probe::Press(TKey::Delete);
         }},
        {"select all, then cut",
         {Kind::Box, Kind::View},
         [](TControl&, TOutcome&) {
             probe::Press(TKey::SelectAll);
             probe::Press(TKey::Cut);
         }},
        {"select all, then copy",
         {Kind::Box, Kind::View},
         [](TControl&, TOutcome&) {
             probe::Press(TKey::SelectAll);
             probe::Copy();
         }},
        {"pasting two lines",
         {Kind::Box, Kind::View},
         [](TControl&, TOutcome&) { probe::Paste(u"pa\r\nste"); },
         OneLine,
         nullptr,
         [](Kind kind, const TOutcome& mine, const TOutcome&) {
             if (kind == Kind::Box) {
                 EXPECT_EQ(mine.shown, u"Quorlex 2 gopa");
             }
         }},
        {"pasting past the letter limit, then Undo",
         {Kind::Box},
         [](TControl& control, TOutcome& outcome) {
             probe::Put(control, u"wx");
             probe::Press(TKey::End);
             probe::Paste(u"abcdefgh");
             outcome.midway = probe::Shown(control);
             probe::Press(TKey::Undo);
         },
         DiffersOn({Kind::Box}, "a letter box holds five letters: of a paste, what fits goes in"),
         "Letters",
         [](Kind, const TOutcome& mine, const TOutcome& theirs) {
             EXPECT_EQ(mine.midway, u"wxabc");
             EXPECT_EQ(mine.shown, theirs.shown) << "Undo took back something else";
             EXPECT_EQ(mine.shown, u"wx");
         }},
        {"dropping text",
         {Kind::Box, Kind::View},
         [](TControl& control, TOutcome& outcome) {
             outcome.dropped = probe::Drop(control, u"dropped");
         },
         DiffersOn({Kind::Box, Kind::View},
                   "boxes and views take dropped text as a paste, as on Linux; the system's "
                   "edit controls take no drops",
                   OnWindows),
         nullptr,
         [](Kind, const TOutcome& mine, const TOutcome&) {
             EXPECT_TRUE(mine.dropped);
         }},
        Pressing("Esc", TKey::Escape, {Kind::Box, Kind::View, Kind::Button},
                 DiffersOn({Kind::View},
                           "a multi-line edit control closes the window it lies on at Esc, as "
                           "it would close a dialog; nothing in a form closes the window but "
                           "its close",
                           OnWindows),
                 [](Kind, const TOutcome& mine, const TOutcome&) {
                     EXPECT_TRUE(mine.open && mine.focused) << "Esc closed something";
                 }),
        Pressing("Enter", TKey::Enter, {Kind::Box, Kind::View, Kind::Button},
                 DiffersOn({Kind::Button}, "Enter presses the focused button, as in a dialog; "
                                           "a bare button outside a dialog takes only Space"),
                 [](Kind kind, const TOutcome& mine, const TOutcome&) {
                     EXPECT_TRUE(mine.open);
                     EXPECT_EQ(mine.clicks, kind == Kind::Button ? 1 : 0);
                 }),
        Pressing("Space", TKey::Space, {Kind::Button}, DiffersOn({}, nullptr),
                 [](Kind, const TOutcome& mine, const TOutcome&) { EXPECT_EQ(mine.clicks, 1); }),
        Pressing("Tab", TKey::Tab, {Kind::Box, Kind::View, Kind::Button},
                 DiffersOn({Kind::View}, "Tab moves on from the view, as from every control of "
                                         "a form; a bare multi-line editor keeps it"),
                 [](Kind, const TOutcome& mine, const TOutcome&) { EXPECT_FALSE(mine.focused); }),
        {"the context menu",
         {Kind::Box, Kind::View},
         [](TControl& control, TOutcome& outcome) {
             probe::Select(control, 0, 3);
             outcome.menu = probe::ContextMenu();
         },
         DiffersOn({Kind::View},
                   "the view's menu offers Redo, as the Linux view's does: the system's plain "
                   "edit control cannot redo",
                   OnWindows),
         nullptr,
         [](Kind, const TOutcome& mine, const TOutcome& theirs) {
             EXPECT_FALSE(mine.menu.empty() || theirs.menu.empty()) << "no menu showed";
         }},
    };
    return habits;
}

// Each entry of the context menu, chosen with three characters selected.
const std::vector<THabit>& MenuHabits() {
    static const std::vector<THabit> habits = [] {
        std::vector<THabit> rows;
        for (const char* entry : {"Undo", "Cut", "Copy", "Paste", "Delete", "Select All"}) {
            const std::string name(entry);
            const std::u16string caption(name.begin(), name.end());
            rows.push_back(
                {entry,
                 {Kind::Box, Kind::View},
                 [caption](TControl& control, TOutcome& outcome) {
                     probe::Type(u"ab");
                     probe::Select(control, 0, 3);
                     outcome.menu = probe::ContextMenu(caption);
                 },
                 DiffersOn({Kind::View}, "the view's menu offers Redo, as the Linux view's does",
                           OnWindows)});
            rows.back().holds = [caption](Kind, const TOutcome& mine, const TOutcome& theirs) {
                for (const TOutcome* outcome : {&mine, &theirs}) {
                    EXPECT_TRUE(std::count(outcome->menu.begin(), outcome->menu.end(),
                                           probe::TMenuEntry{caption, true}) == 1)
                        << "no entry to choose";
                }
            };
        }
        return rows;
    }();
    return habits;
}

const std::vector<THabit>& SchemeHabits() {
    static const std::vector<THabit> habits = [] {
        std::vector<THabit> rows;
        for (const auto& [name, scheme] :
             {std::pair{"High Contrast Black", probe::TScheme::HighContrastBlack},
              std::pair{"a dark scheme", probe::TScheme::Dark}}) {
            rows.push_back({name,
                            {Kind::Box, Kind::View, Kind::Button, Kind::Label},
                            [scheme](TControl& control, TOutcome& outcome) {
                                const probe::TSchemeInUse inUse(scheme);
                                outcome.drawn = probe::Drawn(control, scheme);
                            }});
            // Legible: the text in the scheme's colour, standing out from what it is drawn on.
            // Where the standard control is not (Wine draws push buttons light on any scheme),
            // the gap is the system's, and ours is held to the standard control alone.
            rows.back().holds = [scheme](Kind, const TOutcome& mine, const TOutcome& theirs) {
                const auto legible = [scheme](const probe::TDrawn& drawn) {
                    return drawn.inked &&
                           probe::Contrast(drawn.ground, probe::TextColour(scheme)) >= 3.0;
                };
                if (!legible(theirs.drawn)) {
                    std::cout << "[   GAP    ] the standard control is not legible either: "
                              << ::testing::PrintToString(theirs.drawn) << '\n';
                    return;
                }
                EXPECT_TRUE(legible(mine.drawn)) << ::testing::PrintToString(mine.drawn);
            };
        }
        return rows;
    }();
    return habits;
}

const char* OursOf(Kind kind) {
    switch (kind) {
    case Kind::Box:
        return "Number";
    case Kind::View:
        return "View";
    case Kind::Button:
        return "Button";
    case Kind::Label:
        return "Note";
    }
    return "";
}

const char* NameOf(Kind kind) {
    static const char* const names[] = {"box", "view", "button", "label"};
    return names[static_cast<int>(kind)];
}

// The habit on one control of the form, ours or the standard one, from the same start.
TOutcome Try(const THabit& habit, TForm& form, TControl& control, Kind kind) {
    probe::Put(control, kind == Kind::Box || kind == Kind::View ? u"Quorlex 2 go" : u"Press");
    probe::PutOnClipboard(u"clip");
    TOutcome outcome;
    if (auto* button = dynamic_cast<TButton*>(&control)) {
        button->AddClick([&outcome] { ++outcome.clicks; });
    }
    if (kind != Kind::Label) {
        probe::Focus(control);
        if (kind != Kind::Button) {
            probe::Select(control, std::u16string::npos, std::u16string::npos);
        }
    }
    habit.act(control, outcome);
    if (kind == Kind::Box || kind == Kind::View) {
        outcome.shown = probe::Shown(control);
    }
    outcome.focused = kind != Kind::Label && probe::HasFocus(control);
    outcome.open = probe::IsShowing(form);
    outcome.clipboard = probe::ClipboardText();
    return outcome;
}

void HoldToTheStandard(const std::vector<THabit>& habits) {
    for (const THabit& habit : habits) {
        for (const Kind kind : habit.kinds) {
            SCOPED_TRACE(std::string(habit.name) + ", on a " + NameOf(kind));
            // A form of its own each time: a habit such as Esc may close the window.
            TForm form(HabitsForm);
            probe::ShowActive(form);
            TControl& ours = form.Find<TControl>(habit.ours ? habit.ours : OursOf(kind));
            TRect beside = probe::Geometry(ours);
            beside.x += 280;
            std::unique_ptr<TControl> standard = probe::AddStandard(form, kind, beside);
            const TOutcome mine = Try(habit, form, ours, kind);
            probe::ShowActive(form);
            const TOutcome theirs = Try(habit, form, *standard, kind);
            habit.holds(kind, mine, theirs);
            if (const char* why = habit.differs(kind)) {
                EXPECT_NE(mine, theirs) << "named as a difference, but the same: " << why;
            } else {
                EXPECT_EQ(mine, theirs);
            }
        }
    }
}

TEST(Habits, KeysEditingAndLeavingComeToWhatTheStandardControlsDo) {
    HoldToTheStandard(Habits());
}

TEST(Habits, EachContextMenuEntryDoesWhatTheStandardControlsDoes) {
    HoldToTheStandard(MenuHabits());
}

TEST(Habits, EveryKindIsDrawnOnTheSchemeAsTheStandardControlIs) {
    HoldToTheStandard(SchemeHabits());
}

} // namespace
} // namespace forms
