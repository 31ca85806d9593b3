// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// A screen reader's view of a running program, from a process of its own, through Active
// Accessibility as Windows readers use it:
//
//   ScreenReaderClient CAPTION            for the window with that caption and each control on
//                                         it, what its object answers ("role: name"), one line
//                                         each; exit status 1 if nothing answers
//   ScreenReaderClient --listen SECONDS   what a reader hears as it goes: every focus, name and
//                                         description change of any program, its object read
//                                         when the event arrives, one line each, for that long
//
// A focus inside a message box also gives the box's caption and text, as readers read them.
#include "testing/windows/AccessibleSelf.h"

#include <oleacc.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, converted.data(), size, nullptr, nullptr);
    return converted;
}

std::string Taken(BSTR text) {
    std::string taken;
    if (text != nullptr) {
        taken = Utf8(text, static_cast<int>(SysStringLen(text)));
        SysFreeString(text);
    }
    return taken;
}

struct TObject {
    std::string role, name, description;
};

TObject Read(IAccessible& accessible, const VARIANT& child) {
    TObject read;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(accessible.get_accRole(child, &role)) && role.vt == VT_I4) {
        wchar_t text[64] = {};
        const UINT length = GetRoleTextW(static_cast<DWORD>(role.lVal), text, 64);
        read.role = Utf8(text, static_cast<int>(length));
    }
    VariantClear(&role);
    BSTR name = nullptr;
    if (SUCCEEDED(accessible.get_accName(child, &name))) {
        read.name = Taken(name);
    }
    BSTR description = nullptr;
    if (SUCCEEDED(accessible.get_accDescription(child, &description))) {
        read.description = Taken(description);
    }
    return read;
}

// "role: name", or nothing where no object answers.
std::string Heard(HWND window) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr) {
        return {};
    }
    const TObject read = Read(*accessible, AccessibleSelf());
    accessible->Release();
    std::string heard = read.role;
    heard.append(": ").append(read.name);
    return heard;
}

BOOL CALLBACK AddChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

int Look(const wchar_t* caption) {
    HWND window = FindWindowW(nullptr, caption);
    if (window == nullptr) {
        std::fputs("no such window\n", stderr);
        return 1;
    }
    std::vector<HWND> windows{window};
    EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&windows));
    int answered = 0;
    for (HWND each : windows) {
        const std::string heard = Heard(each);
        if (!heard.empty()) {
            ++answered;
            std::printf("%s\n", heard.c_str());
        }
    }
    return answered > 0 ? 0 : 1;
}

// A message box's caption and text, through the objects of its windows.
std::string BoxText(HWND box) {
    std::vector<HWND> children;
    EnumChildWindows(box, AddChild, reinterpret_cast<LPARAM>(&children));
    std::string text;
    for (HWND child : children) {
        wchar_t childClass[16] = {};
        GetClassNameW(child, childClass, 16);
        const std::string heard = Heard(child);
        const std::size_t name = heard.find(": ");
        // The texts, not the buttons; Wine's system objects give every control the client role.
        if (_wcsicmp(childClass, L"Button") != 0 && name != std::string::npos &&
            name + 2 < heard.size()) {
            text.append(" ").append(heard, name + 2);
        }
    }
    const std::string caption = Heard(box);
    std::string said(caption, caption.find(": ") + 2);
    return said.append(":").append(text);
}

const char* Kind(DWORD event) {
    switch (event) {
    case EVENT_OBJECT_FOCUS:
        return "focus";
    case EVENT_OBJECT_NAMECHANGE:
        return "name";
    case EVENT_OBJECT_DESCRIPTIONCHANGE:
        return "description";
    case EVENT_SYSTEM_DIALOGSTART:
        return "dialog";
    default:
        return nullptr;
    }
}

void CALLBACK Arrived(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
    const char* kind = Kind(event);
    if (kind == nullptr) {
        return;
    }
    IAccessible* accessible = nullptr;
    VARIANT which;
    VariantInit(&which);
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                         static_cast<DWORD>(child), &accessible, &which)) ||
        accessible == nullptr) {
        std::printf("%s: no object\n", kind);
        std::fflush(stdout);
        return;
    }
    const TObject read = Read(*accessible, which);
    accessible->Release();
    VariantClear(&which);
    std::string line = kind;
    line.append(": ").append(read.role).append(": ").append(read.name);
    if (event == EVENT_OBJECT_DESCRIPTIONCHANGE) {
        line.append(": ").append(read.description);
    }
    wchar_t rootClass[16] = {};
    HWND root = GetAncestor(window, GA_ROOT);
    if (event == EVENT_OBJECT_FOCUS && root != nullptr && root != window &&
        GetClassNameW(root, rootClass, 16) > 0 && std::wstring(rootClass) == L"#32770") {
        line.append("\nbox: ").append(BoxText(root));
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Listen(int seconds) {
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Arrived, 0, 0,
                                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (hook == nullptr) {
        std::fputs("cannot listen to events\n", stderr);
        return 1;
    }
    std::puts("listening");
    std::fflush(stdout);
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    SetTimer(nullptr, 0, 100, nullptr); // wakes the loop to look at the time
    MSG message;
    while (GetTickCount64() < end && GetMessageW(&message, nullptr, 0, 0) > 0) {
        DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const bool listen = argc == 3 && std::wstring(argv[1]) == L"--listen";
    if (argc != 2 && !listen) {
        std::fputs("usage: ScreenReaderClient CAPTION | --listen SECONDS\n", stderr);
        return 2;
    }
    CoInitialize(nullptr);
    const int status = listen ? Listen(std::max(1, _wtoi(argv[2]))) : Look(argv[1]);
    CoUninitialize();
    return status;
}
