// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace forms {
namespace {

// Checks the conversions between bytes and UTF-16 in both directions. The first test holds the two
// functions only to each other, so an error they shared could pass; the next two compare them with
// values written out as literals. The last covers the lossy direction alone, because a "?" does
// not lead back to the character it replaced.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // The counter is an int because no 8-bit type can reach 256 to end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const std::u16string unicode = ToUtf16(all);
    EXPECT_EQ(unicode.size(), 256U);
    EXPECT_EQ(FromUtf16(unicode), all);
}

// The standard mapping of Windows-1252 for every byte, written out here rather than derived from
// the code under test; the five bytes the code page leaves unassigned stand for the C1 controls
// of the same value.
TEST(Cp1252, EveryByteMapsAsTheStandardTableSays) {
    constexpr char16_t High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
    };
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t expected =
            byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : static_cast<char16_t>(byte);
        const char c = static_cast<char>(byte);
        EXPECT_EQ(Utf16Of(c), expected) << "byte " << byte;
        // The string is built from a count and a character so that byte 0 makes a string of length
        // one; built from a C string, it would be empty.
        EXPECT_EQ(FromUtf16(std::u16string(1, expected)), std::string(1, c)) << "byte " << byte;
    }
}

TEST(Cp1252, BytesMapToTheirCharacters) {
    struct Row {
        const char* name;
        std::string bytes;
        std::u16string unicode;
    };
    const Row rows[] = {
        {"ascii", "Az 09-+", u"Az 09-+"},
        {"euro", "\x80", u"\u20AC"},
        {"unassignedStayControls", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
        {"curlyQuotes", "\x93\x94", u"\u201C\u201D"},
        {"yDiaeresis", "\x9F", u"\u0178"},
        {"latin1Half", "\xA0\xE9\xFF", u"\u00A0\u00E9\u00FF"},
    };
    // Every row must hold both ways, so only characters the code page has belong in this table.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToUtf16(row.bytes), row.unicode);
        EXPECT_EQ(FromUtf16(row.unicode), row.bytes);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    struct Row {
        const char* name;
        std::u16string unicode;
        std::string bytes;
    };
    const Row rows[] = {
        {"c1ControlThatIsTheEuroByte", u"\u0080", "?"},
        {"cjk", u"\u65E5\u672C", "??"},
        {"surrogatePair", u"a\U0001F600b", "a?b"},
        {"loneSurrogate", std::u16string(1, char16_t{0xD800}), "?"},
        {"mixed", u"\u00E9\u20ACx\u0100", "\xE9\x80x?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FromUtf16(row.unicode), row.bytes);
    }
}

} // namespace
} // namespace forms
