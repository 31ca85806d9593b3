// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/win32/EditMenu.h"

namespace forms::win32 {

namespace {

struct TEntry {
    TEditCommand command;
    const wchar_t* caption; // as the system's own edit controls caption them
    bool TEditState::*enabled;
};

constexpr TEntry Entries[] = {
    {TEditCommand::Undo, L"&Undo", &TEditState::canUndo},
    {TEditCommand::Redo, L"&Redo", &TEditState::canRedo},
    {TEditCommand::None, nullptr, nullptr},
    {TEditCommand::Cut, L"Cu&t", &TEditState::selected},
    {TEditCommand::Copy, L"&Copy", &TEditState::selected},
    {TEditCommand::Paste, L"&Paste", &TEditState::canPaste},
    {TEditCommand::Delete, L"&Delete", &TEditState::selected},
    {TEditCommand::None, nullptr, nullptr},
    {TEditCommand::SelectAll, L"Select &All", &TEditState::hasText},
};

} // namespace

TEditCommand ShowEditMenu(HWND owner, POINT at, const TEditState& state) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return TEditCommand::None;
    }
    for (const TEntry& entry : Entries) {
        if (entry.caption == nullptr) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT flags = MF_STRING | (state.*entry.enabled ? MF_ENABLED : MF_GRAYED);
        AppendMenuW(menu, flags, static_cast<UINT_PTR>(entry.command), entry.caption);
    }
    const auto chosen = static_cast<TEditCommand>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
    DestroyMenu(menu);
    return chosen;
}

} // namespace forms::win32
