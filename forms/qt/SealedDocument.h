#pragma once

#include <QTextDocument>

class QTextEdit;

namespace forms::qt {

// A rich-text document that reads nothing it names. Pasted rich text may name pictures and
// style sheets by a file, a device or an address; the toolkit's own document would read them,
// to the end, on every layout. Here each comes back empty and stays unread: the program reads no
// file. The text and its formatting stay.
class TSealedDocument : public QTextDocument {
    Q_OBJECT

public:
    explicit TSealedDocument(QObject* parent = nullptr);

    // Gives the view a sealed document with the text, font and options its own had.
    static void Seal(QTextEdit& view);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace forms::qt
