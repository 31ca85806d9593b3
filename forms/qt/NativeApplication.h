// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Application.h"

#include <QApplication>

#include <array>

namespace forms {

struct TApplication::TNative {
    TNative(int argc, char** argv);

    int argc = 1;
    std::array<char*, 2> argv;
    QtMessageHandler toolkitHandler; // what handled the toolkit's messages before start-up
    QApplication qt;                 // after the arguments it keeps a reference to
};

} // namespace forms
