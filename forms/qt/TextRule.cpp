#include "forms/qt/TextRule.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>

namespace forms {

namespace {

qsizetype CountCharacters(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) {
            ++count;
        }
    }
    return count;
}

// The unit index at which `characters` characters before `end` begin.
qsizetype StepBack(QStringView text, qsizetype end, qsizetype characters) {
    while (characters > 0 && end > 0) {
        --end;
        if (text[end].isLowSurrogate() && end > 0 && text[end - 1].isHighSurrogate()) {
            --end;
        }
        --characters;
    }
    return end;
}

qsizetype FirstLineBreak(QStringView text) {
    const auto found =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return found == text.end() ? -1 : found - text.begin();
}

} // namespace

TTextRule::TTextRule(int maxCharacters, QObject* parent)
    : QValidator(parent)
    , maxCharacters_(maxCharacters) {}

QValidator::State TTextRule::validate(QString& input, int& cursor) const {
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
        const qsizetype excess = CountCharacters(input) - maxCharacters_;
        if (excess > 0) {
            // What was just inserted ends at the cursor: drop its tail.
            const qsizetype from = StepBack(input, cursor, excess);
            input.remove(from, cursor - from);
            cursor = static_cast<int>(from);
            const qsizetype still = CountCharacters(input) - maxCharacters_;
            if (still > 0) {
                input.truncate(StepBack(input, input.size(), still));
                cursor = std::min(cursor, static_cast<int>(input.size()));
            }
        }
    }
    return Acceptable;
}

void ApplyTextRule(QLineEdit& edit) {
    const int characters = edit.maxLength();
    edit.setValidator(new TTextRule(characters, &edit));
    // The toolkit counts UTF-16 units; at two units a character it never cuts what the rule keeps.
    edit.setMaxLength(characters > INT_MAX / 2 ? INT_MAX : 2 * characters);
}

int MaxLength(const QLineEdit& edit) {
    const auto* rule = dynamic_cast<const TTextRule*>(edit.validator());
    return rule != nullptr ? rule->MaxCharacters() : edit.maxLength();
}

} // namespace forms
