// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
// The start-up benchmark's floor: the bare program, built as the program is, for the graphical
// subsystem and with its resources and manifest.
#include "window/win32/BareProgram.h"

int main() {
    return bare::Run();
}
