// Rectangle conversions through the display transform and any transform.
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/imaging/destinations/render_destination.h"
#include "color_test_profiles.h"

#include <gtest/gtest.h>
#include <QImage>
#include <mutex>
#include <thread>
#include <vector>

using cbl::ColorManagement;

namespace {

// A 4- or 8-byte-per-pixel buffer that records every row taken and handed back.
class RecordingDestination final : public cbl::RenderDestination {
public:
    // Sizes the store to w * h * bytesPerPixel with no padding between rows, so an 8 x 6
    // destination at 4 bytes holds 192 bytes.
    RecordingDestination(int w, int h, int bytesPerPixel) : w_(w), h_(h), bpp_(bytesPerPixel), pixels(size_t(w * h * bytesPerPixel))
    {
        // The multiplier is odd, so any 256 neighbouring bytes are all different, modulo 256: byte
        // 0 is 11 and byte 7 is 270 - 256 = 14. A row or column converted at the wrong offset
        // therefore shows up in a comparison.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint8_t(i * 37 + 11);
    }
    void renderLine(int, int, int) override {}
    int bpp() override { return bpp_; }
    cbl::tPixelType pixelType() override { return bpp_ == 4 ? cbl::tPixelType::pixRGBA8 : cbl::tPixelType::pixRGBA16; }
    // Returns the address of the row's first byte inside pixels; row 2 of an 8-pixel, 4-byte image
    // starts at byte 64. The mutex covers only the event list: the caller writes pixels after the
    // lock is gone, which works because different rows occupy different bytes.
    unsigned char* getLine(int row, bool) override
    {
        std::lock_guard<std::mutex> lock(m);
        // Thread and slot are read inside the call, so they describe whoever asked for the row and
        // not the thread that later examines the list.
        events.push_back({row, true, std::this_thread::get_id(), cbl::threadPoolSlot});
        return &pixels[size_t(row * w_ * bpp_)];
    }
    void unlockLine(int row) override
    {
        std::lock_guard<std::mutex> lock(m);
        events.push_back({row, false, std::this_thread::get_id(), cbl::threadPoolSlot});
    }
    int width() override { return w_; }
    int height() override { return h_; }

    // One entry per getLine (get true) or unlockLine (get false), in the order in which the calls
    // obtained the mutex.
    struct Event {
        int row;
        bool get;
        std::thread::id thread;
        int slot;
    };
    int w_, h_, bpp_;
    std::vector<uint8_t> pixels;
    std::vector<Event> events;
    std::mutex m;
};

// Holds a manager with a wide-gamut working profile. expected() runs lcms with the same transform
// the tested calls use, so these tests check which pixels are converted and how rows are handled,
// not whether the colours are right.
class ColorRect : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The vector must stay alive during the call because only its pointer and length are
        // passed on.
        const std::vector<uint8_t> wide = colortest::wideGamutBytes();
        manager.setMemoryInputProfile(wide.data(), int(wide.size()));
        // Stops the test here if no transform was made, since expected() hands it straight to
        // lcms.
        ASSERT_NE(manager.displayTransform, nullptr);
    }
    void TearDown() override
    {
        // Both switches are static and outlive the fixture, so they are put back on for the tests
        // that follow, even when one ended early.
        ColorManagement::cmsEnabled = true;
        ColorManagement::displayTransformEnabled = true;
    }
    // What converting [x0,x1) x [y0,y1), already clipped, must give.
    std::vector<uint8_t> expected(const std::vector<uint8_t>& before, int w, int x0, int y0, int x1, int y1)
    {
        // Converts a copy in place, row by row. For the rectangle 2,1 to 5,4 in a width of 8, the
        // first run starts at byte (1 * 8 + 2) * 4 = 40 and covers 3 pixels. The x1 > x0 test
        // matters because the count is unsigned: 6 to 2 would turn -4 into more than four billion
        // pixels.
        std::vector<uint8_t> out = before;
        for (int y = y0; y < y1; ++y)
            if (x1 > x0)
                cmsDoTransform(manager.displayTransform, &out[size_t((y * w + x0) * 4)], &out[size_t((y * w + x0) * 4)],
                               cmsUInt32Number(x1 - x0));
        return out;
    }
    ColorManagement manager;
};

// Pairs a requested rectangle with the one that must really be converted; right and bottom edges
// are exclusive.
struct Rect {
    const char* name;
    int x0, y0, x1, y1;    // asked
    int cx0, cy0, cx1, cy1; // after clipping
};

// Clipping is against 8 x 6. The corner -3,-2 moves to 0,0, and the rectangle from 10,10 to 12,12
// collapses to the empty 8,6 to 8,6. A reversed rectangle stays reversed and must convert nothing;
// it is not swapped into a valid one.
const Rect kRects[] = {
    {"whole image", 0, 0, 8, 6, 0, 0, 8, 6},
    {"inside", 2, 1, 5, 4, 2, 1, 5, 4},
    {"overlapping top left", -3, -2, 4, 3, 0, 0, 4, 3},
    {"overlapping bottom right", 5, 4, 20, 30, 5, 4, 8, 6},
    {"x0 equals x1", 3, 0, 3, 6, 3, 0, 3, 6},
    {"x0 beyond x1", 6, 0, 2, 6, 6, 0, 2, 6},
    {"outside", 10, 10, 12, 12, 8, 6, 8, 6},
};

} // namespace

