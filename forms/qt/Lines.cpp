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
            sizeKnown_ = false; // typed, pasted or set by someone else
        }
    });
}

void TLines::Clear() {
    // Emptying the view now and filling it at the next flush would lay it out twice; the flush
    // replaces the whole text instead.
    pending_.clear();
    size_ = 0;
    sizeKnown_ = true;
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
    if (!sizeKnown_) {
        size_ = view_.Size();
        sizeKnown_ = true;
    }
    const std::size_t capacity = view_.Capacity();
    const std::size_t added = line.size() + 1;
    if (added > capacity - std::min(size_, capacity)) {
        throw LineInsertionError();
    }
    if (size_ != 0) {
        pending_.append(QChar(u'\n'));
    }
    AppendUnicode(pending_, line);
    size_ += added;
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
