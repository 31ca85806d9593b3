/*
 * Drives a real QLineEdit under the rule by clipboard paste, key presses and setText, and compares
 * the text left in the box. The limit is five characters in most tests and INT_MAX in the last,
 * where only the first-line rule can still cut.
 */
#include "forms/qt/TextRule.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>

namespace forms {
namespace {

// A character beyond the Basic Multilingual Plane: two UTF-16 units.
const QString Astral = QStringLiteral("\U0001F600");

// The limit has to be set before ApplyTextRule, which reads it as characters and then raises the
// box's own limit to twice that, here 10 units.
QLineEdit& BoxOfFive(QLineEdit& box) {
    box.setMaxLength(5); // as the form gives it, in characters
    ApplyTextRule(box);
    return box;
}

void Paste(QLineEdit& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box.paste();
}

TEST(TextRule, APasteKeepsWhatFitsOfItsFirstLine) {
    struct Row {
        const char* name;
        QString before;
        int cursor;
        QString pasted;
        QString after;
    };
    // In "intoTheMiddle", "abXYZcd" holds 7 characters with the cursor at 5, so the 2 before the
    // cursor go and "abXcd" stays.
    const Row rows[] = {
        {"plain", "", 0, "uvwxyz", "uvwxy"},
        {"fiveAstralFit", "", 0, Astral.repeated(5), Astral.repeated(5)},
        {"sixthAstralGoes", "", 0, Astral.repeated(6), Astral.repeated(5)},
        {"neverHalfACharacter", "ab", 2, Astral.repeated(4), "ab" + Astral.repeated(3)},
        {"intoTheMiddle", "abcd", 2, "XYZ", "abXcd"},
        {"full", "abcde", 5, "X", "abcde"},
        {"onlyTheFirstLine", "", 0, "A\r\nB", "A"},
        {"firstLineIntoTheMiddle", "xy", 1, "A\nB", "xAy"},
        {"leadingBreak", "ab", 2, "\rcd", "ab"},
        {"firstLineCutToFit", "abc", 3, "defg\nh", "abcde"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit box;
        BoxOfFive(box).setText(row.before);
        box.setCursorPosition(row.cursor);
        Paste(box, row.pasted);
        EXPECT_EQ(box.text(), row.after);
    }
}

TEST(TextRule, TypingPastTheLimitAddsNothingAndSetTextIsCutAlike) {
    QLineEdit box;
    BoxOfFive(box);
    QTest::keyClicks(&box, "abcdefg");
    EXPECT_EQ(box.text(), "abcde");
    box.setText(Astral + "bcdefg");
    // Five characters in six units: a limit of five units would have lost the "e".
    EXPECT_EQ(box.text(), Astral + "bcde");
    EXPECT_EQ(MaxLength(box), 5);
}

TEST(TextRule, ABoxWithoutALimitTakesEverything) {
    QLineEdit box;
    box.setMaxLength(INT_MAX);
    ApplyTextRule(box);
    // INT_MAX cannot be doubled without overflow, so the box's own limit stays at INT_MAX.
    const QString long_ = QString(100'000, u'7') + Astral;
    Paste(box, long_);
    EXPECT_EQ(box.text(), long_);
    EXPECT_EQ(MaxLength(box), INT_MAX);

    box.clear();
    Paste(box, "23\r\n45");
    EXPECT_EQ(box.text(), "23");
    box.setText("67\n89");
    EXPECT_EQ(box.text(), "67");
}

} // namespace
} // namespace forms
