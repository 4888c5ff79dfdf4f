#pragma once
// Pictures written by tests for a person to look at: <build>/test-output.
#include <string>

namespace cbl {
class tbaseImageData;
}

namespace vxtest {

// The folder, created on first use.
std::string testOutputDir();

// An 8-bit BGRA image (transparency in the fourth byte) as a PNG in the test output folder,
// scaled down to at most maxWidth pixels; false when it cannot be written.
bool writeTestPng(const cbl::tbaseImageData& image, const std::string& name, int maxWidth = 0);

} // namespace vxtest
