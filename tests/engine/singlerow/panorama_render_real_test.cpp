// End to end from the JPEG files: single-row panoramas and documents loaded through the format
// plug-in, stitched, rendered at output resolution and saved as JPEG, then read back.
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/real_formats.h"
#include "tests/support/recording_host.h"
#include "tests/engine/singlerow/sr_stitch_fixture.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace cbl;

namespace {

using singlerow::PanoramaSingleRow;
using vxtest::realFormats;

class SingleRowRenderReal : public vxtest::SingleRowDataStitch {
protected:
    // The set stitched as the main window does, cropped, at the output scale.
    PanoramaSingleRow* rendered(vxtest::DataSet set, bool fullCircle, double scale)
    {
        if (!stitchSet(set))
            return nullptr;
        doc().calcCrop(fullCircle);
        config().renderScale = scale;
        return &doc();
    }
    // Mean brightness of a row of the picture; a row outside every image is black.
    static double rowMean(const QImage& image, int y)
    {
        double sum = 0.0;
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
        return sum / std::max(1, image.width());
    }
};

TEST_F(SingleRowRenderReal, WeirRendersInsideItsPhotographs)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    PanoramaSingleRow* doc = rendered(vxtest::DataSet::weir, false, 1.0);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->status->stitchState, 10);
    int w = 0, h = 0;
    doc->projectedRenderSize(w, h, nullptr);
    const QImage back = vxtest::savedRenderJpeg(doc, "singlerow_weir.jpg");
    ASSERT_FALSE(back.isNull());
    std::printf("weir single-row render %d x %d\n", back.width(), back.height());
    EXPECT_EQ(back.width(), w);
    EXPECT_EQ(back.height(), h);
    EXPECT_GT(back.width(), back.height());
    EXPECT_GT(rowMean(back, 0), 10.0) << "the crop lies inside the photographs";
    EXPECT_GT(rowMean(back, back.height() - 1), 10.0);
    EXPECT_EQ(doc->status->stitchState, 10);
}

// The same photographs give the same picture, whatever the pool holds and however its workers
// are scheduled: the seams of the stitch once hung on which worker got ahead.
TEST_F(SingleRowRenderReal, WeirRendersTheSameEveryTime)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const int workers[3] = {4, 4, 1};
    QImage pictures[3];
    for (int k = 0; k < 3; ++k) {
        ThreadPool::pool.stop();
        ThreadPool::pool.start(workers[k]);
        PanoramaSingleRow* doc = rendered(vxtest::DataSet::weir, false, 1.0);
        ASSERT_NE(doc, nullptr) << "render " << k;
        pictures[k] = vxtest::savedRenderJpeg(doc, "singlerow_weir_repeat_" + std::to_string(k) + ".jpg");
        ASSERT_FALSE(pictures[k].isNull()) << "render " << k;
    }
    for (int k = 1; k < 3; ++k) {
        ASSERT_EQ(pictures[k].size(), pictures[0].size()) << "render " << k;
        int differing = 0;
        for (int y = 0; y < pictures[0].height(); ++y)
            for (int x = 0; x < pictures[0].width(); ++x)
                differing += pictures[k].pixel(x, y) != pictures[0].pixel(x, y);
        EXPECT_EQ(differing, 0) << "render " << k << " on " << workers[k] << " workers against render 0 on "
                                << workers[0];
    }
}

