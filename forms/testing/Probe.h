// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What a test does to a form and its controls, as a person at the keyboard and mouse does it,
// and what it reads back, as a person sees it. Declared once for every back end; each back end
// implements it on its own toolkit (forms/<back end>/testing/). Text is UTF-16, as typed and as
// shown; the lines of a text view come joined by "\n" whatever the view keeps between them.
namespace forms::probe {

// Lets the event loop run until nothing is waiting: queued lines arrive, windows paint.
void ProcessEvents();
// Runs the action when the event loop next turns, a modal one included.
void Later(std::function<void()> action);

// Shows the form as the active window, the focus in its first control.
void ShowActive(TForm& form);
[[nodiscard]] bool IsShowing(const TForm& form);
[[nodiscard]] std::u16string Caption(const TForm& form);
// The window with its frame, in screen coordinates.
[[nodiscard]] TRect OuterFrame(const TForm& form);
[[nodiscard]] TSize ClientSize(const TForm& form);
// The part of the form's screen that windows may take.
[[nodiscard]] TRect AvailableArea(const TForm& form);
// Drags the window until its frame's top-left corner stands there, in screen coordinates.
void MoveTo(TForm& form, TPoint at);
// Makes another window active, as Alt+Tab to another program does, then the form again: from
// the keyboard (Alt+Tab back), or by a click on its title bar.
enum class TComingBack { Keyboard, TitleBarClick };
void SwitchAwayAndBack(TForm& form, TComingBack how = TComingBack::Keyboard);
// Neither the user nor the window system can resize it, minimise or maximise it.
[[nodiscard]] bool IsFixedDialog(const TForm& form);
// What a screen reader hears of a window or a control: its role and its name.
enum class TRole { Window, Label, Text, Button, Grouping, Graphic, Other };
struct THeard {
    TRole role = TRole::Other;
    std::u16string name;
    bool operator==(const THeard&) const = default;
};
void PrintTo(const THeard& heard, std::ostream* out); // for a failing test's message
[[nodiscard]] THeard Heard(const TForm& form);
[[nodiscard]] THeard Heard(const TControl& control);
// What a screen reader reads as the control's description.
[[nodiscard]] std::u16string HeardDescription(const TControl& control);

// The entries the program's windows have on a task bar, by the text each entry reads.
[[nodiscard]] std::vector<std::u16string> TaskBarEntries();

// In the client area of the window or panel it lies on.
[[nodiscard]] TRect Geometry(const TControl& control);
// On screen: shown, and the window it lies in too.
[[nodiscard]] bool IsShowing(const TControl& control);
// Hides the control through its toolkit, as code other than the form's would.
void HideNatively(TControl& control);
[[nodiscard]] bool IsEnabled(const TControl& control);
// A button's or label's caption.
[[nodiscard]] std::u16string Caption(const TControl& control);
// The text an edit box or a text view shows, once the event loop has run.
[[nodiscard]] std::u16string Shown(const TControl& control);
// The control with the keyboard focus, by name; empty if it is none of the form's.
[[nodiscard]] std::string FocusedName(const TForm& form);

// Undo, Redo and Cut as the platform's keys give them (Ctrl+Z; Ctrl+Shift+Z on Linux, Ctrl+Y on
// Windows; Ctrl+X).
enum class TKey {
    Tab,
    Enter,
    Space,
    Escape,
    Backspace,
    Delete,
    End,
    ShiftHome,
    SelectAll,
    Undo,
    Redo,
    Cut
};

void Focus(TControl& control);
// A key pressed and released on the focused control, as the keyboard sends it through the
// window's message loop.
void Press(TKey key);
void Click(TButton& button);
// Types the text at the focused control's cursor, one character a key press.
void Type(std::u16string_view text);
// Commits the text at the focused control's cursor as an input method does (a dead key, a
// compose sequence, a character chosen from a list).
void Compose(std::u16string_view text);
// Focuses the box, selects all of its text as a person does (Ctrl+A) and types over it.
void TypeOver(TControl& box, std::u16string_view text);
// Puts the cursor of an edit box or a text view at `from`, selecting up to `to` (UTF-16 units;
// npos for the end).
void Select(TControl& control, std::size_t from, std::size_t to);
// Puts the text on the clipboard, as another program copies it.
void PutOnClipboard(std::u16string_view text);
// Puts the text on the clipboard and pastes it into the focused control with Ctrl+V.
void Paste(std::u16string_view text);
// Drags the text from another program onto the control, just inside its top-left corner, and
// drops it there; false where the control takes no drops, as the system's own edit controls on
// Windows take none.
[[nodiscard]] bool Drop(TControl& control, std::u16string_view text);
// Copies the focused control's selection with Ctrl+C.
void Copy();
// What the clipboard holds as text, line breaks as the platform writes them.
[[nodiscard]] std::u16string ClipboardText();

// What a test saw of the modal error boxes an action showed. Each box is looked at the moment
// it appears, before its own event loop turns (whenShown runs then, to look behind it), and is
// then dismissed with its OK button. A box that appears outside WatchErrorBoxes fails the test
// that showed it, with its text, and is dismissed the same way.
struct TSeenErrorBox {
    int shown = 0;
    std::u16string caption;
    std::u16string text;
    bool errorIcon = false;
    int buttons = 0;
};
[[nodiscard]] TSeenErrorBox WatchErrorBoxes(const std::function<void()>& action,
                                            const std::function<void()>& whenShown = {});

// The toolkit's or the system's own control of a kind, made as a bare program makes it (no
// limit, no rule, nothing of the layer's), put on the form at `where` in its client area: the
// yardstick that the layer's control of the kind is held to, in the same window. A Button is a
// TButton whose AddClick hears its clicks. The form owns the control; the handle must go first.
enum class TStandardKind { Box, View, Button, Label };
[[nodiscard]] std::unique_ptr<TControl> AddStandard(TForm& form, TStandardKind kind, TRect where);
// Sets an edit box's or a view's text, or a button's or a label's caption, as a program does.
void Put(TControl& control, std::u16string_view text);
[[nodiscard]] bool HasFocus(const TControl& control);

// The focused control's context menu, asked for with Shift+F10: each entry's caption (without
// the accelerator's mark or the shortcut) and whether it can be chosen. The entry captioned
// `choose` is then chosen, or with none the menu is closed choosing nothing.
struct TMenuEntry {
    std::u16string caption;
    bool enabled = false;
    bool operator==(const TMenuEntry&) const = default;
};
void PrintTo(const TMenuEntry& entry, std::ostream* out);
[[nodiscard]] std::vector<TMenuEntry> ContextMenu(std::u16string_view choose = {});

// A scheme of colours for the whole desktop, in use for as long as the object lives: High
// Contrast Black (white text on black), or a dark scheme (light grey text on dark grey).
enum class TScheme { HighContrastBlack, Dark };
class TSchemeInUse {
public:
    explicit TSchemeInUse(TScheme scheme);
    ~TSchemeInUse();
    TSchemeInUse(const TSchemeInUse&) = delete;
    TSchemeInUse& operator=(const TSchemeInUse&) = delete;

