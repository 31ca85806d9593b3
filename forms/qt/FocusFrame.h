#pragma once

#include <QWidget>

namespace forms::qt {

// A frame in the style's highlight colour around a control while it has the keyboard focus, for
// controls whose style shows no focus of its own (text views) or too faint a one (buttons). It
// lies over the control's own frame, takes no input and is not part of the control's content.
class TFocusFrame : public QWidget {
public:
    static constexpr int Thickness = 2;

    explicit TFocusFrame(QWidget& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& target_;
};

} // namespace forms::qt
