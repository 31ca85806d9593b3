// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;

namespace forms::qt {

// What a single-line edit box lets in, however the text arrives: typed, pasted, dropped or set.
// It holds no line break: of a text with line breaks, only the first line goes in.
// Its maximum length counts characters, so a character beyond the Basic Multilingual Plane, two
// UTF-16 units, is never cut in half. Of an insertion that does not fit, the part that fits
// stays, as with the toolkit's own limit.
// The toolkit forgets a box's whole undo history when a validator changes the text, so an edit
// that must be cut is refused, which the box undoes keeping its history, and the part that fits
// goes in afterwards as an edit of its own (one undo step, as a paste is).
class TTextRule : public QValidator {
public:
    TTextRule(int maxCharacters, QLineEdit& edit);

    [[nodiscard]] int MaxCharacters() const noexcept { return maxCharacters_; }

    // The text as the rule lets it in, with the cursor where it then stands.
    void Fit(QString& text, int& cursor) const;

    State validate(QString& input, int& cursor) const override;

private:
    void InsertFitting();

    struct TFitted {
        QString text;
        int cursor = 0;
    };

    int maxCharacters_;
    QLineEdit& edit_;
    mutable std::optional<TFitted> refused_; // what fits of the edit refused last
};

// Puts the box under its rule, with the maximum length it was given read as characters.
void ApplyTextRule(QLineEdit& edit);

// Sets the box's text as the program sets it, fitted to its rule first: the rule would refuse
// it, and a text the program sets is no edit to undo.
void SetFittedText(QLineEdit& edit, QString text);

// The box's maximum length in characters.
[[nodiscard]] int MaxLength(const QLineEdit& edit);

} // namespace forms::qt
