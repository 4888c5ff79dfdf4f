/*
 * Drives a preview widget whose worker thread calls a row function row by row, and checks which
 * rows are called, and in which order, when requests, stops and resizes come in between. The
 * recorder is shared by both threads: the worker logs its calls there and can be held inside a
 * chosen one while the test thread acts. Each logged call carries the number of passes signalled
 * so far, so the log can be split by pass. The order is to choose the call to hold, start, send
 * requests, release, and then wait for signals.
 */
#include "common/widgets/callback_preview.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What the row functions were called with, in order, and a latch that holds the worker inside
// one chosen call until the test lets it go.
struct RowCall {
    int row;
    int pass;  // passes signalled before this call
    int x0;    // -1 for whole-image rows
    int x1;
    int width; // the width of the pass's image
};

// blockAtCall is an index from 0 into the calls since reset(), not per pass. Once released, the
// latch stays open until the next reset().
struct Recorder {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<RowCall> calls;
    int passes = 0;
    int blockAtCall = -1; // index of the call that waits for release()
    bool blocked = false;
    bool released = false;
    CallbackPreview* preview = nullptr;

    void reset(CallbackPreview* p)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.clear();
        passes = 0;
        blockAtCall = -1;
        blocked = released = false;
        preview = p;
    }
    void record(int row, int x0, int x1)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const int index = int(calls.size());
        // Logged before the hold, so a held call already counts as part of its pass.
        calls.push_back({row, passes, x0, x1, preview->thread->passSize.width()});
        if (index == blockAtCall) {
            blocked = true;
            changed.notify_all();
            // Waiting gives the mutex up, so the test thread can read the log or call release()
            // meanwhile. The predicate covers spurious wake-ups and a release that came first.
            changed.wait(lock, [this] { return released; });
        }
    }
    void passSignalled()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++passes;
    }
    // Waits (bounded) until the worker sits in the chosen call.
    bool waitBlocked()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [this] { return blocked; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    std::vector<int> rowsOfPass(int pass)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<int> rows;
        for (const RowCall& c : calls)
            if (c.pass == pass)
                rows.push_back(c.row);
        return rows;
    }
    std::vector<RowCall> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
};

// Global because the row functions receive only coordinates and a buffer, with no pointer to a
// test object.
Recorder recorder;

int recordLine(int y, unsigned char* row)
{
    auto* pixels = reinterpret_cast<uint32_t*>(row);
    // Goes by the width of the running pass, not of the widget, which may have been resized since.
    // Row 5 is filled with 0x00102035: the top byte stays 0, which the painting test relies on.
    for (int x = 0; x < recorder.preview->thread->passSize.width(); ++x)
        pixels[x] = 0x00102030u + uint32_t(y);
    recorder.record(y, -1, -1);
    return 0;
}

int recordRect(int x0, int x1, int y, unsigned char*)
{
    recorder.record(y, x0, x1);
    return 0;
}

