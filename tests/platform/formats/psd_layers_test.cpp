/*
 * Writes layered PSD and PSB files through the plug-in's write command, then reads them back both
 * as a merged image and as separate layers. A LayerProvider holds the pixels. writeLayers
 * publishes it in gProvider because the layer procedure gets no pointer to it, and nextLayer then
 * picks the row getter for the current pass. The getters count their rows in the same provider, so
 * the tests can tell what was asked for and when. The provider must outlive the call, and it
 * serves one write, since its pass counter is never rewound.
 */
#include "fixtures.h"
#include "format_host.h"
#include "psd_fixtures.h"

#include "common/pixel_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>

using namespace vxtest;

namespace {

// Stands in for the program's layered-document provider: pass 0 hands out every
// layer with zero rows, passes 1 and 2 the layers (B, G, R, A with opacity), pass 3
// the merged image (host layout) for every entry, later passes zero rows again.
struct LayerProvider {
    int layers = 3, width = 0, height = 0, bytes = 1;
    int round = 0, next = 0;
    // Passes count from 0, so -1 matches none and leaves the fault switched off.
    int mutateRound = -1;  // rows of this pass differ from the others
    int failRound = -1;    // the getter gives null in this pass
    std::vector<uint8_t> zero;
    std::vector<std::vector<uint8_t>> images; // per layer, whole rows
    TestImage merged;
    std::vector<uint8_t> row;
    int rowsByRound[6] = {};

