// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/EnterPresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace forms::qt {

TEnterPresses::TEnterPresses(QAbstractButton& button)
    : QObject(&button)
    , button_(button) {
    button.installEventFilter(this);
}

bool TEnterPresses::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &button_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The keypad's Enter carries this flag, which must not count as a modifier; Ctrl+Enter,
        // say, still fails the test below and is passed on.
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Auto-repeat is left out, so holding the key down clicks once.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier && !key->isAutoRepeat()) {
            if (button_.isEnabled()) {
                button_.click();
            }
            // Consumed even when the button is disabled, so that this press goes no further.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace forms::qt
