/*
 * Saves generated gradients in each writable pixel format under test, loads them back and compares
 * pixels, profile, XMP and resolution. One parameterised test does this for the table of formats,
 * and its properties load comes before the full one, as a caller would do to size its buffer. The
 * detail tests cover the BigTIFF signature, the JPEG writer's handling of the caller's rows, and
 * layers written as TIFF pages.
 */
#include "fixtures.h"
#include "format_host.h"

#include "common/pixel_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace vxtest;

namespace {

// One table row. With alpha false, alpha is not compared with the source but has to come back as
// 0.
struct RoundTrip {
    const char* format;
    const char* file;
    int32_t type;
    bool alpha;
    int tolerance; // in 8-bit steps for JPEG, else exact
};

class FormatRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Returns the difference in the units of the sample type, so 8-bit steps for type 4. The type of a
// decides how both images are read, hence they must share it. The casts are needed because line()
// is not a const method.
double componentDiff(const TestImage& a, const TestImage& b, int x, int y, int c)
{
    const size_t i = size_t(x) * 4 + size_t(c);
    switch (static_cast<cbl::tPixelType>(a.type)) {
    case cbl::tPixelType::pixRGBA8: return std::abs(int(const_cast<TestImage&>(a).line(y)[i]) - int(const_cast<TestImage&>(b).line(y)[i]));
    case cbl::tPixelType::pixRGBA16:
        return std::abs(int(reinterpret_cast<uint16_t*>(const_cast<TestImage&>(a).line(y))[i]) -
                        int(reinterpret_cast<uint16_t*>(const_cast<TestImage&>(b).line(y))[i]));
    default:
        return std::fabs(reinterpret_cast<float*>(const_cast<TestImage&>(a).line(y))[i] -
                         reinterpret_cast<float*>(const_cast<TestImage&>(b).line(y))[i]);
    }
}

} // namespace

TEST_P(FormatRoundTrip, PixelsProfileXmpAndResolutionSurvive)
{
    const RoundTrip& p = GetParam();
    const auto& f = formatNamed(p.format);
    const std::string path = tempDir() + "/" + p.file;
    TestImage src = gradientImage(67, 23, p.type, p.alpha);
    const std::vector<uint8_t> icc = largeIccProfile();
    // A JPEG segment carries at most 65533 bytes of payload, and the ICC header takes 14 of them,
    // which leaves 65519. Anything larger has to be split and joined again.
    ASSERT_GT(icc.size(), 65519u) << "profile must need two APP2 chunks";
    const std::string xmp = sampleXmp();
    SaveInput in;
    in.icc = &icc;
    in.xmp = xmp.c_str();
    // 16.16 fixed point: 300 * 65536 = 19660800, the number expected back below.
    in.dpiFixed = 300 << 16;
    ASSERT_NE(save(f, path, src, in), 0);

    const LoadResult props = load(f, path, nullptr, true);
    ASSERT_NE(props.answer, 0);
    // 0 and 3000 are both failures; the properties load may answer anything else, whereas the full
    // load must answer 1.
    ASSERT_NE(props.answer, 3000);
    EXPECT_EQ(props.rec.width, src.width);
    EXPECT_EQ(props.rec.height, src.height);
    EXPECT_EQ(props.rec.xResolution, 19660800);
    EXPECT_EQ(props.rec.yResolution, 19660800);

    TestImage back(src.width, src.height, p.type);
    Profile profile;
    const LoadResult full = load(f, path, &back, false, &profile);
    ASSERT_EQ(full.answer, 1);
    EXPECT_GT(full.progressCalls, 0);
    // Fatal, so that the memcmp below never runs over blocks of different length.
    ASSERT_EQ(size_t(profile.length), icc.size());
    EXPECT_EQ(std::memcmp(profile.data, icc.data(), icc.size()), 0);
    EXPECT_EQ(readXmp(f, path), xmp);

    double worst = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < (p.alpha ? 4 : 3); ++c)
                worst = std::max(worst, componentDiff(src, back, x, y, c));
    EXPECT_LE(worst, p.tolerance);
    if (!p.alpha) { // JPEG: every pixel opaque
        for (int y = 0; y < back.height; ++y)
            for (int x = 0; x < back.width; ++x)
                ASSERT_EQ(back.line(y)[4 * x + 3], 0);
    }
}

