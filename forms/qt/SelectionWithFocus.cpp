#include "forms/qt/SelectionWithFocus.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>

namespace forms::qt {

namespace {

// The box whose focus is changing, and the handler that hears everything else. Focus changes
// do not nest, and the toolkit calls the handler on its own thread only.
const QObject* changing = nullptr;
QAccessible::UpdateHandler others = nullptr;

void HearAllButTheSelection(QAccessibleEvent* event) {
    if (event->object() == changing && (event->type() == QAccessible::TextSelectionChanged ||
                                        event->type() == QAccessible::TextCaretMoved)) {
        return;
    }
    // Whoever heard before, the toolkit's bridge when nobody else: it is called by sending the
    // event again with their handler in place.
    const QAccessible::UpdateHandler mine = QAccessible::installUpdateHandler(others);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(mine);
}

} // namespace

TSelectionWithFocus::TSelectionWithFocus(QLineEdit& edit)
    : QObject(&edit)
    , edit_(edit) {
    edit.installEventFilter(this);
}

bool TSelectionWithFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ ||
        (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)) {
        return QObject::eventFilter(watched, event);
    }
    changing = &edit_;
    others = QAccessible::installUpdateHandler(HearAllButTheSelection);
    // The box's own handling, here rather than after the filter, so that its events pass above.
    static_cast<QObject&>(edit_).event(event);
    QAccessible::installUpdateHandler(others);
    changing = nullptr;
    others = nullptr;
    return true;
}

} // namespace forms::qt
