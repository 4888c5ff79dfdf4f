// Layered files written from a made-up document through the real plug-ins: the layers read
// back equal the document's rows as converted for the file, the merged image the panorama;
// a layer that fails leaves the old file alone.
#include "format_host.h"
#include "psd_fixtures.h"

#include "common/pixel_convert.h"
#include "engine/document/layers/layer_output.h"
#include "tests/support/layer_document.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_output.h"
#include "engine/imaging/buffers/image_data.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstring>
#include <string>
#include <vector>

using namespace vxtest;
using cbl::LayeredKind;

namespace {

// formatNamed() compares whole names, so these must match the plug-ins' registered names exactly.
const char* const kPsd = "Adobe Photoshop";
const char* const kLayeredTiff = "Tagged Image File Format (TIFF)";

// Gives the tests one way to write a layered file: write() prepares a record and passes it, with
// the format's plug-in entry, to writeLayeredFile. The record gets a callback for the next layer
// where save() sets a row reader, and size and pixel type are not set here. Its path points into a
// local string, so it is valid only until write() returns.
class LayeredExport : public StreamImageTest {
protected:
    bool write(LayerDocument& doc, LayeredKind kind, const char* format, const std::string& path)
    {
        const std::wstring wpath(path.begin(), path.end());
        cbl::_FormatRecord rec = defaultRecord();
        rec.path = wpath.c_str();
        rec.xResolution = rec.yResolution = cbl::format::k72Dpi;
        rec.nextLayerProc = ImageFormats::NextLayerProc;
        return cbl::writeLayeredFile(&doc, kind, formatNamed(format).entry, &rec);
    }
};

// Sample c (B, G, R, A) of pixel x in a file row of B, G, R, A.
unsigned sampleOf(const std::vector<uint8_t>& row, int x, int c, int bytes)
{
    // Samples are interleaved: pixel 3, sample 2 at two bytes each starts at (3 * 4 + 2) * 2 = 28.
    const uint8_t* s = row.data() + (size_t(x) * 4 + size_t(c)) * size_t(bytes);
    // 16-bit samples have the low byte first, so 34 12 reads as 0x1234.
    return bytes == 1 ? s[0] : unsigned(s[0] | s[1] << 8);
}

TEST_F(LayeredExport, PsdLayersAndMergedImageRoundTrip)
{
    // One pass with 8-bit samples and one with 16-bit; b is the number of bytes per sample in the
    // checks below.
    for (bool deep : {false, true}) {
        SCOPED_TRACE(deep);
        const int W = 50, H = 40, b = deep ? 2 : 1;
        LayerDocument doc(3, W, H, W, H, deep);
        const std::string path = folder + "/layers.psd";
        ASSERT_TRUE(write(doc, LayeredKind::Document, kPsd, path));
        // Six renders for three layers, where the page file in the next test takes three.
        EXPECT_EQ(doc.renderCalls, 6);
        EXPECT_EQ(doc.exitCalls, 1);

        std::vector<PsdLayer> layers;
        int count = 0;
        ASSERT_TRUE(readPsdLayers(readFile(path), layers, count));
        ASSERT_EQ(layers.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const PsdLayer& l = layers[i];
            // Channel -1 is the transparency mask, and 0, 1 and 2 are red, green and blue. The
            // planes are read in this order below.
            ASSERT_EQ(l.ids, (std::vector<int>{-1, 0, 1, 2}));
            // The size is checked before the planes are indexed, since the offsets below assume W
            // by H samples in each plane.
            ASSERT_EQ(l.right - l.left, W);
            ASSERT_EQ(l.bottom - l.top, H);
            // Maps a plane's position to its place in a B, G, R, A row: plane 0, the mask, is
            // sample 3, and plane 1, red, is sample 2.
            const int component[] = {3, 2, 1, 0};
            for (int y = 0; y < H; ++y) {
                const std::vector<uint8_t> want = doc.fileRow(int(i), y, deep);
                for (int ch = 0; ch < 4; ++ch)
                    for (int x = 0; x < W; ++x) {
                        // Each channel is a plane of its own, so pixel (2, 1) is sample 1 * 50 + 2
                        // = 52, at byte 104 when b is 2.
                        const uint8_t* d = l.planes[size_t(ch)].data() + (size_t(y) * W + size_t(x)) * size_t(b);
                        // PSD stores the high byte first, the reverse of the expected rows, so
                        // both sides are turned into numbers before they are compared.
                        const unsigned got = b == 1 ? d[0] : unsigned(d[0] << 8 | d[1]);
                        ASSERT_EQ(got, sampleOf(want, x, component[ch], b))
                            << "layer " << i << " channel " << ch << " x " << x << " y " << y;
                    }
            }
        }

        if (!deep) { // the second layer as read back, for a look: transparency in the fourth byte
            cbl::tbaseImageData look(W, H, cbl::tPixelType::pixRGBA8);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const size_t at = size_t(y) * W + size_t(x);
                    uint8_t* p = look.rows[y] + 4 * x;
                    p[0] = layers[1].planes[3][at];
                    p[1] = layers[1].planes[2][at];
                    p[2] = layers[1].planes[1][at];
                    // The file's mask holds opacity and the host pixel its inverse: an opaque 255
                    // becomes 0.
                    p[3] = uint8_t(255 - layers[1].planes[0][at]);
                }
            writeTestPng(look, "layered_export_layer2.png");
        }

        // The merged image, through the format host, is the panorama in the file's depth.
        TestImage back(W, H, deep ? 4096 : 4);
        // This checks a different part of the file from the layer loop: the load goes through the
        // host and gets the merged image, and back must already have the size and type to be
        // filled.
        ASSERT_EQ(load(formatNamed(kPsd), path, &back, false).answer, 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The document's panorama has 8-bit samples in both passes, so the deep pass
                // widens each pixel to 16 bits before it compares all 8 bytes.
                const cbl::pixRGBA8& p = doc.panoImage->row<cbl::pixRGBA8>(y)[x];
                if (deep) {
                    cbl::pixRGBA16 want;
                    cbl::convert(p, want);
                    ASSERT_EQ(std::memcmp(back.line(y) + 8 * x, &want, 8), 0) << x << "," << y;
                } else {
                    ASSERT_EQ(std::memcmp(back.line(y) + 4 * x, &p, 4), 0) << x << "," << y;
                }
            }
    }
}