// Lossless formats must match exactly; the JPEG row allows 12 steps per channel. File names have
// to be unique, since the test names are made from them.
INSTANTIATE_TEST_SUITE_P(Formats, FormatRoundTrip, ::testing::Values(
    RoundTrip{"Tagged Image File Format (TIFF)", "rt8.tif", 4, true, 0},
    RoundTrip{"Tagged Image File Format (TIFF)", "rt16.tif", 4096, true, 0},
    RoundTrip{"Tagged Image File Format (TIFF)", "rtf.tif", 4194304, true, 0},
    RoundTrip{"BigTIFF", "rt8b.tif", 4, true, 0},
    RoundTrip{"BigTIFF", "rt16b.tif", 4096, true, 0},
    RoundTrip{"Portable Network Graphics (PNG)", "rt8.png", 4, true, 0},
    RoundTrip{"Portable Network Graphics (PNG)", "rt16.png", 4096, true, 0},
    RoundTrip{"JPEG Image", "rt.jpg", 4, false, 12}),
    [](const ::testing::TestParamInfo<RoundTrip>& i) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "rt8.tif"
        // becomes "rt8_tif".
        std::string n = i.param.file;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(FormatRoundTripDetails, BigTiffCarriesMagic43AndTiffRejectsIt)
{
    const std::string path = tempDir() + "/magic.tif";
    TestImage src = gradientImage(8, 8, 4, true);
    ASSERT_NE(save(formatNamed("BigTIFF"), path, src), 0);
    const std::vector<uint8_t> bytes = readFile(path);
    ASSERT_GE(bytes.size(), 4u);
    // Bytes 2 and 3 are the version, read low byte first. BigTIFF has 43 where classic TIFF has
    // 42, and the plain TIFF entry must answer 0 to it.
    EXPECT_EQ(bytes[2] | bytes[3] << 8, 43);
    EXPECT_EQ(load(formatNamed("Tagged Image File Format (TIFF)"), path, nullptr, true).answer, 0);
}

TEST(FormatRoundTripDetails, JpegColourTransformWorksOnACopyOfTheRow)
{
    const std::string path = tempDir() + "/cms.jpg";
    TestImage src = gradientImage(16, 8, 4, false);
    // Snapshot to prove that the writer leaves the caller's rows alone, which matters because
    // line() hands out the image's own memory.
    const std::vector<uint8_t> before = src.pixels;
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.pixelType = rec.filePixelType = rec.dataPixelType = 4;
    rec.width = src.width;
    rec.height = src.height;
    rec.readLineContext = &src;
    rec.readLineProc = [](void* c, int y) -> void* { return static_cast<TestImage*>(c)->line(y); };
    // Only a non-null handle is needed: the line procedure below ignores it.
    int transform = 1;
    rec.cmsTransform = &transform;
    // Replaces the row by white, a change far too large to be mistaken for JPEG loss.
    rec.cmsLineProc = [](void*, void* line, int n) { std::memset(line, 255, size_t(n) * 4); };
    ASSERT_NE(call(formatNamed("JPEG Image"), cbl::format::kWrite, &rec), 0);
    EXPECT_EQ(src.pixels, before);
    TestImage back(16, 8, 4);
    ASSERT_EQ(load(formatNamed("JPEG Image"), path, &back, false).answer, 1);
    // Byte 8 is the blue of the third pixel; near 255 it shows the transform did reach the file.
    EXPECT_GE(back.line(4)[8], 250); // the converted copy was written
}

namespace {
// State of the fake layer source. One row of five pixels at four bytes each, all zero, serves
// every line of every layer.
struct LayerRun {
    int layers = 2, handed = 0;
    std::vector<uint8_t> row = std::vector<uint8_t>(5 * 4, 0);
};
// nextLayerProc is given no context of its own, so it finds the run through this pointer, which
// must be set before the call.
LayerRun* gLayers = nullptr;
} // namespace

TEST(MultiPageTiff, AcceptsOnly8And16BitLayerRows)
{
    LayerRun run;
    gLayers = &run;
    const std::string path = tempDir() + "/pages.tif";
    const std::wstring wpath(path.begin(), path.end());
    // The type to be refused comes first, so the file left at the shared path is the one from the
    // successful 8-bit pass.
    for (int32_t type : {1048576, 4}) {
        // Reset per pass, otherwise the second would start with its layers used up.
        run.handed = 0;
        cbl::_FormatRecord rec = defaultRecord();
        rec.path = wpath.c_str();
        rec.pixelType = rec.dataPixelType = type;
        rec.nextLayerProc = [](cbl::_FormatLayerRecord* l) {
            // A null line getter tells the writer that there are no more layers.
            if (gLayers->handed == gLayers->layers) {
                l->layerGetLine = nullptr;
                return;
            }
            ++gLayers->handed;
            l->layerWidth = 5;
            l->layerHeight = 3;
            l->layerContext = gLayers;
            l->layerGetLine = [](void* c, int) -> const void* { return static_cast<LayerRun*>(c)->row.data(); };
        };
        const int answer = call(formatNamed("Tagged Image File Format (TIFF)"), cbl::format::kWriteLayers, &rec);
        if (type == 4) {
            EXPECT_NE(answer, 0);
            // Both layers must have been fetched; a writer that stopped after the first would
            // leave 1.
            EXPECT_EQ(run.handed, 2);
        } else {
            EXPECT_EQ(answer, 0) << "half rows are not what the layer provider hands out";
        }
    }
    // Has the layer size of 5 x 3, so a plain load of the file must fit it.
    TestImage page(5, 3, 4);
    EXPECT_EQ(load(formatNamed("Tagged Image File Format (TIFF)"), path, &page, false).answer, 1);
}
