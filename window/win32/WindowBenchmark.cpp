// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The window's benchmarks on Windows (and under Wine), each case beside its floor in the same
// run: a bare program doing the same, its controls made and used straight through the Win32
// API. For start-up that is window_floor.exe, built as the program is (graphical subsystem,
// same resources and manifest), making the same 30 controls at the same places in the same
// font; for the rest, one window and one RichEdit. Quote the ratio of the two, not either figure
// alone: under Wine the floor itself is slow where Wine is (long lines in an edit box).
//
//   window_benchmark.exe [RUNS]           every case, RUNS pairs each (15 by default)
//   window_benchmark.exe RUNS start-up    start-up alone
#include "forms/win32/Window.h"

#include "forms/Application.h"
#include "forms/Lines.h"
#include "forms/win32/NativeForm.h"
#include "letters/Expansion.h"
#include "letters/KeyTable.h"
#include "window/Unit1.h"
#include "window/Unit1Form.h"
#include "window/win32/BareProgram.h"

#include <commctrl.h>
#include <richedit.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

double Now() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Settle() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Runs the case and its floor in turn, RUNS times each, and prints both medians and the median
// of the ratios pair by pair.
void Pair(const char* name, int runs, const std::function<double()>& quorlex,
          const std::function<double()>& floor) {
    std::vector<double> ours, theirs, ratios;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(quorlex());
        theirs.push_back(floor());
        ratios.push_back(ours.back() / theirs.back());
    }
    std::printf("%-28s Quorlex %9.2f ms   floor %9.2f ms   ratio %.3f\n", name, 1000 * Median(ours),
                1000 * Median(theirs), Median(ratios));
    std::fflush(stdout);
}

// The processor time a process has taken so far, user and kernel.
double ProcessorTime(HANDLE process) {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) {
        return 0;
    }
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>(static_cast<ULONGLONG>(time.dwHighDateTime) << 32 |
                                   time.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

double processorAtStart = 0; // of the last start-up, beside its wall time

// Start-up: a whole process, from its start to its window on screen; then it is closed. Once the
// window is found, only it is asked whether it shows: searching all windows every millisecond
// would load the Wine server beside the program being timed. (Wine raises no event when a
// window shows, and a hook on the events it does raise slows the program down.)
double StartUp(const std::wstring& command, const wchar_t* caption) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring line = command;
    const double start = Now();
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start the program\n");
        std::exit(1);
    }
    HWND window = nullptr;
    double shown = 0;
    while (shown == 0 && Now() - start < 60) {
        if (window == nullptr) {
            window = FindWindowW(nullptr, caption);
        }
        if (window != nullptr && IsWindowVisible(window)) {
            shown = Now();
        } else {
            Sleep(1);
        }
    }
    if (shown == 0) {
        std::fprintf(stderr, "%ls showed no window\n", command.c_str());
        std::exit(1);
    }
    processorAtStart = ProcessorTime(process.hProcess);
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 30'000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return shown - start;
}

// The lines Process of 7777777 gives, from the same walk, as the view holds them.
std::u16string Lines7777777() {
    letters::TKeyTable table;
    letters::ResetToDefaults(table);
    std::u16string text;
    letters::ExpandNumber("7777777", {}, table, [&text](std::string_view line) {
        text.append(line.begin(), line.end());
        text.push_back(u'\r');
    });
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder(self);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    std::vector<double> processor[2];
    Pair(
        "start-up to the window", runs,
        [&] {
            const double took = StartUp(L"\"" + folder + L"Quorlex.exe\"", L"Tessaloop");
            processor[0].push_back(processorAtStart);
            return took;
        },
        [&] {
            const double took = StartUp(L"\"" + folder + L"window_floor.exe\"", bare::Caption);
            processor[1].push_back(processorAtStart);
            return took;
        });
    std::vector<double> processorRatios;
    for (std::size_t i = 0; i < processor[0].size(); ++i) {
        processorRatios.push_back(processor[0][i] / std::max(processor[1][i], 1e-6));
    }
    std::printf("%-28s Quorlex %9.2f ms   floor %9.2f ms   ratio %.3f\n",
                "  processor time by then", 1000 * Median(processor[0]),
                1000 * Median(processor[1]), Median(processorRatios));
    std::fflush(stdout);
    if (argc > 2 && std::string(argv[2]) == "start-up") {
        return 0;
    }

    forms::TApplication application(argc, argv);
    application.SetTitle("Quorlex");
    double boxAt = 0;
    application.SetExceptionHandler([&boxAt](std::string_view) {
        // Where the box would appear: the lines are in the view and painted.
        forms::TLines::FlushAll();
        RedrawWindow(forms::win32::HandleOf(*forms::TApplication::Instance()->MainForm()), nullptr,
                     nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        boxAt = Now();
    });
    TForm1* form = nullptr;
    application.CreateForm(form);
    form->Show();
    Settle();
    auto& number = form->Find<forms::TEdit>("Edit1");
    number.SetText("7777777");
    HWND process = forms::win32::HandleOf(form->Find<forms::TButton>("Button1"));
    const std::u16string lines = Lines7777777();
    HWND plain = bare::MakeWindow(L"Bare");
    ShowWindow(plain, SW_SHOWNA);
    Pair(
        "Process 7777777 to the box", runs,
        [&] {
            const double start = Now();
            SendMessageW(process, BM_CLICK, 0, 0);
            Settle();
            return boxAt - start;
        },
        [&] {
            const double start = Now();
            HWND view = bare::MakeView(plain); // a new one, as emptying a full one takes longer
            SETTEXTEX set{ST_DEFAULT, 1200};
            SendMessageW(view, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set),
                         reinterpret_cast<LPARAM>(lines.c_str()));
            RedrawWindow(plain, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            const double took = Now() - start;
            DestroyWindow(view);
            return took;
        });

    // Wine's floor: a long line in an edit box, in the number box and in a bare EDIT.
    const std::string digits(20'000, '2');
    const std::u16string wideDigits(digits.begin(), digits.end());
    HWND edit =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", nullptr, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                        184, 8, 121, 21, plain, nullptr, GetModuleHandleW(nullptr), nullptr);
    Pair(
        "20,000 digits in an edit box", std::min(runs, 3),
        [&] {
            number.SetText("");
            const double start = Now();
            number.SetText(digits);
            Settle();
            return Now() - start;
        },
        [&] {
            SetWindowTextW(edit, L"");
            const double start = Now();
            SetWindowTextW(edit, reinterpret_cast<const wchar_t*>(wideDigits.c_str()));
            UpdateWindow(edit);
            return Now() - start;
        });
    DestroyWindow(plain);
    return 0;
}
