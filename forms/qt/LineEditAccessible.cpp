// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace forms::qt {

// Answers assistive technology's questions about a line edit by asking the widget afresh on each
// call, so no copy of its text, cursor or selection is kept here. Offsets count UTF-16 units from
// 0. Changes to the text go through replaceText, which selects a range and inserts over it;
// deleteText and insertText are its two special cases.
TLineEditAccessible::TLineEditAccessible(QLineEdit& edit)
    : QAccessibleWidget(&edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit& TLineEditAccessible::Edit() const {
    // The constructor takes nothing but a QLineEdit, which is what makes this unchecked cast
    // valid.
    return *static_cast<QLineEdit*>(widget());
}

void* TLineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The result is a void pointer, so the cast must pick the exact base first: each base has its
    // own address within the object, and a plain this would point at the wrong one.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TLineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit().isReadOnly();
    state.readOnly = Edit().isReadOnly();
    state.selectableText = true;
    state.passwordEdit = Edit().echoMode() != QLineEdit::Normal;
    return state;
}

QString TLineEditAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return Edit().text();
    }
    return QAccessibleWidget::text(kind);
}

void TLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Edit().hasSelectedText()) {
        *startOffset = Edit().selectionStart();
        *endOffset = Edit().selectionEnd();
    }
}

int TLineEditAccessible::selectionCount() const {
    return Edit().hasSelectedText() ? 1 : 0;
}

void TLineEditAccessible::addSelection(int startOffset, int endOffset) {
    // A line edit holds one selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void TLineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Edit().deselect();
    }
}

void TLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        const int length = characterCount();
        // With 5 characters, a request for 2 to 99 becomes 2 to 5, passed on as start 2 and length
        // 3. A reversed range gives a negative length, which selects leftwards.
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        Edit().setSelection(startOffset, endOffset - startOffset);
    }
}

int TLineEditAccessible::cursorPosition() const {
    return Edit().cursorPosition();
}

void TLineEditAccessible::setCursorPosition(int position) {
    Edit().setCursorPosition(position);
}

QString TLineEditAccessible::text(int startOffset, int endOffset) const {
    const QString all = Edit().text();
    // An end past the text is allowed, since mid stops at the last character: 3 to 99 of "hello"
    // gives "lo".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) {
        return {};
    }
    return all.mid(startOffset, endOffset - startOffset);
}

int TLineEditAccessible::characterCount() const {
    return static_cast<int>(Edit().text().size());
}

QRect TLineEditAccessible::characterRect(int offset) const {
    const QString all = Edit().text();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // Measured from the cursor, the one place the box tells.
    const QFontMetrics metrics = Edit().fontMetrics();
    const QRect cursor = Edit().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the cursor at offset 3 and x 30, and every letter 7 wide, offset 1 lies at 30 + 7 - 21
    // = 16.
    const int x = cursor.x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(Edit().cursorPosition()));
    const QRect local(x, cursor.y(), metrics.horizontalAdvance(all.at(offset)), cursor.height());
    return QRect(Edit().mapToGlobal(local.topLeft()), local.size());
}

int TLineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Edit().mapFromGlobal(point);
    return Edit().rect().contains(local) ? Edit().cursorPositionAt(local) : -1;
}

void TLineEditAccessible::scrollToSubstring(int startIndex, int) {
    Edit().setCursorPosition(startIndex);
}

QString TLineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole text, with no attributes of its own.
    const int length = characterCount();
    // The offset just after the last character counts as inside, as the cursor can stand there:
    // for 5 characters, 0 to 5 pass and 6 does not.
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void TLineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TLineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // QLineEdit::insert would change a read-only box as well, so it is refused here.
    if (Edit().isReadOnly()) {
        return;
    }
    // Through the box's own insert, which keeps to its limit and its rules.
    setSelection(0, startOffset, endOffset);
    Edit().insert(text);
}

} // namespace forms::qt
