// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "letters/KeyTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace letters {
namespace {

// Checks the keypad letter table both through its read, replace and key lookup functions and by
// looking straight into its cells. Each table is a local value, so no test sees another's changes.
// Defaults hands out a freshly reset table, while the reset test fills its own with other letters
// first, to see which cells a reset touches.
TKeyTable Defaults() {
    TKeyTable table{};
    ResetToDefaults(table);
    return table;
}

TEST(KeyTable, DefaultsAreTheKeypadLettersWithASpaceOnZeroAndOne) {
    const TKeyTable table = Defaults();
    const std::string expected[KeyCount] = {" ",   " ",   "ABC",  "DEF", "GHI",
                                            "JKL", "MNO", "PQRS", "TUV", "WXYZ"};
    for (std::size_t key = 0; key < KeyCount; ++key) {
        EXPECT_EQ(ReadEntry(table, key), expected[key]) << "key " << key;
    }
}

TEST(KeyTable, ResetWritesOnlyTheCellsItUses) {
    TKeyTable table{};
    for (TKeyEntry& entry : table) {
        entry = {5, {'v', 'w', 'x', 'y', 'z'}};
    }
    ResetToDefaults(table);
    EXPECT_EQ(table[0].Count, 1);
    // Built with an explicit length, so all five cells are compared whatever Count says: the one
    // space replaces v and leaves wxyz, as PQRS below replaces v to y and leaves z.
    EXPECT_EQ(std::string(table[0].Letters.data(), MaxLetters), " wxyz");
    EXPECT_EQ(std::string(table[7].Letters.data(), MaxLetters), "PQRSz");
}

TEST(KeyTable, OnlyDecimalDigitsSelectTheirOwnKey) {
    struct Row {
        const char* name;
        char c;
        std::size_t key;
    };
    // Slash and colon are the ASCII neighbours of 0 and 9, so a digit range one too wide fails
    // here. The two bytes above 0x7F are negative where char is signed.
    const Row rows[] = {
        {"seven", '7', 7},  {"zero", '0', 0},      {"nine", '9', 9},       {"letter", 'a', 0},
        {"hyphen", '-', 0}, {"space", ' ', 0},     {"slash", '/', 0},      {"colon", ':', 0},
        {"plus", '+', 0},   {"eAcute", '\xE9', 0}, {"highest", '\xFF', 0}, {"nul", '\0', 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeyFor(row.c), row.key);
    }
}

TEST(KeyTable, ReplaceRaisesOnlyAsciiLowerCase) {
    struct Row {
        const char* name;
        std::string text;
        std::string stored;
    };
    // The backquote and { border a to z, and lowering their codes by 32 gives @ and [, so a range
    // one too wide would change them.
    const Row rows[] = {
        {"lower", "abc", "ABC"},
        {"digitAndLetter", "2z", "2Z"},
        {"alreadyUpper", "PQRS", "PQRS"},
        {"bytesAroundTheAlphabet", "`{@[", "`{@["},
        {"spacesAndPunctuation", " -+ .", " -+ ."},
        {"accentedStayAsTheyAre", "\xE9\xE0\xFF\x80", "\xE9\xE0\xFF\x80"},
        {"fiveLetters", "vwxyz", "VWXYZ"},
        {"repeatedLetter", "aaA", "AAA"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TKeyTable table = Defaults();
        ReplaceEntry(table, 2, row.text);
        EXPECT_EQ(table[2].Count, row.stored.size());
        EXPECT_EQ(ReadEntry(table, 2), row.stored);
        // The next key must keep its letters even after five are stored beside it.
        EXPECT_EQ(ReadEntry(table, 3), "DEF");
    }
}

TEST(KeyTable, ReadingAShortenedEntryNeverShowsItsStaleCells) {
    TKeyTable table = Defaults();
    ReplaceEntry(table, 7, "ab");
    EXPECT_EQ(ReadEntry(table, 7), "AB");
    // The stale cells are still there; only Count keeps them out of sight.
    EXPECT_EQ(table[7].Letters[2], 'R');
    EXPECT_EQ(table[7].Letters[3], 'S');
}

TEST(KeyTable, ReplaceRefusesWhatCannotFitAndLeavesTheEntryAlone) {
    TKeyTable table = Defaults();
    EXPECT_THROW(ReplaceEntry(table, 9, "abcdef"), std::length_error);
    EXPECT_EQ(ReadEntry(table, 9), "WXYZ");
    // KeyCount is one past the last key, the smallest index that must be refused.
    EXPECT_THROW(ReplaceEntry(table, KeyCount, "a"), std::out_of_range);
    EXPECT_THROW((void)ReadEntry(table, KeyCount), std::out_of_range);
}

} // namespace
} // namespace letters
