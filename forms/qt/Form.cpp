// The form of this back end: the window uic's builder fills, and a control for each of the
// widgets the description placed on it.
#include "forms/Form.h"

#include "forms/qt/ContrastFrame.h"
#include "forms/qt/Controls.h"
#include "forms/qt/FocusFrame.h"
#include "forms/qt/NativeForm.h"
#include "forms/qt/PanelWidget.h"
#include "forms/qt/RichEditControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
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
    // Labels take the size of their caption, whatever the font's metrics.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            label->adjustSize();
        }
    }
    for (QTextEdit* view : window.findChildren<QTextEdit*>()) {
        if (view->property("paragraphAlignment").toString() == QStringLiteral("center")) {
            QTextOption centred(Qt::AlignHCenter);
            centred.setWrapMode(QTextOption::WordWrap);
            view->document()->setDefaultTextOption(centred);
        }
    }
    // Text views show no focus of their own in most styles: a frame shows it.
    for (QAbstractScrollArea* view : window.findChildren<QAbstractScrollArea*>()) {
        if (qobject_cast<QPlainTextEdit*>(view) != nullptr ||
            qobject_cast<QTextEdit*>(view) != nullptr) {
            new qt::TFocusFrame(*view); // owned by the view
        }
    }
    // Every box keeps a visible frame on a black or high-contrast scheme.
    for (QWidget* box : window.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(box) != nullptr ||
            qobject_cast<QPlainTextEdit*>(box) != nullptr ||
            qobject_cast<QTextEdit*>(box) != nullptr) {
            new qt::TContrastFrame(*box);
        }
    }
    // A button's own focus shows as a 1-pixel change, easily lost with low vision.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        new qt::TFocusFrame(*button);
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
