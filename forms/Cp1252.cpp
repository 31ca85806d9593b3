#include "forms/Cp1252.h"

#include <array>
#include <cstdint>

namespace forms {

namespace {

// 0x80 to 0x9F; the five bytes that Windows-1252 leaves unassigned map to the C1 control code
// points of the same value, so that every byte survives the round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> MakeByteToUnicode() {
    std::array<char16_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<char16_t>(byte);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        table[0x80 + i] = HighControls[i];
    }
    return table;
}

constexpr std::array<char16_t, 256> ByteToUnicode = MakeByteToUnicode();

char ToByte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

void AppendUnicode(QString& out, std::string_view text) {
    const qsizetype start = out.size();
    out.resize(start + static_cast<qsizetype>(text.size()));
    QChar* const target = out.data() + start;
    for (std::size_t i = 0; i < text.size(); ++i) {
        target[i] = QChar(ByteToUnicode[static_cast<unsigned char>(text[i])]);
    }
}

QString ToUnicode(std::string_view text) {
    QString out;
    AppendUnicode(out, text);
    return out;
}

std::string FromUnicode(QStringView text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // a pair is one character, and none beyond the BMP is in the code page
            out.push_back('?');
        } else {
            out.push_back(unit.isSurrogate() ? '?' : ToByte(unit.unicode()));
        }
    }
    return out;
}

} // namespace forms
