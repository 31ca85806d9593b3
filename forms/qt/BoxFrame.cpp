// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/BoxFrame.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace forms::qt {

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
    // Undoes the gamma curve of one channel in the range 0 to 1; black stays 0 and white stays 1,
    // so luminance runs from 0 to 1 too.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter. White against
    // black gives 1.05 / 0.05 = 21, equal colours give 1, and the added 0.05 keeps the divisor
    // above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

TBoxFrame::TBoxFrame(QWidget& target, int shows)
    : QWidget(&target)
    , target_(target)
    , shows_(shows) {
    setObjectName(target.objectName() + QStringLiteral("Frame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Focus, size and palette changes arrive at the target, not at this child, so it has to watch
    // them there. Follow() then sets the state for the time before the first such event.
    target.installEventFilter(this);
    Follow();
}

bool TBoxFrame::StyleFrameShows(const QPalette& colours) {
    // Fusion draws a box's frame in the window's colour, darkened by 140 %.
    const QColor frame = colours.color(QPalette::Window).darker(140);
    constexpr double Visible = 1.3;
    // The frame must stand out on both of its sides. A window of grey 240 gives a frame of about
    // 171 and a ratio near 2.0, which passes; black darkened is still black, a ratio of 1, which
    // fails.
    return ContrastRatio(frame, colours.color(QPalette::Window)) >= Visible &&
           ContrastRatio(frame, colours.color(QPalette::Base)) >= Visible;
}

bool TBoxFrame::ShowsFocus() const {
    return (shows_ & Focus) != 0 && target_.hasFocus();
}

bool TBoxFrame::ShowsContrast() const {
    return (shows_ & Contrast) != 0 && !StyleFrameShows(target_.palette());
}

void TBoxFrame::Follow() {
    // A child's geometry is in its parent's coordinates, so the frame starts at (0, 0) and needs
    // no update when the target moves.
    setGeometry(target_.rect());
    setVisible(ShowsFocus() || ShowsContrast());
    raise();
    // Gaining or losing focus can leave size and visibility as they were while the contrast
    // outline shows, so a repaint is asked for explicitly.
    update();
}

bool TBoxFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &target_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::PaletteChange:
            Follow();
            break;
        default:
            break;
        }
    }
    // The event is only observed here; the base class lets it go on to the target.
    return QWidget::eventFilter(watched, event);
}

void TBoxFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    if (ShowsFocus()) {
        // The active group is named so that the colour does not depend on the window's own
        // activation.
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        constexpr int Thick = FocusThickness;
        painter.fillRect(outer.x(), outer.y(), outer.width(), Thick, colour);
        // QRect::bottom() is the last row inside, hence the + 1: with a height of 20 it is 19, and
        // the strip starts at 18 and fills rows 18 and 19.
        painter.fillRect(outer.x(), outer.bottom() - Thick + 1, outer.width(), Thick, colour);
        painter.fillRect(outer.x(), outer.y(), Thick, outer.height(), colour);
        painter.fillRect(outer.right() - Thick + 1, outer.y(), Thick, outer.height(), colour);
    }
    if (ShowsContrast()) { // over the focus, as the box's outline
        painter.setPen(palette().color(QPalette::WindowText));
        // A 1-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size.
        // Without the adjustment they would fall outside the widget and be clipped.
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
    }
}

} // namespace forms::qt
