// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Characters.h"

#include <algorithm>

namespace forms {

namespace {

// A low surrogate that completes the pair before it.
bool EndsAPair(std::u16string_view text, std::size_t i) {
    // The test of i comes first, so text[i - 1] is never read at index 0. No unit is both a high
    // and a low half, so one look back settles it.
    return IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1]);
}

} // namespace

std::size_t CountCharacters(std::u16string_view text) noexcept {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!EndsAPair(text, i)) {
            ++count;
        }
    }
    return count;
}

std::size_t StepBack(std::u16string_view text, std::size_t end, std::size_t characters) noexcept {
    // An end past the text, npos included, means the text's end.
    end = std::min(end, text.size());
    while (characters > 0 && end > 0) {
        --end;
        if (EndsAPair(text, end)) {
            --end;
        }
        --characters;
    }
    return end;
}

std::u16string_view FirstLine(std::u16string_view text) noexcept {
    return text.substr(0, std::min(text.find_first_of(u"\r\n"), text.size()));
}

std::u16string_view FitInsertion(std::u16string_view inserted, std::size_t kept,
                                 std::size_t limit) noexcept {
    // The cut to one line comes before the limit is looked at, so a box without a limit loses the
    // later lines too.
    inserted = FirstLine(inserted);
    if (limit == 0) {
        return inserted;
    }
    // Taking the smaller value keeps the unsigned subtraction from wrapping: 7 kept under a limit
    // of 5 leaves room for 0.
    std::size_t room = limit - std::min(kept, limit);
    std::size_t units = 0;
    while (units < inserted.size() && room > 0) {
        // Room falls by one a character while units rise by one or two: with 3 kept of 5, two
        // pairs fit, which is 4 units.
        units += IsHighSurrogate(inserted[units]) && units + 1 < inserted.size() &&
                         IsLowSurrogate(inserted[units + 1])
                     ? 2
                     : 1;
        --room;
    }
    return inserted.substr(0, units);
}

std::size_t FittingLength(std::u16string_view text, std::size_t room) noexcept {
    std::size_t length = std::min(text.size(), room);
    if (length > 0 && IsHighSurrogate(text[length - 1])) {
        --length; // its second half is cut off, or missing
    }
    return length;
}

} // namespace forms
