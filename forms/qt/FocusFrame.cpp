/*
 * Draws a coloured border over a control, shown and hidden by the focus events that its filter
 * sees on that control. The filter lets each event through, so the control still handles its own
 * focus and resizing.
 */
#include "forms/qt/FocusFrame.h"

#include <QEvent>
#include <QPainter>

namespace forms::qt {

TFocusFrame::TFocusFrame(QWidget& target)
    : QWidget(&target)
    , target_(target) {
    setObjectName(target.objectName() + QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target.rect());
    // A control that already has the focus sends no FocusIn for it, so the starting state is read
    // here.
    setVisible(target.hasFocus());
    target.installEventFilter(this);
}

bool TFocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &target_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(target_.rect());
            // Puts the frame above child widgets the control has gained since.
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(target_.rect());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The active group keeps the colour the same in an inactive window.
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect outer = rect();
    painter.fillRect(outer.x(), outer.y(), outer.width(), Thickness, colour);
    // bottom() is the last row inside: at height 20 it is 19, so the strip starts at 18 and fills
    // rows 18 and 19.
    painter.fillRect(outer.x(), outer.bottom() - Thickness + 1, outer.width(), Thickness, colour);
    painter.fillRect(outer.x(), outer.y(), Thickness, outer.height(), colour);
    painter.fillRect(outer.right() - Thickness + 1, outer.y(), Thickness, outer.height(), colour);
}

} // namespace forms::qt
