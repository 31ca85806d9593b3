#include "forms/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace forms {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const std::u16string unicode = ToUtf16(all);
    EXPECT_EQ(unicode.size(), 256U);
    EXPECT_EQ(FromUtf16(unicode), all);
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
