/*
 * Builds a bare QFrame under the given parent, nothing more.
 */
#include "forms/qt/PanelWidget.h"

namespace forms::qt {

TPanelWidget::TPanelWidget(QWidget* parent)
    : QFrame(parent) {}

} // namespace forms::qt
