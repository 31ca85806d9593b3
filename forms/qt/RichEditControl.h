// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/RichEdit.h"
#include "forms/qt/Controls.h"
#include "forms/qt/RichEditWidget.h"

namespace forms::qt {

// The results view over the toolkit's plain-text view.
class TRichEditControl final : public TRichEdit, public TWidgetControl {
public:
    // The view's object name is read during construction, so it must be set before.
    explicit TRichEditControl(TRichEditWidget& view);

    void SetEnabled(bool enabled) override;
    [[nodiscard]] std::size_t Capacity() const noexcept override { return view_.Capacity(); }
    // Text already in the view is not cut; the new limit applies from the next change.
    void SetCapacity(std::size_t capacity) override { view_.SetCapacity(capacity); }
    // Each line counts one extra, the last included: "ab\ncd" is 6.
    [[nodiscard]] std::size_t Size() const override { return view_.Size(); }
    [[nodiscard]] std::u16string Text() const override;
    [[nodiscard]] char16_t LineBreak() const noexcept override { return u'\n'; }
    void ReplaceText(std::u16string_view text) override;
    void AppendText(std::u16string_view text) override;
    void AskFlush() override;

private:
    // Not owned: the view must outlive its use here.
    TRichEditWidget& view_;
};

} // namespace forms::qt
