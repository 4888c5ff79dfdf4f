/*
 * Saves one gradient image per listed format with a progress callback installed, then checks the
 * sequence of (done, total) pairs that arrived. The callback is a plain function without a context
 * argument, so it appends to a vector shared by the whole file, and the test has to clear that
 * vector before each save.
 */
#include "fixtures.h"
#include "format_host.h"

#include "common/pixel_types.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vxtest;

namespace {

std::vector<std::pair<int, int>> progressSeen;
void recordWriteProgress(int done, int total) { progressSeen.emplace_back(done, total); }

struct WriteCase {
    const char* format;
    const char* file;
};

class WriteProgress : public ::testing::TestWithParam<WriteCase> {};

} // namespace

// Save records carry propertiesOnly from the host's defaults; that must not silence a write.
TEST_P(WriteProgress, SavesReportRisingProgressEndingAtTheTotal)
{
    const WriteCase& c = GetParam();
    const auto& f = formatNamed(c.format);
    TestImage src = gradientImage(16, 300, int32_t(cbl::tPixelType::pixRGBA8), true);
    progressSeen.clear();
    SaveInput in;
    in.progress = recordWriteProgress;
    ASSERT_NE(save(f, tempDir() + "/" + c.file, src, in), 0);
    // One call alone would pass the loop below without comparing anything, so at least two are
    // required.
    ASSERT_GT(progressSeen.size(), 1u);
    // Repeated values are allowed: 10, 10, 20 passes, while 10, 9 fails.
    for (size_t i = 1; i < progressSeen.size(); ++i)
        EXPECT_GE(progressSeen[i].first, progressSeen[i - 1].first);
    EXPECT_EQ(progressSeen.back().first, progressSeen.back().second);
}

INSTANTIATE_TEST_SUITE_P(Formats, WriteProgress,
                         ::testing::Values(WriteCase{"Tagged Image File Format (TIFF)", "progress.tif"},
                                           WriteCase{"BigTIFF", "progress-big.tif"},
                                           WriteCase{"Portable Network Graphics (PNG)", "progress.png"},
                                           WriteCase{"JPEG Image", "progress.jpg"},
                                           WriteCase{"Adobe Photoshop", "progress.psd"}));
