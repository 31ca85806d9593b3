// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace forms::win32::testing {

// Sees every message box of the thread the moment it is activated, before its own message loop
// turns, hands it to the watch in force and dismisses it with OK. A box that no watch expects
// fails the running test with its text: a test that meets one ends at once instead of waiting
// for a person.
class TErrorBoxListener {
public:
    TErrorBoxListener();
    ~TErrorBoxListener();
    TErrorBoxListener(const TErrorBoxListener&) = delete;
    TErrorBoxListener& operator=(const TErrorBoxListener&) = delete;

    // Expects boxes while it lives.
    class Watch {
    public:
        explicit Watch(std::function<void(HWND box)> seen);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        std::function<void(HWND)> seen_;
        Watch* outer_;
        friend class TErrorBoxListener;
    };

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    HHOOK hook_;
};

// What a message box shows: its text, and whether it shows an icon.
[[nodiscard]] std::u16string BoxText(HWND box);
[[nodiscard]] bool BoxHasIcon(HWND box);
[[nodiscard]] int BoxButtons(HWND box);

} // namespace forms::win32::testing
