// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace forms {

// What the lines (forms/Lines.h) need of a text view, and nothing else does: its text as the
// capacity measures it, raw edits that check nothing, and a flush when the event loop next
// turns. Each back end's view provides it; TRichEdit keeps it from the program, and a test can
// provide it in memory. The text is UTF-16, as the toolkits hold it.
class TViewText {
public:
    virtual ~TViewText() = default;

    [[nodiscard]] virtual std::size_t Capacity() const noexcept = 0;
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
