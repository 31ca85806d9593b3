// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Cp1252.h"

#include "forms/Characters.h"

#include <array>
#include <cstddef>

namespace forms {

namespace {

// 0x80 to 0x9F.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Starts from the identity, which already holds for 0x00 to 0x7F and 0xA0 to 0xFF, then overwrites
// 0x80 to 0x9F; the loops must run in this order.
constexpr std::array<char16_t, 256> MakeByteToUtf16() {
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<char16_t>(byte);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        table[0x80 + i] = HighControls[i];
    }
    return table;
}

constexpr std::array<char16_t, 256> ByteToUtf16 = MakeByteToUtf16();

// Reverses the table. A unit from 0x80 to 0x9F is searched for, not passed through: 0x81 finds
// itself at index 1, but 0x80 is nowhere in the array and gives "?", since byte 0x80 means 0x20AC.
char ToByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == unit) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

char16_t Utf16Of(char byte) noexcept {
    // Where char is signed, byte 0xE9 is negative; the cast makes it index 233.
    return ByteToUtf16[static_cast<unsigned char>(byte)];
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = Utf16Of(text[i]);
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The bound is tested before text[i + 1] is read, so a high surrogate at the very end
        // falls to the next branch and gives one "?".
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i; // a pair is one character, and none beyond the BMP is in the code page
            out.push_back('?');
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            out.push_back('?');
        } else {
            out.push_back(ToByte(unit));
        }
    }
    return out;
}

} // namespace forms
