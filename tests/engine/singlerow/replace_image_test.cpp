// Replacing a photograph of a stitched single-row panorama: the new pixels are warped like
// the row's other images and cut to the layout the row was stitched with.
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/engine/singlerow/sr_stitch_fixture.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace cbl;

namespace {

class SingleRowReplace : public vxtest::SingleRowDataStitch {};

// Averages the absolute difference over all four channels, on the 0 to 255 scale. Both pictures
// must have the same size, as only a's is used for the loops; the test asserts this before
// calling.
double meanDifference(const PanoImage& a, const PanoImage& b)
{
    double sum = 0.0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < 4 * a.width; ++x)
            sum += std::abs(int(a.rows[y][x]) - int(b.rows[y][x]));
    return sum / (4.0 * a.width * a.height);
}

TEST_F(SingleRowReplace, AStitchedImageReplacedByItsOwnFileKeepsItsWarpAndLayout)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    ASSERT_TRUE(load("real/weir", "weir_%d.jpg", 1, 3, 0));
    ASSERT_TRUE(stitch(false));
    ASSERT_EQ(status().stitchState, 10);
    singlerow::PanoramaSingleRow& row = doc();
    InputImage* target = row.images[1];
    PanoImage* work = target->workImage;
    ASSERT_TRUE(work->hasPixels());
    // A copy of the pixels is kept because the replacement works on the target's own working
    // image; the layout numbers are saved for the same reason.
    const std::unique_ptr<PanoImage> before(new PanoImage(work));
    const int cropLeft = work->cropLeft, cropRight = work->cropRight;
    const int overlap = work->overlapWidth, offset = work->verticalOffset;

    target->selected = true;
    std::vector<std::wstring> files = {target->fullImage->fileInfo.fileName};
    ASSERT_EQ(row.replaceImages(files), 1);

    // Fetched again, since the replacement may have put a new object in workImage and the old
    // pointer must not be used after it.
    work = target->workImage;
    ASSERT_EQ(work->width, before->width) << "warped and cut as before, not the flat photograph";
    ASSERT_EQ(work->height, before->height);
    EXPECT_EQ(work->cropLeft, cropLeft);
    EXPECT_EQ(work->cropRight, cropRight);
    EXPECT_EQ(work->overlapWidth, overlap);
    EXPECT_EQ(work->verticalOffset, offset);
    EXPECT_LT(meanDifference(*work, *before), 2.0);
    // The backup holds the warped picture before the cut: the visible width plus the columns
    // cropped on both sides.
    EXPECT_EQ(work->fileInfo.warpedBackup.width, work->width + cropLeft + cropRight);
    EXPECT_TRUE(status().modified);
    dumpRow("replace_weir");
}

} // namespace
