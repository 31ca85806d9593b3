// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/win32/NativeForm.h"
#include "forms/win32/TextDrop.h"
#include "forms/win32/Window.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms::win32 {

// A label, a panel or a picture: nothing the window asks of it but its place.
class TPlainControl final : public TControl, public TWindowed {
public:
    TPlainControl(const TControlDescription& description, HWND handle);
    void SetEnabled(bool enabled) override;
};

// An EDIT control under the layer's rules: its limit counts characters, not UTF-16 units, and it
// holds no line break.
class TEditControl final : public TEdit, public TWindowed {
public:
    TEditControl(const TControlDescription& description, HWND handle);
    void SetEnabled(bool enabled) override;
    [[nodiscard]] std::string Text() const override;
    void SetText(std::string_view text) override;
    [[nodiscard]] int MaxLength() const override { return maxLength_; }

    // Puts text in at the selection as a paste would, under the box's rules.
    void Insert(std::u16string_view text);
    // Where text dragged onto the box goes in, as a paste at the point it was dropped: the
    // system's edit box takes no drops.
    [[nodiscard]] IDropTarget& DropTarget() const noexcept { return *drop_; }

protected:
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The characters that stay when the selection is replaced.
    [[nodiscard]] std::size_t Kept() const;

    int maxLength_;
    TTextDropHold drop_;
    bool refusedFirstHalf_ = false; // of a character typed as two units
};

class TButtonControl final : public TButton, public TWindowed {
public:
    TButtonControl(const TControlDescription& description, HWND handle);
    void SetEnabled(bool enabled) override;
    void SetCaption(std::string_view caption) override;
    void AddClick(std::function<void()> handler) override { clicks_.push_back(std::move(handler)); }
    void Command(WORD code) override;

private:
    std::vector<std::function<void()>> clicks_;
};

} // namespace forms::win32
