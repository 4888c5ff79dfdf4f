// The control-point editor's list rows: links in the group of each image, sorting within
// groups, the shown pair's points in either order, and the cell texts and colours.
#include "app/dialogs/keypoint_lists.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"

#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

using cbl::VXMatching::MatchingImgPair;
namespace kp = cbl::kplists;

namespace {

// Five small images in a document, and a pair list that belongs to the fixture and not to the
// document. The tests hand that list to the row builders directly; no dialog is opened.
class KeypointLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        project = std::make_unique<cbl::PanoramaProject>(L"k", 1, 2);
        doc = static_cast<cbl::PanoramaMultiRow*>(project->document);
        for (int i = 0; i < 5; ++i) {
            auto* image = new cbl::InputImage();
            image->fullImage = new cbl::PanoImage(32, 24, cbl::tPixelType::pixRGBA8);
            cbl::InputImage::take(image);
            doc->images.push_back(image);
        }
    }
    void TearDown() override
    {
        // The fixture owns the pairs and frees them while the project, whose image list they were
        // made with, still exists. Deleting a null entry does nothing.
        for (MatchingImgPair* p : pairs)
            delete p;
    }
    // Point i is (10 + i, 20 + i) in image a and (30 - i, 2i) in image b; i = 2 gives (12, 22) and
    // (28, 4). One x rises while the other falls, so sorting by the wrong side shows up as a
    // reversed order.
    MatchingImgPair* pair(int a, int b, int points, double rms)
    {
        auto* p = new MatchingImgPair(doc->images, a, b, {32, 24}, {32, 24}, 1.0, 1.0, 0, nullptr, nullptr, false);
        for (int i = 0; i < points; ++i)
            p->addInlier(10 + i, 20 + i, 30 - i, 2 * i, false, false);
        p->rms = rms;
        pairs.push_back(p);
        return p;
    }
    std::unique_ptr<cbl::PanoramaProject> project;
    cbl::PanoramaMultiRow* doc = nullptr;
    kp::Pairs pairs;
};

TEST_F(KeypointLists, EveryPairIsListedInTheGroupOfBothImages)
{
    pair(1, 4, 3, 0.5);
    pair(0, 1, 7, 1.2);
    const auto rows = kp::rebuildLinks(5, pairs);
    // One heading row for each of the five images, and two rows for each of the two pairs.
    ASSERT_EQ(rows.size(), 5u + 4u);
    std::vector<std::string> texts;
    for (const _link_record& r : rows)
        texts.push_back(kp::linkText(r).toStdString());
    // Links stand in the order of the pair list, not by partner: image 2 shows 5 before 1 because
    // that pair was added first. The group's own image comes first in the text, and images without
    // links keep their heading.
    const std::vector<std::string> expected = {
        "Verknüpfungen Bild 1", "  1 <-> 2", "Verknüpfungen Bild 2", "  2 <-> 5", "  2 <-> 1",
        "Verknüpfungen Bild 3", "Verknüpfungen Bild 4", "Verknüpfungen Bild 5", "  5 <-> 2"};
    EXPECT_EQ(texts, expected);
    // Row 3 is pair 0 seen from image 2, row 4 is pair 1 seen from the same image. The index
    // points into the pair list, and the error is the pair's rms.
    EXPECT_EQ(rows[3].pairIndex, 0);
    EXPECT_EQ(rows[3].numPoints, 3);
    EXPECT_EQ(rows[4].pairIndex, 1);
    EXPECT_DOUBLE_EQ(rows[4].error, 1.2);

    pairs.push_back(nullptr); // a dropped entry is no link
    EXPECT_EQ(kp::rebuildLinks(5, pairs).size(), 9u);
    pairs.pop_back();
    // The headings depend on the image count alone, so an empty pair list still gives one row per
    // image.
    const auto none = kp::rebuildLinks(3, {});
    ASSERT_EQ(none.size(), 3u);
    for (const _link_record& r : none)
        EXPECT_FALSE(r.isLink);
}

