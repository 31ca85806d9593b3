#include "forms/qt/Unicode.h"

#include "forms/Cp1252.h"

namespace forms::qt {

QString ToUnicode(std::string_view text) {
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* const target = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        target[i] = QChar(Utf16Of(text[i]));
    }
    return out;
}

std::string FromUnicode(QStringView text) {
    return FromUtf16(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
}

} // namespace forms::qt
