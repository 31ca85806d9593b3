// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/RichEditControl.h"

#include "forms/qt/Unicode.h"

#include <QMetaObject>
#include <QString>
#include <QTextDocument>

namespace forms::qt {

// Puts the widget behind the TRichEdit interface, converting text between QString and UTF-16
// standard strings, and reports edits from outside back to that base.
TRichEditControl::TRichEditControl(TRichEditWidget& view)
    : TRichEdit(view.objectName().toStdString())
    , TWidgetControl(view)
    , view_(view) {
    QObject::connect(view_.document(), &QTextDocument::contentsChange, &view_, [this] {
        // A capacity cut inside a user's edit is skipped here, but the edit's own report still
        // counts.
        if (!view_.OwnEdit()) {
            EditedByOthers(); // typed, pasted or set by someone else
        }
    });
}

void TRichEditControl::SetEnabled(bool enabled) {
    view_.setEnabled(enabled);
}

std::u16string TRichEditControl::Text() const {
    return std::u16string(Utf16View(view_.Text()));
}

void TRichEditControl::ReplaceText(std::u16string_view text) {
    view_.ReplaceText(ToQString(text));
}

void TRichEditControl::AppendText(std::u16string_view text) {
    view_.AppendText(ToQString(text));
}

void TRichEditControl::AskFlush() {
    // Queued, so FlushDue runs after the caller returns, and not at all once the view is
    // destroyed.
    QMetaObject::invokeMethod(
        &view_, [this] { FlushDue(); }, Qt::QueuedConnection);
}

} // namespace forms::qt