TEST_F(KeypointLists, LinksSortWithinTheirGroupsOnly)
{
    pair(0, 1, 5, 0.8);
    pair(0, 2, 9, 2.5);
    pair(3, 0, 2, 0.1);
    pair(1, 2, 4, 1.0);
    auto rows = kp::rebuildLinks(4, pairs);
    // Turns the rows into plain numbers. A heading becomes -100 minus its image index, so -102 is
    // the group of image 2; this shows in one comparison that headings stay put and links stay in
    // their group.
    auto column = [&](auto field) {
        std::vector<double> v;
        for (const _link_record& r : rows)
            v.push_back(r.isLink ? double(field(r)) : -100.0 - r.image);
        return v;
    };
    auto error = [](const _link_record& r) { return r.error; };
    kp::sortLinks(rows, 2, false); // the header reads ascending: largest first
    // Group 0 holds the errors 0.8, 2.5 and 0.1 and comes out as 2.5, 0.8, 0.1. Each pair is
    // sorted twice, once in the group of either image: 0.1 also ends group 3.
    EXPECT_EQ(column(error), (std::vector<double>{-100, 2.5, 0.8, 0.1, -101, 1.0, 0.8, -102, 2.5, 1.0, -103, 0.1}));
    kp::sortLinks(rows, 2, true);
    EXPECT_EQ(column(error), (std::vector<double>{-100, 0.1, 0.8, 2.5, -101, 0.8, 1.0, -102, 1.0, 2.5, -103, 0.1}));
    kp::sortLinks(rows, 1, false);
    // Column 1 sorts by the number of points.
    EXPECT_EQ(column([](const _link_record& r) { return r.numPoints; }),
              (std::vector<double>{-100, 9, 5, 2, -101, 5, 4, -102, 9, 4, -103, 2}));
    kp::sortLinks(rows, 0, true);
    // Column 0 sorts by the partner image, counted from 0 in the record although the text shows it
    // from 1.
    EXPECT_EQ(column([](const _link_record& r) { return r.otherImage; }),
              (std::vector<double>{-100, 1, 2, 3, -101, 0, 2, -102, 0, 1, -103, 0}));
}

TEST_F(KeypointLists, PointsOfTheShownPairInEitherOrder)
{
    // Stands ahead of the pair under test, so that the expected index is 1 and a builder that took
    // the first entry would fail.
    pair(0, 1, 2, 0.3);
    MatchingImgPair* p = pair(2, 1, 3, 0.4);
    p->inliers[1].flags = 3; // focused and selected
    p->inliers[2].error = 0.7;

    // Asked for in the stored order, 2 left and 1 right, so nothing is reversed.
    const kp::PointRows straight = kp::rebuildPoints(pairs, 2, 1);
    EXPECT_EQ(straight.curPair, 1);
    EXPECT_FALSE(straight.reversed);
    ASSERT_EQ(straight.records.size(), 3u);

    // With left and right exchanged the same pair is found and marked as reversed. The records
    // keep the stored sides; only sorting and display use the mark.
    const kp::PointRows rows = kp::rebuildPoints(pairs, 1, 2);
    EXPECT_EQ(rows.curPair, 1);
    EXPECT_TRUE(rows.reversed);
    ASSERT_EQ(rows.records.size(), 3u);
    EXPECT_EQ(rows.records[1].pairIndex, 1);
    EXPECT_EQ(rows.records[1].pointIndex, 1);
    EXPECT_EQ(rows.records[1].focused, 1);
    EXPECT_EQ(rows.records[1].selected, 1);
    EXPECT_EQ(rows.records[0].focused, 0);
    EXPECT_DOUBLE_EQ(rows.records[2].error, 0.7);
    // xA still belongs to image 2, the pair's first: 10 + 2 = 12.
    EXPECT_DOUBLE_EQ(rows.records[2].xA, 12.0);

    auto sorted = rows.records; // left x is xB (30, 29, 28) in a reversed pair
    kp::sortPoints(sorted, 1, true, rows.reversed);
    // Ascending from 28, so the last point leads. pointIndex keeps the place in the pair's inlier
    // list, by which a sorted row still leads back to its point.
    EXPECT_EQ(sorted[0].pointIndex, 2);
    EXPECT_EQ(sorted[2].pointIndex, 0);
    kp::sortPoints(sorted, 2, false, rows.reversed); // right x is xA (10, 11, 12), largest first
    EXPECT_EQ(sorted[0].pointIndex, 2);
    // Column 0 sorts by the point's number, column 3 below by its error, where 0.7 comes first
    // when descending.
    kp::sortPoints(sorted, 0, true, rows.reversed);
    EXPECT_EQ(sorted[0].pointIndex, 0);
    kp::sortPoints(sorted, 3, false, rows.reversed);
    EXPECT_EQ(sorted[0].pointIndex, 2);

    // Images without a pair give index -1 and no records, not an error.
    const kp::PointRows none = kp::rebuildPoints(pairs, 3, 4);
    EXPECT_EQ(none.curPair, -1);
    EXPECT_TRUE(none.records.empty());
    EXPECT_EQ(kp::rebuildPoints(pairs, 1, 0).curPair, 0) << "the first pair of the two images";
}

