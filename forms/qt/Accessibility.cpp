// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/Accessibility.h"

#include "forms/qt/FormWindow.h"
#include "forms/qt/LineEditAccessible.h"
#include "forms/qt/PanelWidget.h"
#include "forms/qt/Workarounds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace forms::qt {

namespace {

// Chooses the accessibility interface by the object's actual class: a window for forms, a grouping
// for panels, and the run workaround's own interface for line edits where it applies.
// InstallAccessibility registers this function with the toolkit, which then calls it.
QAccessibleInterface* LayerAccessible(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TFormWindow*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* panel = qobject_cast<TPanelWidget*>(object)) {
        return new QAccessibleWidget(panel, QAccessible::Grouping);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(object);
        edit != nullptr && workarounds::Has(workarounds::EditBoxRunOfNoLength)) {
        return new TLineEditAccessible(*edit);
    }
    // Null leaves the object to the toolkit's other factories.
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    // Initialised on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(LayerAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace forms::qt
