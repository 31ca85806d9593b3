// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Capacity.h"
#include "forms/ViewText.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace forms::testing {

// A view's text in memory, with no toolkit behind it, for testing what the lines do with a
// view: it keeps its text, counts the edits and the flushes asked for, and runs the flush when
// the test turns the "event loop" (Turn). Lines joined by '\r', as the Windows control joins
// them; the capacity's measure counts each line's break.
class TMemoryView final : public TViewText {
public:
    explicit TMemoryView(std::size_t capacity = DefaultCapacity)
        : capacity_(capacity) {}

    [[nodiscard]] std::size_t Capacity() const noexcept override { return capacity_; }
    [[nodiscard]] std::size_t Size() const override { return text_.empty() ? 0 : text_.size() + 1; }
    [[nodiscard]] std::u16string Text() const override { return text_; }
    [[nodiscard]] char16_t LineBreak() const noexcept override { return u'\r'; }
    void ReplaceText(std::u16string_view text) override {
        text_ = text;
        ++edits;
    }
    void AppendText(std::u16string_view text) override {
        text_ += text;
        ++edits;
    }
    void AskFlush() override { ++flushesAsked; }

    // The event loop turns: a flush asked for runs.
    void Turn() {
        if (flushesAsked > flushesRun) {
            flushesRun = flushesAsked;
            FlushDue();
        }
    }
    // Someone types into the view.
    void Typed(std::u16string_view text) {
        text_ += text;
        EditedByOthers();
    }

    int edits = 0;
    int flushesAsked = 0;
    int flushesRun = 0;

private:
    std::size_t capacity_;
    std::u16string text_;
};

} // namespace forms::testing
