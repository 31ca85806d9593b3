// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace forms {

// The kinds of control a form description makes. Image is a picture: a label whose
// scaledContents is true, its bitmap the program's, named after the control.
enum class TControlKind { Label, Edit, Button, RichEdit, Panel, Image };

// The kind a form class makes, by the one table of them (forms/form_kinds.py); nothing for a
// class outside it, which no form that builds can hold. A label's kind; whether it is a picture
// is its own.
[[nodiscard]] std::optional<TControlKind> KindOfClass(std::string_view formClass) noexcept;

} // namespace forms
