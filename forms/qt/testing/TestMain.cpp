#include "forms/qt/Application.h"

#include <gtest/gtest.h>

// Widget tests run the real widgets without a display.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::TApplication application(argc, argv);
    application.SetTitle("Quorlex");
    return RUN_ALL_TESTS();
}
