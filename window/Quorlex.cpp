// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Application.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    forms::TApplication Application(argc, argv);
    Application.SetTitle("Quorlex");
    Application.SetDesktopEntry("com.example.quorlex"); // what desktops match the window with
    Application.CreateForm(Form1);
    return Application.Run();
}
