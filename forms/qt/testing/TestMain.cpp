// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "forms/Application.h"
#include "forms/qt/testing/ErrorBoxListener.h"

#include <QByteArray>
#include <gtest/gtest.h>

// The tests run the real widgets without a display, under the application object the program
// has, titled as the program is.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::TApplication application(argc, argv);
    application.SetTitle("Quorlex");
    const forms::qt::testing::TErrorBoxListener boxes;
    return RUN_ALL_TESTS();
}