TEST(KeypointListTexts, DeviationCellsAndColours)
{
    struct Case {
        double error;
        bool point;
        const char* text;
        QColor colour;
    };
    // Zero is a proper result for a pair, "0.00%", but reads "-" for a point; negative values read
    // "-" for both. The colour at 1.2 is half way from green (0, 160, 0) to red (255, 0, 0), and
    // from 2.0 on it stays red.
    const Case cases[] = {
        {0.0, false, "0.00%", QColor(0, 160, 0)}, {1.2, false, "1.20%", QColor(128, 80, 0)},
        {0.3, false, "0.30%", QColor(0, 160, 0)}, {2.5, false, "2.50%", QColor(255, 0, 0)},
        {-1.0, false, "-", QColor(0, 160, 0)},    {0.0, true, "-", QColor(0, 160, 0)},
        {-1.0, true, "-", QColor(0, 160, 0)},     {2.0, true, "2.00%", QColor(255, 0, 0)},
        {12345.678, false, "12345.68%", QColor(255, 0, 0)},
    };
    const QLocale c(QLocale::C);
    for (const Case& k : cases) {
        EXPECT_EQ(kp::deviationText(k.error, k.point, c).toStdString(), k.text) << k.error;
        EXPECT_EQ(kp::deviationColour(k.error), k.colour) << k.error;
    }
    // The decimal sign follows the given locale, yet there is no thousands separator: 12345,68%
    // and not 12.345,68%.
    EXPECT_EQ(kp::deviationText(1.2, false, QLocale(QLocale::German, QLocale::Germany)), "1,20%");
    EXPECT_EQ(kp::deviationText(12345.678, false, QLocale(QLocale::German, QLocale::Germany)), "12345,68%");
}

TEST(KeypointListTexts, PositionsRoundHalfUp)
{
    EXPECT_EQ(kp::positionText(10.5, 3.49), "[11/3]");
    // The text knows no image size, so 239.9 rounds to 240 without being held to the last row.
    EXPECT_EQ(kp::positionText(0.0, 239.9), "[0/240]");
}

} // namespace

// The models behind the two tables.
#include "app/dialogs/keypoint_list_models.h"

#include <QStandardItemModel>
#include <QTableView>

