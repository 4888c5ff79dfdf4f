// Every option a multi-row project stores comes back as it was saved, at every content level.
#include "tests/engine/document/projectfile/options_round_trip.h"
#include "tests/engine/document/projectfile/project_load_fixture.h"

namespace {

class MultiRowOptions : public vxtest::ProjectLoadTest {};

TEST_F(MultiRowOptions, EveryStoredOptionComesBackAtEveryLevel)
{
    // Both gap-fill modes: the colour chosen for filling stays when interpolation is chosen.
    for (int fill : {1, 2}) {
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(std::to_string(level) + " fill " + std::to_string(fill));
            auto source = multiRow(level);
            vxtest::setEveryStoredOption(*source, true);
            source->options.panoConfig.fillGaps = fill;
            const std::wstring path = save(*source, L"options.vxp");
            cbl::PanoramaProject loaded(L"p", 1, 2);
            int readLevel = -1;
            ASSERT_EQ(load(path, loaded, readLevel), 0);
            ASSERT_EQ(readLevel, level);
            EXPECT_EQ(vxtest::changedOptions(*source, loaded, level, true), std::vector<std::string>{});
        }
    }
}

} // namespace

namespace {

// Files written before the settings block held the fill colour have zeros there: the colour
// comes from the rendered-crop record as it always did, white unless the gaps are filled with it.
TEST_F(MultiRowOptions, AFileWithoutTheStoredFillColourReadsAsBefore)
{
    struct Case {
        int fill;
        int32_t expected;
    };
    for (const Case& c : {Case{1, 0x888888}, Case{2, 0xFFFFFF}}) {
        SCOPED_TRACE(c.fill);
        auto source = multiRow(3);
        source->options.panoConfig.fillGaps = c.fill;
        source->options.panoConfig.backgroundColor = 0x888888;
        std::string bytes = vxtest::fileBytes(save(*source, L"old.vxp"));
        const size_t at = 16 + cbl::ProjectFile::kFillColourAt;
        ASSERT_GT(bytes.size(), at + 4);
        ASSERT_EQ(static_cast<unsigned char>(bytes[at + 3]), 0x01) << "the colour is marked as stored";
        bytes.replace(at, 4, std::string(4, '\0'));
        cbl::PanoramaProject loaded(L"p", 1, 2);
        int level = -1;
        const vxtest::CurrentFolder here(folder);
        ASSERT_EQ(vxtest::loadBytes(bytes, folder + L"old.vxp", loaded, level), 0);
        EXPECT_EQ(loaded.options.panoConfig.backgroundColor, c.expected);
    }
}

} // namespace
