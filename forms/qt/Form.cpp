// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The form of this back end: the window uic's builder fills, and a control for each of the
// widgets the description placed on it.
#include "forms/Form.h"

#include "forms/FormKind.h"
#include "forms/qt/Bitmap.h"
#include "forms/qt/BoxFrame.h"
#include "forms/qt/Controls.h"
#include "forms/qt/NativeForm.h"
#include "forms/qt/PanelWidget.h"
#include "forms/qt/RichEditControl.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

namespace forms {

namespace {

// The widgets the description placed: on the window or on one of its panels, not the parts
// that widgets make of themselves.
bool Placed(const QWidget& widget, const QWidget& window) {
    const QWidget* parent = widget.parentWidget();
    return !widget.objectName().isEmpty() &&
           (parent == &window || qobject_cast<const qt::TPanelWidget*>(parent) != nullptr);
}

// The control of the kind the one table of form classes gives the widget's class
// (forms/FormKind.h); the build has checked every class of the form against it.
std::unique_ptr<TControl> ControlFor(QWidget& widget) {
    const char* formClass = widget.metaObject()->className();
    const std::optional<TControlKind> kind = KindOfClass(formClass);
    if (!kind) {
        throw std::logic_error(widget.objectName().toStdString() + " is a " + formClass +
                               ", which the form layer does not make");
    }
    switch (*kind) {
    case TControlKind::RichEdit:
        return std::make_unique<qt::TRichEditControl>(*qobject_cast<qt::TRichEditWidget*>(&widget));
    case TControlKind::Edit:
        return std::make_unique<qt::TEditControl>(*qobject_cast<QLineEdit*>(&widget));
    case TControlKind::Button:
        return std::make_unique<qt::TButtonControl>(*qobject_cast<QPushButton*>(&widget));
    case TControlKind::Label:
    case TControlKind::Panel:
    case TControlKind::Image:
        break;
    }
    return std::make_unique<qt::TPlainControl>(widget);
}

// What the layer adds to a widget the description placed.
void Finish(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // A picture (a label whose contents are scaled, as forms/form_kinds.py has it) comes
        // from the program's resources, named after its control as the Windows build names it
        // (see forms/qt/Bitmap.h for why it is read here rather than by the toolkit):
        // ":/forms/<name>.bmp", and the same stretched ahead of time to its frame as
        // ":/forms/<name>-stretched.bmp". A caption takes its size, whatever the font's metrics.
        if (label->hasScaledContents()) {
            const QString name = QStringLiteral(":/forms/") + label->objectName();
            const QResource picture(name + QStringLiteral(".bmp"));
            if (!picture.isValid()) {
                throw std::runtime_error("no picture for " + label->objectName().toStdString() +
                                         " among the program's resources");
            }
            qt::ShowStretched(
                *label, picture.uncompressedData(),
                QResource(name + QStringLiteral("-stretched.bmp")).uncompressedData());
        } else if (label->pixmap().isNull()) {
            label->adjustSize();
        }
        return;
    }
    // Frames over the controls' own: the focus on text views, which show none of their own in
    // most styles, and on buttons, whose own is a 1-pixel change easily lost with low vision; a
    // visible outline on every box on a black or high-contrast scheme. Each is owned by its
    // control.
    if (auto* view = qobject_cast<QPlainTextEdit*>(&widget)) {
        if (view->property("paragraphAlignment").toString() == QStringLiteral("center")) {
            QTextOption centred(Qt::AlignHCenter);
            centred.setWrapMode(QTextOption::WordWrap);
            view->document()->setDefaultTextOption(centred);
        }
        new qt::TBoxFrame(*view, qt::TBoxFrame::Focus | qt::TBoxFrame::Contrast);
    } else if (qobject_cast<QLineEdit*>(&widget) != nullptr) {
        new qt::TBoxFrame(widget, qt::TBoxFrame::Contrast);
    } else if (qobject_cast<QPushButton*>(&widget) != nullptr) {
        new qt::TBoxFrame(widget, qt::TBoxFrame::Focus);
    }
}

} // namespace

TForm::TForm(const TFormDescription& description)
    : native_(std::make_unique<TNative>()) {
    qt::TFormWindow& window = *(native_->window = std::make_unique<qt::TFormWindow>());
    description.setUp(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (Placed(*widget, window)) {
            controls_.push_back(ControlFor(*widget));
            Finish(*widget);
        }
    }
    // The window's icon, from the program's resources as its pictures are.
    if (const QResource icon(QStringLiteral(":/forms/icon.ico")); icon.isValid()) {
        window.setWindowIcon(QIcon(QPixmap::fromImage(qt::IconImage(icon.uncompressedData()))));
    }
}

TForm::~TForm() = default;

int TForm::OuterWidth() const {
    return native_->window->OuterWidth();
}

TForm::TScreenPlace TForm::ScreenPlace() const {
    const qt::TFormWindow& window = *native_->window;
    TScreenPlace place;
    const QScreen* screen = window.screen();
    place.placed = window.Placed() && screen != nullptr;
    if (place.placed) {
        const QRect frame = window.frameGeometry();
        const QRect area = screen->availableGeometry();
        place.frame = {frame.x(), frame.y(), frame.width(), frame.height()};
        place.area = {area.x(), area.y(), area.width(), area.height()};
    }
    return place;
}

// The frame a window manager has drawn, once the window is mapped, in place of the fixed width
// the layout allows for it.
int TForm::ScreenWidthOf(int outerWidth) const {
    const qt::TFormWindow& window = *native_->window;
    return outerWidth - qt::TFormWindow::FrameWidth + window.frameGeometry().width() -
           window.width();
}

void TForm::PlaceFrame(int left, int width) {
    qt::TFormWindow& window = *native_->window;
    window.setFixedSize(width - (window.frameGeometry().width() - window.width()), window.height());
    if (left != window.x()) {
        window.move(left, window.y());
    }
}

void TForm::KeepOuterWidth(int outerWidth) {
    qt::TFormWindow& window = *native_->window;
    window.setFixedSize(outerWidth - qt::TFormWindow::FrameWidth, window.height());
}

int TForm::ClientWidth() const {
    return native_->window->width();
}

std::optional<int> TForm::LeftOnTheForm(const TControl& control) const {
    const QWidget& widget = qt::WidgetOf(control);
    if (widget.parentWidget() != native_->window.get()) {
        return std::nullopt;
    }
    return widget.x();
}

bool TForm::IsShown(const TControl& control) const {
    return !qt::WidgetOf(control).isHidden();
}

void TForm::SetShown(TControl& control, bool shown) {
    qt::WidgetOf(control).setVisible(shown);
}

void TForm::Show() {
    if (!native_->window->Placed()) {
        ShowWhatFits(); // what lies past the right edge is not there until the form widens
    }
    native_->window->show();
}

void TForm::Close() {
    native_->window->close();
}

} // namespace forms
