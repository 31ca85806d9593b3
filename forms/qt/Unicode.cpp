#include "forms/qt/Unicode.h"

#include "forms/Cp1252.h"

namespace forms::qt {

void AppendUnicode(QString& out, std::string_view text) {
    const qsizetype start = out.size();
    out.resize(start + static_cast<qsizetype>(text.size()));
    QChar* const target = out.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        target[i] = QChar(Utf16Of(text[i]));
    }
}

QString ToUnicode(std::string_view text) {
    QString out;
    AppendUnicode(out, text);
    return out;
}

std::string FromUnicode(QStringView text) {
    return FromUtf16(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
}

} // namespace forms::qt
