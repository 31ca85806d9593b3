#include "forms/qt/SealedDocument.h"

#include <QByteArray>
#include <QImage>
#include <QTextEdit>
#include <QUrl>
#include <QVariant>

namespace forms::qt {

TSealedDocument::TSealedDocument(QObject* parent)
    : QTextDocument(parent) {}

void TSealedDocument::Seal(QTextEdit& view) {
    const QTextDocument& own = *view.document();
    auto* sealed = new TSealedDocument(&view);
    sealed->setDefaultFont(own.defaultFont());
    sealed->setDefaultTextOption(own.defaultTextOption());
    sealed->setDocumentMargin(own.documentMargin());
    sealed->setHtml(own.toHtml());
    view.setDocument(sealed);
}

QVariant TSealedDocument::loadResource(int type, const QUrl&) {
    // An answer of the kind asked for, and not an empty one: given no picture, the toolkit goes
    // on to read the name as a file itself. One transparent pixel shows nothing.
    if (type == ImageResource) {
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
