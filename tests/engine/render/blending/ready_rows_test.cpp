// The hand-over of a blend's final rows to a writer on another thread: each row once, in
// order, never before the blender finished it, the last only once the result is accepted, and
// nothing after a stop, which returns only once the writer has let go of its row.
#include "engine/render/blending/ready_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using cbl::VXRenderer::ReadyRows;
using cbl::VXRenderer::StreamImage;

namespace {

// The rows travel through a plain table; ReadyRows only passes the image's address on.
struct Rows {
    explicit Rows(int height) : values(size_t(height), -1) {}
    StreamImage* address() { return reinterpret_cast<StreamImage*>(this); }
    std::vector<int> values; // row y holds y * 7 once final
};

struct Received {
    std::vector<int> rows;   // in the order taken
    std::vector<int> values; // the row's value at the time it was held
    bool nullAtEnd = false;
};

// Takes rows 0 .. height - 1 as a plug-in does, until a null.
Received readAll(ReadyRows& ready, int height)
{
    Received got;
    for (int y = 0; y < height; ++y) {
        StreamImage* image = ready.acquire(y);
        if (!image) {
            got.nullAtEnd = true;
            break;
        }
        got.rows.push_back(y);
        got.values.push_back(reinterpret_cast<Rows*>(image)->values[size_t(y)]);
        ready.release();
    }
    return got;
}

struct Schedule {
    const char* name;
    std::vector<int> counts; // the successive advance() calls
};

TEST(ReadyRows, EveryRowOnceInOrderAndOnlyWhenFinal)
{
    constexpr int kHeight = 200;
    const std::vector<Schedule> schedules = {
        {"row by row", {}},
        {"stripes of 64 with the collapse's lag", {60, 124, 188, 200}},
        {"all at once", {200}},
        {"counts that go back are ignored", {50, 20, 50, 120, 90, 200}},
        {"past the bottom", {100, 5000}},
    };
    for (const Schedule& s : schedules) {
        SCOPED_TRACE(s.name);
        std::vector<int> counts = s.counts;
        if (counts.empty())
            for (int k = 1; k <= kHeight; ++k)
                counts.push_back(k);
        Rows table(kHeight);
        ReadyRows ready;
        Received got;
        std::thread writer([&] { got = readAll(ready, kHeight); });
        ready.open(table.address(), kHeight);
        int done = 0;
        for (int count : counts) {
            for (; done < std::min(count, kHeight); ++done)
                table.values[size_t(done)] = done * 7;
            ready.advance(count);
        }
        ready.finish();
        writer.join();
        ASSERT_EQ(int(got.rows.size()), kHeight);
        EXPECT_FALSE(got.nullAtEnd);
        for (int y = 0; y < kHeight; ++y) {
            EXPECT_EQ(got.rows[size_t(y)], y);
            EXPECT_EQ(got.values[size_t(y)], y * 7) << "row " << y << " taken before it was final";
        }
    }
}

TEST(ReadyRows, TheLastRowWaitsForTheResultToBeAccepted)
{
    constexpr int kHeight = 10;
    Rows table(kHeight);
    ReadyRows ready;
    std::atomic<bool> accepted{false};
    std::atomic<bool> lastSeenBeforeAccepted{false};
    std::thread writer([&] {
        for (int y = 0; y < kHeight; ++y) {
            if (!ready.acquire(y))
                return;
            if (y == kHeight - 1 && !accepted)
                lastSeenBeforeAccepted = true;
            ready.release();
        }
    });
    ready.open(table.address(), kHeight);
    ready.advance(kHeight);
    EXPECT_EQ(ready.readyCount(), kHeight - 1) << "every row final, the last one held back";
    accepted = true;
    ready.finish();
    writer.join();
    EXPECT_FALSE(lastSeenBeforeAccepted);
    EXPECT_EQ(ready.readyCount(), kHeight);
}

TEST(ReadyRows, AStopEndsTheWriteAndWaitsForTheHeldRow)
{
    struct Case {
        const char* name;
        int advancedTo; // rows final before the stop
        bool opened;
    };
    const Case cases[] = {
        {"stopped before the collapse", 0, false},
        {"stopped half way", 40, true},
        {"stopped with every row but the last final", 99, true},
        {"stopped with every row final", 100, true},
    };
    constexpr int kHeight = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = std::make_unique<Rows>(kHeight);
        ReadyRows ready;
        Received got;
        std::thread writer([&] { got = readAll(ready, kHeight); });
        if (c.opened)
            ready.open(table->address(), kHeight);
        for (int y = 0; y < c.advancedTo; ++y)
            table->values[size_t(y)] = y * 7;
        ready.advance(c.advancedTo);
        ready.stop();
        // After the stop the writer holds nothing: the rows may go at once.
        table.reset();
        writer.join();
        EXPECT_TRUE(got.nullAtEnd);
        EXPECT_LE(int(got.rows.size()), std::min(c.advancedTo, kHeight - 1));
        for (size_t i = 0; i < got.rows.size(); ++i) {
            EXPECT_EQ(got.rows[i], int(i));
            EXPECT_EQ(got.values[i], int(i) * 7);
        }
        EXPECT_EQ(ready.acquire(0), nullptr) << "nothing after a stop";
        ready.finish();
        EXPECT_EQ(ready.acquire(0), nullptr) << "a stop is final";
    }
}

TEST(ReadyRows, AcceptingWithoutAnOpenedImageEndsTheWrite)
{
    ReadyRows ready;
    Received got;
    Rows table(5);
    std::thread writer([&] { got = readAll(ready, 5); });
    ready.finish();
    writer.join();
    EXPECT_TRUE(got.nullAtEnd);
    EXPECT_TRUE(got.rows.empty());
}

} // namespace
