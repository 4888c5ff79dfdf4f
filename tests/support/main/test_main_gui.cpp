/*
 * Runs widget tests under a QApplication; the platform must be set before that object is built,
 * and offscreen is only the default.
 */
#include "tests/support/main/skipped_exit_code.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const int skipped = vxtest::takeSkippedExitCode(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return vxtest::exitCode(RUN_ALL_TESTS(), skipped);
}
