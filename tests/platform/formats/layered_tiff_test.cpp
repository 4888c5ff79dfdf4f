#include "format_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <tiffio.h>

using namespace vxtest;

namespace {

// Stands in for the program's multi-page provider: one rendered image after the other
// (B, G, R, A with opacity), then the end of the list.
struct Pages {
    int count = 3, next = 0, bytes = 1, walks = 0;
    std::vector<int> widths{9, 9, 9}, heights{5, 5, 5};
    std::vector<std::vector<uint8_t>> images;
    explicit Pages(int sampleBytes) : bytes(sampleBytes)
    {
        widths[1] = 4; // pages may differ in size
        heights[2] = 7;
        for (int i = 0; i < count; ++i) {
            std::vector<uint8_t> img(size_t(widths[size_t(i)]) * heights[size_t(i)] * 4 * size_t(bytes));
            for (size_t k = 0; k < img.size(); ++k)
                img[k] = uint8_t(k * 13 + i * 77);
            images.push_back(img);
        }
    }
};
Pages* gPages = nullptr;

const void* pageLine(void* c, int y)
{
    const size_t i = size_t(static_cast<std::vector<uint8_t>*>(c) - gPages->images.data());
    return gPages->images[i].data() + size_t(y) * size_t(gPages->widths[i]) * 4 * size_t(gPages->bytes);
}

void nextPage(cbl::_FormatLayerRecord* l)
{
    Pages& p = *gPages;
    l->reserved40 = nullptr;
    if (p.next < p.count) {
        l->layerName = "";
        l->layerWidth = p.widths[size_t(p.next)];
        l->layerHeight = p.heights[size_t(p.next)];
        l->layerGetLine = pageLine;
        l->layerContext = &p.images[size_t(p.next)];
        ++p.next;
        return;
    }
    l->layerGetLine = nullptr;
    l->layerContext = nullptr;
    p.next = 0;
    ++p.walks;
}

int writePages(const std::string& path, int32_t type, Pages& p)
{
    gPages = &p;
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.pixelType = rec.dataPixelType = type;
    rec.width = 9;
    rec.height = 5;
    rec.xResolution = rec.yResolution = cbl::format::k72Dpi;
    rec.nextLayerProc = nextPage;
    return call(formatNamed("Tagged Image File Format (TIFF)"), cbl::format::kWriteLayers, &rec);
}

} // namespace

TEST(LayeredTiff, ThreePagesRoundTripWithTheirOwnSizes)
{
    for (int32_t type : {4, 4096}) {
        SCOPED_TRACE(type);
        const int b = type == 4 ? 1 : 2;
        Pages p(b);
        const std::string path = tempDir() + "/pages3.tif";
        ASSERT_NE(writePages(path, type, p), 0);
        EXPECT_EQ(p.walks, 1);

        TIFF* t = TIFFOpen(path.c_str(), "r");
        ASSERT_TRUE(t);
        int page = 0;
        do {
            ASSERT_LT(page, p.count);
            uint32_t w = 0, h = 0;
            uint16_t spp = 0, bps = 0, extra = 0;
            uint16_t* extraTypes = nullptr;
            TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
            TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
            TIFFGetField(t, TIFFTAG_SAMPLESPERPIXEL, &spp);
            TIFFGetField(t, TIFFTAG_BITSPERSAMPLE, &bps);
            ASSERT_EQ(int(w), p.widths[size_t(page)]);
            ASSERT_EQ(int(h), p.heights[size_t(page)]);
            ASSERT_EQ(spp, 4);
            ASSERT_EQ(bps, 8 * b);
            ASSERT_TRUE(TIFFGetField(t, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes));
            EXPECT_EQ(extraTypes[0], EXTRASAMPLE_UNASSALPHA);
            std::vector<uint8_t> row(size_t(TIFFScanlineSize(t)));
            for (uint32_t y = 0; y < h; ++y) {
                ASSERT_EQ(TIFFReadScanline(t, row.data(), y, 0), 1);
                const uint8_t* src = p.images[size_t(page)].data() + size_t(y) * w * 4 * size_t(b);
                for (uint32_t x = 0; x < w; ++x) {
                    const int order[] = {2, 1, 0, 3}; // file R, G, B, A from B, G, R, A
                    for (int c = 0; c < 4; ++c)
                        ASSERT_EQ(std::memcmp(row.data() + (x * 4 + uint32_t(c)) * uint32_t(b),
                                              src + (x * 4 + uint32_t(order[c])) * uint32_t(b), size_t(b)), 0)
                            << "page " << page << " x " << x << " y " << y << " c " << c;
                }
            }
            ++page;
        } while (TIFFReadDirectory(t));
        TIFFClose(t);
        EXPECT_EQ(page, 3);
    }
}

TEST(LayeredTiff, HalfRowsAreRefusedWithoutAFile)
{
    Pages p(2);
    const std::string path = tempDir() + "/half-pages.tif";
    EXPECT_EQ(writePages(path, 1048576, p), 0);
    struct stat st {};
    EXPECT_NE(::stat(path.c_str(), &st), 0);
}
