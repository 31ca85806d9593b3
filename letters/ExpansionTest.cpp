// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "letters/Expansion.h"

#include <gtest/gtest.h>

#if __has_include(<pthread.h>)
#include <pthread.h>
// Set only where the header exists; the small-stack test at the end of the suite is compiled only
// then.
#define QUORLEX_HAVE_PTHREADS 1
#endif

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace letters {
namespace {

using Lines = std::vector<std::string>;

// Returns a new table on each call, so a test can replace entries without affecting another test.
TKeyTable Defaults() {
    TKeyTable table{};
    ResetToDefaults(table);
    return table;
}

// Each line is copied into a string because the view points into the walk's single buffer, which
// the next line overwrites. The list holds one string per line, so the number's letter counts must
// multiply to something small.
Lines Expand(std::string_view number, const TKeyTable& table, std::string_view prefix = {}) {
    Lines lines;
    ExpandNumber(number, prefix, table,
                 [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

TEST(Expansion, DefaultLettersInDepthFirstOrder) {
    struct Row {
        const char* name;
        std::string number;
        Lines lines;
    };
    // The high byte and the "9" are separate literals because a hex escape takes in every hex
    // digit that follows it. In the last row both "a" and "0" select key 0, which gives two
    // spaces.
    const Row rows[] = {
        {"empty", "", {}},
        {"oneKey", "7", {"P", "Q", "R", "S"}},
        {"keyOneIsASpace", "1", {" "}},
        {"twoKeys", "23", {"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"}},
        {"hyphenSelectsKeyZero",
         "2-3",
         {"A D", "A E", "A F", "B D", "B E", "B F", "C D", "C E", "C F"}},
        {"spacesAreNotTrimmed", " 2 ", {" A ", " B ", " C "}},
        {"highByteSelectsKeyZero",
         "\xE9"
         "9",
         {" W", " X", " Y", " Z"}},
        {"lettersSelectKeyZero", "a0", {"  "}},
    };
    const TKeyTable table = Defaults();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Expand(row.number, table), row.lines);
    }
}

TEST(Expansion, EveryLineCarriesThePrefix) {
    const TKeyTable table = Defaults();
    EXPECT_EQ(Expand("2", table, "X9"), (Lines{"X9A", "X9B", "X9C"}));
    // An empty number gives no line at all, not a line holding just the prefix.
    EXPECT_EQ(Expand("", table, "X9"), Lines{});
}

TEST(Expansion, ThreeHundredOnesGiveOneLineOfSpaces) {
    // With one letter per key, the first carry runs through all 299 earlier positions and ends the
    // walk after a single line.
    EXPECT_EQ(Expand(std::string(300, '1'), Defaults()), Lines{std::string(300, ' ')});
}

TEST(Expansion, AKeyWithoutLettersAnywhereSpellsNothing) {
    TKeyTable table = Defaults();
    ReplaceEntry(table, 5, "");
    const std::string numbers[] = {"5", "25", "52", "2345", std::string(1'000'000, '7') + "5"};
    for (const std::string& number : numbers) {
        // A flag is enough here, as a single call of the callback is already a failure.
        bool any = false;
        ExpandNumber(number, {}, table, [&any](std::string_view) { any = true; });
        // Only the first eight characters are printed, to keep a million of them out of the
        // failure message.
        EXPECT_FALSE(any) << number.substr(0, 8) << " of length " << number.size();
    }
    // The emptied key silences only numbers that use it: "23" still has its 3 * 3 lines.
    EXPECT_EQ(Expand("23", table).size(), 9U);
}

TEST(Expansion, EmptiedKeyZeroSilencesEveryNonDigit) {
    TKeyTable table = Defaults();
    ReplaceEntry(table, 0, "");
    // No "0" occurs in these numbers, so the search for an empty key's own digit finds nothing and
    // the scan for non-digits has to catch them.
    EXPECT_EQ(Expand("2-3", table), Lines{});
    EXPECT_EQ(Expand("23 ", table), Lines{});
    EXPECT_EQ(Expand("23", table).size(), 9U);

    // Long numbers are scanned in blocks: a single non-digit must count wherever it stands,
    // the bytes next to "0" and "9" among them.
    for (const char nonDigit : {'\xE9', '/', ':'}) {
        // 200 characters make three blocks of 64 and a remainder of 8, so positions 0 to 191
        // exercise the block loop and 192 to 199 the loop after it. Less "0", as an unsigned byte,
        // "/" wraps round to 255 and ":" gives 10, both just outside the range 0 to 9.
        for (std::size_t at = 0; at < 200; ++at) {
            std::string number(200, '2');
            number[at] = nonDigit;
            EXPECT_TRUE(SpellsNothing(number, table)) << nonDigit << " at " << at;
        }
        EXPECT_EQ(Expand(std::string("2") + nonDigit, table), Lines{}) << nonDigit;
    }
    // The opposite case: digits alone must not be reported, even with key 0 empty.
    EXPECT_FALSE(SpellsNothing(std::string(200, '2'), table));
}

TEST(Expansion, RepeatedLettersAreNotRemovedAndStaleCellsNeverShow) {
    TKeyTable table = Defaults();
    // Overwrites two of the three cells of "ABC", leaving a stale "C" behind a Count of 2. Key 7
    // likewise keeps "QRS" behind its single "X". Reading past Count would add lines to the two
    // expected.
    ReplaceEntry(table, 2, "aa");
    ReplaceEntry(table, 7, "x");
    EXPECT_EQ(Expand("27", table), (Lines{"AX", "AX"}));
}

TEST(Expansion, AFailingAppendEndsTheWalkAndKeepsEarlierLines) {
    struct ViewFull : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    const TKeyTable table = Defaults();
    // The first, a middle and the last of the nine lines that "23" spells.
    for (const std::size_t failingLine : {1U, 5U, 9U}) {
        Lines lines;
        try {
            ExpandNumber("23", {}, table, [&](std::string_view line) {
                // The size before appending is the number of lines already kept, so adding one
                // gives the current line's position, counted from 1.
                if (lines.size() + 1 == failingLine) {
                    throw ViewFull("RichEdit line insertion error");
                }
                lines.emplace_back(line);
            });
            ADD_FAILURE() << "no exception at line " << failingLine;
        } catch (const ViewFull& error) {
            EXPECT_STREQ(error.what(), "RichEdit line insertion error");
        }
        const Lines all = Expand("23", table);
        EXPECT_EQ(lines, Lines(all.begin(), all.begin() + (failingLine - 1)))
            << "failing at line " << failingLine;
    }
}

#ifdef QUORLEX_HAVE_PTHREADS
// The walk's stack use must not depend on the number's length.
TEST(Expansion, AMillionCharacterNumberRunsOnASmallStack) {
    // Everything the thread needs travels in one object, because a thread function receives a
    // single pointer. It lives on this test's stack, so the thread must be joined before the test
    // returns.
    struct Job {
        const TKeyTable table = Defaults();
        const std::string number = std::string(999'999, '1') + "2";
        std::size_t lines = 0;
        bool allSpaces = true;
        std::string lastChars;
    } job;

    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    // 64 KiB is far too little for one stack frame per character, or for the million-byte line
    // itself.
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 64 * 1024), 0);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        Job& job = *static_cast<Job*>(argument);
        ExpandNumber(job.number, {}, job.table, [&job](std::string_view line) {
            ++job.lines;
            // The first character that is not a space must be the last one, which checks the whole
            // line without storing it.
            job.allSpaces = job.allSpaces && line.find_first_not_of(' ') == line.size() - 1 &&
                            line.size() == job.number.size();
            job.lastChars += line.back();
        });
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &job), 0);
    // Joining also makes the thread's writes to the job visible to the checks below.
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attributes);

    EXPECT_EQ(job.lines, 3U);
    EXPECT_TRUE(job.allSpaces);
    EXPECT_EQ(job.lastChars, "ABC");
}
#endif

