// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/PanelWidget.h"

namespace forms::qt {

TPanelWidget::TPanelWidget(QWidget* parent)
    : QFrame(parent) {}

} // namespace forms::qt