TEST_F(LayeredExport, TiffPagesRoundTrip)
{
    for (bool deep : {false, true}) {
        SCOPED_TRACE(deep);
        const int W = 50, H = 40, b = deep ? 2 : 1;
        LayerDocument doc(3, W, H, W, H, deep);
        const std::string path = folder + "/pages.tif";
        ASSERT_TRUE(write(doc, LayeredKind::Pages, kLayeredTiff, path));
        // Pages hold no merged image, so one render for each of the three layers is enough.
        EXPECT_EQ(doc.renderCalls, 3);
        EXPECT_EQ(doc.exitCalls, 1);

        // Read with libtiff itself and not through the plug-in, so a mistake shared by the
        // plug-in's writer and reader cannot hide.
        TIFF* t = TIFFOpen(path.c_str(), "r");
        ASSERT_TRUE(t);
        int page = 0;
        do {
            // Stops at a fourth page before the document is asked for a layer it lacks; the check
            // after the loop catches too few pages.
            ASSERT_LT(page, 3);
            uint32_t w = 0, h = 0;
            uint16_t bps = 0;
            TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
            TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
            TIFFGetField(t, TIFFTAG_BITSPERSAMPLE, &bps);
            ASSERT_EQ(int(w), W);
            ASSERT_EQ(int(h), H);
            ASSERT_EQ(bps, 8 * b);
            // Four samples for each of 50 pixels make 200 bytes, or 400 in the deep pass.
            std::vector<uint8_t> row(size_t(TIFFScanlineSize(t)));
            for (int y = 0; y < H; ++y) {
                ASSERT_EQ(TIFFReadScanline(t, row.data(), uint32_t(y), 0), 1);
                const std::vector<uint8_t> want = doc.fileRow(page, y, deep);
                // Gives the place in the expected B, G, R, A row for each file sample: red, first
                // in the file, is third there.
                const int order[] = {2, 1, 0, 3}; // file R, G, B, A
                for (int x = 0; x < W; ++x)
                    for (int c = 0; c < 4; ++c)
                        ASSERT_EQ(std::memcmp(row.data() + (size_t(x) * 4 + size_t(c)) * size_t(b),
                                              want.data() + (size_t(x) * 4 + size_t(order[c])) * size_t(b), size_t(b)),
                                  0)
                            << "page " << page << " x " << x << " y " << y << " c " << c;
            }
            ++page;
        } while (TIFFReadDirectory(t));
        TIFFClose(t);
        EXPECT_EQ(page, 3);
    }
}

TEST_F(LayeredExport, AFailedLayerLeavesTheOldFile)
{
    struct Case {
        LayeredKind kind;
        const char* format;
        const char* file;
    };
    for (const Case c : {Case{LayeredKind::Document, kPsd, "old.psd"}, Case{LayeredKind::Pages, kLayeredTiff, "old.tif"}}) {
        SCOPED_TRACE(c.file);
        const std::string path = folder + "/" + c.file;
        // Seven bytes that are no valid image, zero included, so even a small rewrite of the old
        // file would show in the comparison.
        const std::vector<uint8_t> old = {'o', 'l', 'd', 0, 1, 2, 3};
        writeFile(path, old);
        LayerDocument doc(3, 50, 40, 50, 40, false);
        // The document has three layers, so the failure comes from rendering and not from a
        // missing layer or a bad path.
        doc.failAt = 1;
        EXPECT_FALSE(write(doc, c.kind, c.format, path));
        EXPECT_EQ(readFile(path), old);
        // A failed write must end the plug-in's work just as a good one does: one exit call, and
        // the target unlocked.
        EXPECT_EQ(doc.exitCalls, 1);
        EXPECT_TRUE(doc.targetUnlocked());
        // Keeping the old file is not enough: no file with .part- in its name may stay behind in
        // the folder either.
        for (const std::string& name : filesIn(folder))
            EXPECT_EQ(name.find(".part-"), std::string::npos) << name;
    }
}

} // namespace
