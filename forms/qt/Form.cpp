#include "forms/qt/Form.h"

#include "forms/qt/FocusFrame.h"
#include "forms/qt/TextRule.h"

#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>

namespace forms {

namespace {

QFont DialogFont() {
    // Designed for the 8-point dialog font at 96 dpi; on systems without it, the nearest
    // metrics come from DejaVu Sans Condensed, then Liberation Sans. Naming a family that is not
    // installed sends every lookup of the font through the font system's substitutions, which
    // costs start-up more than the rest of the window's text, so only installed ones are named.
    QStringList families;
    const QStringList installed = QFontDatabase::families();
    for (const QString& family :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
          QStringLiteral("Liberation Sans")}) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            families << family;
        }
    }
    QFont font;
    if (!families.isEmpty()) {
        font.setFamilies(families);
    }
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setFont(DialogFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
}

TForm::TForm(const TFormDescription& description, QWidget* parent)
    : TForm(parent) {
    description.setUp(*this);
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            label->adjustSize();
        }
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        ApplyTextRule(*edit);
    }
    for (QTextEdit* view : findChildren<QTextEdit*>()) {
        if (view->property("paragraphAlignment").toString() == QStringLiteral("center")) {
            QTextOption centred(Qt::AlignHCenter);
            centred.setWrapMode(QTextOption::WordWrap);
            view->document()->setDefaultTextOption(centred);
        }
    }
    for (QAbstractScrollArea* view : findChildren<QAbstractScrollArea*>()) {
        if (qobject_cast<QPlainTextEdit*>(view) != nullptr ||
            qobject_cast<QTextEdit*>(view) != nullptr) {
            new TFocusFrame(*view); // owned by the view
        }
    }
}

void TForm::SetOuterWidth(int outerWidth) {
    setFixedSize(outerWidth - FrameWidth, height());
    static const char* const clipped = "quorlexClipped"; // hidden here, not by anyone else
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue;
        }
        const bool outside = child->x() >= width();
        if (outside && !child->isHidden()) {
            child->hide();
            child->setProperty(clipped, true);
        } else if (!outside && child->property(clipped).toBool()) {
            child->setProperty(clipped, {});
            child->show();
        }
    }
}

void TForm::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            move(CentredPosition(screen->availableGeometry(), size()));
        }
    }
    QWidget::setVisible(visible);
}

QPoint CentredPosition(const QRect& available, const QSize& size) {
    return {available.left() + std::max(0, (available.width() - size.width()) / 2),
            available.top() + std::max(0, (available.height() - size.height()) / 2)};
}

} // namespace forms
