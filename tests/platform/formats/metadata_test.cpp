#include "fixtures.h"
#include "format_host.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vxtest;

namespace {

std::vector<uint8_t> app1Exif(bool le)
{
    std::vector<uint8_t> p{'E', 'x', 'i', 'f', 0, 0};
    const std::vector<uint8_t> tiff = sampleExifTiff(le);
    p.insert(p.end(), tiff.begin(), tiff.end());
    return p;
}

std::vector<uint8_t> app1Xmp(const std::string& xmp)
{
    const char id[] = "http://ns.adobe.com/xap/1.0/";
    std::vector<uint8_t> p(id, id + sizeof id);
    p.insert(p.end(), xmp.begin(), xmp.end());
    return p;
}

// ICC in APP2 chunks as the ICC specification lays them out.
std::vector<std::pair<int, std::vector<uint8_t>>> app2Icc(const std::vector<uint8_t>& icc)
{
    std::vector<std::pair<int, std::vector<uint8_t>>> out;
    const size_t chunk = 65519;
    const int count = int((icc.size() + chunk - 1) / chunk);
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> p{'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0, uint8_t(i + 1), uint8_t(count)};
        const size_t from = size_t(i) * chunk, to = std::min(icc.size(), from + chunk);
        p.insert(p.end(), icc.begin() + long(from), icc.begin() + long(to));
        out.push_back({0xE2, p});
    }
    return out;
}

} // namespace

class JpegExif : public ::testing::TestWithParam<bool> {};

TEST_P(JpegExif, TagsRawBlockAndResaveWithListedGps)
{
    const bool le = GetParam();
    const auto& jpeg = formatNamed("JPEG Image");
    const std::vector<uint8_t> icc = largeIccProfile();
    const std::string xmp = sampleXmp();
    std::vector<std::pair<int, std::vector<uint8_t>>> segments{{0xE1, app1Exif(le)}, {0xE1, app1Xmp(xmp)}};
    for (auto& s : app2Icc(icc))
        segments.push_back(s);
    const std::string path = tempDir() + (le ? "/exif_ii.jpg" : "/exif_mm.jpg");
    writeFile(path, jpegWithSegments(32, 16, segments));

    FakeExif exif;
    Profile profile;
    TestImage img(32, 16, 4);
    ASSERT_EQ(load(jpeg, path, &img, false, &profile, &exif).answer, 1);
    const FakeExif::Tag* focal = exif.find(37386);
    ASSERT_TRUE(focal);
    EXPECT_EQ(focal->raw[0], 28u);
    EXPECT_EQ(focal->raw[1], 10u);
    ASSERT_TRUE(exif.find(274));
    EXPECT_EQ(exif.find(274)->value, " 6");
    ASSERT_TRUE(exif.find(271));
    EXPECT_EQ(exif.find(271)->value, "TestCam");
    ASSERT_TRUE(exif.find(2));
    EXPECT_EQ(exif.find(2)->raw[4], 15250u);
    const std::vector<uint8_t> payload = app1Exif(le);
    ASSERT_TRUE(exif.block);
    ASSERT_EQ((exif.block[0] << 8 | exif.block[1]), int(payload.size() + 2));
    EXPECT_EQ(std::memcmp(exif.block + 2, payload.data(), payload.size()), 0);
    EXPECT_EQ(size_t(profile.length), icc.size());

    // Saving a panorama: the host drops the block when it adds GPS tags.
    delete[] exif.block;
    exif.block = nullptr;
    exif.add(1, "S", {'S'});
    exif.add(2, "", {33, 1, 51, 1, 6000, 1000});
    SaveInput in;
    in.icc = &icc;
    in.xmp = xmp.c_str();
    in.exif = &exif;
    const std::string out = tempDir() + (le ? "/exif_ii_saved.jpg" : "/exif_mm_saved.jpg");
    ASSERT_NE(save(jpeg, out, img, in), 0);

    FakeExif again;
    Profile profileAgain;
    ASSERT_EQ(load(jpeg, out, nullptr, true, &profileAgain, &again).answer, 1);
    ASSERT_TRUE(again.find(305));
    EXPECT_EQ(again.find(305)->value, "Vexora 3.6.7 Zel");
    ASSERT_TRUE(again.find(274));
    EXPECT_EQ(again.find(274)->value, " 1");
    ASSERT_TRUE(again.find(1));
    EXPECT_EQ(again.find(1)->value, "S");
    ASSERT_TRUE(again.find(2));
    EXPECT_EQ(again.find(2)->raw[0], 33u);
    EXPECT_EQ(again.find(2)->raw[4], 6000u);
    ASSERT_TRUE(again.find(37386));
    EXPECT_EQ(again.find(37386)->raw[0], 28u);
    EXPECT_EQ(again.find(271)->value, "TestCam");
    ASSERT_EQ(size_t(profileAgain.length), icc.size());
    EXPECT_EQ(std::memcmp(profileAgain.data, icc.data(), icc.size()), 0);
    EXPECT_EQ(readXmp(jpeg, out), xmp);
}