    LayerProvider(int w, int h, int32_t type) : width(w), height(h), bytes(type == 4 ? 1 : 2), merged(gradientImage(w, h, type, true))
    {
        zero.assign(size_t(w) * 4 * size_t(bytes), 0);
        row = zero;
        for (int i = 0; i < layers; ++i) {
            // Layer i has data in the rows whose number modulo 3 is i. With width 37 and 1-byte
            // samples a row is 148 bytes, so k = 148 lies in row 1: layer 1 stores uint8_t(148 * 7
            // + 31) = 43 there, while layers 0 and 2 store 0.
            std::vector<uint8_t> img(size_t(w) * h * 4 * size_t(bytes));
            for (size_t k = 0; k < img.size(); ++k) // transparent outside a band, like a rendered layer
                img[k] = (k / (4 * size_t(bytes) * size_t(w))) % 3 == size_t(i) ? uint8_t(k * 7 + i * 31) : 0;
            images.push_back(img);
        }
    }
    size_t rowBytes() const { return size_t(width) * 4 * size_t(bytes); }
};

LayerProvider* gProvider = nullptr;

const void* renderedLine(void* c, int y)
{
    auto* layer = static_cast<std::vector<uint8_t>*>(c);
    LayerProvider& p = *gProvider;
    // Counted before the failure check, so a refused row counts too. Passes from 5 on share the
    // last slot, which keeps the index inside the six entries.
    ++p.rowsByRound[std::min(p.round, 5)];
    if (p.round == p.failRound)
        return nullptr;
    // There is one row buffer for all layers, so the next call overwrites the row returned here. A
    // caller that needs it longer must copy it.
    std::memcpy(p.row.data(), layer->data() + size_t(y) * p.rowBytes(), p.rowBytes());
    // With 8-bit samples byte 5 is the green sample of pixel 1. XOR with a nonzero value changes
    // it whatever it held, so this pass is certain to differ from the others.
    if (p.round == p.mutateRound && y == 1)
        p.row[5] ^= 0x55;
    return p.row.data();
}

const void* zeroLine(void*, int)
{
    ++gProvider->rowsByRound[std::min(gProvider->round, 5)];
    return gProvider->zero.data();
}

const void* mergedLine(void*, int y)
{
    ++gProvider->rowsByRound[3];
    return gProvider->merged.line(y);
}

// Works as a small state machine: with three layers a pass is four calls, three that describe a
// layer and a fourth whose null layerGetLine marks the end. That fourth call also rewinds `next`
// and moves on to the next pass.
void nextLayer(cbl::_FormatLayerRecord* l)
{
    LayerProvider& p = *gProvider;
    if (p.next < p.layers) {
        l->layerName = "";
        l->layerWidth = p.width;
        l->layerHeight = p.height;
        l->reserved40 = nullptr;
        if (p.round == 1 || p.round == 2) {
            l->layerGetLine = renderedLine;
            // Points straight into `images`, which must not grow or move while a write is running.
            l->layerContext = &p.images[size_t(p.next)];
        } else {
            l->layerGetLine = p.round == 3 ? mergedLine : zeroLine;
            l->layerContext = nullptr;
        }
        ++p.next;
        return;
    }
    l->layerContext = nullptr;
    l->layerGetLine = nullptr;
    l->reserved40 = nullptr;
    p.next = 0;
    ++p.round;
}

int readLineCalls = 0;
int progressCalls = 0, lastDone = 0, lastTotal = 0;

// The program hands a line only `width` bytes long here; it must never be read.
void* shortLine(void*, int)
{
    ++readLineCalls;
    // Static, so the pointer stays valid after the return. It is shorter than a row of 37
    // four-byte pixels (148 bytes).
    static uint8_t line[64];
    return line;
}

int writeLayers(const char* format, const std::string& path, LayerProvider& p, int32_t type)
{
    gProvider = &p;
    // The counters are globals and would otherwise carry over from an earlier write in the same
    // run.
    readLineCalls = progressCalls = lastDone = lastTotal = 0;
    // Widens byte by byte, which is right for ASCII paths only. The record keeps a bare pointer
    // into this string, so it has to live until the call returns.
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.pixelType = type;
    rec.dataPixelType = type;
    rec.width = p.width;
    rec.height = p.height;
    rec.xResolution = rec.yResolution = cbl::format::k72Dpi;
    rec.readLineProc = shortLine;
    rec.nextLayerProc = nextLayer;
    // A lambda without captures converts to a plain function pointer, which is why the progress
    // values go to globals.
    rec.progressProc = [](int done, int total) {
        ++progressCalls;
        lastDone = done;
        lastTotal = total;
    };
    return call(formatNamed(format), cbl::format::kWrite, &rec);
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

struct Layered {
    const char* format;
    const char* file;
    int32_t type;
};

class PsdLayers : public ::testing::TestWithParam<Layered> {};

} // namespace

TEST_P(PsdLayers, ThreeLayersWalkFourPassesWithoutTheLineGetter)
{
    const Layered& c = GetParam();
    const std::string path = tempDir() + "/" + c.file;
    LayerProvider p(37, 11, c.type);
    ASSERT_EQ(writeLayers(c.format, path, p, c.type), 1);
    EXPECT_EQ(readLineCalls, 0);
    EXPECT_EQ(p.rowsByRound[0], 0) << "pass 0 gives sizes only";
    // Each of the two passes renders the layers in full: 3 * 11 = 33 rows.
    EXPECT_EQ(p.rowsByRound[1], 3 * p.height);
    EXPECT_EQ(p.rowsByRound[2], 3 * p.height);
    // All three entries of pass 3 offer the merged image, yet it may be fetched once only: 11
    // rows, not 33.
    EXPECT_EQ(p.rowsByRound[3], p.height) << "one merged image";
    // `round` reaches 3 when the end marker of pass 2 has been handed out; whether pass 3 is
    // walked to its own end is left open.
    EXPECT_GE(p.round, 3);
    EXPECT_GT(progressCalls, 1) << "a write record's propertiesOnly does not silence progress";
    EXPECT_EQ(lastDone, lastTotal);

    TestImage back(p.width, p.height, c.type);
    ASSERT_EQ(load(formatNamed(c.format), path, &back, false).answer, 1);
    EXPECT_EQ(back.pixels, p.merged.pixels);

    std::vector<PsdLayer> layers;
    int count = 0;
    ASSERT_TRUE(readPsdLayers(readFile(path), layers, count));
    EXPECT_EQ(count, -3) << "negative: the merged alpha is transparency";
    ASSERT_EQ(layers.size(), 3u);
    for (size_t i = 0; i < layers.size(); ++i) {
        const PsdLayer& l = layers[i];
        EXPECT_EQ(l.name, "Layer " + std::to_string(i + 1));
        EXPECT_EQ(l.bottom - l.top, p.height);
        EXPECT_EQ(l.right - l.left, p.width);
        ASSERT_EQ(l.ids, (std::vector<int>{-1, 0, 1, 2}));
        // Indexed by position in `ids`, not by the id itself: position 0 (id -1, alpha) takes
        // component 3, position 1 (id 0, red) takes component 2, and so on down to blue at 0.
        const int component[] = {3, 2, 1, 0}; // from B, G, R, A
        const int b = p.bytes;
        for (size_t ch = 0; ch < 4; ++ch) {
            const std::vector<uint8_t>& src = p.images[i];
            ASSERT_EQ(l.planes[ch].size(), size_t(p.width) * p.height * size_t(b));
            for (size_t px = 0; px < size_t(p.width) * p.height; ++px) {
                // The source is interleaved and the decoded plane is not. For 16 bits, pixel 2 and
                // red give source byte (2 * 4 + 2) * 2 = 20 and plane byte 4.
                const uint8_t* s = src.data() + (px * 4 + size_t(component[ch])) * size_t(b);
                const uint8_t* d = l.planes[ch].data() + px * size_t(b);
                if (b == 1) {
                    ASSERT_EQ(d[0], s[0]) << "layer " << i << " channel " << ch << " pixel " << px;
                } else {
                    // Samples are big-endian in the file and little-endian in the host's rows, so
                    // the two sides are put together in opposite order.
                    ASSERT_EQ(d[0] << 8 | d[1], s[0] | s[1] << 8) << "layer " << i << " channel " << ch << " pixel " << px;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Psd, PsdLayers, ::testing::Values(
    Layered{"Adobe Photoshop", "layers8.psd", 4}, Layered{"Adobe Photoshop", "layers16.psd", 4096},
    Layered{"Photoshop Large Document", "layers8.psb", 4}, Layered{"Photoshop Large Document", "layers16.psb", 4096}),
    [](const ::testing::TestParamInfo<Layered>& i) {
        // Test names may hold only letters, digits and underscores, so "layers8.psd" becomes
        // "layers8_psd". The cast matters because isalnum is undefined for negative values.
        std::string n = i.param.file;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(PsdLayerFailures, ProvidersThatChangeOrFailLeaveNoFile)
{
    struct Case {
        const char* name;
        int mutateRound, failRound;
        int width;
        int32_t type;
    };
    const Case cases[] = {
        {"second rendering differs", 2, -1, 37, 4},
        {"layer row missing in pass 1", -1, 1, 37, 4},
        {"layer row missing in pass 2", -1, 2, 37, 4096},
        {"half rows", -1, -1, 37, 1048576},
        {"wider than a PSD", -1, -1, 30001, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tempDir() + "/failed.psd";
        // The provider makes 8-bit or 16-bit data only. For the half-float case it stays at 8 bits
        // while the record announces 1048576, and the write is expected to fail on that type.
        LayerProvider p(c.width, 4, c.type == 4096 ? 4096 : 4);
        p.mutateRound = c.mutateRound;
        p.failRound = c.failRound;
        EXPECT_EQ(writeLayers("Adobe Photoshop", path, p, c.type), 0);
        // A failed write must leave nothing under the target name, even when the fault shows up as
        // late as pass 2.
        EXPECT_FALSE(exists(path));
        EXPECT_EQ(readLineCalls, 0);
    }
}

TEST(PsdLayerFailures, LayersComeOnlyFromTheNextLayerProcedure)
{
    // The export flags of the record say nothing: without layers the rows come from readLineProc.
    const std::string path = tempDir() + "/flagged.psd";
    TestImage src = gradientImage(12, 5, 4, true);
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.pixelType = rec.dataPixelType = 4;
    rec.width = src.width;
    rec.height = src.height;
    rec.readLineContext = &src;
    rec.readLineProc = [](void* c, int y) -> void* { return static_cast<TestImage*>(c)->line(y); };
    // The very first call already gives the end marker, so the document has no layers.
    rec.nextLayerProc = [](cbl::_FormatLayerRecord* l) { l->reserved40 = nullptr; l->layerGetLine = nullptr; };
    rec.reserved232 = 1; // the bytes other exports once used as flags
    rec.reserved421 = 1;
    ASSERT_EQ(call(formatNamed("Adobe Photoshop"), cbl::format::kWrite, &rec), 1);
    TestImage back(src.width, src.height, 4);
    ASSERT_EQ(load(formatNamed("Adobe Photoshop"), path, &back, false).answer, 1);
    EXPECT_EQ(back.pixels, src.pixels);
    std::vector<PsdLayer> layers;
    int count = 0;
    ASSERT_TRUE(readPsdLayers(readFile(path), layers, count));
    // The layer section must still parse, with a count of zero.
    EXPECT_EQ(count, 0);
}
