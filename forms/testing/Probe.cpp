// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// What the probe does the same way on every back end, out of the back end's own steps.
#include "forms/testing/Probe.h"

#include <ostream>

namespace forms::probe {

void PrintTo(const THeard& heard, std::ostream* out) {
    static const char* const roles[] = {"window",   "label",   "text", "button",
                                        "grouping", "graphic", "other"};
    *out << roles[static_cast<int>(heard.role)] << " \"";
    for (const char16_t unit : heard.name) {
        *out << (unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    *out << '"';
}

void TypeOver(TControl& box, std::u16string_view text) {
    Focus(box);
    Press(TKey::SelectAll);
    if (text.empty()) {
        Press(TKey::Delete);
    } else {
        Type(text);
    }
}

} // namespace forms::probe
