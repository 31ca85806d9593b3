// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/testing/Centring.h"

#include "forms/Geometry.h"
#include "forms/testing/Probe.h"

#include <cstdlib>

namespace forms::probe {

::testing::AssertionResult IsCentredOnItsScreen(const TForm& form) {
    const TRect frame = OuterFrame(form);
    const TSize client = ClientSize(form);
    const TPoint byFrame = CentredPosition(AvailableArea(form), {frame.width, frame.height});
    const TPoint byClient = CentredPosition(AvailableArea(form), client);
    // Either position may be the larger, so the bounds are sorted; both ends count, so 97 and 100
    // admit 97 to 100.
    const auto within = [](int value, int a, int b) {
        return value >= std::min(a, b) && value <= std::max(a, b);
    };
    if (within(frame.x, byFrame.x, byClient.x) && within(frame.y, byFrame.y, byClient.y)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the frame stands at " << frame.x << "," << frame.y << "; centred, it would stand at "
           << byFrame.x << "," << byFrame.y << " (by the client area " << byClient.x << ","
           << byClient.y << ")";
}

} // namespace forms::probe
