// What the blenders tell a writer beside them: between the collapse's stripes every row counted
// as final already holds its final bytes, and at the end every row is counted.
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "engine/render/blending/ready_rows.h"
#include "tests/engine/render/blending/inpaint_test_support.h"
#include "tests/support/identity_exposure.h"
#include "tests/support/posed_images.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace vxtest;
using cbl::RenderImage;
using cbl::VXRenderer::Blender;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::ReadyRows;

namespace {

// Taken on the blender's thread at each progress call: rows [0, count) as they are then.
struct Snapshot {
    int count = 0;
    std::vector<uint8_t> bytes;
};
// The progress callback receives two ints and no context pointer, so the current case's ReadyRows
// and the snapshots taken from it reach the callback through these two globals.
ReadyRows* g_ready = nullptr;
std::vector<Snapshot> g_snapshots;

// Runs inside render. Reading the count once, before any copying, fixes which rows the snapshot
// vouches for: exactly those promised as final at this moment.
void snapshotProgress(int, int)
{
    const int count = g_ready->readyCount();
    // A repeated count adds no snapshot, so neighbouring entries in g_snapshots have different
    // counts. The size check at the end of the test relies on this.
    if (count <= 0 || (!g_snapshots.empty() && g_snapshots.back().count == count))
        return;
    // Row 0 is already counted here, so acquire has nothing to wait for. A wait on this thread,
    // the one that advances the count, would never end.
    StreamImage* image = g_ready->acquire(0);
    if (!image)
        return;
    // Rows are packed without gaps, so a snapshot is a plain prefix of the image and one memcmp
    // can check it.
    const size_t rowBytes = size_t(image->width) * size_t(image->bytesPerPixel);
    Snapshot s;
    s.count = count;
    s.bytes.resize(rowBytes * size_t(count));
    for (int y = 0; y < count; ++y) {
        cbl::VXRenderer::HeldRow row(image, y, true);
        std::memcpy(s.bytes.data() + rowBytes * size_t(y), row.data(), rowBytes);
    }
    g_ready->release();
    g_snapshots.push_back(std::move(s));
}

class ReadyRowsBlend : public StreamImageTest {};

TEST_F(ReadyRowsBlend, RowsCountedAsFinalAreFinal)
{
    struct Case {
        const char* name;
        bool disk;
        cbl::tInpaintMethod fill;
    };
    // Each blender runs with and without the fill. Painting changes pixels near the empty poles,
    // so a row counted before its gaps were painted would differ from the result.
    const Case cases[] = {
        {"multi-band", false, 0},
        {"multi-band, gaps painted", false, cbl::inpaintFillColour},
        {"disk blender", true, 0},
        {"disk blender, gaps painted", true, cbl::inpaintFillColour},
    };
    // The height is no multiple of the stripe height of 64: five stripes make 320 rows and 16
    // remain, so a short stripe is part of the test.
    constexpr int kWidth = 672, kHeight = 336;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<cbl::InputImage>> inputs;
        std::vector<RenderImage> images;
        // Five views round the horizon: the poles stay empty, for the fill to paint.
        for (int k = 0; k < 5; ++k) {
            // Views 90 degrees wide stand 72 degrees apart, so neighbours share 18 degrees. The
            // pattern shifts with k, which makes them disagree there and gives the blender
            // something to change.
            inputs.push_back(posedImage(64, 64, Pose{k * 72.0, 0.0, 0.0, 90.0}, [k](int x, int y, uint8_t* p) {
                p[0] = uint8_t(30 + (x * 3 + k * 40) % 180), p[1] = uint8_t(30 + (y * 5) % 180);
                p[2] = uint8_t(30 + ((x ^ y) + k * 17) % 180), p[3] = 0;
            }));
            makeIdentity(*inputs.back()->projection.exposure);
            images.emplace_back(inputs.back().get(), cbl::inputWorking, inputs.back()->workImage, !c.disk,
                                cbl::modeBilinear, nullptr, false);
        }
        BlenderOptions options;
        options.optimizeSeams = c.disk;
        options.stripeHeight = 64;
        options.inpaintMethod = c.fill;
        std::unique_ptr<Blender> blender;
        if (c.disk)
            blender = std::make_unique<cbl::VXRenderer::DiskBlending>(&options);
        else
            blender = std::make_unique<cbl::VXRenderer::FmbBlendV2>(&options);
        ReadyRows ready;
        g_ready = &ready;
        g_snapshots.clear();
        blender->readyRows = &ready;
        blender->update({0, 360, -90, 90}, cbl::transSpherical, kWidth, kHeight, images);
        StreamImage* out = nullptr;
        ASSERT_TRUE(blender->render(&out, images, nullptr, snapshotProgress, nullptr));
        std::unique_ptr<StreamImage> result(out);
        // 335 of the 336 rows are counted after render. The last is held back until finish()
        // accepts the result.
        EXPECT_EQ(ready.readyCount(), kHeight - 1) << "all but the last row until the result is accepted";
        ready.finish();
        EXPECT_EQ(ready.readyCount(), kHeight);
        // Two snapshots mean two different counts seen while render was running. A blender that
        // counted all its rows in one jump would leave at most one.
        EXPECT_GE(g_snapshots.size(), 2u) << "rows were handed on during the collapse";
        const std::vector<uint8_t> final = bytesOf(result.get());
        for (const Snapshot& s : g_snapshots)
            EXPECT_EQ(std::memcmp(s.bytes.data(), final.data(), s.bytes.size()), 0)
                << "rows below " << s.count << " changed after they were counted final";
        g_ready = nullptr;
    }
}

} // namespace