std::vector<int> range(int from, int to)
{
    std::vector<int> rows;
    for (int y = from; y < to; ++y)
        rows.push_back(y);
    return rows;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class CallbackPreviewTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 10;

    void SetUp() override
    {
        preview = std::make_unique<CallbackPreview>();
        preview->resize(kWidth, kHeight);
        preview->lineCallback = recordLine;
        preview->rectCallback = recordRect;
        // Has to happen before Start(), because the row functions reach the preview through the
        // recorder.
        recorder.reset(preview.get());
        // A direct connection counts inside the emit itself, before the next pass can log a row; a
        // queued one would lag behind and tag rows with the wrong pass.
        QObject::connect(preview->thread, &CallbackPreviewThread::rendered, preview->thread,
                         [] { recorder.passSignalled(); }, Qt::DirectConnection);
        spy = std::make_unique<QSignalSpy>(preview.get(), &CallbackPreview::rendered);
    }
    void TearDown() override
    {
        // Released first, so that a worker still held after an early end of the test can finish
        // before the preview goes.
        recorder.release();
        spy.reset();
        preview.reset();
    }
    // Waits (bounded) until the preview has signalled n passes in all.
    bool waitForPasses(int n)
    {
        // wait() runs the event loop, which lets queued signals arrive, and returns after each
        // one, hence the loop. After a timeout the count is looked at once more.
        while (spy->count() < n)
            if (!spy->wait(60000))
                return spy->count() >= n;
        return true;
    }
    // Starts with the worker held in call number blockAt of the first pass.
    void startBlockedAt(int blockAt)
    {
        recorder.blockAtCall = blockAt;
        preview->Start();
        ASSERT_TRUE(recorder.waitBlocked());
    }

    std::unique_ptr<CallbackPreview> preview;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(CallbackPreviewTest, RequestDuringPassResumesAtTheInterruptedRowAndWraps)
{
    // Calls of the first pass: row 0, row 0 again, row 1, row 2 (held).
    startBlockedAt(3);
    // Comes in while row 2 is held, so the pass breaks off after that row. It is signalled all the
    // same, which is why two signals are expected.
    preview->Render();
    recorder.release();
    ASSERT_TRUE(waitForPasses(2));
    EXPECT_EQ(recorder.rowsOfPass(0), (std::vector<int>{0, 0, 1, 2}));
    // Expected are 0, then 2 to 9, then 0 and 1: eleven calls, the leading 0 being the extra call
    // that opens a whole-image pass.
    EXPECT_EQ(recorder.rowsOfPass(1), concat(concat({0}, range(2, kHeight)), {0, 1}));
    EXPECT_EQ(spy->count(), 2);
    // That pass finished with nothing pending: the next one starts from the top again.
    preview->Render();
    ASSERT_TRUE(waitForPasses(3));
    EXPECT_EQ(recorder.rowsOfPass(2), concat({0}, range(0, kHeight)));
}

TEST_F(CallbackPreviewTest, PassFinishingWithARequestPendingKeepsItsResumeRow)
{
    // The last row of the first pass is held while a request comes in.
    startBlockedAt(kHeight);
    preview->Render();
    recorder.release();
    ASSERT_TRUE(waitForPasses(2));
    EXPECT_EQ(recorder.rowsOfPass(0), concat({0}, range(0, kHeight)));
    // Call index 10 is row 9, as row 0 comes twice. The next pass resumes there although every row
    // was done: 0, 9, then 0 to 8.
    EXPECT_EQ(recorder.rowsOfPass(1), concat({0, kHeight - 1}, range(0, kHeight - 1)));
}

TEST_F(CallbackPreviewTest, StopDuringPassReturnsAfterThatRowWithoutSignal)
{
    startBlockedAt(4);
    // Stop() waits for the held worker, so another thread has to open the latch, and only once
    // stopFlag is set: released earlier, the worker could go on to row 4.
    std::thread releaser([this] {
        while (!preview->thread->stopFlag)
            std::this_thread::yield();
        recorder.release();
    });
    preview->Stop();
    releaser.join();
    // Delivers signals that are still queued; without this a count of 0 would say nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.rowsOfPass(0), (std::vector<int>{0, 0, 1, 2, 3}));
    EXPECT_EQ(spy->count(), 0);
    EXPECT_FALSE(preview->started);
    EXPECT_FALSE(preview->thread->isRunning());
    // Requests after Stop are ignored.
    preview->Render();
    EXPECT_FALSE(preview->thread->isRunning());
}

TEST_F(CallbackPreviewTest, RequestedAreasReachTheRectangleFunction)
{
    struct Case {
        const char* what;
        std::vector<cbl::_trect> rects; // requested while the first pass is held
        bool thenWhole;                 // Render() after them
        int x0, x1, y0, y1;             // the second pass's area; y0 == y1: no row
    };
    // In the second case the rectangles join to x -5 to 30 and y 2 to 8; cut to the width of 16
    // this leaves x 0 to 16 and rows 2 to 7. The third lies below row 9, so no row is called, yet
    // the pass is signalled.
    const Case cases[] = {
        {"whole image after a rectangle", {{2, 3, 5, 6}}, true, 0, 5, 0, 6},
        {"two rectangles joined and clamped", {{-5, 2, 4, 3}, {1, 7, 30, 8}}, false, 0, kWidth, 2, 8},
        {"rectangle below the image", {{5, 20, 8, 30}}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand to give each case a new preview and an empty log. The fixture's own
        // TearDown() still runs after the loop and then finds null pointers, which it tolerates.
        SetUp();
        startBlockedAt(2);
        for (cbl::_trect r : c.rects)
            preview->Render(&r);
        if (c.thenWhole)
            preview->Render();
        recorder.release();
        ASSERT_TRUE(waitForPasses(2));
        std::vector<int> rows;
        for (const RowCall& call : recorder.snapshot()) {
            if (call.pass != 1)
                continue;
            EXPECT_EQ(call.x0, c.x0);
            EXPECT_EQ(call.x1, c.x1);
            rows.push_back(call.row);
        }
        // Only the set of rows matters here; a pass may repeat a row and need not begin at the
        // top.
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        EXPECT_EQ(rows, range(c.y0, c.y1));
        EXPECT_EQ(spy->count(), 2);
        TearDown();
    }
}

TEST_F(CallbackPreviewTest, NullLineFunctionRendersAndSignalsNothing)
{
    preview->lineCallback = nullptr;
    preview->Start();
    preview->Stop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.snapshot().empty());
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(CallbackPreviewTest, ResizeBetweenPassesRendersAtTheNewSize)
{
    // Shown, so that the resize reaches the widget at once.
    preview->show();
    preview->Start();
    ASSERT_TRUE(waitForPasses(1));
    preview->resize(24, 6);
    preview->Render();
    ASSERT_TRUE(waitForPasses(2));
    preview->Stop();
    // The first pass had finished, so this one starts from the top: 0, then 0 to 5.
    EXPECT_EQ(recorder.rowsOfPass(1), concat({0}, range(0, 6)));
    for (const RowCall& call : recorder.snapshot())
        EXPECT_EQ(call.width, call.pass == 0 ? kWidth : 24);
    EXPECT_EQ(preview->image.size(), QSize(24, 6));
}

TEST_F(CallbackPreviewTest, StartTwiceAndStopWhenNotStartedDoNothing)
{
    preview->Stop();
    EXPECT_FALSE(preview->started);
    preview->Start();
    // constBits() does not detach, so an unchanged address shows that the second Start() kept the
    // image.
    const uchar* bits = preview->image.constBits();
    preview->Start();
    EXPECT_EQ(preview->image.constBits(), bits);
    ASSERT_TRUE(waitForPasses(1));
    preview->Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.rowsOfPass(0), concat({0}, range(0, kHeight)));
    // Ten rows and the extra opening call make 11; more would mean that the second Start() had
    // begun another pass.
    EXPECT_EQ(recorder.snapshot().size(), size_t(kHeight + 1));
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(CallbackPreviewTest, PaintingShowsTheRowsOpaque)
{
    preview->Start();
    ASSERT_TRUE(waitForPasses(1));
    preview->Stop();
    // grab() paints the widget into a pixmap without the need to show it.
    const QImage shown = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y : {0, 5, kHeight - 1}) {
        // Row 5 was written as 00102035 and has to read ff102035, in the image as well as on the
        // painted widget.
        EXPECT_EQ(preview->image.pixel(3, y), 0xff102030u + uint32_t(y));
        EXPECT_EQ(shown.pixel(3, y), 0xff102030u + uint32_t(y));
    }
}

TEST_F(CallbackPreviewTest, ManyRequestsWhilePassesRunEndWithoutHang)
{
    preview->Start();
    for (int i = 0; i < 10000; ++i) {
        preview->Render();
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    // How many passes the requests lead to depends on timing, so just one is waited for.
    ASSERT_TRUE(waitForPasses(1));
    preview->Stop();
    EXPECT_FALSE(preview->thread->isRunning());
    EXPECT_FALSE(recorder.snapshot().empty());
    // The preview still works after the storm.
    const int before = spy->count();
    preview->Start();
    ASSERT_TRUE(waitForPasses(before + 1));
    preview->Stop();
}

} // namespace
