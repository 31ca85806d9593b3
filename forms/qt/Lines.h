#pragma once

#include "forms/LineBudget.h"
#include "forms/LineInsertionError.h"
#include "forms/qt/RichEdit.h"

#include <QString>

#include <cstddef>
#include <string_view>

namespace forms {

// The lines of a rich-text view, held to the view's capacity.
//
// Lines arrive one at a time, but laying the view out once per line would cost far more than
// producing them, so appended lines collect here and reach the view in one edit when the event
// loop next runs: before anything, an error box included, can be seen or typed.
class TLines {
public:
    explicit TLines(TRichEdit& view);

    // Empties the view, at the latest when the event loop next runs.
    void Clear();
    // Throws LineInsertionError, adding nothing of the line, when it does not fit.
    void Add(std::string_view line);
    // Hands the lines still waiting to the view now.
    void Flush();

private:
    void QueueFlush();

    TRichEdit& view_;
    QString pending_;
    bool flushQueued_ = false;
    bool flushing_ = false;
    bool replace_ = false; // the next flush replaces the view's text rather than adding to it
    TLineBudget budget_;   // the view with the pending lines
};

} // namespace forms
