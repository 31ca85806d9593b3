// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// Removes a program as a deployment tool does: reads the command from the program's entry in
// the list of installed programs (the registry's 32-bit view, where 32-bit installers write),
// runs it as it stands, waits for the process it started, and prints that process's status
// (whole: a Unix parent sees only its low byte) and ends with it.
//   RunListedUninstall.exe ENTRY QuietUninstallString|UninstallString
#include "packaging/windows/RunAndWait.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The entry's and the value's names, which are ASCII.
std::wstring Wide(const char* text) {
    return std::wstring(text, text + std::strlen(text));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: RunListedUninstall ENTRY VALUE\n");
        return 125;
    }
    const std::wstring key =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + Wide(argv[1]);
    wchar_t command[4096];
    DWORD size = sizeof command;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), Wide(argv[2]).c_str(),
                     RRF_RT_REG_SZ | RRF_SUBKEY_WOW6432KEY, nullptr, command,
                     &size) != ERROR_SUCCESS) {
        std::fprintf(stderr, "no %s in the entry %s\n", argv[2], argv[1]);
        return 125;
    }
    const std::optional<DWORD> status = RunAndWait(command);
    if (!status) {
        std::fprintf(stderr, "could not run the entry's %s (error %lu)\n", argv[2], GetLastError());
        return 125;
    }
    std::printf("status %lu\n", *status);
    return static_cast<int>(*status);
}
