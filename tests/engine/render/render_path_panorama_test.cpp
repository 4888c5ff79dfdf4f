// The render path behind a real projection: the nine views of the synthetic row placed by their
// known orientations into an equirectangular raster on the pool. Neighbouring views must agree
// where they overlap, the horizon band must be covered, and a dithered, corrected render must
// not depend on the number of workers. VX_RENDER_DUMP=<folder> writes the picture as a BMP.
#include "engine/geometry/exposure_correction.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/projection.h"
#include "engine/render/render_path.h"
#include "render_records.h"
#include "tests/support/test_data.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

using namespace cbl;
using namespace rendertest;
using VXRenderer::Projection;

namespace {

// Both directions come to 4 pixels per degree: 1440 / 360 and 720 / 180.
constexpr int kViews = 9, kW = 1440, kH = 720;

// Index i means the same view in both vectors, and loadViews appends to them together. The raw
// pointers in pixels are valid only as long as inputs lives.
struct Views {
    std::vector<std::unique_ptr<InputImage>> inputs;
    std::vector<PanoImage*> pixels; // owned by the inputs
};

ImageFormats* formatHost()
{
    // Kept loaded until the process ends, as the program keeps its plug-ins.
    static ImageFormats* host = [] {
        auto* formats = new ImageFormats;
        const std::string bin = VX_BIN_DIR;
        formats->formatCount = formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        return formats;
    }();
    return host;
}

// Reads yaw, pitch, roll and hfov of every view from truth.json.
bool loadViews(Views& v)
{
    std::ifstream file(vxtest::dataDir() + "/synthetic/row/truth.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::string json = text.str();
    // The four keys must follow one another in this order with nothing but a comma and white space
    // between them; an entry written otherwise is not matched. Groups 1 to 4 are yaw, pitch, roll
    // and hfov.
    const std::regex entry("\"yaw\":\\s*([-0-9.eE]+),\\s*\"pitch\":\\s*([-0-9.eE]+),\\s*\"roll\":\\s*([-0-9.eE]+),"
                           "\\s*\"hfov\":\\s*([-0-9.eE]+)");
    int n = 0;
    Formats = formatHost();
    // The n-th match is paired with the n-th picture, so the entries in the JSON must stand in
    // file order. Matches after the ninth are ignored.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), entry); it != std::sregex_iterator() && n < kViews;
         ++it, ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "/synthetic/row/view%02d.jpg", n);
        const std::string path = vxtest::dataDir() + name;
        auto image = std::make_unique<PanoImage>(1200, 800, tPixelType::pixRGBA8);
        image->fileInfo.fileName = std::wstring(path.begin(), path.end());
        image->fileInfo.options.width = 1200;
        image->fileInfo.options.height = 800;
        if (!image->readFromFile(nullptr, &image->profile, false))
            return false;
        auto input = std::make_unique<InputImage>();
        input->projection.yaw = std::stod((*it)[1]);
        input->projection.pitch = std::stod((*it)[2]);
        input->projection.roll = std::stod((*it)[3]);
        input->projection.hFov = std::stod((*it)[4]);
        // Ownership passes to the input here; until this line the unique_ptr frees the image on an
        // early return. The pointer kept in pixels is a plain second reference.
        input->fullImage = image.release();
        v.pixels.push_back(input->fullImage);
        v.inputs.push_back(std::move(input));
    }
    Formats = nullptr;
    // Fewer than nine entries count as a failure, because render and the tests index all nine
    // views without checking.
    return n == kViews;
}

// Renders the given views (all when only is -1) into a fresh empty raster.
std::vector<pixRGBA8> render(Views& v, int only, tmapLineType kind, tBlendMethod blend, int threads)
{
    std::vector<RenderImage> images;
    for (int i = 0; i < kViews; ++i)
        if (only < 0 || only == i)
            images.emplace_back(v.inputs[size_t(i)].get(), 2, v.pixels[size_t(i)], false, modeBilinear, nullptr, false);
    // Every byte starts at 255, and an alpha of 255 is how the tests recognise a pixel that no
    // view has drawn.
    std::vector<pixRGBA8> raster(size_t(kW) * kH);
    for (pixRGBA8& p : raster)
        p.B = p.G = p.R = p.A = 255;
    RenderInByteArray destination(kW, kH, kW * 4, reinterpret_cast<unsigned char*>(raster.data()));
    // The record only points to the local image list and destination, so both have to stay alive
    // until the map call below has returned.
    tmapLineInfo info;
    info.images = &images;
    info.destination = &destination;
    info.blendMethod = blend;
    RenderPath path(images, &destination, kind, stripeKeep, &info);
    // A skipped view would leave a hole or an empty raster, and the comparisons would then be made
    // on less than was asked for.
    EXPECT_FALSE(path.hasSkippedImages());
    // With one thread the pool is not started here at all, which gives the reference that the
    // eight-worker render is compared with.
    if (threads > 1)
        ThreadPool::pool.start(threads);
    const mappingTransform out = panorama(transSpherical, kW, kH);
    Projection projection(true, 128, 64, 8);
    projection.update(images, kW, kH, out, out, tmatrix4x4::identity(), false, false);
    projection.map({0, 0, kW, kH}, &path, -1, false, nullptr, nullptr, nullptr);
    // Stopped before the raster is returned, so each render starts the pool again with its own
    // number of workers.
    if (threads > 1)
        ThreadPool::pool.stop();
    return raster;
}

