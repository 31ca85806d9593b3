/*
 * Drives the controls of a hidden form with the messages that typing and pasting would send, then
 * compares what the boxes and the view hold. The fixture builds a new form for each test from one
 * static table. View text is read through Shown after lines are added, because that flushes first;
 * after typing or pasting it is read directly. Pasting goes through the system clipboard and
 * replaces what was there.
 */
#include "forms/win32/Controls.h"

#include "forms/win32/Lines.h"

#include <gtest/gtest.h>

#include <string>

namespace forms {
namespace {

using Kind = TControlKind;

// "Letters" has a limit of 5; the 0 of "Number" means no limit, which the test of 253 different
// bytes relies on.
constexpr TControlDescription Controls[] = {
    {Kind::Edit, "Letters", -1, 8, 8, 49, 21, "", 5, "", false, false},
    {Kind::Edit, "Number", -1, 8, 40, 121, 21, "", 0, "", false, false},
    {Kind::RichEdit, "View", -1, 8, 72, 233, 200, "", 0, "", true, false},
};
// TForm keeps a pointer to its description, so this has to outlive the forms made from it.
constexpr TFormDescription Description{"Test", 300, 300, Controls, std::size(Controls)};

// The back end's controls in a real window that nobody sees, and the messages a person's input
// would send them.
class Win32Test : public testing::Test {
protected:
    static void Paste(TControl& control, const std::u16string& text) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // CF_UNICODETEXT data ends in a null and lives in movable memory, hence the one extra
        // unit.
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
        auto* units = static_cast<char16_t*>(GlobalLock(memory));
        std::copy(text.c_str(), text.c_str() + text.size() + 1, units);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
        SendMessageW(control.Handle(), WM_PASTE, 0, 0);
    }
    static void Type(TControl& control, const std::u16string& text) {
        // A character beyond the Basic Multilingual Plane goes out as two messages, as it does
        // from a keyboard.
        for (const char16_t unit : text) {
            SendMessageW(control.Handle(), WM_CHAR, unit, 1);
        }
    }
    static std::u16string Shown(TRichEdit& view) {
        TRichEdit::FlushAll();
        return view.Text();
    }

    // Declared before the references below, which are bound to its controls as the fixture is
    // built.
    TForm form{Description};
    TEdit& letters = form.Find<TEdit>("Letters");
    TEdit& number = form.Find<TEdit>("Number");
    TRichEdit& view = form.Find<TRichEdit>("View");
};

TEST_F(Win32Test, EveryByteCrossesTheControlBoundaryThroughTheCodePage) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n') {
            all.push_back(static_cast<char>(byte));
        }
    }
    SetText(number, all);
    EXPECT_EQ(Text(number), all);
    // Byte 0x80 would stand at index 127, as the bytes start at 1; the two line break bytes left
    // out before it make that 125.
    EXPECT_EQ(WindowText(number.Handle())[0x80 - 1 - 2], u'\u20AC') << "0x80 is the euro sign";
    // The system's own conversion would make U+0100 an "A"; the code page has no such letter.
    SetWindowText(number.Handle(), u"\u0100\u00E9");
    EXPECT_EQ(Text(number), "?\xE9");
}

TEST_F(Win32Test, ALetterBoxTakesFiveCharactersAndNoLineBreak) {
    struct Row {
        const char* name;
        std::u16string pasted;
        std::string kept;
    };
    const Row rows[] = {
        {"cutToFive", u"uvwxyz", "uvwxy"},
        {"fiveBeyondTheBasicPlane", u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
         "?????"},
        {"onlyTheFirstLine", u"A\r\nB", "A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetText(letters, "");
        Paste(letters, row.pasted);
        EXPECT_EQ(Text(letters), row.kept);
    }
    SetText(letters, "abcdefg");
    EXPECT_EQ(Text(letters), "abcde");
    SetText(letters, "ab");
    // "c", "d" and "e" fill the box to five, "f" and "g" are refused, and the return is dropped.
    Type(letters, u"cdefg\r");
    EXPECT_EQ(Text(letters), "abcde");
    EXPECT_EQ(letters.MaxLength(), 5);
}

TEST_F(Win32Test, LinesKeepToTheCapacityAndAFailingLineAddsNothing) {
    view.SetCapacity(10); // "abcd" and its break take 5
    TLines lines(view);
    lines.Add("abcd");
    // Five are taken and this line needs 8 + 1, so 14 would exceed 10; the view must stay as it
    // was.
    EXPECT_THROW(lines.Add("abcdefgh"), LineInsertionError);
    EXPECT_EQ(Shown(view), u"abcd");
    lines.Add("wxyz"); // exactly fills the capacity
    EXPECT_THROW(lines.Add(""), LineInsertionError);
    EXPECT_EQ(Shown(view), u"abcd\rwxyz");
    EXPECT_EQ(view.Size(), 10U);

    // Cleared and filled again, in one edit.
    lines.Clear();
    lines.Add("");
    lines.Add("caf\xE9");
    EXPECT_EQ(Shown(view), u"\rcaf\u00E9");
    lines.Add("x");
    // The lines so far take 1 + 5 + 2 = 8, and "yz" with its break would make 11.
    EXPECT_THROW(lines.Add("yz"), LineInsertionError) << "an empty line counts one";
    EXPECT_EQ(Shown(view), u"\rcaf\u00E9\rx");
}

TEST_F(Win32Test, AFullViewIsReplacedInPlaceAndOrder) {
    TLines lines(view);
    for (int i = 0; i < 1'000; ++i) {
        lines.Add("PPPPPPP");
    }
    // A thousand lines of 7 characters with 999 breaks between them; the last line's break is not
    // in the text.
    EXPECT_EQ(Shown(view).size(), 7'999U);
    // The previous sibling in window order, which is also the Tab order, is noted to compare after
    // the refill.
    HWND before = GetWindow(view.Handle(), GW_HWNDPREV);
    RECT frame;
    GetWindowRect(view.Handle(), &frame);
    SetFocus(view.Handle());

    lines.Clear();
    lines.Add("AD");
    lines.Add("AE");
    EXPECT_EQ(Shown(view), u"AD\rAE");
    EXPECT_TRUE(IsWindow(view.Handle()));
    EXPECT_EQ(GetWindow(view.Handle(), GW_HWNDPREV), before) << "the Tab order stays";
    RECT now;
    GetWindowRect(view.Handle(), &now);
    EXPECT_TRUE(EqualRect(&now, &frame));
    EXPECT_EQ(form.Find<TRichEdit>("View").Handle(), view.Handle());
    Paste(view, u"x");
    EXPECT_EQ(view.Text().size(), 6U) << "the new control is the view: it takes input";
}

TEST_F(Win32Test, TypingAndPastingIntoTheViewKeepToItsCapacity) {
    view.SetCapacity(10);
    Paste(view, u"abcdefghijkl");
    EXPECT_EQ(view.Text(), u"abcdefghi") << "nine and the last line's break";
    Type(view, u"x\r");
    EXPECT_EQ(view.Text(), u"abcdefghi");
}

} // namespace
} // namespace forms
