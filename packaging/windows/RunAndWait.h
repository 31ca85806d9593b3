// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Runs a command line (the program `application`, or the line's first word where that is null)
// in `folder` (the caller's where null), waits for it to end, and gives its exit status; nothing
// where it could not be started.
[[nodiscard]] inline std::optional<DWORD> RunAndWait(std::wstring commandLine,
                                                     const wchar_t* application = nullptr,
                                                     const wchar_t* folder = nullptr) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder, &startup, &process)) {
        return std::nullopt;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    const bool known = GetExitCodeProcess(process.hProcess, &status) != FALSE;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return known ? std::optional<DWORD>(status) : std::nullopt;
}
