/*
 * Takes its own switch out of argv before Qt and GoogleTest read it, then runs the tests without
 * widgets.
 */
#include "tests/support/main/skipped_exit_code.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const int skipped = vxtest::takeSkippedExitCode(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return vxtest::exitCode(RUN_ALL_TESTS(), skipped);
}
