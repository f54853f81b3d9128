// The main of the tests that need a QApplication. Each runs with settings of its own in a
// temporary folder and the C language. Built with KORVEL_TEST_PROGRAM_RESOURCES, it also registers
// the program's resources (dialogs, strings, icons, and the menus, keys and toolbar of its
// commands) and its name, as the program does at its start.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef KORVEL_TEST_PROGRAM_RESOURCES
#include "app/command_resources.h"
#include "platform/ui/message_box.h"
#include "res/resources.h"
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as the build does, needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    // The programs a test starts show the source strings, whatever the caller's locale, unless
    // the test gives them a locale: Qt takes LANGUAGE before the other variables.
    qputenv("LANGUAGE", "C");
    QApplication app(argc, argv);
#ifdef KORVEL_TEST_PROGRAM_RESOURCES
    RegisterResources();
    RegisterCommandResources();
    AfxSetAppName("Korvel");
#endif
    return RUN_ALL_TESTS();
}
