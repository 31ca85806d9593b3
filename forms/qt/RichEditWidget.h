#pragma once

#include "forms/Capacity.h"

#include <QPlainTextEdit>

#include <cstddef>

namespace forms::qt {

// An editable, word-wrapped text view with the fixed text capacity of the rich-text control it
// stands in for: every line counts its characters plus one for its break. Typing past the
// capacity adds nothing, and a paste or drop is cut to what fits.
class TRichEditWidget : public QPlainTextEdit {
    Q_OBJECT

public:
    // A run this long with no place to break is laid out breaking anywhere (see FitWrapMode).
    static constexpr qsizetype LongUnbrokenRun = 1'024;

    explicit TRichEditWidget(QWidget* parent = nullptr);

    [[nodiscard]] std::size_t Capacity() const noexcept { return capacity_; }
    void SetCapacity(std::size_t capacity) noexcept { capacity_ = capacity; }

    // What the text holds by the capacity's measure; an empty view holds 0.
    [[nodiscard]] std::size_t Size() const;

    // Replace the text, or add to its end, laid out once in the wrap mode the result needs.
    // Neither checks the capacity: that is for the caller.
    void ReplaceText(const QString& text);
    void AppendText(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters an insertion at the cursor may add, its selection replaced.
    [[nodiscard]] qsizetype Room() const;
    void FitWrapMode();
    void SetWrapMode(bool breakAnywhere);

    std::size_t capacity_ = forms::DefaultCapacity;
};

} // namespace forms::qt
