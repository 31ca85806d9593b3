// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "letters/Expansion.h"

#include <cstring>

namespace letters {

namespace {

bool HasNonDigit(std::string_view number) noexcept {
    // Numbers can be very long: test a block without branching, so that it vectorises, and
    // branch once per block.
    constexpr std::size_t Block = 64;
    const auto* bytes = reinterpret_cast<const unsigned char*>(number.data());
    const std::size_t size = number.size();
    std::size_t i = 0;
    for (; i + Block <= size; i += Block) {
        bool any = false;
        for (std::size_t j = 0; j < Block; ++j) {
            any |= static_cast<unsigned char>(bytes[i + j] - '0') > 9;
        }
        if (any) {
            return true;
        }
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i] - '0') > 9) {
            return true;
        }
    }
    return false;
}

} // namespace

bool SpellsNothing(std::string_view number, const TKeyTable& table) noexcept {
    if (number.empty()) {
        return false;
    }
    for (std::size_t key = 0; key < KeyCount; ++key) {
        if (table[key].Count == 0 &&
            std::memchr(number.data(), static_cast<int>('0' + key), number.size()) != nullptr) {
            return true;
        }
    }
    // Every character that is not a digit selects key 0.
    return table[0].Count == 0 && HasNonDigit(number);
}

} // namespace letters
