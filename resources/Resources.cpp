#include "resources/Resources.h"

#include <QResource>
#include <QString>

// A static library's resources register only when something refers to them. Outside any
// namespace: the registration function is declared where it is used.
static void Register() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(quorlex);
        return true;
    }();
    (void)registered;
}

namespace {

QByteArray Read(const QString& name) {
    Register();
    // Stored uncompressed, so this refers to the program's own bytes without a copy.
    return QResource(name).uncompressedData();
}

} // namespace

namespace resources {

QByteArray Banner() {
    return Read(QStringLiteral(":/banner.bmp"));
}

QByteArray StretchedBanner() {
    return Read(QStringLiteral(":/banner-stretched.bmp"));
}

QByteArray Icon() {
    return Read(QStringLiteral(":/Quorlex.ico"));
}

} // namespace resources
