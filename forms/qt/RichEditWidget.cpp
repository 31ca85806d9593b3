#include "forms/qt/RichEditWidget.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace forms::qt {

TRichEditWidget::TRichEditWidget(QWidget* parent)
    : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, [this] { FitWrapMode(); });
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

bool HasLongUnbrokenRun(QStringView text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > TRichEditWidget::LongUnbrokenRun) {
            return true;
        }
    }
    return false;
}

} // namespace

void TRichEditWidget::ReplaceText(const QString& text) {
    SetWrapMode(HasLongUnbrokenRun(text));
    setPlainText(text);
}

void TRichEditWidget::AppendText(const QString& text) {
    if (HasLongUnbrokenRun(text)) {
        SetWrapMode(true);
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void TRichEditWidget::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        return;
    }
    QString text = source->text();
    text.truncate(Room());
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        text.chop(1); // never half a character
    }
    if (!text.isEmpty()) {
        if (HasLongUnbrokenRun(text)) {
            SetWrapMode(true);
        }
        textCursor().insertText(text);
        ensureCursorVisible();
    }
}

void TRichEditWidget::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if ((typed || lineBreak) && !isReadOnly()) {
        const qsizetype adds = lineBreak ? 1 : event->text().size();
        if (adds > Room()) {
            event->accept(); // a full view takes no more
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TRichEditWidget::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype room = Room();
    if (event->commitString().size() > room) {
        QString commit = event->commitString().left(room);
        if (!commit.isEmpty() && commit.back().isHighSurrogate()) {
            commit.chop(1);
        }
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
