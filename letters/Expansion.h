// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "letters/KeyTable.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace letters {

// True when some character of the number selects a key without letters, so that the number
// spells nothing at all.
[[nodiscard]] bool SpellsNothing(std::string_view number, const TKeyTable& table) noexcept;

// Hands appendLine every line that the number spells, each the prefix followed by one letter
// per character of the number: depth-first, the first character's letter changing slowest, each
// key's letters in table order, nothing sorted or removed.
//
// The walk is an odometer over one line buffer, so neither its stack use nor its copying grows
// with the number's length. Each line is handed on the moment it is formed; if appendLine throws,
// the exception leaves the walk as it is and no later line is formed.
template <typename AppendLine>
requires std::invocable<AppendLine&, std::string_view>
void ExpandNumber(std::string_view number, std::string_view prefix, const TKeyTable& table,
                  AppendLine&& appendLine) {
    if (number.empty() || SpellsNothing(number, table)) {
        return;
    }

    const std::size_t last = number.size() - 1;
    std::string line(prefix);
    line.reserve(prefix.size() + number.size());
    for (const char c : number) {
        line.push_back(EntryFor(table, c).Letters[0]);
    }
    char* const tail = line.data() + prefix.size();
    // One letter index for each position before the last; every index is below MaxLetters.
    std::vector<std::uint8_t> chosen(last, 0);
    const TKeyEntry& lastEntry = EntryFor(table, number[last]);

    for (;;) {
        for (std::size_t letter = 0; letter < lastEntry.Count; ++letter) {
            tail[last] = lastEntry.Letters[letter];
            appendLine(std::string_view(line));
        }

        // Advance the position before the last; one that runs past its key's letters starts
        // over and carries into the one before it.
        std::size_t position = last;
        for (;;) {
            if (position == 0) {
                return;
            }
            --position;
            const TKeyEntry& entry = EntryFor(table, number[position]);
            std::uint8_t& index = chosen[position];
            if (++index < entry.Count) {
                tail[position] = entry.Letters[index];
                break;
            }
            index = 0;
            tail[position] = entry.Letters[0];
        }
    }
}

} // namespace letters
