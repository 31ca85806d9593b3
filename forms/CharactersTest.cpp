// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Characters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace forms {
namespace {

const std::u16string Astral = u"\U0001F600";
// Built from a single unit, since a string literal may not name a surrogate by its universal
// character name.
const std::u16string LoneHigh(1, char16_t{0xD83D});

TEST(Characters, ASurrogatePairCountsOneAndALoneSurrogateOne) {
    EXPECT_EQ(CountCharacters(u""), 0U);
    EXPECT_EQ(CountCharacters(u"abc"), 3U);
    EXPECT_EQ(CountCharacters(Astral + Astral + u"x"), 3U);
    EXPECT_EQ(CountCharacters(LoneHigh + u"x"), 2U);
    // The low half at index 0 has nothing before it to complete, so it counts one, and the pair
    // after it one more.
    EXPECT_EQ(CountCharacters(std::u16string(1, char16_t{0xDE00}) + Astral), 2U);

    const std::u16string text = u"a" + Astral + u"b";
    // The units are a, high, low, b at indices 0 to 3, so the steps land on 3, then on the pair's
    // high half at 1; asking for 9 characters stops at 0.
    EXPECT_EQ(StepBack(text, text.size(), 1), 3U);
    EXPECT_EQ(StepBack(text, text.size(), 2), 1U) << "never into the middle of a pair";
    EXPECT_EQ(StepBack(text, text.size(), 9), 0U);
}

TEST(Characters, AnInsertionKeepsWhatFitsOfItsFirstLine) {
    struct Row {
        const char* name;
        std::u16string inserted;
        std::size_t kept;
        std::size_t limit;
        std::u16string fits;
    };
    // Kept and limit count characters, not units. A limit of 0 lifts the limit alone:
    // aLoneLineFeed is still cut at its break.
    const Row rows[] = {
        {"cutToTheRoom", u"uvwxyz", 0, 5, u"uvwxy"},
        {"roomAfterWhatStays", u"XYZ", 4, 5, u"X"},
        {"noRoom", u"X", 5, 5, u""},
        {"moreKeptThanTheLimit", u"X", 7, 5, u""},
        {"pairsWhole", Astral + Astral + Astral, 3, 5, Astral + Astral},
        {"firstLineOnly", u"ab\r\ncd", 0, 5, u"ab"},
        {"aLoneLineFeed", u"a\nb", 0, 0, u"a"},
        {"aLeadingBreak", u"\rcd", 0, 5, u""},
        {"noLimit", std::u16string(70'000, u'7'), 3, 0, std::u16string(70'000, u'7')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FitInsertion(row.inserted, row.kept, row.limit), row.fits);
    }
}

// A view's room counts units, and a pair is never cut in two, nor a pair's first half let in
// alone.
TEST(Characters, AViewsInsertionFitsItsRoomInUnitsAndKeepsPairsWhole) {
    const std::u16string text = u"ab" + Astral + u"c";
    // Each row is a room and the units that fit. A room of 3 would end on the pair's high half at
    // index 2, so it falls back to 2; a room of 4 takes the pair whole.
    const std::pair<std::size_t, std::size_t> rows[] = {
        {0, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 5}, {9, 5},
    };
    for (const auto& [room, fits] : rows) {
        SCOPED_TRACE(room);
        EXPECT_EQ(FittingLength(text, room), fits);
    }
    // Room is ample here, yet the trailing high half is left out, since nothing in the text
    // completes it.
    EXPECT_EQ(FittingLength(u"a" + LoneHigh, 9), 1U);
}

} // namespace
} // namespace forms