INSTANTIATE_TEST_SUITE_P(ByteOrder, JpegExif, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "II" : "MM"; });

TEST(JpegExifBlock, SoundRawBlockIsWrittenWithOrientationOne)
{
    const auto& jpeg = formatNamed("JPEG Image");
    const std::string path = tempDir() + "/block_src.jpg";
    writeFile(path, jpegWithSegments(16, 8, {{0xE1, app1Exif(false)}}));
    FakeExif exif;
    TestImage img(16, 8, 4);
    ASSERT_EQ(load(jpeg, path, &img, false, nullptr, &exif).answer, 1);
    ASSERT_TRUE(exif.block);
    const std::vector<uint8_t> kept(exif.block, exif.block + (exif.block[0] << 8 | exif.block[1]));
    SaveInput in;
    in.exif = &exif;
    const std::string out = tempDir() + "/block_out.jpg";
    ASSERT_NE(save(jpeg, out, img, in), 0);
    EXPECT_EQ(std::vector<uint8_t>(exif.block, exif.block + kept.size()), kept) << "the host's block stays as it was";
    FakeExif again;
    ASSERT_EQ(load(jpeg, out, nullptr, true, nullptr, &again).answer, 1);
    EXPECT_EQ(again.find(274)->value, " 1");
    EXPECT_EQ(again.find(37386)->raw[1], 10u);
}

TEST(FilePixelType, PropertiesOnlyReportsTheFileLayoutWithoutRowsOrProgress)
{
    struct Case { const char* format; const char* file; int32_t saveType; int32_t expected; };
    // Files written through the plug-ins, plus grey ones from the JPEG writer of the test.
    const Case cases[] = {
        {"Tagged Image File Format (TIFF)", "fpt8.tif", 4, 4},
        {"Tagged Image File Format (TIFF)", "fpt16.tif", 4096, 4096},
        {"Tagged Image File Format (TIFF)", "fptf.tif", 4194304, 4194304},
        {"Tagged Image File Format (TIFF)", "fpth.tif", 1048576, 4194304},
        {"BigTIFF", "fpt16b.tif", 4096, 4096},
        {"Portable Network Graphics (PNG)", "fpt8.png", 4, 4},
        {"Portable Network Graphics (PNG)", "fpt16.png", 4096, 4096},
        {"JPEG Image", "fpt.jpg", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto& f = formatNamed(c.format);
        const std::string path = tempDir() + "/" + c.file;
        TestImage src(9, 5, c.saveType);
        ASSERT_NE(save(f, path, src), 0);
        TestImage dest(9, 5, 4);
        const LoadResult r = load(f, path, &dest, true);
        EXPECT_EQ(r.answer, 1);
        EXPECT_EQ(r.rec.filePixelType, c.expected);
        EXPECT_EQ(r.rec.width, 9);
        EXPECT_EQ(r.rec.height, 5);
        EXPECT_EQ(dest.linesTaken, 0);
        EXPECT_EQ(r.progressCalls, 0);
    }
}
