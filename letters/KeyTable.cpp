// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "letters/KeyTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace letters {

namespace {

constexpr std::array<std::string_view, KeyCount> DefaultLetters = {
    " ", " ", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ",
};
static_assert(std::ranges::all_of(DefaultLetters, [](std::string_view letters) {
    return letters.size() <= MaxLetters;
}));

// Writes at most MaxLetters letters whatever it is given: the callers check the length first,
// but the entry's bounds must not rest on every caller remembering to.
void Store(TKeyEntry& entry, std::string_view text, char (*transform)(char)) noexcept {
    const std::size_t count = std::min(text.size(), MaxLetters);
    entry.Count = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        entry.Letters[i] = transform(text[i]);
    }
}

// Deliberately not std::toupper: the result must not depend on the C locale, and bytes from
// 0x80 up (accented letters among them) stay as they are.
constexpr char AsciiUpper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char Unchanged(char c) noexcept {
    return c;
}

} // namespace

void ResetToDefaults(TKeyTable& table) noexcept {
    for (std::size_t key = 0; key < KeyCount; ++key) {
        Store(table[key], DefaultLetters[key], Unchanged);
    }
}

std::string_view ReadEntry(const TKeyTable& table, std::size_t key) {
    const TKeyEntry& entry = table.at(key);
    return {entry.Letters.data(), entry.Count};
}

void ReplaceEntry(TKeyTable& table, std::size_t key, std::string_view text) {
    TKeyEntry& entry = table.at(key);
    if (text.size() > MaxLetters) {
        throw std::length_error("A key holds at most " + std::to_string(MaxLetters) + " letters");
    }
    Store(entry, text, AsciiUpper);
}

} // namespace letters
