// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace forms::qt {

// Makes a change of the widget's accessible name or description (change(value)) and has screen
// readers told of it. Some versions of Qt send the object itself where the new value belongs,
// which Orca cannot speak and may stop answering after (forms/qt/Workarounds.h): there the
// toolkit is kept quiet during the change and the value is sent on the bus, as AT-SPI expects it.
// property: "accessible-name" or "accessible-description".
void TellChange(QWidget& widget, const char* property, const QString& value,
                const std::function<void(const QString&)>& change);

} // namespace forms::qt
