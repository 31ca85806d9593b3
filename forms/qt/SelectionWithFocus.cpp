// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/SelectionWithFocus.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>

#include <utility>

namespace forms::qt {

namespace {

// The box whose focus is changing, and the handler that hears everything else. The toolkit
// calls the handler on its own thread only.
const QObject* changing = nullptr;
QAccessible::UpdateHandler others = nullptr;

void HearAllButTheSelection(QAccessibleEvent* event) {
    if (event->object() == changing && (event->type() == QAccessible::TextSelectionChanged ||
                                        event->type() == QAccessible::TextCaretMoved)) {
        return;
    }
    // Whoever heard before, the toolkit's bridge when nobody else: it is called by sending the
    // event again with their handler in place.
    const QAccessible::UpdateHandler mine = QAccessible::installUpdateHandler(others);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(mine);
}

} // namespace

TSelectionWithFocus::TSelectionWithFocus(QLineEdit& edit)
    : QObject(&edit)
    , edit_(edit) {
    edit.installEventFilter(this);
}

bool TSelectionWithFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ ||
        (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)) {
        return QObject::eventFilter(watched, event);
    }
    // Saved and given back whole, should one box's focus handling move the focus to another.
    const QObject* const outerBox = std::exchange(changing, &edit_);
    const QAccessible::UpdateHandler outerOthers = others;
    const QAccessible::UpdateHandler before =
        QAccessible::installUpdateHandler(HearAllButTheSelection);
    if (before != HearAllButTheSelection) {
        others = before;
    }
    // The box's own handling, here rather than after the filter, so that its events pass above.
    static_cast<QObject&>(edit_).event(event);
    QAccessible::installUpdateHandler(before);
    others = outerOthers;
    changing = outerBox;
    return true;
}

} // namespace forms::qt
