/*
 * Finds the test data folder at run time and lets a test skip itself when a file is absent.
 */
#pragma once
// Where the shared test photographs live; tests that need them skip when absent.
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace vxtest {

inline std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    // A non-empty environment variable wins over the compiled-in path; an empty one counts as
    // unset.
    return env && *env ? std::string(env) : std::string(VX_TEST_DATA);
}

inline bool dataPresent(const std::string& relative)
{
    struct stat st {};
    return ::stat((dataDir() + "/" + relative).c_str(), &st) == 0;
}

} // namespace vxtest

// GTEST_SKIP returns from the enclosing function, so use this directly in a test body or SetUp.
#define VX_REQUIRE_DATA(relative)                                                      \
    do {                                                                               \
        if (!vxtest::dataPresent(relative))                                            \
            GTEST_SKIP() << "test data missing: " << vxtest::dataDir() << "/" << relative; \
    } while (0)