void dump(const std::vector<pixRGBA8>& raster, const char* name)
{
    const char* folder = std::getenv("VX_RENDER_DUMP");
    if (!folder || !*folder)
        return;
    tbaseImageData image(kW, kH, tPixelType::pixRGBA8);
    // Copied row by row through the row pointers, so nothing is assumed about how the image lays
    // its rows out in memory.
    for (int y = 0; y < kH; ++y)
        std::memcpy(image.rows[y], &raster[size_t(y) * kW], size_t(kW) * 4);
    const std::string path = std::string(folder) + "/" + name;
    BmpIO::saveAsRGBBMP(&image, std::wstring(path.begin(), path.end()).c_str());
}

// The views are read once and shared by the whole suite, so a test that alters their projection
// records has to put them back before it ends.
class RealRow : public ::testing::Test {
protected:
    static Views* views;
    static void SetUpTestSuite()
    {
        if (!vxtest::dataPresent("synthetic/row/truth.json"))
            return;
        views = new Views;
        // A failed load leaves the pointer null, which SetUp then reports for each test instead of
        // letting it run on half a row.
        if (!loadViews(*views)) {
            delete views;
            views = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete views;
        views = nullptr;
    }
    void SetUp() override
    {
        VX_REQUIRE_DATA("synthetic/row/truth.json");
        ASSERT_NE(views, nullptr) << "the views could not be read";
    }
};
Views* RealRow::views = nullptr;

TEST_F(RealRow, NeighboursAgreeWhereTheyOverlapAndTheHorizonIsCovered)
{
    // Each view is drawn alone and without seam blending, so an overlap can be compared pixel by
    // pixel between two independent renders.
    std::vector<std::vector<pixRGBA8>> single;
    for (int i = 0; i < kViews; ++i)
        single.push_back(render(*views, i, mapCorrectedTransparent, blendReplace, 1));
    // This joint render serves the coverage check at the end: rows 340 to 379, which is 5 degrees
    // on either side of the horizon at 4 pixels per degree.
    const std::vector<pixRGBA8> all = render(*views, -1, mapCorrectedTransparent, blendSoftSeam, 8);
    dump(all, "row_softseam.bmp");
    for (int i = 0; i < kViews; ++i) {
        // The row closes into a full circle: for i = 8 the neighbour is (8 + 1) % 9 = 0.
        const int j = (i + 1) % kViews;
        double diff = 0;
        int shared = 0;
        for (size_t p = 0; p < single[size_t(i)].size(); ++p) {
            const pixRGBA8 &a = single[size_t(i)][p], &b = single[size_t(j)][p];
            if (a.A == 255 || b.A == 255)
                continue;
            diff += std::abs(a.G - b.G) + std::abs(a.R - b.R) + std::abs(a.B - b.B);
            ++shared;
        }
        SCOPED_TRACE(testing::Message() << "views " << i << " and " << j);
        // Must stay ahead of the mean: it also guarantees that the division by shared is not by
        // zero.
        ASSERT_GT(shared, 4000) << "neighbours overlap";
        // The sum covers three channels, hence the factor 3: a diff of 36000 over 4000 shared
        // pixels gives 3.0 levels per channel.
        EXPECT_LT(diff / (3.0 * shared), 6.0) << "mean difference in the overlap";
        std::printf("views %d/%d: %d shared, mean difference %.2f\n", i, j, shared, diff / (3.0 * shared));
    }
    // Every pixel of the horizon row is covered.
    for (int y = kH / 2 - 20; y < kH / 2 + 20; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_NE(all[size_t(y) * kW + x].A, 255) << x << "," << y;
}

TEST_F(RealRow, DitheredCorrectedRenderIsTheSameOnOneAndEightWorkers)
{
    // A gain other than 1 gives the exposure correction something to change. updateLUTs follows
    // each change of gain, here and in the loop that resets it.
    for (auto& input : views->inputs) {
        input->projection.exposure->gain = 1.3;
        input->projection.exposure->updateLUTs();
    }
    const std::vector<pixRGBA8> one = render(*views, -1, mapCorrectedDithered, blendSoftSeam, 1);
    const std::vector<pixRGBA8> eight = render(*views, -1, mapCorrectedDithered, blendSoftSeam, 8);
    // Compares all four bytes of each pixel, alpha included. It is an EXPECT and not an ASSERT so
    // that the loop below still resets the gain after a mismatch.
    EXPECT_EQ(std::memcmp(one.data(), eight.data(), one.size() * 4), 0);
    for (auto& input : views->inputs) {
        input->projection.exposure->gain = 1.0;
        input->projection.exposure->updateLUTs();
    }
}

} // namespace
