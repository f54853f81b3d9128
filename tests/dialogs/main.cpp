/*
 * Starts the dialog tests, by default on Qt's offscreen platform, with resources and application
 * name set up beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "message_box.h"
#include "resources.h"

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform while being constructed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    RegisterResources();
    AfxSetAppName("Korvel");
    return RUN_ALL_TESTS();
}
