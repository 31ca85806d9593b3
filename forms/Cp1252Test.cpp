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
    const QString unicode = ToUnicode(all);
    EXPECT_EQ(unicode.size(), 256);
    EXPECT_EQ(FromUnicode(unicode), all);
}

TEST(Cp1252, BytesMapToTheirCharacters) {
    struct Row {
        const char* name;
        std::string bytes;
        QString unicode;
    };
    const Row rows[] = {
        {"ascii", "Az 09-+", u"Az 09-+"_qs},
        {"euro", "\x80", u"\u20AC"_qs},
        {"unassignedStayControls", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"_qs},
        {"curlyQuotes", "\x93\x94", u"\u201C\u201D"_qs},
        {"yDiaeresis", "\x9F", u"\u0178"_qs},
        {"latin1Half", "\xA0\xE9\xFF", u"\u00A0\u00E9\u00FF"_qs},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToUnicode(row.bytes), row.unicode);
        EXPECT_EQ(FromUnicode(row.unicode), row.bytes);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    struct Row {
        const char* name;
        QString unicode;
        std::string bytes;
    };
    const Row rows[] = {
        {"c1ControlThatIsTheEuroByte", u"\u0080"_qs, "?"},
        {"cjk", u"\u65E5\u672C"_qs, "??"},
        {"surrogatePair", u"a\U0001F600b"_qs, "a?b"},
        {"loneSurrogate", QString(QChar(0xD800)), "?"},
        {"mixed", u"\u00E9\u20ACx\u0100"_qs, "\xE9\x80x?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FromUnicode(row.unicode), row.bytes);
    }
}

} // namespace
} // namespace forms
