#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace forms {

// A fixed-size dialog-style top-level window, measured as its outer width: the client area plus
// the frame of the dialog it imitates. It is centred on the screen the first time it shows.
class TForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int FrameWidth = 11;

    explicit TForm(QWidget* parent = nullptr);

    [[nodiscard]] int OuterWidth() const { return width() + FrameWidth; }
    // Grows or shrinks on the right; the left edge stays where it is. A control that the new
    // width leaves wholly outside the window is hidden, so that nobody reaches it with Tab or
    // hears it from a screen reader, and shown again once the window reaches it.
    void SetOuterWidth(int outerWidth);

    // Places the window the first time it shows: before the window system has it, so that the
    // position is the frame's, title bar included.
    void setVisible(bool visible) override;

private:
    bool placed_ = false;
};

// The top-left corner that centres a window of the given size in the available area, but never
// left of or above the area's edge.
[[nodiscard]] QPoint CentredPosition(const QRect& available, const QSize& size);

} // namespace forms
