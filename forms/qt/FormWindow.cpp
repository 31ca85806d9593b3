// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/FormWindow.h"

#include "forms/Geometry.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>
#include <QStringList>

namespace forms::qt {

namespace {

QFont DialogFont() {
    // Designed for the 8-point dialog font at 96 dpi; on systems without it, the nearest
    // metrics come from DejaVu Sans Condensed, then Liberation Sans. Naming a family that is not
    // installed sends every lookup of the font through the font system's substitutions, which
    // costs start-up more than the rest of the window's text, so only installed ones are named.
    QStringList families;
    const QStringList installed = QFontDatabase::families();
    for (const QString& family :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
          QStringLiteral("Liberation Sans")}) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            families << family;
        }
    }
    QFont font;
    if (!families.isEmpty()) {
        font.setFamilies(families);
    }
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

TFormWindow::TFormWindow()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setFont(DialogFont());
    FollowScheme();
    setAutoFillBackground(true);
}

void TFormWindow::FollowScheme() {
    QPalette face; // the application's colours, none of them set but the one below
    face.setColor(QPalette::Window, QApplication::palette(this).color(QPalette::Button));
    setPalette(face);
}

bool TFormWindow::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) {
        FollowScheme();
    }
    return QWidget::event(event);
}

void TFormWindow::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            const TPoint at = CentredPosition({area.x(), area.y(), area.width(), area.height()},
                                              {width(), height()});
            move(at.x, at.y);
        }
        // Focus starts in the first control in tab order.
        for (QWidget* next = nextInFocusChain(); focusWidget() == nullptr && next != this;
             next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() &&
                next->isVisibleTo(this)) {
                next->setFocus();
            }
        }
    }
    QWidget::setVisible(visible);
}

} // namespace forms::qt