TEST_F(ColorRect, DestinationRectanglesAreClippedAndRowsPaired)
{
    for (const Rect& r : kRects) {
        RecordingDestination d(8, 6, 4);
        const std::vector<uint8_t> before = d.pixels;
        manager.applyDisplayTransform(&d, 8, 6, r.x0, r.y0, r.x1, r.y1, true);
        EXPECT_EQ(d.pixels, expected(before, 8, r.cx0, r.cy0, r.cx1, r.cy1)) << r.name;

        // One getLine and one unlockLine of the same row on the same thread, rows converted only.
        const bool converts = r.cx0 < r.cx1 && r.cy0 < r.cy1;
        // Two events per converted row: the "inside" case covers rows 1 to 3 and gives 6. With x0
        // equal to x1 there are six rows but no columns, and then not even one row may be taken.
        EXPECT_EQ(d.events.size(), converts ? size_t(2 * (r.cy1 - r.cy0)) : 0u) << r.name;
        for (int row = r.cy0; converts && row < r.cy1; ++row) {
            int gets = 0, unlocks = 0;
            // A default id matches no running thread, so an unlock recorded before its getLine
            // fails the comparison below.
            std::thread::id getter;
            for (const auto& e : d.events)
                if (e.row == row) {
                    if (e.get) {
                        ++gets;
                        getter = e.thread;
                    } else {
                        ++unlocks;
                        EXPECT_EQ(e.thread, getter) << r.name << " row " << row;
                    }
                }
            EXPECT_EQ(gets, 1) << r.name << " row " << row;
            EXPECT_EQ(unlocks, 1) << r.name << " row " << row;
        }
    }
}

TEST_F(ColorRect, QImageRectanglesAreClipped)
{
    for (const Rect& r : kRects) {
        // Four bytes per pixel make a 32-byte scan line, already a multiple of four, so the image
        // has no padding that the comparison would have to skip.
        QImage img(8, 6, QImage::Format_ARGB32);
        for (int y = 0; y < 6; ++y)
            for (int i = 0; i < 32; ++i)
                img.scanLine(y)[i] = uint8_t(y * 41 + i * 7);
        // Joins the scan lines into the tightly packed layout that expected() indexes.
        std::vector<uint8_t> before;
        for (int y = 0; y < 6; ++y)
            before.insert(before.end(), img.constScanLine(y), img.constScanLine(y) + 32);
        ColorManagement::applyDisplayTransform(manager.displayTransform, &img, r.x0, r.y0, r.x1, r.y1, false);
        std::vector<uint8_t> after;
        for (int y = 0; y < 6; ++y)
            after.insert(after.end(), img.constScanLine(y), img.constScanLine(y) + 32);
        EXPECT_EQ(after, expected(before, 8, r.cx0, r.cy0, r.cx1, r.cy1)) << r.name;
    }
}

TEST_F(ColorRect, OnlyFourBytePixelsAreConvertedByTheDisplayForms)
{
    RecordingDestination wide(8, 6, 8);
    const std::vector<uint8_t> before = wide.pixels;
    manager.applyDisplayTransform(&wide, 8, 6, 0, 0, 8, 6, true);
    EXPECT_EQ(wide.pixels, before);
    // Unchanged pixels are not enough: the pixel size has to be rejected before any row is taken.
    EXPECT_TRUE(wide.events.empty());

    // These formats use 3, 2 and 8 bytes per pixel, so both narrower and wider pixels are covered.
    for (QImage::Format f : {QImage::Format_RGB888, QImage::Format_RGB16, QImage::Format_RGBA64}) {
        QImage img(8, 6, f);
        img.fill(Qt::darkCyan);
        // copy() duplicates the pixels, which keeps the old content for comparison.
        const QImage copy = img.copy();
        ColorManagement::applyDisplayTransform(manager.displayTransform, &img, 0, 0, 8, 6, true);
        EXPECT_EQ(img, copy) << "format " << int(f);
    }
}

TEST_F(ColorRect, SwitchesGateTheDisplayFormsOnly)
{
    struct Case {
        bool cms, display, converts;
    };
    // All four combinations: the display forms convert only when both switches are on.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        ColorManagement::cmsEnabled = c.cms;
        ColorManagement::displayTransformEnabled = c.display;
        RecordingDestination d(8, 6, 4);
        const std::vector<uint8_t> before = d.pixels;
        manager.applyDisplayTransform(&d, 8, 6, 0, 0, 8, 6, true);
        // Compares "something changed" with the expected flag, which relies on the transform
        // altering at least one byte of the pattern.
        EXPECT_EQ(d.pixels != before, c.converts) << c.cms << c.display;

        QImage img(8, 6, QImage::Format_ARGB32);
        img.fill(QColor(10, 120, 200));
        const QImage copy = img.copy();
        ColorManagement::applyDisplayTransform(manager.displayTransform, &img, 0, 0, 8, 6, true);
        EXPECT_EQ(img != copy, c.converts) << c.cms << c.display;

        // applyTransform asks no switch.
        RecordingDestination any(8, 6, 4);
        const std::vector<uint8_t> anyBefore = any.pixels;
        ColorManagement::applyTransform(manager.displayTransform, &any, 8, 6, 0, 0, 8, 6, true);
        // The expected bytes come directly from lcms, which knows nothing of the switches, so the
        // same result is demanded in all four cases.
        EXPECT_EQ(any.pixels, expected(anyBefore, 8, 0, 0, 8, 6)) << c.cms << c.display;
    }
}

