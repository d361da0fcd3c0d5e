// Entry of the widget test suites: the program's own application object on the
// offscreen platform, so every test runs under the same error net as the editor.
#include <gtest/gtest.h>

#include "platform/application.h"

#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's data and config folders of the tests are their own, so that
    // no test reads or changes the file association of whoever runs them.
    const QTemporaryDir userFolders;
    qputenv("XDG_DATA_HOME", (userFolders.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (userFolders.path() + "/config").toLocal8Bit());
    z2::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
