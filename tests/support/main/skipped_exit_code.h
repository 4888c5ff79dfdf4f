#pragma once
// --vx_skipped_exit_code=N: the program exits with N when it ran cases and every one of them
// was skipped, so that ctest reports a suite without its photographs as skipped, not passed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace vxtest {

// Takes the switch out of argv; 0 when it is not given.
inline int takeSkippedExitCode(int& argc, char** argv)
{
    static const char kSwitch[] = "--vx_skipped_exit_code=";
    int code = 0;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], kSwitch, sizeof(kSwitch) - 1) == 0)
            code = std::atoi(argv[i] + sizeof(kSwitch) - 1);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return code;
}

inline int exitCode(int result, int skippedExitCode)
{
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && skippedExitCode != 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0)
        return skippedExitCode;
    return result;
}

} // namespace vxtest
