/*
 * Builds a bare QFrame under the given parent, nothing more.
 */
#include "forms/qt/Panel.h"

namespace forms {

TPanel::TPanel(QWidget* parent)
    : QFrame(parent) {}

} // namespace forms