// A second, deliberately plain model: line i is i written in the mixed radix of the keys'
// letter counts, the last character's digit the least significant.
Lines MixedRadixModel(const std::string& number, const TKeyTable& table) {
    // The product for an empty number would be 1, but the walk gives no line for it, hence the 0.
    // A key without letters also makes the total 0, so the loop below never divides by a Count of
    // 0.
    std::size_t total = number.empty() ? 0 : 1;
    for (const char c : number) {
        total *= EntryFor(table, c).Count;
    }
    Lines lines;
    for (std::size_t i = 0; i < total; ++i) {
        std::string line(number.size(), '\0');
        std::size_t rest = i;
        // The test compares before it decrements, so the body sees the last index down to 0 and
        // the unsigned counter does not wrap inside it.
        for (std::size_t position = number.size(); position-- > 0;) {
            const TKeyEntry& entry = EntryFor(table, number[position]);
            line[position] = entry.Letters[rest % entry.Count];
            rest /= entry.Count;
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(Expansion, AgreesWithAMixedRadixModelOnRandomTablesAndNumbers) {
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> count(1, 5);
    // At most seven characters with five letters each keeps a round to 5^7 = 78,125 lines.
    std::uniform_int_distribution<int> length(0, 7);
    std::uniform_int_distribution<int> digit('0', '9');
    std::bernoulli_distribution mostlyFilled(0.9);
    std::bernoulli_distribution mostlyDigits(0.8);

    for (int round = 0; round < 300; ++round) {
        TKeyTable table{};
        for (TKeyEntry& entry : table) {
            for (char& cell : entry.Letters) {
                cell = static_cast<char>(anyByte(random)); // stale cells hold junk too
            }
            // About one key in ten is left empty, so numbers that spell nothing occur as well.
            entry.Count = static_cast<std::uint8_t>(mostlyFilled(random) ? count(random) : 0);
        }
        std::string number(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : number) {
            c = static_cast<char>(mostlyDigits(random) ? digit(random) : anyByte(random));
        }
        // Every third round has a prefix, which includes a byte above 0x7F.
        const std::string prefix = round % 3 == 0 ? "\xF0p" : "";

        Lines expected = MixedRadixModel(number, table);
        for (std::string& line : expected) {
            line.insert(0, prefix);
        }
        ASSERT_EQ(Expand(number, table, prefix), expected) << "round " << round;
    }
}

} // namespace
} // namespace letters
