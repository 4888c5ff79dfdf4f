// The GUI thread changing an effect's parameters and painting the before view while the after
// view's worker runs passes: no data race (a ThreadSanitizer copy runs this too), and the last
// pass shows the effect on the image.
#include "preview_fixture.h"

#include "effects/preview/after_rows.h"

#include <QApplication>
#include <QMouseEvent>

using namespace vxtest::preview;

TEST(PreviewThreads, ParameterChangesAndBeforePaintsWhilePassesRun)
{
    PreviewBoxFilter::Mode = 0;
    for (bool sixteen : {false, true}) {
        auto box = makeBox(QSize(96, 64), QSize(96, 64));
        SourceImage img = SourceImage::ramp(240, 160, sixteen);
        const std::vector<unsigned char> original = img.bytes;
        PreviewRecord rec(img);
        box->setPic(&rec.record, invertingEffect);
        box->UpdateBoxes();
        box->Start();
        for (int i = 0; i < 200; ++i) {
            {
                // As the dialogs' value handlers do.
                std::lock_guard<std::mutex> lock(fx::previewLock());
                ++gParam;
            }
            box->UpdateResult();
            box->before->repaint();
            if (i % 25 == 5)
                box->zoomInAction->trigger();
            if (i % 25 == 15)
                box->zoomOutAction->trigger();
            if (i % 40 == 20) {
                QMouseEvent move(QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box->after, &move);
                QMouseEvent move2(QEvent::MouseMove, QPoint(25, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(box->after, &move2);
                QMouseEvent up(QEvent::MouseButtonRelease, QPoint(25, 20), Qt::LeftButton, Qt::NoButton,
                               Qt::NoModifier);
                QApplication::sendEvent(box->after, &up);
            }
            QApplication::processEvents();
        }
        box->Stop();
        EXPECT_EQ(img.bytes, original) << "the source is as it was after every pass";
        EXPECT_EQ(gLog.recordChanged, 0);
        EXPECT_FALSE(gLog.calls.empty());

        // A quiet pass at 1:1 from the top-left corner shows the inverse.
        box->zoom11Action->trigger();
        box->afterOffsetX = box->afterOffsetY = 0;
        ASSERT_TRUE(startAndWaitForPass(*box));
        box->Stop();
        const QImage& view = box->after->image;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const uint32_t g = img.component(x, y, 1);
                const int want = sixteen ? int((65535 - g) >> 8) : int(255 - g);
                ASSERT_EQ(viewPixel(view, x, y)[1], want) << x << "," << y;
            }
    }
}
