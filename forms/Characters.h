// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// UTF-16 text as a person counts it: a surrogate pair is one character. The edit boxes' limits
// count characters, whatever the toolkit counts.
namespace forms {

// The two halves of a character beyond the Basic Multilingual Plane.
[[nodiscard]] constexpr bool IsHighSurrogate(char16_t unit) noexcept {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
[[nodiscard]] constexpr bool IsLowSurrogate(char16_t unit) noexcept {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

[[nodiscard]] std::size_t CountCharacters(std::u16string_view text) noexcept;

// The unit index at which the last `characters` characters before `end` begin.
[[nodiscard]] std::size_t StepBack(std::u16string_view text, std::size_t end,
                                   std::size_t characters) noexcept;

// The text up to its first line break (CR or LF), or all of it.
[[nodiscard]] std::u16string_view FirstLine(std::u16string_view text) noexcept;

// What an edit box lets in of an insertion when `kept` characters stay around it: the first line
// of it, cut to the room left and never in the middle of a character. A limit of 0 is none.
[[nodiscard]] std::u16string_view FitInsertion(std::u16string_view inserted, std::size_t kept,
                                               std::size_t limit) noexcept;

// How many of the text's first units fit a room counted in units, never half a character:
// what a text view lets in of an insertion.
[[nodiscard]] std::size_t FittingLength(std::u16string_view text, std::size_t room) noexcept;

} // namespace forms
