// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "resources/Resources.h"

#include <QResource>
#include <QString>

namespace {

QByteArray Read(const QString& name) {
    // Stored uncompressed, so this refers to the program's own bytes without a copy.
    return QResource(name).uncompressedData();
}

} // namespace

namespace resources {

QByteArray Banner() {
    return Read(QStringLiteral(":/forms/Image1.bmp"));
}

QByteArray Icon() {
    return Read(QStringLiteral(":/forms/icon.ico"));
}

} // namespace resources
