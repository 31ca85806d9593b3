#pragma once

#include <QWidget>

namespace forms::qt {

// A 1-pixel frame in the text colour around a box, shown while the colours leave the style's own
// frame too faint to see: the style draws it a shade darker than the window, which on a black
// or high-contrast scheme is no different from the window. It takes no input and is not part of
// the box's content.
class TContrastFrame : public QWidget {
public:
    explicit TContrastFrame(QWidget& target);

    // Whether the style's own frame around a box can be told from the window and the box.
    [[nodiscard]] static bool StyleFrameShows(const QPalette& colours);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QWidget& target_;
};

} // namespace forms::qt