// synthetic/row closed into a circle: as wide as the circle at half scale, its two ends meet.
TEST_F(SingleRowRenderReal, FullCircleOfViewsClosesAtHalfScale)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    PanoramaSingleRow* doc = rendered(vxtest::DataSet::fullRow, true, 0.5);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->status->stitchState, 10);
    ASSERT_EQ(doc->images.size(), 10u) << "the first view repeated at the end";
    const _panoconfig& c = config();
    const double fPixels = focalPixels(c.focalLength) / doc->options->singleRowScale;
    const QImage back = vxtest::savedRenderJpeg(doc, "singlerow_row360.jpg");
    ASSERT_FALSE(back.isNull());
    std::printf("row 360: focal %.3f mm = %.1f px, render %d x %d, pi f %.1f\n", c.focalLength, fPixels,
                back.width(), back.height(), M_PI * fPixels);
    EXPECT_NEAR(back.width(), M_PI * fPixels, 0.01 * M_PI * fPixels);
    // Column 0 continues the last one no worse than it continues column 1.
    double wrap = 0.0, next = 0.0;
    for (int y = 0; y < back.height(); ++y) {
        wrap += std::abs(qGray(back.pixel(0, y)) - qGray(back.pixel(back.width() - 1, y)));
        next += std::abs(qGray(back.pixel(0, y)) - qGray(back.pixel(1, y)));
    }
    std::printf("row 360: mean |col0 - last| %.2f, |col0 - col1| %.2f\n", wrap / back.height(), next / back.height());
    EXPECT_LE(wrap, 1.5 * next + back.height()) << "the circle closes";
    QFile file(QString::fromStdString(vxtest::testOutputDir() + "/singlerow_row360.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("-maxpan 360.0000")) << "the panorama properties say full circle";
}

// A tile's pixel of a sheet point, from truth.json's centre and angle.
struct Tile {
    double cx, cy, angle; // degrees counter-clockwise
    void pixelOf(double sx, double sy, double& u, double& v) const
    {
        const double a = angle * M_PI / 180.0, dx = sx - cx, dy = sy - cy;
        u = std::cos(a) * dx + std::sin(a) * dy + 500.0;
        v = -std::sin(a) * dx + std::cos(a) * dy + 350.0;
    }
};

std::vector<Tile> documentTiles()
{
    QFile file(QString::fromStdString(vxtest::dataDir() + "/synthetic/document/truth.json"));
    std::vector<Tile> tiles;
    if (!file.open(QIODevice::ReadOnly))
        return tiles;
    for (const QJsonValue& t : QJsonDocument::fromJson(file.readAll()).object()["tiles"].toArray()) {
        const QJsonObject o = t.toObject();
        tiles.push_back({o["cx"].toDouble(), o["cy"].toDouble(), o["angle"].toDouble()});
    }
    return tiles;
}

// Grey levels of a picture, each the mean of its 3 x 3 neighbourhood: resampling by the render
// smooths the finest texture, which the comparison should not count.
std::vector<double> smoothedGrey(const QImage& image)
{
    const int w = image.width(), h = image.height();
    std::vector<double> grey(size_t(w) * size_t(h)), out(grey.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            grey[size_t(y) * w + x] = qGray(image.pixel(x, y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0.0;
            int n = 0;
            for (int j = std::max(0, y - 1); j <= std::min(h - 1, y + 1); ++j)
                for (int i = std::max(0, x - 1); i <= std::min(w - 1, x + 1); ++i)
                    sum += grey[size_t(j) * w + i], ++n;
            out[size_t(y) * w + x] = sum / n;
        }
    return out;
}

// Normalised correlation of a side x side patch of a with b at (x, y) (both top left).
double correlation(const std::vector<double>& a, int aw, int ax, int ay, const std::vector<double>& b, int bw, int bx,
                   int by, int side)
{
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    const int n = side * side;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const double u = a[size_t(ay + j) * aw + ax + i], v = b[size_t(by + j) * bw + bx + i];
            sa += u, sb += v, saa += u * u, sbb += v * v, sab += u * v;
        }
    const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
    return va > 0 && vb > 0 ? (sab - sa * sb / n) / std::sqrt(va * vb) : 0.0;
}

// Each row of synthetic/document as a document of its own: every tile's centre patch lands where
// the alignment placed the tile, and the sheet's truth is printed beside it (the alignment's own
// accuracy is the stitch's test).
TEST_F(SingleRowRenderReal, DocumentTilesLandWhereTheAlignmentPutsThem)
{
    VX_REQUIRE_DATA("synthetic/document/tile_r1c2.jpg");
    const std::vector<Tile> tiles = documentTiles();
    ASSERT_EQ(tiles.size(), 6u);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        PanoramaSingleRow* doc = rendered(row == 0 ? vxtest::DataSet::sheetTop : vxtest::DataSet::sheetLow, false, 1.0);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->status->stitchState, 10);
        const QImage back = vxtest::savedRenderJpeg(doc, "singlerow_document_r" + std::to_string(row) + ".jpg");
        ASSERT_FALSE(back.isNull());
        const std::vector<double> rendered = smoothedGrey(back);
        const _tmapping& m = doc->renderMapping;
        const double ws = doc->options->singleRowScale;
        // Output pixel of a full-resolution panorama point: the mapping is a parallelogram.
        const double ax = double(m.x1 - m.x0) / m.width, ay = double(m.y1 - m.y0) / m.width;
        const double bx = double(m.x2 - m.x0) / m.height, by = double(m.y2 - m.y0) / m.height;
        const double det = ax * by - ay * bx;
        const auto outputOf = [&](double px, double py, double& x, double& y) {
            px -= m.x0, py -= m.y0;
            x = (px * by - py * bx) / det;
            y = (ax * py - ay * px) / det;
        };
        // The truth's origin of every tile, chained from where the alignment put the first.
        double tx = doc->images[0]->workImage->positionX / ws, ty = doc->images[0]->workImage->positionY / ws;
        for (int k = 0; k < 3; ++k) {
            const Tile& t = tiles[size_t(3 * row + k)];
            if (k > 0) {
                const Tile& l = tiles[size_t(3 * row + k - 1)];
                double lu, lv, ru, rv;
                const double sx = (l.cx + t.cx) / 2, sy = (l.cy + t.cy) / 2;
                l.pixelOf(sx, sy, lu, lv);
                t.pixelOf(sx, sy, ru, rv);
                tx += lu - ru, ty += lv - rv;
            }
            const PanoImage* work = doc->images[size_t(k)]->workImage;
            double x, y, truthX, truthY;
            outputOf(work->positionX / ws + 500.0, work->positionY / ws + 350.0, x, y);
            outputOf(tx + 500.0, ty + 350.0, truthX, truthY);
            const QImage tile(QString::fromStdString(vxtest::dataDir() + "/synthetic/document/tile_r" +
                                                     std::to_string(row) + "c" + std::to_string(k) + ".jpg"));
            ASSERT_FALSE(tile.isNull());
            const std::vector<double> own = smoothedGrey(tile);
            constexpr int side = 64;
            double best = -1.0;
            int bestX = 0, bestY = 0;
            for (int dy = -8; dy <= 8; ++dy)
                for (int dx = -8; dx <= 8; ++dx) {
                    const int X = int(std::lround(x)) - side / 2 + dx, Y = int(std::lround(y)) - side / 2 + dy;
                    if (X < 0 || Y < 0 || X + side > back.width() || Y + side > back.height())
                        continue;
                    const double r =
                        correlation(own, tile.width(), 500 - side / 2, 350 - side / 2, rendered, back.width(), X, Y, side);
                    if (r > best)
                        best = r, bestX = X + side / 2, bestY = Y + side / 2;
                }
            const double off = std::hypot(bestX - x, bestY - y);
            std::printf("document row %d tile %d: centre found at (%d, %d), placed (%.1f, %.1f), off %.2f px, "
                        "correlation %.3f; sheet truth (%.1f, %.1f), off %.2f px\n",
                        row, k, bestX, bestY, x, y, off, best, truthX, truthY, std::hypot(bestX - truthX, bestY - truthY));
            EXPECT_GE(best, 0.95) << "tile " << k;
            EXPECT_LE(off, 1.0) << "tile " << k;
        }
    }
}

// Each row of the folded city map as a document of its own.
TEST_F(SingleRowRenderReal, BudapestRowsRenderAtTheirProjectedSize)
{
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    for (int first : {1, 4}) {
        SCOPED_TRACE(first);
        PanoramaSingleRow* doc = rendered(first == 1 ? vxtest::DataSet::mapTop : vxtest::DataSet::mapLow, false, 1.0);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->status->stitchState, 10);
        int w = 0, h = 0;
        doc->projectedRenderSize(w, h, nullptr);
        const QImage back = vxtest::savedRenderJpeg(doc, "singlerow_budapest" + std::to_string(first) + ".jpg");
        ASSERT_FALSE(back.isNull());
        std::printf("budapest %d-%d: render %d x %d\n", first, first + 2, back.width(), back.height());
        EXPECT_EQ(back.width(), w);
        EXPECT_EQ(back.height(), h);
        EXPECT_GT(rowMean(back, back.height() / 2), 10.0);
    }
}

} // namespace