TEST_F(ColorRect, NullTransformConvertsNothing)
{
    ColorManagement fresh; // no working profile: no display transform
    RecordingDestination d(8, 6, 4);
    const std::vector<uint8_t> before = d.pixels;
    fresh.applyDisplayTransform(&d, 8, 6, 0, 0, 8, 6, true);
    ColorManagement::applyTransform(nullptr, &d, 8, 6, 0, 0, 8, 6, true);
    QImage img(8, 6, QImage::Format_ARGB32);
    img.fill(Qt::red);
    const QImage copy = img.copy();
    ColorManagement::applyDisplayTransform(nullptr, &img, 0, 0, 8, 6, true);
    EXPECT_EQ(d.pixels, before);
    // With no transform the destination is left alone entirely; no row is taken and handed back
    // unchanged.
    EXPECT_TRUE(d.events.empty());
    EXPECT_EQ(img, copy);
}

TEST_F(ColorRect, RowsRunOnTheWorkersWhenThePoolRunsAndOnTheCallerWhenStopped)
{
    struct Case {
        const char* name;
        int workers; // 0: pool stopped
    };
    // The order also exercises restarting with fewer workers and returning to the caller's thread
    // after workers have run.
    const Case cases[] = {{"stopped", 0}, {"four workers", 4}, {"two workers", 2}, {"stopped again", 0}};
    for (const Case& c : cases) {
        // Stopping first means the worker count comes from this case alone and not from the
        // previous one or an earlier test.
        cbl::ThreadPool::pool.stop();
        if (c.workers > 0)
            cbl::ThreadPool::pool.start(c.workers);
        for (bool display : {true, false}) {
            // 41 rows divide evenly among neither 2 nor 4 workers, so an uneven split must still
            // cover the last row.
            RecordingDestination d(33, 41, 4);
            const std::vector<uint8_t> before = d.pixels;
            if (display)
                manager.applyDisplayTransform(&d, 33, 41, 0, 0, 33, 41, true);
            else
                ColorManagement::applyTransform(manager.displayTransform, &d, 33, 41, 0, 0, 33, 41, true);
            EXPECT_EQ(d.pixels, expected(before, 33, 0, 0, 33, 41)) << c.name;
            ASSERT_EQ(d.events.size(), 2u * 41) << c.name;
            // -1 means not taken yet. It catches a second getLine for a row, and also an unlock
            // that comes before its getLine, because the slots accepted below are 0 or higher.
            std::vector<int> getSlot(41, -1);
            for (const auto& e : d.events) {
                if (e.get) {
                    EXPECT_EQ(getSlot[size_t(e.row)], -1) << c.name << " row " << e.row << " taken twice";
                    getSlot[size_t(e.row)] = e.slot;
                } else {
                    EXPECT_EQ(e.slot, getSlot[size_t(e.row)]) << c.name << " row " << e.row;
                }
                // Slot 0 stands for the calling thread when the pool is stopped; workers are
                // numbered from 1, so with two workers only 1 and 2 are accepted.
                if (c.workers == 0) {
                    EXPECT_EQ(e.slot, 0) << c.name;
                } else {
                    EXPECT_TRUE(e.slot >= 1 && e.slot <= c.workers) << c.name << " slot " << e.slot;
                }
            }
        }
        // The Qt form gives the same rows whether asked in parallel or serially.
        QImage img(33, 41, QImage::Format_ARGB32);
        for (int y = 0; y < 41; ++y)
            for (int i = 0; i < 33 * 4; ++i)
                img.scanLine(y)[i] = uint8_t(y * 29 + i * 5);
        for (bool parallel : {true, false}) {
            // Each pass starts from unconverted pixels; reusing one image would convert it twice.
            QImage copy = img.copy();
            std::vector<uint8_t> before;
            for (int y = 0; y < 41; ++y)
                before.insert(before.end(), copy.constScanLine(y), copy.constScanLine(y) + 33 * 4);
            ColorManagement::applyDisplayTransform(manager.displayTransform, &copy, 0, 0, 33, 41, parallel);
            std::vector<uint8_t> after;
            for (int y = 0; y < 41; ++y)
                after.insert(after.end(), copy.constScanLine(y), copy.constScanLine(y) + 33 * 4);
            EXPECT_EQ(after, expected(before, 33, 0, 0, 33, 41)) << c.name << " parallel " << parallel;
        }
    }
    cbl::ThreadPool::pool.stop();
}
