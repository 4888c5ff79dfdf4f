/*
 * Checks where CLayout puts its items, what sizes it reports and what becomes of items and
 * widgets, and then how often a label signals a click. The placement cases are rows of a table:
 * each fills a fresh layout in the order listed, lays it out once in a 400 by 300 rectangle and
 * compares every item's geometry with the expected one. Items on the same edge follow one another
 * in that order, while a centre item gets what the edges leave, even when it was added first. The
 * other tests build small layouts by hand.
 */
#include "app/dialogs/clayout.h"
#include "app/dialogs/clickable_label.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An item that, like a widget with a maximum width, takes less than it is given.
class ClampedItem : public QSpacerItem {
public:
    // The hint height is fixed at 10, so for a clamped item only the width of the case's hint is
    // used.
    ClampedItem(int hintWidth, int maximumWidth)
        : QSpacerItem(hintWidth, 10, QSizePolicy::Expanding, QSizePolicy::Expanding), maximumWidth(maximumWidth)
    {
    }
    // Stores the narrowed rectangle, so geometry() afterwards gives the width really taken. The
    // layout has to read it back to place the next item.
    void setGeometry(const QRect& r) override
    {
        QSpacerItem::setGeometry(QRect(r.x(), r.y(), qMin(r.width(), maximumWidth), r.height()));
    }
    int maximumWidth;
};

struct Placed {
    // A plain int, so that a case can also pass a code the layout doesn't know, such as 7.
    int position;
    // An edge item uses one side of it: {5, 20} at the top becomes 400 x 20, {50, 5} at the left
    // becomes 50 wide and as high as the space allows.
    QSize hint;
    QRect expected;
    int clampedWidth = 0; // > 0: the item takes at most this width
};

struct LayoutCase {
    // Ends up in the generated test name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<Placed> items;
};

class CLayoutPlacement : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CLayoutPlacement, PlacesEveryItemIn400By300)
{
    CLayout layout;
    std::vector<QLayoutItem*> items;
    for (const Placed& p : GetParam().items) {
        QLayoutItem* item = p.clampedWidth > 0
                                ? static_cast<QLayoutItem*>(new ClampedItem(p.hint.width(), p.clampedWidth))
                                : new QSpacerItem(p.hint.width(), p.hint.height(), QSizePolicy::Expanding,
                                                  QSizePolicy::Expanding);
        layout.add(item, p.position);
        // Keeps the order of the case's items, so that index i means the same item in both lists
        // below.
        items.push_back(item);
    }
    layout.setGeometry(QRect(0, 0, 400, 300));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->geometry(), GetParam().items[i].expected);
    }
}

// A default QRect is also what a QSpacerItem holds before its first setGeometry, so equality shows
// that the layout passed the item over.
const QRect kNever; // the geometry of an item that was never placed

