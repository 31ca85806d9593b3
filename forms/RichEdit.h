// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Controls.h"
#include "forms/ViewText.h"

#include <cstddef>
#include <string>

namespace forms {

class TLines;

// An editable, word-wrapped view of plain text with a fixed capacity (forms/Capacity.h): every
// line counts its characters plus one for its break. Typing past the capacity adds nothing, and
// a paste or drop is cut to what fits. The program reads its text and sets its capacity; its
// lines are written through TLines (forms/Lines.h) alone, which holds them to the capacity: the
// raw edits behind them (forms/ViewText.h) are the layer's.
class TRichEdit : public TControl, private TViewText {
public:
    using TViewText::Capacity;
    using TViewText::LineBreak;
    using TViewText::Size;
    using TViewText::Text;
    virtual void SetCapacity(std::size_t capacity) = 0;

protected:
    using TControl::TControl;
    using TViewText::EditedByOthers;
    using TViewText::FlushDue;

private:
    friend class TLines;
};

} // namespace forms
