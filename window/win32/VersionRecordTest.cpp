// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The version numbers each Windows program of the product carries, read back from the programs
// themselves, as Windows shows them in a file's properties: the project's version.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

// The file's and the product's version, "major.minor.patch.tweak", from its version record.
std::pair<std::string, std::string> VersionsOf(const std::wstring& program) {
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        ADD_FAILURE() << "could not read the program";
        return {};
    }
    std::pair<std::string, std::string> versions;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16))) {
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
        const DWORD size = SizeofResource(module, found);
        // VS_FIXEDFILEINFO, found by its signature.
        for (DWORD at = 0; bytes != nullptr && at + sizeof(VS_FIXEDFILEINFO) <= size; at += 4) {
            VS_FIXEDFILEINFO info;
            std::memcpy(&info, bytes + at, sizeof info);
            if (info.dwSignature == 0xFEEF04BD) {
                const auto text = [](DWORD high, DWORD low) {
                    return std::to_string(HIWORD(high)) + '.' + std::to_string(LOWORD(high)) + '.' +
                           std::to_string(HIWORD(low)) + '.' + std::to_string(LOWORD(low));
                };
                versions = {text(info.dwFileVersionMS, info.dwFileVersionLS),
                            text(info.dwProductVersionMS, info.dwProductVersionLS)};
                break;
            }
        }
    }
    FreeLibrary(module);
    return versions;
}

TEST(VersionRecord, EveryProgramCarriesTheProjectsVersionInItsNumbers) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder(self);
    folder.resize(folder.find_last_of(L'\\'));
    for (const wchar_t* program : {L"\\Quorlex.exe", L"\\..\\packaging\\windows\\Uninstall.exe"}) {
        SCOPED_TRACE(std::string(program, program + wcslen(program)));
        const auto [file, product] = VersionsOf(folder + program);
        EXPECT_EQ(file, QUORLEX_VERSION);
        EXPECT_EQ(product, QUORLEX_VERSION);
    }
}

} // namespace
