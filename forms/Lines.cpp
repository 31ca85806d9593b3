#include "forms/Lines.h"

#include "forms/Cp1252.h"

#include <QMetaObject>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace forms {

TLines::TLines(QPlainTextEdit& view, std::size_t capacity)
    : view_(view)
    , capacity_(capacity) {}

std::size_t TLines::ShownSize() const {
    // A document counts one separator per line, which is the capacity's measure; an empty
    // document still holds one empty line, which counts for nothing.
    const QTextDocument& document = *view_.document();
    return document.isEmpty() ? 0 : static_cast<std::size_t>(document.characterCount());
}

void TLines::Clear() {
    // Emptying the view now and filling it at the next flush would lay it out twice; the flush
    // replaces the whole text instead.
    pending_.clear();
    size_ = 0;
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
    if (!flushQueued_) {
        size_ = ShownSize();
    }
    const std::size_t added = line.size() + 1;
    if (added > capacity_ - std::min(size_, capacity_)) {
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
    flushQueued_ = false;
    if (replace_ || view_.document()->isEmpty()) {
        view_.setPlainText(pending_);
    } else if (!pending_.isEmpty()) {
        QTextCursor cursor(view_.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(pending_);
    }
    replace_ = false;
    pending_.clear();
}

} // namespace forms
