// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/RichEditWidget.h"

#include "forms/Characters.h"
#include "forms/qt/Unicode.h"

#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace forms::qt {

TRichEditWidget::TRichEditWidget(QWidget* parent)
    : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int /*removed*/, int added) {
                FitCapacity(position, added);
                FitWrapMode();
            });
}

std::size_t TRichEditWidget::Size() const {
    // A document counts one separator per line; an empty one still holds one empty line, which
    // counts for nothing.
    const QTextDocument& text = *document();
    return text.isEmpty() ? 0 : static_cast<std::size_t>(text.characterCount());
}

qsizetype TRichEditWidget::Room() const {
    const auto selected = static_cast<std::size_t>(textCursor().selectedText().size());
    return static_cast<qsizetype>(RoomLeft(Size(), selected, capacity_));
}

namespace {

// Where the layout may break a line: a space, but not one that joins words.
bool IsBreak(QChar c) {
    return c.isSpace() && c != u'\u00A0' && c != u'\u2007' && c != u'\u202F';
}

bool HasLongUnbrokenRun(QStringView text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = IsBreak(c) ? 0 : run + 1;
        if (run > TRichEditWidget::LongUnbrokenRun) {
            return true;
        }
    }
    return false;
}

} // namespace

void TRichEditWidget::ReplaceText(const QString& text) {
    SetWrapMode(HasLongUnbrokenRun(text));
    ownEdit_ = true;
    setPlainText(text);
    ownEdit_ = false;
}

void TRichEditWidget::AppendText(const QString& text) {
    if (HasLongUnbrokenRun(text)) {
        SetWrapMode(true);
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    ownEdit_ = true;
    cursor.insertText(text);
    ownEdit_ = false;
}

QString TRichEditWidget::Text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QMimeData* TRichEditWidget::createMimeDataFromSelection() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

void TRichEditWidget::FitCapacity(int position, int added) {
    if (ownEdit_ || added <= 0) {
        return;
    }
    const std::size_t size = Size();
    if (size <= capacity_) {
        return;
    }
    const int end = position + added;
    int from = std::max(position, end - static_cast<int>(size - capacity_));
    const QTextDocument& text = *document();
    if (from > position && text.characterAt(from).isLowSurrogate() &&
        text.characterAt(from - 1).isHighSurrogate()) {
        --from; // never half a character
    }
    QTextCursor cut(document());
    cut.setPosition(from);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    ownEdit_ = true;
    cut.removeSelectedText();
    ownEdit_ = false;
}

void TRichEditWidget::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        return;
    }
    QString text = source->text();
    text.truncate(
        static_cast<qsizetype>(FittingLength(Utf16View(text), static_cast<std::size_t>(Room()))));
    if (!text.isEmpty()) {
        if (HasLongUnbrokenRun(text)) {
            SetWrapMode(true);
        }
        textCursor().insertText(text);
        ensureCursorVisible();
    }
}

// An input method's commit goes in as one edit block, past the reach of a cut while it is open:
// it is cut to what fits before it goes in.
void TRichEditWidget::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype room = Room();
    if (event->commitString().size() > room) {
        const QString commit = event->commitString().left(static_cast<qsizetype>(
            FittingLength(Utf16View(event->commitString()), static_cast<std::size_t>(room))));
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(commit, event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Breaking at word boundaries, the layout looks for a boundary to the end of every run that is
// wider than a line, once per line it fills: on one long unbroken run its cost grows with the
// square of the run's length (65,535 digits take seconds). A run wider than a line is broken
// anywhere all the same, so while the text holds a very long one, the view breaks anywhere.
// The view lays new text out before it reports the change, so whoever inserts a lot of text
// sets the mode first (ReplaceText, AppendText, a paste); this catches up after typing and
// deleting.
void TRichEditWidget::FitWrapMode() {
    if (document()->isEmpty()) {
        return; // replacing the text empties the view first: keep the mode for what comes next
    }
    bool longRun = false;
    if (Size() > static_cast<std::size_t>(LongUnbrokenRun)) {
        for (QTextBlock block = document()->begin(); block.isValid() && !longRun;
             block = block.next()) {
            longRun = block.length() > LongUnbrokenRun && HasLongUnbrokenRun(block.text());
        }
    }
    SetWrapMode(longRun);
}

void TRichEditWidget::SetWrapMode(bool breakAnywhere) {
    const auto mode =
        breakAnywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) {
        setWordWrapMode(mode);
    }
}

} // namespace forms::qt
