#include "forms/Geometry.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(Geometry, CentredButNeverPastTheTopLeftOfTheAvailableArea) {
    struct Row {
        const char* name;
        TRect available;
        TSize size;
        TPoint position;
    };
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

} // namespace
} // namespace forms
