// TIFF files with one plane per sample, as other programs write them.
#include "format_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <tiffio.h>
#include <vector>

using namespace vxtest;

namespace {

const char* const kPlanarTiff = "Tagged Image File Format (TIFF)";

struct Layout {
    uint16_t spp, bps, compression, planar;
    bool tiled;
};

uint16_t sampleAt(int x, int y, int c, uint16_t bps)
{
    const unsigned v = unsigned(x * 7 + y * 13 + c * 61) & 0xff;
    return uint16_t(bps == 16 ? v * 257 + unsigned(c) : v);
}

void writeTiff(const std::string& path, const Layout& l, int w, int h)
{
    TIFF* t = TIFFOpen(path.c_str(), "w");
    ASSERT_TRUE(t);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(h));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, l.spp);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, l.bps);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, l.planar);
    TIFFSetField(t, TIFFTAG_COMPRESSION, l.compression);
    if (l.spp == 4) {
        const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
    }
    const bool separate = l.planar == PLANARCONFIG_SEPARATE;
    const int planes = separate ? l.spp : 1, perPixel = separate ? 1 : l.spp, bytes = l.bps / 8;
    // One plane's (or the interleaved) samples of rows y0.. in a w-wide block.
    auto fill = [&](std::vector<uint8_t>& buf, int x0, int y0, int bw, int bh, int plane) {
        buf.assign(size_t(bw) * bh * perPixel * bytes, 0);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x)
                for (int s = 0; s < perPixel; ++s) {
                    const int c = separate ? plane : s;
                    const uint16_t v = x0 + x < w && y0 + y < h ? sampleAt(x0 + x, y0 + y, c, l.bps) : 0;
                    uint8_t* p = buf.data() + ((size_t(y) * bw + x) * perPixel + s) * bytes;
                    if (bytes == 2)
                        std::memcpy(p, &v, 2);
                    else
                        *p = uint8_t(v);
                }
    };
    std::vector<uint8_t> buf;
    if (l.tiled) {
        TIFFSetField(t, TIFFTAG_TILEWIDTH, 16u);
        TIFFSetField(t, TIFFTAG_TILELENGTH, 16u);
        for (int p = 0; p < planes; ++p)
            for (int y = 0; y < h; y += 16)
                for (int x = 0; x < w; x += 16) {
                    fill(buf, x, y, 16, 16, p);
                    ASSERT_GE(TIFFWriteTile(t, buf.data(), uint32_t(x), uint32_t(y), 0, uint16_t(p)), 0);
                }
    } else {
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 3u); // several strips, the last one short
        for (int p = 0; p < planes; ++p)
            for (int y = 0; y < h; ++y) {
                fill(buf, 0, y, w, 1, p);
                ASSERT_EQ(TIFFWriteScanline(t, buf.data(), uint32_t(y), uint16_t(p)), 1);
            }
    }
    TIFFClose(t);
}

} // namespace

TEST(PlanarTiff, SeparatePlanesLoadLikeInterleavedSamples)
{
    const std::string d = tempDir();
    const int w = 37, h = 20;
    for (uint16_t spp : {uint16_t(3), uint16_t(4)})
        for (uint16_t bps : {uint16_t(8), uint16_t(16)})
            for (uint16_t compression : {uint16_t(COMPRESSION_NONE), uint16_t(COMPRESSION_ADOBE_DEFLATE)})
                for (bool tiled : {false, true}) {
                    SCOPED_TRACE(testing::Message() << spp << " samples, " << bps << " bits, compression "
                                                    << compression << (tiled ? ", tiles" : ", strips"));
                    writeTiff(d + "/contig.tif", {spp, bps, compression, PLANARCONFIG_CONTIG, tiled}, w, h);
                    writeTiff(d + "/planes.tif", {spp, bps, compression, PLANARCONFIG_SEPARATE, tiled}, w, h);
                    const LoadResult props = load(formatNamed(kPlanarTiff), d + "/planes.tif", nullptr, true);
                    ASSERT_EQ(props.answer, 1);
                    EXPECT_EQ(props.rec.width, w);
                    for (int32_t type : {4, 4096}) {
                        TestImage contig(w, h, type), planes(w, h, type);
                        ASSERT_EQ(load(formatNamed(kPlanarTiff), d + "/contig.tif", &contig, false).answer, 1);
                        ASSERT_EQ(load(formatNamed(kPlanarTiff), d + "/planes.tif", &planes, false).answer, 1) << type;
                        EXPECT_TRUE(contig.pixels == planes.pixels) << type;
                        EXPECT_NE(contig.pixels[0], contig.pixels[contig.rowBytes() + 4]); // not a flat image
                    }
                }
}
