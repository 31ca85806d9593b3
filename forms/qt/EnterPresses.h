// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QAbstractButton;

namespace forms::qt {

// Enter and the keypad's Enter press the focused button, as Space does: the habit of Windows
// and of GTK programs. The window has no default button, so Enter anywhere else presses none.
class TEnterPresses final : public QObject {
public:
    explicit TEnterPresses(QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton& button_;
};

} // namespace forms::qt
