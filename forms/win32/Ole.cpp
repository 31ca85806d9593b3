// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/Ole.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace forms::win32 {

namespace {

// Holds back drop registration until OLE is running, with one state and one queue shared by the
// whole program. While the state is NotYet, RegisterDrop only queues a window with its target.
// StartOle settles the state as Running or Failed, registers the queued windows if it can, and
// empties the queue; from then on nothing is queued until StopOle sets the state back to NotYet.
struct TOle {
    enum class TState { NotYet, Running, Failed } state = TState::NotYet;
    std::vector<std::pair<HWND, IDropTarget*>> waiting; // each holds a reference
};
using TState = TOle::TState;

TOle& Ole() {
    static TOle ole;
    return ole;
}

// The list is emptied before the first Release, so code that a Release runs finds no entry that is
// about to be let go.
void LetGo(std::vector<std::pair<HWND, IDropTarget*>>& waiting) {
    for (const auto& [window, target] : std::exchange(waiting, {})) {
        target->Release();
    }
}

} // namespace

void StartOle() {
    TOle& ole = Ole();
    if (ole.state != TState::NotYet) {
        return; // tried once: a thread that cannot start it will not on a second try
    }
    // S_FALSE, for a thread where OLE was already started, counts as success and needs its own
    // OleUninitialize too.
    ole.state = SUCCEEDED(OleInitialize(nullptr)) ? TState::Running : TState::Failed;
    if (ole.state == TState::Running) {
        for (const auto& [window, target] : ole.waiting) {
            if (IsWindow(window)) {
                RegisterDragDrop(window, target);
            }
        }
    }
    LetGo(ole.waiting); // without OLE nothing drops
}

void StopOle() {
    TOle& ole = Ole();
    LetGo(ole.waiting);
    // Only a successful start is paired with OleUninitialize; after a failed one the state is
    // reset as well, so StartOle may try again.
    if (std::exchange(ole.state, TState::NotYet) == TState::Running) {
        OleUninitialize();
    }
}

void RegisterDrop(HWND window, IDropTarget* target) {
    TOle& ole = Ole();
    if (ole.state == TState::Running) {
        RegisterDragDrop(window, target);
    }
    if (ole.state != TState::NotYet) {
        return;
    }
    // The queue's own reference keeps the target alive until LetGo, even if its owner releases it
    // first.
    target->AddRef();
    ole.waiting.emplace_back(window, target);
}

void RevokeDrop(HWND window) {
    TOle& ole = Ole();
    if (ole.state == TState::Running) {
        RevokeDragDrop(window);
        return;
    }
    const auto gone = std::remove_if(ole.waiting.begin(), ole.waiting.end(),
                                     [window](const auto& entry) { return entry.first == window; });
    for (auto each = gone; each != ole.waiting.end(); ++each) {
        each->second->Release();
    }
    ole.waiting.erase(gone, ole.waiting.end());
}

} // namespace forms::win32
