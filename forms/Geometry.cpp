// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Geometry.h"

#include <algorithm>

namespace forms {

// Computes window placement and control clipping from plain numbers, touching no window, so the
// arithmetic can be tested without a screen.
TPoint CentredPosition(const TRect& available, TSize outer) noexcept {
    return {available.x + std::max(0, (available.width - outer.width) / 2),
            available.y + std::max(0, (available.height - outer.height) / 2)};
}

int KeptOnScreenLeft(const TRect& available, int left, int outerWidth) noexcept {
    const int right = available.x + available.width;
    if (left + outerWidth <= right) {
        return left;
    }
    // A frame of 577 in an area from 20 to 520 would start at -57; the maximum holds it at 20.
    return std::max(available.x, right - outerWidth);
}

TClipping ClippingAt(int controlLeft, int clientWidth, bool shown, bool hiddenByTheForm) noexcept {
    // A control starting exactly at the width is already outside.
    const bool outside = controlLeft >= clientWidth;
    if (outside && shown) {
        return TClipping::Hide;
    }
    if (!outside && !shown && hiddenByTheForm) {
        return TClipping::ShowAgain;
    }
    return TClipping::Leave;
}

} // namespace forms
