// Every option a single-row project stores comes back as it was saved, at every content level.
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/engine/document/projectfile/options_round_trip.h"
#include "tests/engine/document/projectfile/project_load_fixture.h"

namespace {

class SingleRowOptions : public vxtest::ProjectLoadTest {
protected:
    // Three pictures in a row; aligned from level 2 on, rendered at level 3.
    std::unique_ptr<cbl::PanoramaProject> singleRow(int level)
    {
        auto p = std::make_unique<cbl::PanoramaProject>(L"s", 1, 0);
        auto* doc = static_cast<cbl::singlerow::PanoramaSingleRow*>(p->document);
        std::vector<std::wstring> files = {picture(L"s0.png", 16, 16, 1), picture(L"s1.png", 16, 16, 2),
                                           picture(L"s2.png", 16, 16, 3)};
        EXPECT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
        if (level >= 1) {
            p->options.panoConfig.parametersValid = true;
            doc->cropRect[1] = 40.0;
            doc->cropRect[3] = 14.0;
        }
        if (level >= 2) {
            p->status.stitchState = 10;
            for (int i = 0; i < 3; ++i)
                doc->images[i]->workImage->overlapWidth = i == 0 ? 0 : 7 - i;
            doc->overlaps = {new cbl::singlerow::Overlap(), new cbl::singlerow::Overlap()};
        }
        if (level >= 3) {
            doc->crop = {1, 2, 30, 2, 30, 12, 1, 12};
            EXPECT_TRUE(doc->render());
        }
        return p;
    }
};

TEST_F(SingleRowOptions, EveryStoredOptionComesBackAtEveryLevel)
{
    // Both gap-fill modes: the colour chosen for filling stays when interpolation is chosen.
    for (int fill : {1, 2}) {
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(std::to_string(level) + " fill " + std::to_string(fill));
            auto source = singleRow(level);
            vxtest::setEveryStoredOption(*source, false);
            source->options.panoConfig.fillGaps = fill;
            // A fixed focal length, as a stitched single row has it.
            source->options.panoConfig.focalLength = source->options.panoConfig.manualFocalLength;
            const std::wstring path = save(*source, L"options.vxp");
            cbl::PanoramaProject loaded(L"s", 1, 0);
            int readLevel = -1;
            ASSERT_EQ(load(path, loaded, readLevel), 0);
            ASSERT_EQ(readLevel, level);
            EXPECT_EQ(vxtest::changedOptions(*source, loaded, level, false), std::vector<std::string>{});
        }
    }
}

} // namespace