namespace {

TEST_F(KeypointLists, LinkModelRowsSpansAndColours)
{
    pair(0, 1, 4, 0.0);
    pair(1, 2, 3, 1.2);
    pair(0, 2, 5, -1.0);
    const auto records = kp::rebuildLinks(3, pairs);
    QTableView view;
    // Starts with one row, so the row count checked after the fill must come from the fill itself.
    QStandardItemModel model(1, 3);
    view.setModel(&model);
    QFont bold = view.font();
    bold.setWeight(75);
    kp::fillLinkModel(model, view, records, bold, false);
    ASSERT_EQ(model.rowCount(), int(records.size()));
    for (int r = 0; r < model.rowCount(); ++r) {
        // The user role carries the index of the record, which leads from a table row back to its
        // data.
        EXPECT_EQ(model.index(r, 0).data(Qt::UserRole).toInt(), r);
        // A heading stretches over all three columns, a link row over its own cell only.
        EXPECT_EQ(view.columnSpan(r, 0), records[size_t(r)].isLink ? 1 : 3) << r;
    }
    EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_TRUE(model.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    // Group 1: 1 <-> 2 (0 %), 1 <-> 3 (not computed).
    EXPECT_EQ(model.index(1, 2).data().toString(), QLocale::system().toString(0.0, 'f', 2) + "%");
    EXPECT_FALSE(model.index(1, 2).data(Qt::ForegroundRole).isValid()) << "0 keeps the view's colour";
    EXPECT_EQ(model.index(2, 2).data().toString(), "-");
    EXPECT_FALSE(model.index(2, 2).data(Qt::ForegroundRole).isValid());
    // Rows 0 to 2 are group 1 with two links, row 3 is the heading of group 2, row 4 is "2 <-> 1",
    // and row 5 is the pair with 3 points and error 1.2.
    EXPECT_EQ(model.index(5, 0).data().toString(), "  2 <-> 3");
    EXPECT_EQ(model.index(5, 1).data().toString(), "3");
    EXPECT_EQ(model.index(5, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 80, 0));

    // A second fill with fewer records keeps no stale spans, fonts or colours.
    // Row 0 turns from a group into a link, row 1 from a link into a group.
    std::vector<_link_record> fewer(records.begin() + 2, records.begin() + 5);
    // The slice holds "1 <-> 3", the heading of group 2 and "2 <-> 1". The last argument now picks
    // the dark heading colour.
    kp::fillLinkModel(model, view, fewer, bold, true);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(view.columnSpan(0, 0), 1);
    EXPECT_FALSE(model.index(0, 0).data(Qt::FontRole).isValid());
    EXPECT_FALSE(model.index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(view.columnSpan(1, 0), 3);
    EXPECT_EQ(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkGray));
    // This cell showed 4 points after the first fill; under the heading's span nothing may remain.
    EXPECT_FALSE(model.index(1, 1).data().isValid());
}

TEST_F(KeypointLists, GroupRowsCannotBeSelected)
{
    pair(0, 1, 4, 0.5);
    const auto records = kp::rebuildLinks(2, pairs);
    QTableView view;
    QStandardItemModel model(1, 3);
    view.setModel(&model);
    // Gets the address of the records to tell headings from links by row. They are declared before
    // the view and therefore outlive it.
    auto* selection = new LinkSelectionModel(&model, &records, &view);
    view.setSelectionModel(selection);
    kp::fillLinkModel(model, view, records, view.font(), false);
    selection->select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_FALSE(selection->isRowSelected(0, QModelIndex()));
    selection->select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(selection->isRowSelected(1, QModelIndex()));
    // The range covers heading row 2 and link row 3: only the heading is dropped from it, the link
    // is still selected.
    selection->select(model.index(2, 0), model.index(3, 2));
    EXPECT_FALSE(selection->isRowSelected(2, QModelIndex()));
    EXPECT_TRUE(selection->isSelected(model.index(3, 1)));
    // The filter must not stand in the way of clearing.
    selection->clearSelection();
    EXPECT_FALSE(selection->hasSelection());
}

TEST_F(KeypointLists, PointModelShowsTheLeftImageFirst)
{
    // Stored as 2, 1 but shown as 1, 2 below, so the left column takes the pair's second side.
    MatchingImgPair* p = pair(2, 1, 3, 0.4);
    p->inliers[1].flags = 1;
    p->inliers[0].error = 2.5;
    const kp::PointRows rows = kp::rebuildPoints(pairs, 1, 2);
    QTableView view;
    QStandardItemModel model(1, 4);
    view.setModel(&model);
    // Returns the row of the focused point, here 1 from the flag set above, or -1 if there is
    // none, as in the empty fill at the end.
    const int focused = kp::fillPointModel(model, view, rows.records, rows.reversed);
    EXPECT_EQ(focused, 1);
    ASSERT_EQ(model.rowCount(), 3);
    // The text counts points from 1, the user role from 0.
    EXPECT_EQ(model.index(2, 0).data().toString(), "3");
    EXPECT_EQ(model.index(2, 0).data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(model.index(0, 1).data().toString(), "[30/0]") << "(xB, yB) on the left";
    EXPECT_EQ(model.index(0, 2).data().toString(), "[10/20]");
    EXPECT_EQ(model.index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(model.index(1, 3).data().toString(), "-");
    // A point without a deviation is still written in green, whereas the link table leaves such
    // cells in the view's own colour.
    EXPECT_EQ(model.index(1, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 160, 0));
    EXPECT_EQ(kp::fillPointModel(model, view, {}, false), -1);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace

// The numbered thumbnails of the image rows.
#include "app/dialogs/keypoint_thumb.h"

namespace {

// No channel gets brighter than 90 of 255, so a white pixel in the thumbnail can only come from
// the number. The same pattern is written in each of the three pixel types.
std::unique_ptr<cbl::PanoImage> darkTexture(cbl::tPixelType type)
{
    auto image = std::make_unique<cbl::PanoImage>(320, 240, type);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const int v = ((x / 8 + y / 8) % 2) ? 90 : 20;
            if (type == cbl::tPixelType::pixRGBA16) {
                uint16_t* p = image->row<uint16_t>(y) + 4 * x;
                // Shifting by 8 brings the 8-bit value to 16-bit range, 90 to 23040. Alpha is 0
                // here, and the thumbnail must be opaque over the picture all the same.
                p[0] = uint16_t(v << 8), p[1] = uint16_t((x % 64) << 8), p[2] = uint16_t(v << 8), p[3] = 0;
            } else if (type == cbl::tPixelType::pixRGBAFloat) {
                float* p = image->row<float>(y) + 4 * x;
                p[0] = v / 255.0f, p[1] = (x % 64) / 255.0f, p[2] = v / 255.0f, p[3] = 1.0f;
            } else {
                // Red and blue hold the same value, so the result does not depend on which of them
                // comes first in memory.
                image->row<uint32_t>(y)[x] = 0xff000000u | uint32_t(v) << 16 | uint32_t(x % 64) << 8 | uint32_t(v);
            }
        }
    return image;
}

// Leftmost column holding a white pixel of the number.
int numberStart(const QImage& thumb)
{
    // Searches column by column from the left, in the top 20 rows only, and ignores alpha; -1 if
    // no pixel is pure white.
    for (int x = 0; x < thumb.width(); ++x)
        for (int y = 0; y < 20; ++y)
            if ((thumb.pixel(x, y) & 0xffffff) == 0xffffff)
                return x;
    return -1;
}

TEST(KeypointThumb, TransparentStripePictureAndNumber)
{
    const QFont font = kp::thumbNumberFont();
    for (cbl::tPixelType type :
         {cbl::tPixelType::pixRGBA8, cbl::tPixelType::pixRGBA16, cbl::tPixelType::pixRGBAFloat}) {
        auto picture = darkTexture(type);
        const QImage thumb = kp::keypointThumb(picture.get(), 0, font, nullptr);
        ASSERT_EQ(thumb.size(), QSize(80, 76));
        // A 4:3 picture fills the width from half the stripe on; the columns left of it stay clear.
        for (int y = 0; y < 76; ++y)
            for (int x = 0; x < 2; ++x)
                ASSERT_EQ(qAlpha(thumb.pixel(x, y)), 0) << x << "," << y;
        // Rows 8 to 67 are 60 rows, the height of a 4:3 picture 80 wide, which leaves (76 - 60) /
        // 2 = 8 clear rows above it.
        for (int y = 8; y < 68; ++y)
            for (int x = 2; x < 4; ++x)
                ASSERT_EQ(qAlpha(thumb.pixel(x, y)), 255) << x << "," << y;
        EXPECT_EQ(qAlpha(thumb.pixel(3, 2)), 0) << "above the picture the stripe stays clear";
        QSet<QRgb> colours;
        for (int y = 30; y < 70; ++y)
            for (int x = 10; x < 80; ++x) {
                colours.insert(thumb.pixel(x, y));
                ASSERT_EQ(qAlpha(thumb.pixel(x, y)), 255);
            }
        // More than ten colours show that the picture was drawn and not a flat fill; the area
        // begins below the rows of the number.
        EXPECT_GT(colours.size(), 10) << int(type);
        const int one = numberStart(thumb);
        EXPECT_GE(one, 4);
        EXPECT_LT(one, 12);
        // Index 9 is shown as 10. The same start column means that numbers are aligned on the left
        // and not centred.
        EXPECT_EQ(numberStart(kp::keypointThumb(picture.get(), 9, font, nullptr)), one) << "10 starts where 1 does";
    }
    const QImage empty = kp::keypointThumb(nullptr, 2, font, nullptr);
    // Without a picture the tile is filled with one dark grey and still gets its number.
    EXPECT_EQ(empty.pixel(40, 60), 0xff303030u);
    EXPECT_GE(numberStart(empty), 4);
}

} // namespace
