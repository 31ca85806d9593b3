// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

namespace forms {

// Positions and sizes in the form's pixels.
struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The top-left corner that centres a window of the given outer size in the available area, but
// never left of or above the area's edge, so that the title bar stays reachable.
[[nodiscard]] TPoint CentredPosition(const TRect& available, TSize outer) noexcept;

// The left edge of a window whose frame changes to the new outer width: where it stands, unless
// the frame would then pass the available area's right edge; then just far enough left to fit,
// but never left of the area's left edge.
[[nodiscard]] int KeptOnScreenLeft(const TRect& available, int left, int outerWidth) noexcept;

// What a form does with a control of its own when its client area takes a new width: a control
// wholly right of the area is hidden, and one the area reaches again is shown again if the form
// was what hid it. Any other control, hidden by the program or shown, is left as it is.
enum class TClipping { Leave, Hide, ShowAgain };
[[nodiscard]] TClipping ClippingAt(int controlLeft, int clientWidth, bool shown,
                                   bool hiddenByTheForm) noexcept;

} // namespace forms
