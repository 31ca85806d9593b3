// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Lines.h"

#include "forms/Cp1252.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace {

// The lines objects with a flush asked for and not yet done.
std::vector<TLines*>& Waiting() {
    static std::vector<TLines*> waiting;
    return waiting;
}

void StopWaiting(TLines* lines) {
    auto& waiting = Waiting();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), lines), waiting.end());
}

} // namespace

TLines::TLines(TRichEdit& view)
    : TLines(static_cast<TViewText&>(view)) {}

TLines::TLines(TViewText& view)
    : view_(view) {
    view_.OnFlush([this] { Flush(); });
    view_.OnEdited([this] { budget_.Forget(); });
}

TLines::~TLines() {
    StopWaiting(this);
    view_.OnFlush({});
    view_.OnEdited({});
}

void TLines::AskFlush() {
    if (!flushAsked_) {
        flushAsked_ = true;
        Waiting().push_back(this);
        view_.AskFlush();
    }
}

void TLines::Clear() {
    // Emptying the view now and filling it at the next flush would lay it out twice; the flush
    // replaces the whole text instead.
    pending_.clear();
    budget_.Empty();
    replace_ = true;
    AskFlush();
}

void TLines::Add(std::string_view line) {
    if (budget_.Take(line.size(), view_.Capacity(), [this] { return view_.Size(); })) {
        pending_.push_back(view_.LineBreak());
    }
    const std::size_t start = pending_.size();
    pending_.resize(start + line.size());
    std::transform(line.begin(), line.end(), pending_.begin() + static_cast<std::ptrdiff_t>(start),
                   Utf16Of);
    AskFlush();
}

void TLines::Flush() {
    if (!flushAsked_) {
        return;
    }
    flushAsked_ = false;
    StopWaiting(this);
    // An empty view that holds one empty line gets the break before the next line from
    // pending_, so replacing its text keeps that line.
    if (replace_ || view_.Size() == 0) {
        view_.ReplaceText(pending_);
    } else if (!pending_.empty()) {
        view_.AppendText(pending_);
    }
    replace_ = false;
    pending_.clear();
}

void TLines::FlushAll() {
    // A flush takes its lines object off the list.
    while (!Waiting().empty()) {
        Waiting().front()->Flush();
    }
}

} // namespace forms
