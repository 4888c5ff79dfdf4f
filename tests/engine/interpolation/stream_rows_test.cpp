// Row bookkeeping of the kernels on a streamed source: which rows are locked, in which order,
// by which thread slot, and that every lock is released.
#include "kernel_test_support.h"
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

// Builds the log expected of one sample: all locks in the given order, then all releases in that
// same order, not reversed. Rows {2, 3} give lock 2, lock 3, release 2, release 3.
std::vector<Event> lockThenUnlock(std::initializer_list<int> rows)
{
    std::vector<Event> events;
    for (int r : rows)
        events.push_back({r, true});
    for (int r : rows)
        events.push_back({r, false});
    return events;
}

TEST(StreamedRows, OnlyRowsInsideAreLockedInOrderAndReleasedAfterTheResult)
{
    const int h = 8;
    // The bicubic kinds need rows floor(y) - 1 to floor(y) + 2 and the bilinear kind floor(y) and
    // floor(y) + 1, both cut to 0..7. So y = 0.25 asks for -1..2 and locks 0, 1, 2; y = 6.5 asks
    // for 5..8 and locks 5, 6, 7; bilinear at 7.25 locks row 7 alone.
    const struct {
        Kind kind;
        bool wrap;
        double x, y;
        std::vector<Event> expected;
    } cases[] = {
        {Kind::Normal, false, 4.25, 0.25, lockThenUnlock({0, 1, 2})},       // top border
        {Kind::Sharper, false, 4.25, h - 1.5, lockThenUnlock({5, 6, 7})},    // bottom border
        {Kind::Softer, false, 0.5, 3.5, lockThenUnlock({2, 3, 4, 5})},      // gathered way
        {Kind::Alpha, true, 9.75, 3.0, lockThenUnlock({2, 3, 4, 5})},       // wrapped
        {Kind::Bilinear, false, 4.25, h - 0.75, lockThenUnlock({7})},
        {Kind::Bilinear, true, 19.5, 2.5, lockThenUnlock({2, 3})},
        {Kind::Normal, false, -0.75, 3.0, lockThenUnlock({2, 3, 4, 5})},     // empty result still releases
        {Kind::Alpha, false, 4.0, 2.25, lockThenUnlock({1, 2, 3, 4})},
        {Kind::Normal, false, std::nan(""), 3.0, {}},                       // rejected: nothing locked
        {Kind::Normal, false, 4.0, h, {}},
        {Kind::Bilinear, false, -1.5, 3.0, {}},
        {Kind::Bilinear, true, 20.0, 3.0, {}},
    };
    auto img = streamImage(10, h);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << kindName(c.kind) << (c.wrap ? " wrap " : " ") << c.x << ", " << c.y);
        // One image serves all cases, so events of the case before have to go first.
        img->clearLogs();
        if (c.wrap)
            sample<pixRGBA8, true>(*img, c.kind, c.x, c.y);
        else
            sample<pixRGBA8, false>(*img, c.kind, c.x, c.y);
        EXPECT_EQ(img->log(0), c.expected);
    }
}

TEST(StreamedRows, RowsLockedBeforeAFailingFetchAreReleased)
{
    auto img = streamImage(10, 8);
    img->failingRow = 3;
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(kindName(kind));
        img->clearLogs();
        pixRGBA8 out;
        EXPECT_THROW((img.get()->*kernelOf<FakeStreamSource, pixRGBA8, false>(kind))(4.5, 2.5, out), std::bad_alloc);
        EXPECT_TRUE(img->allCountsZero());
        // At y = 2.5 the bicubic kinds ask for rows 1 to 4 and the bilinear kind for 2 and 3. Row
        // 3 throws, so only the rows before it appear, each with its release; the failing row
        // leaves no event of its own.
        const std::vector<Event> expected = kind == Kind::Bilinear ? lockThenUnlock({2}) : lockThenUnlock({1, 2});
        EXPECT_EQ(img->log(0), expected);
    }
}

// A pool worker and a thread outside the pool sample the same block at once; each moves only
// the counts of its own slot.
TEST(StreamedRows, EachThreadUsesItsOwnSlot)
{
    auto img = streamImage(64, 40);
    const int workerSlot = 5, samples = 2000;
    auto run = [&](int slot) {
        // Set inside the thread's own function and before its first sample, so that its locks are
        // booked under this slot.
        cbl::threadPoolSlot = slot;
        pixRGBA8 out;
        // x runs from 1.0 to 50.9 within the 64 columns, and y = 10.25 uses rows 9 to 12, so no
        // sample loses a row at a border and the number of events is exact.
        for (int i = 0; i < samples; ++i)
            img->bicubicNormalInterpolator<pixRGBA8, false>(1.0 + (i % 500) * 0.1, 10.25, out);
    };
    std::thread worker(run, workerSlot);
    std::thread outsider(run, 0);
    worker.join();
    outsider.join();
    EXPECT_TRUE(img->allCountsZero());
    EXPECT_EQ(img->badRequests(), 0);
    for (int slot = 0; slot < cbl::kThreadSlotCount; ++slot) {
        // Each sample locks four rows and releases them: 2000 * 4 * 2 = 16000 events in the two
        // slots used, and none in the others.
        const size_t expected = slot == 0 || slot == workerSlot ? size_t(samples) * 4 * 2 : 0;
        EXPECT_EQ(img->log(slot).size(), expected) << "slot " << slot;
    }
}

} // namespace

namespace {

using cbl::tbaseImageData;
using cbl::VXRenderer::StreamImage;

// A worker slot and slot 0 sample one stream image at once: every result matches the
// in-memory image and no block stays locked.
TEST(StreamedRows, TwoThreadsOnOneStreamImage)
{
    auto value = [](int x, int y) { return px<pixRGBA8>(x * 3, y * 5, (x * y) % 256, (x + y) % 7 ? 0 : 255); };
    auto stream = makeImage<StreamImage, pixRGBA8>(64, 30, value);
    auto memory = makeImage<tbaseImageData, pixRGBA8>(64, 30, value);
    // Each thread counts in its own element and the test reads both only after the joins, so no
    // lock is needed.
    int mismatches[2] = {0, 0};
    auto run = [&](int slot, int index) {
        cbl::threadPoolSlot = slot;
        pixRGBA8 a, b;
        for (int i = 0; i < 4000; ++i) {
            // x runs from -1.0 to about 64.0 and so crosses both sides of the 64 columns; y stays
            // between 4.0 and 7.72, which needs rows 3 to 9 and keeps clear of the top and bottom
            // borders.
            const double x = -1.0 + (i % 700) * 0.093, y = 4.0 + (i % 13) * 0.31;
            stream->bicubicNormalInterpolator<pixRGBA8, true>(x, y, a);
            memory->bicubicNormalInterpolator<pixRGBA8, true>(x, y, b);
            mismatches[index] += !sameBits(a, b);
        }
    };
    std::thread worker(run, 7, 0);
    std::thread outsider(run, 0, 1);
    worker.join();
    outsider.join();
    EXPECT_EQ(mismatches[0], 0);
    EXPECT_EQ(mismatches[1], 0);
    SourceOps<StreamImage>::expectReleased(*stream);
}

} // namespace
