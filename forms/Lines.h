// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/LineBudget.h"
#include "forms/RichEdit.h"

#include <string>
#include <string_view>

namespace forms {

// The lines of a text view, held to the view's capacity.
//
// Lines arrive one at a time, but laying the view out once per line would cost far more than
// producing them, so appended lines collect here and reach the view in one edit when the event
// loop next turns: before anything, an error box included, can be seen or typed.
class TLines {
public:
    explicit TLines(TRichEdit& view);
    // On a view's text as a test holds it in memory (forms/testing/MemoryView.h).
    explicit TLines(TViewText& view);
    ~TLines();
    TLines(const TLines&) = delete;
    TLines& operator=(const TLines&) = delete;

    // Empties the view, at the latest when the event loop next turns.
    void Clear();
    // Throws LineInsertionError, adding nothing of the line, when it does not fit.
    void Add(std::string_view line);
    // Hands the lines still waiting to the view now.
    void Flush();

    // Flushes every lines object with lines waiting, before an error box covers their views.
    static void FlushAll();

private:
    void AskFlush();

    TViewText& view_;
    std::u16string pending_;
    bool flushAsked_ = false;
    bool replace_ = false; // the next flush replaces the view's text rather than adding to it
    TLineBudget budget_;   // the view with the pending lines
};

} // namespace forms
