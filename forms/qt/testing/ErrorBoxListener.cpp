// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/testing/ErrorBoxListener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace forms::qt::testing {

namespace {

// Both are null while no watch lives, and they move together: current points at the seen_ of
// currentWatch.
const std::function<void(const QMessageBox&)>* current = nullptr;
TErrorBoxListener::Watch* currentWatch = nullptr;

} // namespace

TErrorBoxListener::TErrorBoxListener() {
    qApp->installEventFilter(this);
}

TErrorBoxListener::~TErrorBoxListener() {
    qApp->removeEventFilter(this);
}

TErrorBoxListener::Watch::Watch(std::function<void(const QMessageBox&)> seen)
    : seen_(std::move(seen))
    , outer_(currentWatch) {
    // Watches nest through outer_: the newest hears every box, and the one before it is in force
    // again once the newest is destroyed. They must therefore end in the reverse order of their
    // making.
    currentWatch = this;
    current = &seen_;
}

TErrorBoxListener::Watch::~Watch() {
    currentWatch = outer_;
    current = outer_ != nullptr ? &outer_->seen_ : nullptr;
}

bool TErrorBoxListener::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            if (current != nullptr) {
                (*current)(*box);
            } else {
                ADD_FAILURE() << "an error box nobody expected: \""
                              << box->windowTitle().toStdString()
                              << "\": " << box->text().toStdString();
            }
            // The box's own loop does not turn yet, so the click is left to a zero timer that this
            // loop runs. The timer dies with the box, and a box already closed by then is left
            // alone.
            QPointer<QMessageBox> shown(box);
            QTimer::singleShot(0, box, [shown] {
                if (shown != nullptr && shown->isVisible()) {
                    // A box without an OK button is rejected, so that it closes too.
                    shown->button(QMessageBox::Ok) != nullptr
                        ? shown->button(QMessageBox::Ok)->click()
                        : shown->reject();
                }
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace forms::qt::testing
