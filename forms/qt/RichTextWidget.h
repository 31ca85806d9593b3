#pragma once

#include <QTextEdit>

namespace forms::qt {

// A rich-text view that reads nothing its text names. Pasted rich text may name pictures and
// style sheets by a file, a device or an address; the toolkit's own view would read them, to
// the end, on every layout. Here each comes back empty and stays unread: the program reads no
// file. The text and its formatting stay.
class TRichTextWidget : public QTextEdit {
    Q_OBJECT

public:
    explicit TRichTextWidget(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace forms::qt
