// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/qt/TextRule.h"

#include "forms/Characters.h"
#include "forms/qt/Unicode.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <utility>

namespace forms::qt {

namespace {

qsizetype FirstLineBreak(const QString& text) {
    const std::u16string_view all = Utf16View(text);
    const std::size_t line = FirstLine(all).size();
    return line == all.size() ? -1 : static_cast<qsizetype>(line);
}

} // namespace

TTextRule::TTextRule(int maxCharacters, QLineEdit& edit)
    : QValidator(&edit)
    , maxCharacters_(maxCharacters)
    , edit_(edit) {
    // Once the box has undone the refused edit, which it does after telling of it.
    QObject::connect(&edit, &QLineEdit::inputRejected, this, [this] {
        QMetaObject::invokeMethod(this, &TTextRule::InsertFitting, Qt::QueuedConnection);
    });
}

void TTextRule::Fit(QString& input, int& cursor) const {
    // The box never holds a line break, so any break came with what was just inserted, which
    // ends at the cursor: of that, only its first line stays.
    const qsizetype lineBreak = FirstLineBreak(input);
    if (lineBreak >= 0) {
        if (cursor > lineBreak) {
            input.remove(lineBreak, cursor - lineBreak);
        }
        const qsizetype another = FirstLineBreak(input);
        if (another >= 0) {
            input.truncate(another);
        }
        cursor = static_cast<int>(std::min(lineBreak, input.size()));
    }
    // A text has at least as many units as characters, so most texts need no count.
    if (input.size() > maxCharacters_) {
        const auto limit = static_cast<std::size_t>(maxCharacters_);
        const std::size_t characters = CountCharacters(Utf16View(input));
        if (characters > limit) {
            // What was just inserted ends at the cursor: drop its tail.
            const auto from = static_cast<qsizetype>(
                StepBack(Utf16View(input), static_cast<std::size_t>(cursor), characters - limit));
            input.remove(from, cursor - from);
            cursor = static_cast<int>(from);
            const std::size_t still = CountCharacters(Utf16View(input));
            if (still > limit) {
                input.truncate(static_cast<qsizetype>(StepBack(
                    Utf16View(input), static_cast<std::size_t>(input.size()), still - limit)));
                cursor = std::min(cursor, static_cast<int>(input.size()));
            }
        }
    }
}

QValidator::State TTextRule::validate(QString& input, int& cursor) const {
    QString fitted = input;
    int at = cursor;
    Fit(fitted, at);
    if (fitted == input) {
        return Acceptable;
    }
    refused_ = TFitted{std::move(fitted), at};
    return Invalid;
}

void TTextRule::InsertFitting() {
    // The box tells of its own limit cutting an insertion too, which leaves nothing to do here.
    const std::optional<TFitted> fitted = std::exchange(refused_, std::nullopt);
    if (!fitted) {
        return;
    }
    // What changes from the text as it is again to the text that fits: one replacement.
    const QString before = edit_.text();
    const QString& after = fitted->text;
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) {
        ++start;
    }
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    const qsizetype removed = before.size() - start - end;
    const QString inserted = after.mid(start, after.size() - start - end);
    if (removed == 0 && inserted.isEmpty()) {
        return; // nothing of it fits: the box stays as it was, its history too
    }
    edit_.setSelection(static_cast<int>(start), static_cast<int>(removed));
    edit_.insert(inserted);
    edit_.setCursorPosition(fitted->cursor);
}

void ApplyTextRule(QLineEdit& edit) {
    const int characters = edit.maxLength();
    edit.setValidator(new TTextRule(characters, edit));
    // The toolkit counts UTF-16 units; at two units a character it never cuts what the rule keeps.
    edit.setMaxLength(characters > INT_MAX / 2 ? INT_MAX : 2 * characters);
}

void SetFittedText(QLineEdit& edit, QString text) {
    if (const auto* rule = dynamic_cast<const TTextRule*>(edit.validator())) {
        int cursor = static_cast<int>(text.size());
        rule->Fit(text, cursor);
    }
    edit.setText(text);
}

int MaxLength(const QLineEdit& edit) {
    const auto* rule = dynamic_cast<const TTextRule*>(edit.validator());
    return rule != nullptr ? rule->MaxCharacters() : edit.maxLength();
}

} // namespace forms::qt
