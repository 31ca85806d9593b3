#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace forms {

// How a form's controls are made: here, the toolkit's own builder, which uic generates from the
// form's .ui description.
struct TFormDescription {
    void (*setUp)(QWidget& form);
};

// A fixed-size dialog-style top-level window, measured as its outer width: the client area plus
// the frame of the dialog it imitates. It is centred on the screen the first time it shows.
class TForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int FrameWidth = 11;

    explicit TForm(QWidget* parent = nullptr);
    // Builds the controls the description holds. Labels then take the size of their caption,
    // whatever the font's metrics; edit boxes follow their text rule; text views show a focus
    // frame, and centre their paragraphs if their paragraphAlignment property says "center".
    explicit TForm(const TFormDescription& description, QWidget* parent = nullptr);

    // The control of that name and kind; a description without it is a fault of the program.
    template <typename Control> [[nodiscard]] Control& Find(const char* name) const {
        auto* control = findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr) {
            throw std::logic_error(std::string("the form has no control named ") + name);
        }
        return *control;
    }

    void Close() { close(); }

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
