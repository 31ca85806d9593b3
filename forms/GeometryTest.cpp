// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Geometry.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// Tries the placement and clipping arithmetic on tables of literal numbers, with no window
// involved. The rows sit mostly at the boundaries: exact fits, areas that do not start at zero,
// and windows larger than the area.
TEST(Geometry, CentredButNeverPastTheTopLeftOfTheAvailableArea) {
    struct Row {
        const char* name;
        TRect available;
        TSize size;
        TPoint position;
    };
    // Halves are dropped: (1024 - 321) / 2 gives 351 and (768 - 650) / 2 gives 59; an offset area
    // adds its own origin, 100 and 30, to these.
    const Row rows[] = {
        {"centred", {0, 0, 1024, 768}, {321, 650}, {351, 59}},
        {"offsetArea", {100, 30, 1024, 768}, {321, 650}, {451, 89}},
        {"tallerThanTheArea", {0, 0, 800, 600}, {321, 650}, {239, 0}},
        {"widerThanTheArea", {0, 0, 300, 800}, {321, 650}, {0, 75}},
        {"largerBothWaysOffset", {50, 40, 200, 100}, {321, 650}, {50, 40}},
        {"exactFit", {10, 20, 321, 650}, {321, 650}, {10, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CentredPosition(row.available, row.size), row.position);
    }
}

// The window widened on small screens: 321 compact, 577 open, as the frame measures it.
TEST(Geometry, AWidenedFrameMovesLeftJustEnoughToStayInTheAvailableArea) {
    struct Row {
        const char* name;
        TRect available;
        int left;
        int outerWidth;
        int kept;
    };
    // At 640 wide the frame moves to 640 - 577 = 63, and narrowing to 321 leaves it there, because
    // 63 + 321 = 384 still fits. A left edge of -5 also stays: only passing the right edge causes
    // a move.
    const Row rows[] = {
        {"fits", {0, 0, 800, 600}, 100, 577, 100},
        {"fitsExactly", {0, 0, 800, 600}, 223, 577, 223},
        {"800x600", {0, 0, 800, 600}, 239, 577, 223},
        {"640x480", {0, 0, 640, 480}, 159, 577, 63},
        {"offsetArea", {40, 0, 640, 480}, 199, 577, 103},
        {"widerThanTheArea", {20, 0, 500, 480}, 100, 577, 20},
        {"alreadyLeftOfTheArea", {0, 0, 800, 600}, -5, 321, -5},
        {"narrowingKeepsThePlace", {0, 0, 640, 480}, 63, 321, 63},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeptOnScreenLeft(row.available, row.left, row.outerWidth), row.kept);
    }
}

TEST(Geometry, OnlyWhatTheFormHidAtItsRightEdgeIsShownAgain) {
    struct Row {
        const char* name;
        int left;
        bool shown, hiddenByTheForm;
        TClipping clipping;
    };
    // The client width is 321 for every row, so 321 is the first position outside and 320 the last
    // one inside. A control hidden by the program stays hidden even at 10, well inside.
    const Row rows[] = {
        {"outside", 321, true, false, TClipping::Hide},
        {"inside", 320, true, false, TClipping::Leave},
        {"reachedAgain", 320, false, true, TClipping::ShowAgain},
        {"hiddenByTheProgram", 10, false, false, TClipping::Leave},
        {"stillOutside", 400, false, true, TClipping::Leave},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClippingAt(row.left, 321, row.shown, row.hiddenByTheForm), row.clipping);
    }
}

} // namespace
} // namespace forms
