// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace letters {

// Letters are single bytes of the window's code page (Windows-1252); a letter may be any byte.
inline constexpr std::size_t MaxLetters = 5;
inline constexpr std::size_t KeyCount = 10;

struct TKeyEntry {
    std::uint8_t Count = 0;                 // letters in use, never above MaxLetters
    std::array<char, MaxLetters> Letters{}; // only the first Count cells are meaningful
};

// Indexed by digit. Cells beyond an entry's Count keep stale letters and are never read.
using TKeyTable = std::array<TKeyEntry, KeyCount>;

// Writes the usual keypad letters, and one space for the keys 0 and 1. Cells beyond each
// default Count are left untouched.
void ResetToDefaults(TKeyTable& table) noexcept;

// "0" to "9" select their own key; every other byte selects key 0.
[[nodiscard]] constexpr std::size_t KeyFor(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= '0' && byte <= '9' ? static_cast<std::size_t>(byte - '0') : 0;
}

[[nodiscard]] inline const TKeyEntry& EntryFor(const TKeyTable& table, char c) noexcept {
    return table[KeyFor(c)];
}

// The first Count letters of the key's entry, in order. Throws std::out_of_range for a key above 9.
[[nodiscard]] std::string_view ReadEntry(const TKeyTable& table, std::size_t key);

// Count becomes the text's length and each letter the text's byte, with only "a" to "z" raised
// to capitals. Throws std::length_error for a text longer than MaxLetters, leaving the entry as
// it was, and std::out_of_range for a key above 9.
void ReplaceEntry(TKeyTable& table, std::size_t key, std::string_view text);

} // namespace letters
