#include "forms/qt/RichTextWidget.h"

#include <QByteArray>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace forms::qt {

TRichTextWidget::TRichTextWidget(QWidget* parent)
    : QTextEdit(parent) {}

QVariant TRichTextWidget::loadResource(int type, const QUrl&) {
    // An answer of the kind asked for, and not an empty one: given nothing, the toolkit goes on
    // to read the name as a file itself. One transparent pixel shows nothing.
    if (type == QTextDocument::ImageResource) {
        static const QImage nothing = [] {
            QImage pixel(1, 1, QImage::Format_ARGB32);
            pixel.fill(Qt::transparent);
            return pixel;
        }();
        return nothing;
    }
    return QByteArray("");
}

} // namespace forms::qt
