// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/ErrorText.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// Pins the rule that the last character's code alone decides whether a full stop is added,
// whatever the character means.
TEST(ErrorText, AFullStopEndsEveryMessageThatDoesNotEndInOneOrBelow) {
    struct Row {
        const char* name;
        std::string message;
        std::string shown;
    };
    // The stop is 0x2E: hyphen (0x2D) and space (0x20) stay bare, while slash (0x2F) and question
    // mark (0x3F) gain one.
    const Row rows[] = {
        {"plain", "RichEdit line insertion error", "RichEdit line insertion error."},
        {"empty", "", ""},
        {"fullStop", "Done.", "Done."},
        {"hyphenIsBelowTheStop", "a-", "a-"},
        {"space", "a ", "a "},
        {"slashIsAboveTheStop", "a/", "a/."},
        {"questionMark", "Why?", "Why?."},
        {"highByteIsAbove", "caf\xE9", "caf\xE9."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ErrorText(row.message), row.shown);
    }
}

} // namespace
} // namespace forms
