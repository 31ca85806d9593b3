#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace forms::qt {

// Tells screen readers on the accessibility bus that a property of the widget now has this
// value, as AT-SPI expects it. Qt 6.4 sends the object itself where the new value belongs, which
// Orca cannot speak; this sends the value. Nothing is sent while the program is not on the bus.
// property: "accessible-name" or "accessible-description".
void SendPropertyChange(QWidget& widget, const char* property, const QString& value);

// While it lives, the toolkit tells assistive technology nothing: around a change whose event
// Qt 6.4 would send wrongly (a name or description), which SendPropertyChange then sends right.
// Orca 43 can stop answering after the wrong one. The versions both were checked on:
// forms/qt/Workarounds.h.
class TQuietAccessibility {
public:
    TQuietAccessibility();
    ~TQuietAccessibility();
    TQuietAccessibility(const TQuietAccessibility&) = delete;
    TQuietAccessibility& operator=(const TQuietAccessibility&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

} // namespace forms::qt
