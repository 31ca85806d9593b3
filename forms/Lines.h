#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace forms {

class LineInsertionError : public std::runtime_error {
public:
    LineInsertionError()
        : std::runtime_error("RichEdit line insertion error") {}
};

// The lines of a text view, with the fixed capacity of the rich-text control it stands in for.
//
// Lines arrive one at a time, but laying the view out once per line would cost far more than
// producing them, so appended lines collect here and reach the view in one edit when the event
// loop next runs: before anything, an error box included, can be seen or typed.
class TLines {
public:
    // Every line counts its characters plus one for its line break.
    static constexpr std::size_t DefaultCapacity = 65'536;

    explicit TLines(QPlainTextEdit& view, std::size_t capacity = DefaultCapacity);

    // Empties the view, at the latest when the event loop next runs.
    void Clear();
    // Throws LineInsertionError, adding nothing of the line, when it does not fit.
    void Add(std::string_view line);

private:
    void QueueFlush();
    void Flush();
    [[nodiscard]] std::size_t ShownSize() const;

    QPlainTextEdit& view_;
    const std::size_t capacity_;
    QString pending_;
    bool flushQueued_ = false;
    bool replace_ = false; // the next flush replaces the view's text rather than adding to it
    std::size_t size_ = 0; // shown and pending together; meaningful only while a flush is queued
};

} // namespace forms
