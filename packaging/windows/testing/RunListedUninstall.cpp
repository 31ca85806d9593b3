// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// Removes a program as a deployment tool does: reads the command from the program's entry in
// the list of installed programs (the registry's 32-bit view, where 32-bit installers write),
// runs it as it stands, waits for the process it started, and prints that process's status
// (whole: a Unix parent sees only its low byte) and ends with it.
//   RunListedUninstall.exe ENTRY QuietUninstallString|UninstallString
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: RunListedUninstall ENTRY VALUE\n");
        return 125;
    }
    const std::string key =
        std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + argv[1];
    char command[4096];
    DWORD size = sizeof command;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), argv[2],
                     RRF_RT_REG_SZ | RRF_SUBKEY_WOW6432KEY, nullptr, command,
                     &size) != ERROR_SUCCESS) {
        std::fprintf(stderr, "no %s in HKLM\\%s\n", argv[2], key.c_str());
        return 125;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "could not run %s (error %lu)\n", command, GetLastError());
        return 125;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 125;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("status %lu\n", status);
    return static_cast<int>(status);
}