// In the case with four edge items, 20 at the top and 30 at the bottom leave a height of 250, and
// lefts of 50 and 60 leave the centre 400 - 110 = 290 from x 110. In the clamped case the first
// item is offered 100 but takes 40, so its neighbour starts at x 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, CLayoutPlacement,
    ::testing::Values(
        LayoutCase{"CentreAndBottom",
                   {{CLayout::Center, {100, 50}, {0, 0, 400, 270}}, {CLayout::Bottom, {10, 30}, {0, 270, 400, 30}}}},
        LayoutCase{"TopItemsStackDown", {{CLayout::Top, {5, 20}, {0, 0, 400, 20}}, {CLayout::Top, {5, 10}, {0, 20, 400, 10}}}},
        LayoutCase{"BottomItemsStackUp",
                   {{CLayout::Bottom, {5, 20}, {0, 280, 400, 20}}, {CLayout::Bottom, {5, 10}, {0, 270, 400, 10}}}},
        LayoutCase{"LeftItemsSideBySideBetweenTopAndBottom",
                   {{CLayout::Top, {5, 20}, {0, 0, 400, 20}},
                    {CLayout::Bottom, {5, 30}, {0, 270, 400, 30}},
                    {CLayout::Left, {50, 5}, {0, 20, 50, 250}},
                    {CLayout::Left, {60, 5}, {50, 20, 60, 250}},
                    {CLayout::Center, {10, 10}, {110, 20, 290, 250}}}},
        LayoutCase{"RightAtTheFarEdge",
                   {{CLayout::Right, {70, 5}, {330, 0, 70, 300}}, {CLayout::Center, {10, 10}, {0, 0, 330, 300}}}},
        LayoutCase{"ClampedItemShiftsItsNeighbour",
                   {{CLayout::Left, {100, 5}, {0, 0, 40, 300}, 40}, {CLayout::Left, {50, 5}, {40, 0, 50, 300}}}},
        LayoutCase{"UnknownCodeNeverPlaced",
                   {{7, {30, 30}, kNever}, {CLayout::Center, {10, 10}, {0, 0, 400, 300}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(CLayout, SizesStartFromInvalidAndSkipUnknownCodes)
{
    CLayout empty;
    EXPECT_EQ(empty.sizeHint(), QSize(-1, -1));
    EXPECT_EQ(empty.minimumSize(), QSize(-1, -1));

    CLayout centre;
    centre.add(new QSpacerItem(100, 50), CLayout::Center);
    // The sums start at -1, the invalid size: -1 + 100 = 99 and -1 + 50 = 49.
    EXPECT_EQ(centre.sizeHint(), QSize(99, 49));
    // An item with an unknown code is held and counted but adds nothing to the size.
    centre.add(new QSpacerItem(30, 30), 7);
    EXPECT_EQ(centre.sizeHint(), QSize(99, 49));
    EXPECT_EQ(centre.count(), 2);

    // Edges add one way only; a layout of tops has no width.
    CLayout tops;
    tops.add(new QSpacerItem(80, 20), CLayout::Top);
    tops.add(new QSpacerItem(90, 10), CLayout::Bottom);
    // Heights add up to -1 + 20 + 10 = 29; the widths 80 and 90 are ignored.
    EXPECT_EQ(tops.sizeHint(), QSize(-1, 29));
}

TEST(CLayout, IndexOutsideTheListGivesNull)
{
    CLayout layout;
    layout.add(new QSpacerItem(1, 1), CLayout::Top);
    layout.add(new QSpacerItem(1, 1), CLayout::Center);
    // One below the first index and one past the last. A refused takeAt must leave the list as it
    // was, hence the count in each pass.
    for (int index : {-1, layout.count()}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(layout.itemAt(index), nullptr);
        EXPECT_EQ(layout.takeAt(index), nullptr);
        EXPECT_EQ(layout.count(), 2);
    }
    QLayoutItem* first = layout.itemAt(0);
    QLayoutItem* taken = layout.takeAt(0);
    EXPECT_EQ(taken, first);
    EXPECT_EQ(layout.count(), 1);
    // takeAt hands the item over to the caller, who has to delete it.
    delete taken;
}

TEST(CLayout, AddItemGoesToTheLeftEdgeAndSpacingStaysZero)
{
    // Neither number shows up in the spacing or the margins, which both stay zero.
    CLayout layout(nullptr, 9, 7);
    EXPECT_EQ(layout.spacing(), 0);
    EXPECT_EQ(layout.contentsMargins(), QMargins());
    auto* item = new QSpacerItem(50, 5, QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout.addItem(item);
    layout.setGeometry(QRect(0, 0, 400, 300));
    EXPECT_EQ(item->geometry(), QRect(0, 0, 50, 300));
    EXPECT_EQ(layout.expandingDirections(), Qt::Horizontal | Qt::Vertical);
    EXPECT_FALSE(layout.hasHeightForWidth());
}

TEST(CLayout, DestructionKeepsTheWidgets)
{
    QWidget parent;
    auto* layout = new CLayout(&parent);
    // A QPointer turns null when its widget is destroyed, which makes it possible to ask after the
    // layout is gone.
    QPointer<QWidget> view = new QWidget;
    QPointer<QWidget> bar = new QWidget;
    layout->addWidget(view, CLayout::Center);
    layout->addWidget(bar, CLayout::Bottom);
    // addWidget gives the view to the layout's parent widget, so its life doesn't depend on the
    // layout.
    EXPECT_EQ(view->parentWidget(), &parent);
    delete layout;
    EXPECT_FALSE(view.isNull());
    EXPECT_FALSE(bar.isNull());
}

TEST(ClickableLabel, EachPressOfAnyButtonClicksOnce)
{
    ClickableLabel label;
    label.setText("Bilder beim Import automatisch drehen");
    label.resize(200, 20);
    QSignalSpy clicked(&label, &ClickableLabel::clicked);
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // The release must add nothing: after the next press the total is 2, not 3.
    QTest::mouseRelease(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 2);
}

} // namespace
