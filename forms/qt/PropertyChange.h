#pragma once

#include <QString>

class QWidget;

namespace forms::qt {

// Tells screen readers on the accessibility bus that a property of the widget now has this
// value, as AT-SPI expects it. Qt 6.4 sends the object itself where the new value belongs, which
// Orca cannot speak; this sends the value. Nothing is sent while the program is not on the bus.
// property: "accessible-name" or "accessible-description".
void SendPropertyChange(QWidget& widget, const char* property, const QString& value);

} // namespace forms::qt
