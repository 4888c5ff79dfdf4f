// Row bookkeeping of the spline and sinc kernels on a streamed source: only rows inside are
// locked, in order, released after the result, also when a fetch fails.
#include "spline_sinc_test_support.h"
#include <algorithm>
#include <cmath>
#include <new>
#include <thread>

using namespace vxtest;
using cbl::pixRGBA8;
using Event = FakeStreamSource::Event;

namespace {

std::unique_ptr<FakeStreamSource> streamImage(int w, int h)
{
    return makeImage<FakeStreamSource, pixRGBA8>(w, h, [](int x, int y) { return px<pixRGBA8>(x, y, 0, 0); });
}

std::vector<Event> lockThenUnlock(int first, int last)
{
    std::vector<Event> events;
    for (int r = first; r <= last; ++r)
        events.push_back({r, true});
    for (int r = first; r <= last; ++r)
        events.push_back({r, false});
    return events;
}

TEST(SplineSincStreamedRows, RowsInsideLockedInOrderAndReleasedAfterTheResult)
{
    const int w = 24, h = 20;
    const struct {
        Wide kind;
        bool wrap;
        double x, y;
        std::vector<Event> expected;
    } cases[] = {
        {Wide::Spline64, false, 10.25, 1.0, lockThenUnlock(0, 5)},    // Y = 1: rows 0 .. 5 only
        {Wide::Sinc64, false, 10.25, 1.5, lockThenUnlock(0, 5)},
        {Wide::Sinc256, false, 10.5, 2.0, lockThenUnlock(0, 10)},
        {Wide::Sinc256, false, 3.5, 10.0, lockThenUnlock(3, 18)},     // gathered: all 16 rows
        {Wide::Sinc256, true, 30.5, 12.0, lockThenUnlock(5, 19)},     // wrapped, bottom border
        {Wide::Sinc16, false, 10.25, h - 1.5, lockThenUnlock(h - 3, h - 1)},
        {Wide::Spline16, true, w + 0.5, 3.0, lockThenUnlock(2, 5)},
        {Wide::Spline36, false, -0.6, 4.0, lockThenUnlock(2, 7)},     // empty result still releases
        {Wide::Sinc36, false, 4.0, -0.75, lockThenUnlock(0, 2)},
        {Wide::Sinc256, false, std::nan(""), 3.0, {}},               // rejected: nothing locked
        {Wide::Spline64, false, 4.0, h, {}},
        {Wide::Sinc64, true, 2.0 * w, 3.0, {}},
    };
    auto img = streamImage(w, h);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << kindName(c.kind) << (c.wrap ? " wrap " : " ") << c.x << ", " << c.y);
        img->clearLogs();
        sampleWrapped<pixRGBA8>(*img, c.kind, c.wrap, c.x, c.y);
        EXPECT_EQ(img->log(0), c.expected);
    }
}

TEST(SplineSincStreamedRows, RowsLockedBeforeAFailingFetchAreReleased)
{
    auto img = streamImage(24, 20);
    img->failingRow = 6;
    for (Wide kind : kWideKinds) {
        SCOPED_TRACE(kindName(kind));
        img->clearLogs();
        pixRGBA8 out;
        EXPECT_THROW((img.get()->*kernelOf<FakeStreamSource, pixRGBA8, false>(kind))(10.5, 5.5, out), std::bad_alloc);
        EXPECT_TRUE(img->allCountsZero());
        const int first = std::max(0, 5 - windowOf(kind) / 2 + 1);
        EXPECT_EQ(img->log(0), lockThenUnlock(first, 5));
    }
}

// A worker slot and slot 0 sample the same blocks at once; each moves only its own counts.
TEST(SplineSincStreamedRows, EachThreadUsesItsOwnSlot)
{
    auto img = streamImage(64, 40);
    const int workerSlot = 9, samples = 500;
    auto run = [&](int slot) {
        cbl::threadPoolSlot = slot;
        pixRGBA8 out;
        for (int i = 0; i < samples; ++i)
            img->sinc256Interpolator<pixRGBA8, true>(-1.0 + (i % 130) * 0.5, 20.25, out);
    };
    std::thread worker(run, workerSlot);
    std::thread outsider(run, 0);
    worker.join();
    outsider.join();
    EXPECT_TRUE(img->allCountsZero());
    EXPECT_EQ(img->badRequests(), 0);
    for (int slot = 0; slot < cbl::kThreadSlotCount; ++slot) {
        const size_t expected = slot == 0 || slot == workerSlot ? size_t(samples) * 16 * 2 : 0;
        EXPECT_EQ(img->log(slot).size(), expected) << "slot " << slot;
    }
}

// The real stream image gives the same samples as the in-memory image, and no block stays
// locked, with blocks of three rows so windows span several.
TEST(SplineSincStreamedRows, StreamImageMatchesMemory)
{
    auto value = [](int x, int y) { return px<pixRGBA8>(x * 3, y * 5, (x * y) % 256, (x + y) % 7 ? 0 : 255); };
    auto stream = makeImage<cbl::VXRenderer::StreamImage, pixRGBA8>(40, 30, value);
    auto memory = makeImage<cbl::tbaseImageData, pixRGBA8>(40, 30, value);
    for (Wide kind : kWideKinds)
        for (int i = 0; i < 300; ++i) {
            const double x = -1.0 + (i % 97) * 0.43, y = -1.0 + (i % 31) * 1.01;
            SCOPED_TRACE(testing::Message() << kindName(kind) << " " << x << ", " << y);
            EXPECT_TRUE(sameBits(sample<pixRGBA8, true>(*stream, kind, x, y), sample<pixRGBA8, true>(*memory, kind, x, y)));
        }
}

} // namespace
