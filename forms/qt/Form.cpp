// The form of this back end: the window uic's builder fills, and a control for each of the
// widgets the description placed on it.
#include "forms/Form.h"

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

std::unique_ptr<TControl> ControlFor(QWidget& widget) {
    if (auto* view = qobject_cast<qt::TRichEditWidget*>(&widget)) {
        return std::make_unique<qt::TRichEditControl>(*view);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return std::make_unique<qt::TEditControl>(*edit);
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        return std::make_unique<qt::TButtonControl>(*button);
    }
    return std::make_unique<qt::TPlainControl>(widget);
}

} // namespace

TForm::TForm(const TFormDescription& description)
    : native_(std::make_unique<TNative>()) {
    qt::TFormWindow& window = *(native_->window = std::make_unique<qt::TFormWindow>());
    description.setUp(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (Placed(*widget, window)) {
            controls_.push_back(ControlFor(*widget));
        }
    }
    // Pictures and the window's icon come from the program's resources, named after their
    // controls as the Windows build names them (see forms/qt/Bitmap.h for why they are read
    // here rather than by the toolkit): a label's picture, and the same stretched ahead of time
    // to its frame, as ":/forms/<name>.bmp" and ":/forms/<name>-stretched.bmp"; the icon as
    // ":/forms/icon.ico".
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QString name = QStringLiteral(":/forms/") + label->objectName();
        const QResource picture(name + QStringLiteral(".bmp"));
        if (!label->objectName().isEmpty() && picture.isValid()) {
            qt::ShowStretched(
                *label, picture.uncompressedData(),
                QResource(name + QStringLiteral("-stretched.bmp")).uncompressedData());
        }
    }
    if (const QResource icon(QStringLiteral(":/forms/icon.ico")); icon.isValid()) {
        window.setWindowIcon(QIcon(QPixmap::fromImage(qt::IconImage(icon.uncompressedData()))));
    }
    // Labels take the size of their caption, whatever the font's metrics.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            label->adjustSize();
        }
    }
    for (QPlainTextEdit* view : window.findChildren<QPlainTextEdit*>()) {
        if (view->property("paragraphAlignment").toString() == QStringLiteral("center")) {
            QTextOption centred(Qt::AlignHCenter);
            centred.setWrapMode(QTextOption::WordWrap);
            view->document()->setDefaultTextOption(centred);
        }
    }
    // Frames over the controls' own: the focus on text views, which show none of their own in
    // most styles, and on buttons, whose own is a 1-pixel change easily lost with low vision; a
    // visible outline on every box on a black or high-contrast scheme. Each is owned by its
    // control.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (qobject_cast<QPlainTextEdit*>(control) != nullptr) {
            new qt::TBoxFrame(*control, qt::TBoxFrame::Focus | qt::TBoxFrame::Contrast);
        } else if (qobject_cast<QLineEdit*>(control) != nullptr) {
            new qt::TBoxFrame(*control, qt::TBoxFrame::Contrast);
        } else if (qobject_cast<QPushButton*>(control) != nullptr) {
            new qt::TBoxFrame(*control, qt::TBoxFrame::Focus);
        }
    }
}

TForm::~TForm() = default;

int TForm::OuterWidth() const {
    return native_->window->OuterWidth();
}

void TForm::SetOuterWidth(int outerWidth) {
    native_->window->SetOuterWidth(outerWidth);
}

void TForm::Show() {
    native_->window->show();
}

void TForm::Close() {
    native_->window->close();
}

} // namespace forms
