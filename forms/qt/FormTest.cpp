/*
 * Checks the arithmetic of CentredPosition from a table, without opening a window.
 */
#include "forms/qt/Form.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(Form, CentredButNeverPastTheTopLeftOfTheAvailableArea) {
    struct Row {
        const char* name;
        QRect available;
        QSize size;
        QPoint position;
    };
    // Half the spare room, rounded down, plus the area's origin: (768 - 619) / 2 gives 74, and 104
    // from y = 30. Negative room counts as none.
    const Row rows[] = {
        {"centred", {0, 0, 1024, 768}, {310, 619}, {357, 74}},
        {"offsetArea", {100, 30, 1024, 768}, {310, 619}, {457, 104}},
        {"tallerThanTheArea", {0, 0, 800, 600}, {310, 619}, {245, 0}},
        {"largerBothWays", {50, 40, 200, 100}, {310, 619}, {50, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CentredPosition(row.available, row.size), row.position);
    }
}

} // namespace
} // namespace forms
