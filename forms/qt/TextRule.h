// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

class QLineEdit;

namespace forms::qt {

// What a single-line edit box lets in, however the text arrives: typed, pasted, dropped or set.
// It holds no line break: of a text with line breaks, only the first line goes in.
// Its maximum length counts characters, so a character beyond the Basic Multilingual Plane, two
// UTF-16 units, is never cut in half. Of an insertion that does not fit, the part that fits
// stays, as with the toolkit's own limit.
class TTextRule : public QValidator {
public:
    TTextRule(int maxCharacters, QObject* parent);

    [[nodiscard]] int MaxCharacters() const noexcept { return maxCharacters_; }

    State validate(QString& input, int& cursor) const override;

private:
    int maxCharacters_;
};

// Puts the box under its rule, with the maximum length it was given read as characters.
void ApplyTextRule(QLineEdit& edit);

// The box's maximum length in characters.
[[nodiscard]] int MaxLength(const QLineEdit& edit);

} // namespace forms::qt
