// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/FormKind.h"
#include "forms/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

// What a form description (.ui) says of its controls, read from its own text, so that tests can
// hold a back end's form against the description rather than against numbers copied from it.
namespace forms::probe {

struct TLaidOutControl {
    std::string name;
    TControlKind kind;  // by the one table of form classes, as the back ends make it
    std::string parent; // the panel it lies on, or empty for the form
    TRect geometry;
    int maxLength = -1; // -1 where the description sets none
    std::string text;   // caption or text, where it gives one
};

struct TFormLayout {
    TSize client; // the form's own size in the description
    std::vector<TLaidOutControl> controls;

    // Throws std::out_of_range for a name the description lacks.
    [[nodiscard]] const TLaidOutControl& Of(std::string_view name) const;
};

[[nodiscard]] TFormLayout ReadFormLayout(std::string_view ui);
// A description's text as it means it: its character references and named entities replaced.
[[nodiscard]] std::string Unescaped(std::string_view text);

} // namespace forms::probe
