/*
 * Lays a child widget over a box and outlines it whenever the style's own frame would be too
 * faint. The constructor calls Follow once for the starting state; after that the event filter
 * calls it when the box changes size or palette.
 */
#include "forms/qt/ContrastFrame.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace forms::qt {

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
    // Undoes the sRGB gamma, as luminance is a weighted sum of linear light.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one);
    const double b = Luminance(other);
    // Runs from 1 for equal luminance to 21 for black on white, in whichever order the colours
    // come.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

TContrastFrame::TContrastFrame(QWidget& target)
    : QWidget(&target)
    , target_(target) {
    setObjectName(target.objectName() + QStringLiteral("ContrastFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    target.installEventFilter(this);
    Follow();
}

bool TContrastFrame::StyleFrameShows(const QPalette& colours) {
    // Fusion draws a box's frame in the window's colour, darkened by 140 %.
    const QColor frame = colours.color(QPalette::Window).darker(140);
    constexpr double Visible = 1.3;
    // The frame must stand out on both sides. Black darkened is still black, so a black window
    // gives a ratio of 1 and the overlay shows.
    return Contrast(frame, colours.color(QPalette::Window)) >= Visible &&
           Contrast(frame, colours.color(QPalette::Base)) >= Visible;
}

void TContrastFrame::Follow() {
    setGeometry(target_.rect());
    setVisible(!StyleFrameShows(target_.palette()));
    raise();
}

bool TContrastFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &target_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::PaletteChange)) {
        Follow();
    }
    return QWidget::eventFilter(watched, event);
}

void TContrastFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A 1-pixel pen draws one pixel beyond the rectangle's width and height; without the
    // adjustment the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace forms::qt
