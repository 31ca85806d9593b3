// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The program's text is Windows-1252, one byte per character; the toolkits speak UTF-16. These
// convert at that boundary and nowhere else.
namespace forms {

// The character a byte stands for. The five bytes Windows-1252 leaves unassigned stand for the C1
// control characters of the same value, so that every byte survives the round trip.
[[nodiscard]] char16_t Utf16Of(char byte) noexcept;

[[nodiscard]] std::u16string ToUtf16(std::string_view text);

// A character that Windows-1252 cannot hold becomes "?", one per character: a surrogate pair is
// one character.
[[nodiscard]] std::string FromUtf16(std::u16string_view text);

} // namespace forms
