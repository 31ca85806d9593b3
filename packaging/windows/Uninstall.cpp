// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// Uninstall.exe, the command in the list of installed programs. An NSIS uninstaller either
// returns at once, having handed its work to a copy of itself in the temp folder, or, run in
// place (_?=), waits and gives its status but cannot remove its own file, which it holds open to
// the end. This program runs the installer's uninstaller in place with the switches it was
// given, waits for it, then removes it and the folder, and only then ends, with its status:
//   0     every installed file is gone;
//   4     Quorlex was running, and nothing changed (the uninstaller's own status);
//   2     a file could not be removed (also the uninstaller's own, when it was stopped);
//   1     the person cancelled;
//   3010  done, and this program's own file goes at the next start (Windows' status for a
//         restart needed): the temp folder, where it moves to be out of the way, is on
//         another drive.
// Its own file, which Windows lets a running program move but not delete, moves into the temp
// folder and is deleted there at the next start, as NSIS does with its own copy.
#include "packaging/windows/RunAndWait.h"

#include <windows.h>

#include <string>

namespace {

constexpr wchar_t Remover[] = L"Uninstall-files.exe"; // the NSIS uninstaller, beside this program
constexpr const wchar_t* Installed[] = {L"Quorlex.exe", L"README.txt", L"LICENSE.txt", Remover};

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The command line after the program's own name, as it was given.
std::wstring Switches() {
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    for (; *line != L'\0' && (quoted || (*line != L' ' && *line != L'\t')); ++line) {
        if (*line == L'"')
            quoted = !quoted;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file that a process just closed may be held a moment longer (by a virus scanner, say).
bool Delete(const std::wstring& path) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)
            return true;
        Sleep(100);
    }
    return false;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::wstring self = ModulePath();
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    const std::wstring remover = folder + L'\\' + Remover;

    // _?= must come last, and takes the rest of the line, spaces and all.
    const std::optional<DWORD> status = RunAndWait(
        L'"' + remover + L"\" " + Switches() + L" _?=" + folder, remover.c_str(), folder.c_str());
    if (!status) {
        return 2;
    }
    if (*status != 0) {
        return static_cast<int>(*status);
    }

    Delete(remover);
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring moved = std::wstring(temp, length) + L"Quorlex-uninstall-" +
                               std::to_wstring(GetCurrentProcessId()) + L".exe";
    SetCurrentDirectoryW(temp); // a process's current folder cannot be removed
    int done = 0;
    if (length != 0 && MoveFileExW(self.c_str(), moved.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        MoveFileExW(moved.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    } else {
        MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
        done = ERROR_SUCCESS_REBOOT_REQUIRED;
    }
    RemoveDirectoryW(folder.c_str());
    for (const wchar_t* name : Installed) {
        if (Exists(folder + L'\\' + name))
            return 2;
    }
    return done;
}
