// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace forms {

// An editable, word-wrapped view of plain text with a fixed capacity (forms/Capacity.h): every
// line counts its characters plus one for its break. Typing past the capacity adds nothing, and
// a paste or drop is cut to what fits. Its lines are written through TLines (forms/Lines.h);
// these calls are what the lines need of it, and the text is UTF-16, as the toolkits hold it.
class TRichEdit : public TControl {
public:
    [[nodiscard]] virtual std::size_t Capacity() const noexcept = 0;
    virtual void SetCapacity(std::size_t capacity) = 0;

    // What the text holds by the capacity's measure; an empty view holds 0.
    [[nodiscard]] virtual std::size_t Size() const = 0;
    // The whole text, its lines joined by LineBreak().
    [[nodiscard]] virtual std::u16string Text() const = 0;
    // What separates two lines in the view's text.
    [[nodiscard]] virtual char16_t LineBreak() const noexcept = 0;

    // Replace the text, or add to its end, in one edit laid out once. Neither checks the
    // capacity: that is for the caller.
    virtual void ReplaceText(std::u16string_view text) = 0;
    virtual void AppendText(std::u16string_view text) = 0;

    // Asks for the flush handler to run when the event loop next turns.
    virtual void AskFlush() = 0;
    void OnFlush(std::function<void()> flush) { flush_ = std::move(flush); }
    // Told of every change to the text that did not come through ReplaceText or AppendText:
    // someone typed, pasted or dropped.
    void OnEdited(std::function<void()> edited) { edited_ = std::move(edited); }

protected:
    using TControl::TControl;
    void FlushDue() const {
        if (flush_) {
            flush_();
        }
    }
    void EditedByOthers() const {
        if (edited_) {
            edited_();
        }
    }

private:
    std::function<void()> flush_;
    std::function<void()> edited_;
};

} // namespace forms
