// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Capacity.h"

#include <QPlainTextEdit>

#include <cstddef>

namespace forms::qt {

// An editable, word-wrapped text view with the fixed text capacity of the rich-text control it
// stands in for: every line counts its characters plus one for its break. The capacity binds
// every change that is not the program's own (ReplaceText, AppendText), whatever made it: keys,
// input methods, undo and redo keep to it, and of what they add, what does not fit goes again.
// A paste or drop is cut to what fits before it goes in, so that the view never lays out more.
// What is copied or dragged out of it carries exactly its characters.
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

    // The text with its lines joined by "\n" and every character as it is (the toolkit's own
    // plain text turns no-break spaces into spaces).
    [[nodiscard]] QString Text() const;

    // Whether the change being reported is the view's own (ReplaceText, AppendText, a cut to
    // the capacity), not someone else's.
    [[nodiscard]] bool OwnEdit() const noexcept { return ownEdit_; }

protected:
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters an insertion at the cursor may add, its selection replaced.
    [[nodiscard]] qsizetype Room() const;
    // Takes out what a change added past the capacity.
    void FitCapacity(int position, int added);
    void FitWrapMode();
    void SetWrapMode(bool breakAnywhere);

    std::size_t capacity_ = forms::DefaultCapacity;
    bool ownEdit_ = false; // ReplaceText, AppendText or a cut to the capacity
};

} // namespace forms::qt
