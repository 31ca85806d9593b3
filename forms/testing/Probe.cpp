// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// What the probe does the same way on every back end, out of the back end's own steps.
#include "forms/testing/Probe.h"

#include <cmath>
#include <cstdlib>
#include <ios>
#include <map>
#include <ostream>

namespace forms::probe {

namespace {

void PrintText(std::u16string_view text, std::ostream* out) {
    *out << '"';
    for (const char16_t unit : text) {
        *out << (unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    *out << '"';
}

} // namespace

void PrintTo(const THeard& heard, std::ostream* out) {
    static const char* const roles[] = {"window",   "label",   "text", "button",
                                        "grouping", "graphic", "other"};
    *out << roles[static_cast<int>(heard.role)] << ' ';
    PrintText(heard.name, out);
}

void PrintTo(const TMenuEntry& entry, std::ostream* out) {
    PrintText(entry.caption, out);
    *out << (entry.enabled ? "" : " (off)");
}

void PrintTo(const TDrawn& drawn, std::ostream* out) {
    *out << "ground #" << std::hex << drawn.ground << std::dec
         << (drawn.inked ? ", inked" : ", no ink");
}

std::uint32_t TextColour(TScheme scheme) {
    return scheme == TScheme::HighContrastBlack ? 0xFFFFFF : 0xE0E0E0;
}

double Contrast(std::uint32_t a, std::uint32_t b) {
    const auto luminance = [](std::uint32_t rgb) {
        double sum = 0;
        for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
            const double c = ((rgb >> shift) & 0xFF) / 255.0;
            sum += weight * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return x > y ? x / y : y / x;
}

TDrawn DrawnOf(const std::vector<std::uint32_t>& pixels, TScheme scheme) {
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : pixels) {
        ++counts[pixel];
    }
    TDrawn drawn;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            drawn.ground = colour;
        }
    }
    const std::uint32_t text = TextColour(scheme);
    const auto distance = [](std::uint32_t a, std::uint32_t b) {
        int sum = 0;
        for (const int shift : {16, 8, 0}) {
            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) -
                            static_cast<int>((b >> shift) & 0xFF));
        }
        return sum;
    };
    for (const auto& [colour, count] : counts) {
        if (distance(colour, text) < distance(colour, drawn.ground) &&
            Contrast(colour, drawn.ground) >= 3.0) {
            drawn.inked = true;
            break;
        }
    }
    return drawn;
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
