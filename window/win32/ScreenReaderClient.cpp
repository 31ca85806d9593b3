// A screen reader's first look at a running program, from its own process: for the window with
// the caption given, and each control on it, what Active Accessibility answers (role, name), one
// line each. Exit status 1 if the window is not there or answers nothing.
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, converted.data(), size, nullptr, nullptr);
    return converted;
}

// "role: name", or nothing where no object answers.
std::string Heard(HWND window) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr) {
        return {};
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    std::string line;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) {
        wchar_t text[64] = {};
        const UINT length = GetRoleTextW(static_cast<DWORD>(role.lVal), text, 64);
        line = Utf8(text, static_cast<int>(length));
    }
    line += ": ";
    BSTR name = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
        line += Utf8(name, static_cast<int>(SysStringLen(name)));
        SysFreeString(name);
    }
    accessible->Release();
    return line;
}

BOOL CALLBACK AddChild(HWND child, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: ScreenReaderClient CAPTION\n", stderr);
        return 2;
    }
    CoInitialize(nullptr);
    HWND window = FindWindowW(nullptr, argv[1]);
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
    CoUninitialize();
    return answered > 0 ? 0 : 1;
}
