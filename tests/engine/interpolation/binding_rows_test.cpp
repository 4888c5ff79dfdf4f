// The cursor samplers of a streamed record: for every mode, pixel type and wrap setting, one
// cursor kept over a whole run of samples gives the same bits as a sampler call each, with
// blocks that hold a window and blocks too small for one; nothing stays locked after it.
#include "engine/imaging/stream/stream_row_cursor.h"
#include "tests/engine/render/render_image_test_support.h"

#include <cmath>

using namespace vxtest;
using cbl::RenderImage;
using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;
using cbl::VXRenderer::StreamRowCursor;

namespace {

constexpr int kRowsW = 10, kRowsH = 40; // lines need no padding, so a block holds exactly its rows

template <class P> RenderImage::RowSampler<P> rowSamplerOf(const RenderImage& r)
{
    if constexpr (std::is_same_v<P, cbl::pixRGBA8>) return r.rowSamplerRGBA8;
    else if constexpr (std::is_same_v<P, cbl::pixRGBA16>) return r.rowSamplerRGBA16;
    else if constexpr (std::is_same_v<P, cbl::pixRGBAHalf>) return r.rowSamplerHalf;
    else return r.rowSamplerFloat;
}

template <class P> std::unique_ptr<StreamImage> randomStream(int blockRows)
{
    DiskStreamImgManager::setBlockBytesOverride(uint32_t(blockRows * kRowsW * int(sizeof(P))));
    auto image = std::make_unique<StreamImage>(kRowsW, kRowsH, P::code, 2);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    std::mt19937 rng(4321u + unsigned(sizeof(P)));
    for (int y = 0; y < kRowsH; ++y) {
        P* line = reinterpret_cast<P*>(image->getLine(y, false));
        for (int x = 0; x < kRowsW; ++x)
            line[x] = randomPixel<P>(rng);
        image->unlockLine(y);
    }
    DiskStreamImgManager::setBlockBytesOverride(0);
    return image;
}

template <class P> void checkRun(int blockRows, bool wrap)
{
    auto stream = randomStream<P>(blockRows);
    for (int mode = 0; mode <= 12; ++mode) {
        SCOPED_TRACE(testing::Message() << typeName<P>() << " blocks of " << blockRows << (wrap ? " wrap" : "")
                                        << " mode " << mode);
        RenderImage r;
        streamRecord(r, stream.get(), cbl::tInterpolationMode(mode), wrap);
        const RenderImage::RowSampler<P> rows = rowSamplerOf<P>(r);
        ASSERT_NE(rows, nullptr);
        StreamRowCursor cursor;
        // Down the image and back across every block edge, now and then outside it.
        for (int i = 0; i < 400; ++i) {
            const double x = -1.5 + (kRowsW + 3.0) * double((i * 37) % 400) / 400.0;
            const double y = i < 200 ? -1.5 + (kRowsH + 3.0) * i / 200.0 : kRowsH + 1.5 - (kRowsH + 3.0) * (i - 200) / 200.0;
            const double yy = y + 0.4 * std::sin(i * 0.7);
            P got;
            std::memset(static_cast<void*>(&got), 0x5a, sizeof got);
            (r.*rows)(x, yy, got, cursor);
            const P expected = sampleRecord<P>(r, x, yy);
            ASSERT_TRUE(sameBits(got, expected)) << "at " << x << ", " << yy;
        }
        EXPECT_EQ(cursor.holds(), blockRows >= StreamRowCursor::kMaxWindowRows);
        cursor.release();
        EXPECT_EQ(lockSum(*stream), 0);
    }
}

TEST(InterpolatorBinding, CursorSamplersEqualTheStreamSamplers)
{
    forEachPixelType([](auto tag) {
        using P = typename decltype(tag)::type;
        for (int blockRows : {StreamRowCursor::kMaxWindowRows, 3})
            for (bool wrap : {false, true})
                checkRun<P>(blockRows, wrap);
    });
}

TEST(InterpolatorBinding, InMemoryRecordsHaveNoCursorSamplers)
{
    TwinSources<cbl::pixRGBA8> src(kRowsW, 7, 5);
    RenderImage r(nullptr, 2, src.memory.get(), false, cbl::modeBilinear, nullptr, false);
    EXPECT_NE(r.interpolatorRGBA8, nullptr);
    EXPECT_EQ(r.rowSamplerRGBA8, nullptr);
    EXPECT_EQ(r.rowSamplerFloat, nullptr);
    // A streamed record assigned over it gets them, and a copy of that keeps them.
    RenderImage s;
    streamRecord(s, src.stream.get(), cbl::modeBicubicNormal, false);
    r = s;
    EXPECT_NE(r.rowSamplerRGBA16, nullptr);
    RenderImage moved(std::move(r));
    EXPECT_NE(moved.rowSamplerHalf, nullptr);
}

} // namespace
