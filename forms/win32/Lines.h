#pragma once

#include "forms/LineBudget.h"
#include "forms/LineInsertionError.h"
#include "forms/win32/Form.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace forms {

// An editable, word-wrapped rich-text control holding plain text, with a fixed capacity that the
// layer counts itself: every line counts its characters plus one for its break. Typing past the
// capacity adds nothing, and a paste is cut to what fits.
class TRichEdit : public TControl {
public:
    static constexpr std::size_t DefaultCapacity = 65'536;

    TRichEdit(const TControlDescription& description, HWND handle);

    [[nodiscard]] std::size_t Capacity() const noexcept { return capacity_; }
    void SetCapacity(std::size_t capacity);

    // What the text holds by the capacity's measure; an empty view holds 0.
    [[nodiscard]] std::size_t Size() const;
    [[nodiscard]] std::u16string Text() const; // lines end in CR, as the control keeps them

    // Replace the text, or add to its end, in one edit. Neither checks the capacity.
    void ReplaceText(const std::u16string& text);
    // Emptying a full control takes seconds, making a new one a fraction of that: a new control
    // in the old one's place, order and focus, with the text.
    void RecreateWith(const std::u16string& text);
    void AppendText(const std::u16string& text);

    // Called when a flush that was asked for (AskFlush) comes due.
    void OnFlush(std::function<void()> flush) { flush_ = std::move(flush); }
    void AskFlush();
    // What someone else's edit of the text tells the lines.
    void OnEdited(std::function<void()> edited) { edited_ = std::move(edited); }

    // Hands every flush still due to the views now, before an error box covers them.
    static void FlushAll();

    void Command(WORD code) override;

private:
    static LRESULT CALLBACK Procedure(HWND, UINT, WPARAM, LPARAM);
    void SetUp(); // what every new control of this view is given
    [[nodiscard]] std::size_t Room() const;

    std::size_t capacity_ = DefaultCapacity;
    WNDPROC control_;
    std::function<void()> flush_;
    std::function<void()> edited_;
    bool editing_ = false; // the layer's own edit, not someone else's
};

// The lines of a rich-text view, held to the view's capacity. Appended lines collect here and
// reach the view in one edit when the message loop next runs, before anything can be seen.
class TLines {
public:
    explicit TLines(TRichEdit& view);

    void Clear();
    // Throws LineInsertionError, adding nothing of the line, when it does not fit.
    void Add(std::string_view line);
    void Flush();

private:
    TRichEdit& view_;
    std::u16string pending_;
    bool flushAsked_ = false;
    bool replace_ = false;
    TLineBudget budget_; // the view with the pending lines
};

} // namespace forms
