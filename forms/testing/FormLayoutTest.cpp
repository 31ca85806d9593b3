// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The tests' reader of form descriptions reads a caption as the description means it.
#include "forms/testing/FormLayout.h"

#include <gtest/gtest.h>

namespace forms::probe {
namespace {

TEST(FormLayout, ACaptionsReferencesAndEntitiesAreReadAsTheyMeanIt) {
    struct Row {
        const char* written;
        const char* meant;
    };
    const Row rows[] = {
        {"Tom &amp; Jerry &lt;3 &quot;a&quot; &apos;b&apos; &gt;", "Tom & Jerry <3 \"a\" 'b' >"},
        {"caf&#233; &#x20AC;5 &#X1F600;", "caf\xC3\xA9 \xE2\x82\xAC"
                                          "5 \xF0\x9F\x98\x80"},
        {"AT&T; a & b; &nosuch; &#; &#xZZ;", "AT&T; a & b; &nosuch; &#; &#xZZ;"},
        {"5 & 6; then &amp;", "5 & 6; then &"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Unescaped(row.written), row.meant) << row.written;
    }
}

} // namespace
} // namespace forms::probe
