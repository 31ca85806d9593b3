// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/PropertyChange.h"

#include "forms/qt/Workarounds.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

namespace forms::qt {

namespace {

// Nothing is sent while the program is not on the bus.
void SendPropertyChange(QWidget& widget, const char* property, const QString& value) {
    // The toolkit's own connection to the accessibility bus, by the name it gives it.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible == nullptr) {
        return;
    }
    // The path the toolkit gives the object on the bus.
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(value))
           << QVariantMap();
    bus.send(signal);
}

// While it lives, the toolkit tells assistive technology nothing.
class TQuietAccessibility {
public:
    TQuietAccessibility()
        : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~TQuietAccessibility() { QAccessible::installUpdateHandler(previous_); }
    TQuietAccessibility(const TQuietAccessibility&) = delete;
    TQuietAccessibility& operator=(const TQuietAccessibility&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

} // namespace

void TellChange(QWidget& widget, const char* property, const QString& value,
                const std::function<void(const QString&)>& change) {
    if (!workarounds::Has(workarounds::ChangedTextSentAsObject)) {
        change(value);
        return;
    }
    {
        const TQuietAccessibility quiet;
        change(value);
    }
    SendPropertyChange(widget, property, value);
}

} // namespace forms::qt
