// Entry of the widget test suites: the program's own application object on the
// offscreen platform, so every test runs under the same error net as the editor.
#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    z2::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
