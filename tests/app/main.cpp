#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "resources.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as the build does, needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    RegisterResources();
    return RUN_ALL_TESTS();
}
