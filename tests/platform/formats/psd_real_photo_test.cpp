/*
 * Builds one layered PSD from three JPEG photographs, writes it through the plug-in and checks
 * both the merged image and the middle layer. The photographs are loaded first and copied onto
 * full-size canvases, one per layer plus a merged one, whose alpha has the opposite meaning. gWeir
 * then gives the callbacks access to these canvases, so it has to be set before the write, and
 * they must stay unchanged until it returns.
 */
#include "format_host.h"
#include "psd_fixtures.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vxtest;

namespace {

// The three weir photographs side by side on one canvas, as the program's layered
// export hands them out: each layer full-size and transparent outside its photograph.
struct WeirLayers {
    // Columns between the left edges of neighbouring photographs. One wider than this runs under
    // the next, whose pixels then win in the merged image.
    static constexpr int kStep = 1000;
    int width = 0, height = 0, round = 0, next = 0;
    std::vector<TestImage> layers; // B, G, R, A with opacity
    TestImage merged;              // host layout: alpha is transparency
};
WeirLayers* gWeir = nullptr;

const void* layerRow(void* c, int y) { return static_cast<TestImage*>(c)->line(y); }
const void* mergedRow(void*, int y) { return gWeir->merged.line(y); }

// Steps through the layers once per pass, ends the pass with a null layerGetLine and counts it in
// `round`. Pass 3 offers the merged canvas for every entry; the other passes, the first included,
// offer the layer's own rows.
void nextWeirLayer(cbl::_FormatLayerRecord* l)
{
    WeirLayers& w = *gWeir;
    if (w.next < int(w.layers.size())) {
        l->layerName = "";
        l->layerWidth = w.width;
        l->layerHeight = w.height;
        l->layerGetLine = w.round == 3 ? mergedRow : layerRow;
        l->layerContext = w.round == 3 ? nullptr : &w.layers[size_t(w.next)];
        ++w.next;
        return;
    }
    l->layerGetLine = nullptr;
    l->layerContext = nullptr;
    w.next = 0;
    ++w.round;
}

} // namespace

TEST(RealPhotos, WeirPhotosBecomeLayersOfOneDocument)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    WeirLayers weir;
    std::vector<TestImage> photos;
    for (int i = 1; i <= 3; ++i) {
        const std::string path = dataDir() + "/real/weir/weir_" + std::to_string(i) + ".jpg";
        // The first load asks for properties only and gives the size, which the destination of the
        // second load needs.
        const LoadResult props = load(formatNamed("JPEG Image"), path, nullptr, true);
        ASSERT_EQ(props.answer, 1);
        photos.emplace_back(props.rec.width, props.rec.height, 4);
        ASSERT_EQ(load(formatNamed("JPEG Image"), path, &photos.back(), false).answer, 1);
    }
    // The canvas is as tall as the first photograph and ends at the right edge of the third, so
    // the first two must fit within that width. Taller photographs are cut by the row loop below.
    weir.height = photos[0].height;
    weir.width = 2 * WeirLayers::kStep + photos[2].width;
    weir.merged = TestImage(weir.width, weir.height, 4);
    std::memset(weir.merged.pixels.data(), 255, weir.merged.pixels.size()); // transparent
    for (size_t i = 0; i < photos.size(); ++i) {
        TestImage layer(weir.width, weir.height, 4);
        for (int y = 0; y < weir.height && y < photos[i].height; ++y)
            for (int x = 0; x < photos[i].width; ++x) {
                // For example, column 13 of the second photograph lands in canvas column 1013, at
                // byte 4052 of the row.
                const int cx = int(i) * WeirLayers::kStep + x;
                uint8_t* d = layer.line(y) + 4 * cx;
                // Copies B, G and R only, because alpha is set separately: 255 is opaque in the
                // layer, and 0 is opaque in the merged image.
                std::memcpy(d, photos[i].line(y) + 4 * x, 3);
                d[3] = 255; // opaque
                uint8_t* m = weir.merged.line(y) + 4 * cx;
                std::memcpy(m, d, 3);
                m[3] = 0;
            }
        weir.layers.push_back(std::move(layer));
    }

    gWeir = &weir;
    const std::string path = tempDir() + "/weir.psd";
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.pixelType = rec.dataPixelType = 4;
    rec.width = weir.width;
    rec.height = weir.height;
    rec.xResolution = rec.yResolution = cbl::format::k72Dpi;
    rec.nextLayerProc = nextWeirLayer;
    ASSERT_EQ(call(formatNamed("Adobe Photoshop"), cbl::format::kWrite, &rec), 1);

    TestImage back(weir.width, weir.height, 4);
    ASSERT_EQ(load(formatNamed("Adobe Photoshop"), path, &back, false).answer, 1);
    EXPECT_EQ(back.pixels, weir.merged.pixels);
    std::vector<PsdLayer> layers;
    int count = 0;
    ASSERT_TRUE(readPsdLayers(readFile(path), layers, count));
    ASSERT_EQ(layers.size(), 3u);
    // The red channel of the middle layer is the middle photograph's.
    const PsdLayer& middle = layers[1];
    // Confirms that plane 1 is red before its samples are compared.
    ASSERT_EQ(middle.ids[1], 0);
    // Compares a grid of samples, not each pixel. Rows run to the canvas height, so the middle
    // photograph must be at least as tall as the first. Red is byte 2 of a B, G, R, A pixel, hence
    // 4 * x + 2.
    for (int y = 0; y < weir.height; y += 97)
        for (int x = 0; x < photos[1].width; x += 13)
            ASSERT_EQ(middle.planes[1][size_t(y) * weir.width + WeirLayers::kStep + x], photos[1].line(y)[4 * x + 2]);
}
