#include "forms/qt/RichEditControl.h"

#include <QMetaObject>
#include <QString>
#include <QTextDocument>

namespace forms::qt {

namespace {

QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

} // namespace

TRichEditControl::TRichEditControl(TRichEditWidget& view)
    : TRichEdit(view.objectName().toStdString())
    , TWidgetControl(view)
    , view_(view) {
    QObject::connect(view_.document(), &QTextDocument::contentsChange, &view_, [this] {
        if (!view_.OwnEdit()) {
            EditedByOthers(); // typed, pasted or set by someone else
        }
    });
}

void TRichEditControl::SetEnabled(bool enabled) {
    view_.setEnabled(enabled);
}

std::u16string TRichEditControl::Text() const {
    const QString text = view_.Text();
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

void TRichEditControl::ReplaceText(std::u16string_view text) {
    view_.ReplaceText(ToQString(text));
}

void TRichEditControl::AppendText(std::u16string_view text) {
    view_.AppendText(ToQString(text));
}

void TRichEditControl::AskFlush() {
    QMetaObject::invokeMethod(
        &view_, [this] { FlushDue(); }, Qt::QueuedConnection);
}

} // namespace forms::qt
