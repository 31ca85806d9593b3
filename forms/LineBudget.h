// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/LineInsertionError.h"

#include <algorithm>
#include <cstddef>

namespace forms {

// How much of a text view's capacity its lines take: every line its characters plus one for
// its break. A view cannot tell one empty line from no line at all, so the count is kept here,
// and read from the view again only after someone else has edited it.
class TLineBudget {
public:
    // Someone else (a person typing or pasting) has changed the view.
    void Forget() noexcept { known_ = false; }
    // The view is, or is about to be, empty.
    void Empty() noexcept {
        size_ = 0;
        known_ = true;
    }

    // Takes a line of that many characters, reading the view's own size first when the count is
    // not known. Throws LineInsertionError, taking nothing, when the line does not fit. Returns
    // whether a break goes before the line, which it does after any line, empty ones included.
    template <typename ViewSize>
    bool Take(std::size_t characters, std::size_t capacity, ViewSize&& viewSize) {
        if (!known_) {
            size_ = viewSize();
            known_ = true;
        }
        const std::size_t added = characters + 1;
        if (added > capacity - std::min(size_, capacity)) {
            throw LineInsertionError();
        }
        const bool afterALine = size_ != 0;
        size_ += added;
        return afterALine;
    }

private:
    std::size_t size_ = 0;
    bool known_ = false;
};

} // namespace forms
