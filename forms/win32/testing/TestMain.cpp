// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Application.h"
#include "forms/win32/testing/ErrorBoxListener.h"

#include <gtest/gtest.h>

// The tests run the real controls in a Wine session (testing/WineSession.sh), under the
// application object the program has, titled as the program is.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    forms::TApplication application(argc, argv);
    application.SetTitle("Quorlex");
    const forms::win32::testing::TErrorBoxListener boxes;
    return RUN_ALL_TESTS();
}
