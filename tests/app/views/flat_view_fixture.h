#pragma once
// A document window for the flat-view geometry tests: the recording host's scroll model holds
// the content size and scroll position that the geometry reads, the view state names it.
#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "engine/imaging/host/pano_interface.h"
#include "support/recording_host.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vxtest {

class FlatView : public ::testing::Test {
protected:
    void SetUp() override { host.installViewSlots(); }

    // A content of totalW x totalH shown in a viewW x viewH window scrolled to (scrollX, scrollY).
    void showContent(int totalW, int totalH, int viewW, int viewH, int scrollX = 0, int scrollY = 0)
    {
        RecordingHost::setViewport(window, viewW, viewH);
        panoInterface.scrollBars(window, 1, 2, totalW);
        panoInterface.scrollBars(window, 0, 2, totalH);
        RecordingHost::setScroll(window, scrollX, scrollY);
    }

    RecordingHost host;
    int token = 0;
    MDIChildWin* window = reinterpret_cast<MDIChildWin*>(&token);
    cbl::DisplayProps props{nullptr, nullptr, window, 0, false};
};

// A white canvas with a line drawer on it, and which of its pixels are not white.
struct Canvas {
    QImage image;
    cbl::LineDrawerQt drawer{&image};

    Canvas(int w, int h) : image(w, h, QImage::Format_ARGB32) { image.fill(0xffffffff); }
    bool drawn(int x, int y) const { return (image.pixel(x, y) & 0xffffff) != 0xffffff; }
    int drawnInRow(int y, int x0 = 0, int x1 = -1) const
    {
        int n = 0;
        for (int x = x0; x < (x1 < 0 ? image.width() : x1); ++x)
            n += drawn(x, y);
        return n;
    }
    int drawnInColumn(int x, int y0 = 0, int y1 = -1) const
    {
        int n = 0;
        for (int y = y0; y < (y1 < 0 ? image.height() : y1); ++y)
            n += drawn(x, y);
        return n;
    }
    int drawnAll() const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += drawnInRow(y);
        return n;
    }
};

} // namespace vxtest
