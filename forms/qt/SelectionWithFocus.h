// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QLineEdit;

namespace forms::qt {

// Tab selects a box's whole text, and leaving the box unselects it, before the toolkit tells
// assistive technology where the focus went. A screen reader would read the selection, then the
// box with its selection again, and say "unselected" on the way out. Here the box's own focus
// handling tells it nothing of selection or caret: the reader learns both with the focus.
// Installed before any other filter on the box, so that it runs after them. The versions it
// applies to: forms/qt/Workarounds.h.
class TSelectionWithFocus final : public QObject {
public:
    explicit TSelectionWithFocus(QLineEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& edit_;
};

} // namespace forms::qt
