// Whether a document's images form one row, on the shared photographs: each row of a sheet
// does, the same sheet of two rows laid out as one row does not.
#include "engine/singlerow/single_row_align.h"
#include "tests/engine/singlerow/sr_stitch_fixture.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vxtest {
namespace {

using ChainMatch = SingleRowDataStitch;

// Each case takes the full path of load and stitch first, because chainLinks counts the points on
// the images the document then holds; chainMatchesPoorly only judges those counts. An ASSERT that
// fails ends the whole test, so later cases do not run.
TEST_F(ChainMatch, RowsOfASheetMatchTheWholeSheetAsOneRowDoesNot)
{
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    VX_REQUIRE_DATA("synthetic/document/tile_r1c2.jpg");
    // The first three cases share the same six photographs. Taken as one chain, 1 to 6 steps from
    // the end of one row to the start of the next and is expected to be poor; 1 to 3 and 4 to 6
    // taken alone are not.
    const struct {
        const char* folder;
        const char* pattern;
        int first, count;
        cbl::tPanoramaType type;
        bool poor;
    } cases[] = {
        {"real/budapest", "budapest%d.jpg", 1, 6, 1, true},
        {"real/budapest", "budapest%d.jpg", 1, 3, 1, false},
        {"real/budapest", "budapest%d.jpg", 4, 3, 1, false},
        {"synthetic/document", "tile_r0c%d.jpg", 0, 3, 1, false},
        {"synthetic/document", "tile_r1c%d.jpg", 0, 3, 1, false},
        {"real/weir", "weir_%d.jpg", 1, 3, 0, false},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.folder) + " from " + std::to_string(c.first) + " x" +
                                 std::to_string(c.count);
        SCOPED_TRACE(name);
        ASSERT_TRUE(load(c.folder, c.pattern, c.first, c.count, c.type));
        ASSERT_TRUE(stitch(false));
        const cbl::singlerow::ChainLinks links = cbl::singlerow::chainLinks(doc().images);
        // A chain of n images has n - 1 neighbouring pairs, so six images give five counts.
        ASSERT_EQ(links.neighbours.size(), size_t(c.count - 1));
        for (size_t i = 0; i < links.neighbours.size(); ++i)
            std::printf("%s: pair %zu-%zu shares %d points\n", name.c_str(), i + 1, i + 2, links.neighbours[i]);
        std::printf("%s: other pairs share at most %d\n", name.c_str(), links.strongestOther);
        EXPECT_EQ(cbl::singlerow::chainMatchesPoorly(links), c.poor);
        for (const cbl::InputImage* image : doc().images)
            EXPECT_TRUE(image->features.empty()) << "the keypoints are freed again";
    }
}

// Made-up counts pin the rule without photographs. Weak counts alone are not poor: {0, 2} with 3
// elsewhere passes as no pair is linked, but {400, 3} is poor because one neighbour is linked and
// the next is not. In the last case 643 between images further apart exceeds the weakest
// neighbour, 490; 120 against 350 does not.
TEST(ChainMatchRule, UnlinkedNeighboursOrLinkedImagesFurtherApartArePoor)
{
    const struct {
        const char* what;
        std::vector<int> neighbours;
        int other;
        bool poor;
    } cases[] = {
        {"no pair", {}, 0, false},
        {"one linked pair", {40}, 0, false},
        {"no detail anywhere", {0, 2}, 3, false},
        {"a linked row", {400, 350, 600}, 0, false},
        {"a row with a weaker second overlap", {400, 350}, 120, false},
        {"neighbours without points", {400, 0, 600}, 0, true},
        {"a few stray points", {400, 3}, 0, true},
        {"a column linked more than a neighbour", {1063, 490, 1102}, 643, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cbl::singlerow::chainMatchesPoorly({c.neighbours, c.other}), c.poor);
    }
}

} // namespace
} // namespace vxtest
