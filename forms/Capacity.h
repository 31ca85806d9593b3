// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>

namespace forms {

// A text view's capacity, the Windows rich edit control's own default: every line counts its
// characters plus one for its break.
inline constexpr std::size_t DefaultCapacity = 65'536;

// How many characters an insertion may add to a view that holds `size` by the capacity's measure,
// replacing `selected` of them. Whatever is left, the inserted text's last line needs its break.
[[nodiscard]] constexpr std::size_t RoomLeft(std::size_t size, std::size_t selected,
                                             std::size_t capacity) noexcept {
    const std::size_t kept = std::max<std::size_t>(size - std::min(selected, size), 1);
    return kept >= capacity ? 0 : capacity - kept;
}

} // namespace forms
