// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace forms {

// What appending a line to a full text view throws, in every back end.
class LineInsertionError : public std::runtime_error {
public:
    LineInsertionError()
        : std::runtime_error("RichEdit line insertion error") {}
};

} // namespace forms
