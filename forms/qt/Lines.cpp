#include "forms/qt/Lines.h"

#include "forms/qt/Unicode.h"

#include <QMetaObject>
#include <QTextDocument>

#include <algorithm>

namespace forms {

TLines::TLines(TRichEdit& view)
    : view_(view) {
    QObject::connect(view_.document(), &QTextDocument::contentsChange, &view_, [this] {
        if (!flushing_) {
            budget_.Forget(); // typed, pasted or set by someone else
        }
    });
}

void TLines::Clear() {
    // Emptying the view now and filling it at the next flush would lay it out twice; the flush
    // replaces the whole text instead.
    pending_.clear();
    budget_.Empty();
    replace_ = true;
    QueueFlush();
}

void TLines::QueueFlush() {
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(
            &view_, [this] { Flush(); }, Qt::QueuedConnection);
    }
}

void TLines::Add(std::string_view line) {
    if (budget_.Take(line.size(), view_.Capacity(), [this] { return view_.Size(); })) {
        pending_.append(QChar(u'\n'));
    }
    AppendUnicode(pending_, line);
    QueueFlush();
}

void TLines::Flush() {
    if (!flushQueued_) {
        return;
    }
    flushQueued_ = false;
    flushing_ = true;
    if (replace_ || view_.document()->isEmpty()) {
        // An empty view that holds one empty line gets the break before the next line from
        // pending_, so replacing its text keeps that line.
        view_.ReplaceText(pending_);
    } else if (!pending_.isEmpty()) {
        view_.AppendText(pending_);
    }
    flushing_ = false;
    replace_ = false;
    pending_.clear();
}

} // namespace forms