    struct TNative;

private:
    std::unique_ptr<TNative> native_;
};
// How the control draws itself now, inside its edge: the colour most of it is painted in
// (0xRRGGBB), and whether any of it is ink, legible on that colour: nearer the scheme's text
// colour than the ground, and standing out from the ground as text needs to (Contrast 3 up).
struct TDrawn {
    std::uint32_t ground = 0;
    bool inked = false;
    bool operator==(const TDrawn&) const = default;
};
void PrintTo(const TDrawn& drawn, std::ostream* out);
[[nodiscard]] TDrawn Drawn(TControl& control, TScheme scheme);
// The scheme's text colour (0xRRGGBB).
[[nodiscard]] std::uint32_t TextColour(TScheme scheme);
// How far apart two colours (0xRRGGBB) stand for the eye, from 1 to 21, as WCAG measures it.
[[nodiscard]] double Contrast(std::uint32_t a, std::uint32_t b);
// The ground and ink of pixels (0xRRGGBB) that a control drew.
[[nodiscard]] TDrawn DrawnOf(const std::vector<std::uint32_t>& pixels, TScheme scheme);

// Counts the times a control is painted while it lives.
class TPaintCount {
public:
    explicit TPaintCount(TControl& control);
    ~TPaintCount();
    TPaintCount(const TPaintCount&) = delete;
    TPaintCount& operator=(const TPaintCount&) = delete;
    [[nodiscard]] int Count() const noexcept { return count_; }

    struct TNative;

private:
    int count_ = 0;
    std::unique_ptr<TNative> native_;
};

} // namespace forms::probe
