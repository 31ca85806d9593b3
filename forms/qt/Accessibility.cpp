#include "forms/qt/Accessibility.h"

#include "forms/qt/Form.h"
#include "forms/qt/Panel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace forms {

namespace {

QAccessibleInterface* LayerAccessible(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TForm*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* panel = qobject_cast<TPanel*>(object)) {
        return new QAccessibleWidget(panel, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(LayerAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace forms
