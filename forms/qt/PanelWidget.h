// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

namespace forms::qt {

// A raised panel that groups controls; assistive technology sees it as a named group within the
// window (see Accessibility.h).
class TPanelWidget : public QFrame {
    Q_OBJECT

public:
    explicit TPanelWidget(QWidget* parent = nullptr);
};

} // namespace forms::qt
