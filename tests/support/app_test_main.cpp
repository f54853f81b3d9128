// The main of the tests that need a QApplication. Each runs with settings of its own in a
// temporary folder. Built with KORVEL_TEST_PROGRAM_RESOURCES, it also registers the program's
// resources (dialogs, strings, icons, and the menus, keys and toolbar of its commands) and its
// name, as the program does at its start, and chooses the source strings
// (tests/support/source_language.h).
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef KORVEL_TEST_PROGRAM_RESOURCES
#include "app/command_resources.h"
#include "platform/ui/message_box.h"
#include "platform/ui/translation.h"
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
    QApplication app(argc, argv);
#ifdef KORVEL_TEST_PROGRAM_RESOURCES
    RegisterResources();
    RegisterCommandResources();
    AfxSetAppName("Korvel");
    AfxLoadTranslation("korvel", "");
#endif
    return RUN_ALL_TESTS();
}
