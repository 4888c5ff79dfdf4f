// The after view's rows: the effect run on one source line per view row through the worker.
#include "preview_fixture.h"
#include "support/test_data.h"

#include <QApplication>
#include <QImage>

#include "effects/preview/preview_zoom.h"

#include <set>

using namespace vxtest::preview;

namespace {

// Checks the after view against a plain recalculation: the worker thread runs an inverting effect
// on source lines, and rowsMatch works out each expected view pixel from the source image. A test
// makes a box, hands it a record with setPic, waits for a pass and calls Stop before it reads the
// image or gLog, because the worker writes to both. The logged calls show which spans the effect
// was given. Other tests cover the wait icon, resizing, a throwing effect and the restoring of the
// record.
struct AfterRows : ::testing::Test {
    void SetUp() override { PreviewBoxFilter::Mode = 0; }
};

// 16-bit components are inverted at full depth and reduced afterwards: 0x1234 becomes 0xEDCB and
// then 0xED.
uint8_t inverse8(const SourceImage& img, int x, int y, int c)
{
    if (img.sixteen)
        return uint8_t((65535 - img.component(x, y, c)) >> 8);
    return uint8_t(255 - img.component(x, y, c));
}

// Every view pixel: the inverse of the source pixel it maps to, or the checker.
::testing::AssertionResult rowsMatch(const QImage& view, const SourceImage& img, int ox, int oy, int s)
{
    for (int y = 0; y < view.height(); ++y) {
        // Scales are fixed-point with 12 fraction bits, so 4096 is one source pixel per view
        // pixel. Offset and position are shifted separately, which is not the same as shifting
        // their sum: at scale 2048, offset 1 and row 1 give 0 + 0, while 2 * 2048 >> 12 gives 1.
        const int64_t sy = ((int64_t(oy) * s) >> 12) + ((int64_t(y) * s) >> 12);
        for (int x = 0; x < view.width(); ++x) {
            const int64_t sx = ((int64_t(ox) * s) >> 12) + ((int64_t(x) * s) >> 12);
            const unsigned char* p = viewPixel(view, x, y);
            for (int c = 0; c < 3; ++c) {
                const bool inside = sx >= 0 && sx < img.width && sy >= 0 && sy < img.height;
                // The checker depends on view coordinates and not on source coordinates, so it
                // does not move or scale with the picture.
                const int want = inside ? inverse8(img, int(sx), int(sy), c) : fx::zoom::checker(x, y);
                if (p[c] != want)
                    return ::testing::AssertionFailure()
                           << "view (" << x << "," << y << ") component " << c << ": " << int(p[c]) << " not " << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Turns a pointer to the start of a row into its number: with 480 bytes per line, an offset of 960
// is row 2.
int rowOf(const QImage& view, const unsigned char* row)
{
    return int((row - view.constBits()) / view.bytesPerLine());
}

} // namespace

TEST_F(AfterRows, EachRowIsTheEffectOnItsSpanOfOneSourceLine)
{
    struct Case {
        int slider, scale, spanRight;
    } cases[] = {{15, 4096, 119}, {16, 8192, 238}, {14, 2048, 59}};
    for (bool sixteen : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "scale " << c.scale << (sixteen ? " 16-bit" : " 8-bit"));
            auto box = makeBox(QSize(120, 90), QSize(120, 90));
            SourceImage img = SourceImage::ramp(300, 200, sixteen);
            const std::vector<unsigned char> original = img.bytes;
            PreviewRecord rec(img);
            box->setPic(&rec.record, invertingEffect);
            box->zoomBar->setValue(c.slider);
            // Puts the view's corner on the image's corner, so that row y maps to line y * scale
            // >> 12 without an offset.
            box->afterOffsetX = box->afterOffsetY = 0;
            ASSERT_TRUE(startAndWaitForPass(*box));
            box->Stop();
            EXPECT_TRUE(rowsMatch(box->after->image, img, 0, 0, c.scale));
            std::set<int> lines, shown;
            for (int y = 0; y < 90; ++y)
                shown.insert(int((int64_t(y) * c.scale) >> 12));
            for (const EffectLog::Call& call : gLog.calls) {
                EXPECT_EQ(call.left, 0);
                EXPECT_EQ(call.right, c.spanRight);
                EXPECT_EQ(call.top, call.bottom);
                EXPECT_EQ(call.minFourth, sixteen ? 65535u : 255u) << "the effect works at full strength";
                lines.insert(call.top);
            }
            EXPECT_EQ(lines, shown) << "one call per view row, each on its own source line";
            EXPECT_EQ(gLog.recordChanged, 0);
            EXPECT_EQ(img.bytes, original) << "the source's fourth components are put back";
            // The effect sees a narrowed selection for each row; afterwards the record must again
            // cover the entire image.
            EXPECT_EQ(rec.record.selRight, 300);
            EXPECT_EQ(rec.record.selBottom, 200);
            EXPECT_EQ(rec.record.getDstLine, nullptr);
        }
}

TEST_F(AfterRows, RowsOutsideTheImageAreCheckerAndNotTransformed)
{
    auto box = makeBox(QSize(120, 90), QSize(120, 90));
    SourceImage img = SourceImage::ramp(50, 30, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    ASSERT_TRUE(startAndWaitForPass(*box));
    box->Stop();
    // The small image is centred, which makes the offsets -35 and -30. It covers view rows 30 to
    // 59 and columns 35 to 84.
    const int ox = (50 - 120) / 2, oy = (30 - 90) / 2;
    EXPECT_EQ(box->afterOffsetX, ox);
    EXPECT_EQ(box->afterOffsetY, oy);
    EXPECT_TRUE(rowsMatch(box->after->image, img, ox, oy, 4096));
    // One transform per row partly inside, for the whole row; none for the others.
    std::multiset<int> rows;
    // Counted as a multiset, so a row that went through the display transform twice would show up.
    for (size_t i = 0; i < gLog.displayRows.size(); ++i) {
        rows.insert(rowOf(box->after->image, gLog.displayRows[i]));
        EXPECT_EQ(gLog.displayCounts[i], 120);
    }
    for (int y = 0; y < 90; ++y) {
        const bool inside = y + oy >= 0 && y + oy < 30;
        // Row 0 is rendered twice at the start of a pass; it lies outside here.
        EXPECT_EQ(int(rows.count(y)), inside ? 1 : 0) << y;
    }
    // The effect gets the full view width, columns -35 to 84, although the image has just columns
    // 0 to 49.
    for (const EffectLog::Call& call : gLog.calls) {
        EXPECT_EQ(call.left, ox);
        EXPECT_EQ(call.right, ox + 119);
    }
}

TEST_F(AfterRows, AThrowingEffectLeavesItsRowsAndRestoresEverything)
{
    for (bool sixteen : {false, true}) {
        auto box = makeBox(QSize(80, 40), QSize(80, 40));
        SourceImage img = SourceImage::ramp(200, 100, sixteen);
        const std::vector<unsigned char> original = img.bytes;
        PreviewRecord rec(img);
        // With no offset and one source pixel per view pixel, odd source lines are odd view rows.
        gThrowOnOddLines = 1;
        box->setPic(&rec.record, invertingEffect);
        box->afterOffsetX = box->afterOffsetY = 0;
        ASSERT_TRUE(startAndWaitForPass(*box));
        box->Stop();
        const QImage& view = box->after->image;
        for (int y = 0; y < 40; ++y) {
            // Column 5 stands for the whole row. Odd rows must still be black, while even rows
            // show that the pass went on after each exception.
            const unsigned char* p = viewPixel(view, 5, y);
            if (y & 1)
                EXPECT_EQ(p[0] | p[1] | p[2], 0) << "row " << y << " stays as it was";
            else
                EXPECT_EQ(p[1], inverse8(img, 5, y, 1)) << y;
        }
        EXPECT_EQ(img.bytes, original);
        EXPECT_EQ(gLog.recordChanged, 0);
        EXPECT_EQ(rec.record.selLeft, 0);
        EXPECT_EQ(rec.record.selRight, 200);
        EXPECT_EQ(rec.record.getDstLine, nullptr);
        // The progress callback must be back in the record even though the effect left by an
        // exception.
        EXPECT_NE(rec.record.progressCb, nullptr);
    }
}

TEST_F(AfterRows, EachPassSetUpPostsOneHourglassEventAndTheEndHidesIt)
{
    auto box = makeBox(QSize(80, 40), QSize(80, 40));
    SourceImage img = SourceImage::ramp(200, 100, false);
    PreviewRecord rec(img);
    WaitEventCounter counter;
    box->after->installEventFilter(&counter);
    box->setPic(&rec.record, invertingEffect);
    ASSERT_TRUE(startAndWaitForPass(*box));
    // A pass resuming at row 0 renders it twice, and prepares twice.
    EXPECT_EQ(counter.shown, 2);
    EXPECT_FALSE(box->waitIconAction->isVisible());
    // The spy is created after the first pass, so its first signal belongs to the pass that
    // UpdateResult starts.
    QSignalSpy spy(box->after, &CallbackPreview::rendered);
    box->UpdateResult();
    ASSERT_TRUE(waitForPass(spy, 1));
    EXPECT_EQ(counter.shown, 4);
    EXPECT_FALSE(box->waitIconAction->isVisible());
    box->Stop();
    box->after->removeEventFilter(&counter);
}

TEST_F(AfterRows, ResizingTheAfterViewRendersAFullPassAtTheNewSize)
{
    auto box = makeBox(QSize(80, 40), QSize(80, 40));
    SourceImage img = SourceImage::ramp(300, 200, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    box->afterOffsetX = box->afterOffsetY = 0;
    ASSERT_TRUE(startAndWaitForPass(*box));
    // Listening starts before the resize, so the end of the new pass cannot be missed.
    QSignalSpy spy(box->after, &CallbackPreview::rendered);
    box->after->setFixedSize(150, 70);
    ASSERT_TRUE(waitForPass(spy, 1));
    ASSERT_TRUE(box->after->started);
    box->Stop();
    EXPECT_TRUE(box->after->started == false);
    ASSERT_EQ(box->after->image.size(), QSize(150, 70));
    // The offsets are taken from the box and not assumed to be 0, since resizing may move the view
    // over the image.
    EXPECT_TRUE(rowsMatch(box->after->image, img, box->afterOffsetX, box->afterOffsetY, 4096));
}

// Once the dialog has stopped its preview, the host applies the effect with the same record and
// globals: a late resize must not start the worker again.
TEST_F(AfterRows, AStoppedPreviewStaysStoppedWhenResized)
{
    auto box = makeBox(QSize(80, 40), QSize(80, 40));
    SourceImage img = SourceImage::ramp(300, 200, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    ASSERT_TRUE(startAndWaitForPass(*box));
    box->Stop();
    // The worker has been stopped, so this count is final unless something starts it again.
    const size_t calls = gLog.calls.size();
    box->after->setFixedSize(150, 70);
    QApplication::processEvents();
    EXPECT_FALSE(box->after->started);
    EXPECT_FALSE(box->after->thread->isRunning());
    box->Stop(); // joins a worker that a resize might have started
    EXPECT_EQ(gLog.calls.size(), calls) << "the effect ran after the preview was stopped";
}

TEST_F(AfterRows, ExamplePanoramaAfterIsTheInverseOfBefore)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    QImage photo(QString::fromStdString(vxtest::dataDir() + "/equirect/examplepano.jpg"));
    ASSERT_FALSE(photo.isNull());
    // Gives four bytes per pixel, the layout the line copy below relies on.
    photo = photo.convertToFormat(QImage::Format_RGB32);
    SourceImage img;
    img.width = photo.width();
    img.height = photo.height();
    img.bytes.resize(size_t(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.line(y), photo.constScanLine(y), size_t(img.width) * 4);
    auto box = makeBox(QSize(320, 240), QSize(320, 240));
    PreviewRecord rec(img);
    // Without the display callbacks both views hold plain pixel values; a colour conversion after
    // the inversion would break the exact comparison with 255 minus the before view.
    rec.record.displayCmsImageCb = nullptr;
    rec.record.displayCmsLineCb = nullptr;
    box->setPic(&rec.record, invertingEffect);
    ASSERT_TRUE(startAndWaitForPass(*box));
    box->Stop();
    box->before->repaint();
    // Both names are references to the box's own images, so after the zoom change further down
    // they show the new pass.
    const QImage& before = box->beforeImage;
    const QImage& after = box->after->image;
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(box->beforeOffsetX, box->afterOffsetX);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(viewPixel(after, x, y)[c], 255 - viewPixel(before, x, y)[c]) << x << "," << y;
    // At the edge of the panorama in fit mode the views show the checkerboard beside it.
    box->zoomAllAction->trigger();
    ASSERT_TRUE(startAndWaitForPass(*box));
    box->Stop();
    box->before->repaint();
    const int lastRow = after.height() - 1;
    // Equal values prove that this is not picture content: an inverted pixel would need v = 255 -
    // v, which no whole number satisfies.
    EXPECT_EQ(viewPixel(after, 0, lastRow)[0], viewPixel(before, 0, lastRow)[0]);
    EXPECT_TRUE(viewPixel(after, 0, lastRow)[0] == 204 || viewPixel(after, 0, lastRow)[0] == 255);
}
