// The crop handler (edit modes 5 and 9): which edge or corner a press takes, edge drags with
// the swap past the opposite edge, the corner rotation's limit, the centre line of a
// stitched 360 degree row and the section of an imported panorama.
#include "tests/app/views/row_edit_fixture.h"

#include "engine/geometry/tmath.h"

#include <cmath>
#include <limits>

namespace {

class CropHandler : public vxtest::RowEditTest {
protected:
    cbl::_tRotatedRect& crop() { return single()->crop; }
    // The top edge's direction in [0, 2 pi).
    double topAngle()
    {
        const double a = std::atan2(crop().y1 - crop().y0, crop().x1 - crop().x0);
        return a < 0 ? a + 2 * cbl::kPi : a;
    }
};

TEST_F(CropHandler, PressTakesCornersBeforeEdges)
{
    openRow();
    auto h = make<cbl::CropMouseHandler>();
    struct Case {
        int x, y;
        int mode;
        const wchar_t* shape;
    };
    // The crop spans x 100 ... 500, y 50 ... 150.
    const Case cases[] = {
        {100, 50, 5, L"8"},  {500, 50, 7, L"8"}, {100, 150, 6, L"8"}, {502, 152, 8, L"8"},
        {300, 50, 1, L"5"},  {300, 153, 3, L"5"}, {97, 100, 4, L"4"}, {500, 100, 2, L"4"},
        {300, 100, 0, nullptr}, {300, 54, 0, nullptr},
    };
    for (const Case& c : cases) {
        h->dragMode = 0;
        host.clear();
        press(*h, c.x, c.y);
        EXPECT_EQ(h->dragMode, c.mode) << c.x << "," << c.y;
        EXPECT_EQ(texts(23), c.shape ? std::vector<std::wstring>{c.shape} : std::vector<std::wstring>{})
            << c.x << "," << c.y;
        release(*h, c.x, c.y);
        EXPECT_EQ(h->dragMode, 0);
    }
    // The hover cursors, and every move without the button ends a drag mode.
    press(*h, 300, 50);
    heldButtons() = Qt::NoButton;
    host.clear();
    for (const auto& [x, y] : {std::pair{100, 50}, {300, 150}, {500, 120}, {300, 100}})
        move(*h, x, y);
    EXPECT_EQ(texts(23), (std::vector<std::wstring>{L"8", L"5", L"4", L"1"}));
    EXPECT_EQ(h->dragMode, 0);
    ASSERT_FALSE(texts(11).empty());
    EXPECT_EQ(texts(11)[0], L"Sie k\u00f6nnen an den Kanten die Gr\u00f6\u00dfe des auszuschneidenden Bereichs \u00e4ndern "
                            L"und ihn an den Ecken drehen.");
}

TEST_F(CropHandler, TopEdgeDraggedPastTheBottomGoesOnAsTheBottom)
{
    openRow();
    auto h = make<cbl::CropMouseHandler>();
    vxtest::RecordingHost::setToolboxVisible(true);
    press(*h, 300, 50);
    ASSERT_EQ(h->dragMode, 1);
    EXPECT_FALSE(empty(move(*h, 300, 80)));
    EXPECT_DOUBLE_EQ(crop().y0, 80.0);
    move(*h, 300, 200);
    EXPECT_EQ(h->dragMode, 3);
    // Swapped: the old bottom is the top now, the dragged edge the bottom.
    EXPECT_DOUBLE_EQ(crop().y0, 150.0);
    EXPECT_DOUBLE_EQ(crop().y3, 200.0);
    move(*h, 300, 220);
    EXPECT_DOUBLE_EQ(crop().y0, 150.0);
    EXPECT_DOUBLE_EQ(crop().y2, 220.0);
    EXPECT_EQ(count(12), 3);
    // The same for the left edge dragged past the right one.
    release(*h, 300, 220);
    press(*h, 100, 180);
    ASSERT_EQ(h->dragMode, 4);
    move(*h, 700, 180);
    EXPECT_EQ(h->dragMode, 2);
    EXPECT_DOUBLE_EQ(crop().x0, 500.0);
    EXPECT_DOUBLE_EQ(crop().x1, 700.0);
    vxtest::RecordingHost::setToolboxVisible(false);
}

TEST_F(CropHandler, RotationKeepsTheTopEdgeWithinSixtySevenAndAHalfDegrees)
{
    openRow();
    auto h = make<cbl::CropMouseHandler>();
    const double limit = 3 * cbl::kPi / 8 + 1e-9;
    for (const int direction : {1, -1}) {
        crop() = {100, 50, 500, 50, 500, 150, 100, 150};
        press(*h, 100, 50);
        ASSERT_EQ(h->dragMode, 5);
        // The pointer goes half-way round the centre (300, 100), 5 degrees a step.
        const double radius = std::hypot(200.0, 50.0), start = std::atan2(-50.0, -200.0);
        double largest = 0;
        for (int step = 1; step <= 36; ++step) {
            const double a = start + direction * step * 5 * cbl::kDegToRad;
            EXPECT_FALSE(empty(move(*h, int(std::lround(300 + radius * std::cos(a))),
                                    int(std::lround(100 + radius * std::sin(a)))))) << step;
            const double tilt = topAngle();
            const double fromLevel = tilt > cbl::kPi ? 2 * cbl::kPi - tilt : tilt;
            EXPECT_LE(fromLevel, limit) << "direction " << direction << " step " << step;
            largest = std::max(largest, fromLevel);
        }
        EXPECT_NEAR(largest, 3 * cbl::kPi / 8, 1e-6) << direction; // it went up to the limit
        // Turned, not bent: the sides stay as long as they were.
        EXPECT_NEAR(std::hypot(crop().x1 - crop().x0, crop().y1 - crop().y0), 400.0, 1e-6);
        EXPECT_NEAR(std::hypot(crop().x3 - crop().x0, crop().y3 - crop().y0), 100.0, 1e-6);
        release(*h, 0, 0);
    }
}

TEST_F(CropHandler, WrapModeMovesTheCentreLine)
{
    openRow();
    config().full360 = true;
    auto h = make<cbl::CropMouseHandler>();
    // A press on the left edge starts the centre from it.
    single()->cropOffset = 50;
    cbl::_trect r = press(*h, 100, 100);
    EXPECT_EQ(h->dragMode, 4);
    EXPECT_EQ(single()->cropOffset, 0);
    EXPECT_FALSE(empty(r));
    const std::pair<int, int> moves[] = {{250, 150}, {40, 0}, {900, 400}, {101, 1}};
    for (const auto& [x, centre] : moves) {
        move(*h, x, 120);
        EXPECT_EQ(single()->cropOffset, centre) << x;
    }
    release(*h, 101, 120);
    // On the right edge too; on the centre line itself it stays where it is.
    single()->cropOffset = 50;
    press(*h, 500, 100);
    EXPECT_EQ(h->dragMode, 2);
    EXPECT_EQ(single()->cropOffset, 0);
    release(*h, 500, 100);
    single()->cropOffset = 50;
    r = press(*h, 151, 100);
    EXPECT_EQ(h->dragMode, 4);
    EXPECT_EQ(single()->cropOffset, 50);
    EXPECT_TRUE(empty(r));
    // Corners do not turn a 360 degree row: the top edge is taken.
    release(*h, 151, 100);
    press(*h, 100, 50);
    EXPECT_EQ(h->dragMode, 1);
    heldButtons() = Qt::NoButton;
    host.clear();
    move(*h, 150, 100);
    EXPECT_EQ(texts(23), std::vector<std::wstring>{L"4"});
    EXPECT_EQ(texts(11)[0], L"Sie k\u00f6nnen an den Kanten die Gr\u00f6\u00dfe des auszuschneidenden Bereichs \u00e4ndern "
                            L"bzw. die Mitte verschieben.");
}

TEST_F(CropHandler, ImportedPanoramaSectionFollowsTheCropWidth)
{
    openRow();
    single()->imported = true;
    config().full360 = true; // an imported panorama is never wrapped
    auto h = make<cbl::CropMouseHandler>();
    for (const bool spherical : {true, false}) {
        crop() = {100, 50, 500, 50, 500, 150, 100, 150};
        doc->cropRect[0] = 10, doc->cropRect[1] = 20, doc->cropRect[2] = -20, doc->cropRect[3] = 40;
        config().horizonFlag = spherical;
        config().horizonPos = 0.9;
        press(*h, 500, 100);
        ASSERT_EQ(h->dragMode, 2);
        move(*h, 600, 100); // 500 x 100
        cbl::_tFOVSection expected{0, 0, -20, 40};
        double horizon = 0.9;
        cbl::tMath::hFovAndHorizonFromTilts(expected, horizon, 500, 100,
                                            spherical ? cbl::transSpherical : cbl::transCylindrical);
        EXPECT_DOUBLE_EQ(doc->cropRect[0], 0.0);
        EXPECT_DOUBLE_EQ(doc->cropRect[1], expected.panMax) << spherical;
        EXPECT_DOUBLE_EQ(config().horizonPos, horizon) << spherical;
        if (spherical) { // 60 degrees over 100 rows: 500 columns are 300 degrees
            EXPECT_NEAR(doc->cropRect[1], 300.0, 1e-9);
            EXPECT_NEAR(config().horizonPos, 1.0 / 3, 1e-12);
        }
        release(*h, 600, 100);
    }
}

TEST_F(CropHandler, BrokenRectangleHitsNothing)
{
    openRow();
    auto h = make<cbl::CropMouseHandler>();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    crop() = {nan, 50, 500, nan, 500, 150, 100, 150};
    for (const auto& [x, y] : {std::pair{100, 50}, {300, 50}, {500, 100}}) {
        press(*h, x, y);
        EXPECT_EQ(h->dragMode, 0) << x << "," << y;
        move(*h, x + 10, y + 10);
        release(*h, x + 10, y + 10);
    }
    config().full360 = true;
    press(*h, 100, 100);
    move(*h, 200, 100);
    EXPECT_EQ(single()->cropOffset, 0);
}


class RowEditOtherDocuments : public vxtest::RowEditTest {};

TEST_F(RowEditOtherDocuments, NothingHappensOnAMultiRowDocument)
{
    open(2);
    addImage(doc, 300, 200, 0, 0);
    addImage(doc, 300, 200, 200, 0);
    editor().current = 0;
    std::vector<std::pair<const char*, std::unique_ptr<cbl::BaseMouseHandler>>> handlers;
    handlers.emplace_back("details", make<cbl::DetailsMouseHandler>());
    handlers.emplace_back("blend", make<cbl::BlendMouseHandler>());
    handlers.emplace_back("crop", make<cbl::CropMouseHandler>());
    for (auto& [name, h] : handlers) {
        host.clear();
        view().pressX = view().pressY = cbl::DisplayProps::kNoPress;
        const cbl::_trect a = press(*h, 250, 50);
        const cbl::_trect b = move(*h, 260, 60);
        const cbl::_trect c = release(*h, 260, 60);
        EXPECT_TRUE(empty(a) && empty(b) && empty(c)) << name;
        EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress) << name;
        for (const vxtest::HostCall& call : host.calls())
            EXPECT_EQ(call.slot, 22) << name; // at most the scroll values were read
        // The wheel zooms in every mode.
        cbl::_trect w;
        h->Wheel(0, 0, w, 0, 120);
        EXPECT_EQ(count(32), 1) << name;
    }
}

} // namespace
