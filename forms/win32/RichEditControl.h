// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Capacity.h"
#include "forms/RichEdit.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/TextDrop.h"
#include "forms/win32/Window.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace forms::win32 {

// A RichEdit control holding plain text, with a capacity that the layer counts itself: the
// control's own count and limit differ between Windows versions and Wine.
class TRichEditControl final : public TRichEdit, public TWindowed {
public:
    TRichEditControl(const TControlDescription& description, HWND handle);

    void SetEnabled(bool enabled) override;
    [[nodiscard]] std::size_t Capacity() const noexcept override { return capacity_; }
    void SetCapacity(std::size_t capacity) override;
    [[nodiscard]] std::size_t Size() const override;
    // Lines end in CR, as the control keeps them.
    [[nodiscard]] std::u16string Text() const override;
    [[nodiscard]] char16_t LineBreak() const noexcept override { return u'\r'; }
    // Emptying a full control takes seconds, making a new one a fraction of that: a long text
    // is replaced by a new control in the old one's place, order and focus.
    void ReplaceText(std::u16string_view text) override;
    void AppendText(std::u16string_view text) override;
    void AskFlush() override;
    void Command(WORD code) override;

    // What text dragged onto the view is dropped on.
    [[nodiscard]] IDropTarget& DropTarget() const noexcept { return *drop_; }

protected:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SetUp(); // what every new control of this view is given
    void SetTextInPlace(const std::u16string& text);
    void RecreateWith(const std::u16string& text);
    // The view's context menu, where a person asked for it (the caret's place when by keys).
    void ContextMenu(std::optional<POINT> at);
    // A paste, however it was asked for: what fits of the clipboard's text.
    void Paste();
    // What fits of the text, in place of the selection.
    void InsertFitting(std::u16string_view text);
    [[nodiscard]] std::size_t Room() const;

    std::size_t capacity_ = DefaultCapacity;
    // The font the form gave the control; the control does not hand it back on every Windows.
    HFONT font_ = nullptr;
    bool editing_ = false; // the lines' own edit, not someone else's
    // The view's own drop target in place of the control's, which would take a drop past any
    // limit.
    TTextDropHold drop_;
};

} // namespace forms::win32
