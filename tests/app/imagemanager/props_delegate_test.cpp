/*
 * Drives a real tree widget and checks what its delegate paints, how wide and high it measures
 * cells, and how it answers the mouse. Painting leaves a text document and its drawing origin in
 * the anchors of each item, and most tests read their results from there rather than from pixels.
 * A test therefore paints before it looks up text or links, and paints again after a change of
 * selection or hover to see the effect. Mouse tests show the window first, while the others grab
 * the viewport without showing it.
 */
#include "app/imagemanager/im_props_delegate.h"
#include "tests/app/imagemanager/image_tree_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The text between the two 0x0b characters is a marker that painting replaces with a colour: lc
// for the label, rc for the value. The hex escape ends at l or r because neither is a hex digit; a
// marker starting with a to f would be swallowed by the escape.
const QString kLabel = QStringLiteral(" style=\"color: \x0blc\x0b\"");
const QString kValue = QStringLiteral(" style=\"color: \x0brc\x0b\"");

QString row(const QString& label, const QString& value)
{
    // Both texts go in as raw HTML, which is how the fixture gets its links into the value cell.
    return "<tr><td" + kLabel + ">" + label + "</td><td" + kValue + ">" + value + "</td></tr>";
}

// The colour of every piece of text in a painted document.
QMap<QString, QColor> textColours(const QTextDocument* doc)
{
    // Keyed by trimmed text, so of two equal pieces the later one wins. A text that is absent
    // yields an invalid QColor from value(), which fails the comparisons below.
    QMap<QString, QColor> colours;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (!it.fragment().text().trimmed().isEmpty())
                colours[it.fragment().text().trimmed()] = it.fragment().charFormat().foreground().color();
    return colours;
}

// Whether the piece of text reading text is underlined.
bool underlined(const QTextDocument* doc, const QString& text)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().trimmed() == text)
                return it.fragment().charFormat().fontUnderline();
    // Without this failure a missing text would return false and satisfy every
    // EXPECT_FALSE(underlined(...)).
    ADD_FAILURE() << "no text " << text.toStdString();
    return false;
}

QRgb composite(QColor top, QColor below)
{
    // Plain source-over blending per channel; the added 0.5 rounds to the nearest integer.
    const double a = top.alphaF();
    auto mix = [a](int t, int b) { return int(t * a + b * (1 - a) + 0.5); };
    return qRgb(mix(top.red(), below.red()), mix(top.green(), below.green()), mix(top.blue(), below.blue()));
}

bool near(QRgb a, QRgb b)
{
    // One step per channel is allowed, since the painter may round a blend differently from
    // composite(). Alpha is not compared.
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

// One group with a focal-length link and a lens link that never underlines, and two images.
class PropsDelegate : public ::testing::Test, public ImageTreeFixture {
protected:
    IMTreeItem* group = nullptr;
    IMTreeItem* first = nullptr;

    void SetUp() override
    {
        // The focal link has the same class and href, the lens link has class lens but href
        // lens_sr. The hover rule is built from the href, so it matches the first and never the
        // second.
        group = makeGroup(1, "<table>" + row("Brennweite", "<a class=\"focal2\" href=\"focal2\">24.0 mm</a>") +
                                 row("Objektiv", "<a class=\"lens\" href=\"lens_sr\">Standard</a>") + "</table>");
        root()->insertChild(0, group);
        for (const char* name : {"a.jpg", "b.jpg"}) {
            IMTreeItem* image = makeImage(name);
            for (int c = 1; c < IMTreeItem::kColumns; ++c)
                image->setData(c, Qt::DisplayRole, "<table>" + row("Name", QString::fromLatin1(name)) + "</table>");
            // Inserting at childCount() appends, which keeps a.jpg as child 0 and b.jpg as child
            // 1.
            group->insertChild(group->childCount(), image);
        }
        first = group->child(0);
        // The group's row spans all columns, so the rectangle of its column 0 is the whole row.
        tree.setFirstColumnSpanned(0, QModelIndex(), true);
        tree.expandAllGroups();
        tree.header()->setStretchLastSection(true);
        for (int c = 0; c < IMTreeItem::kColumns; ++c)
            tree.setColumnWidth(c, 140);
        tree.resize(900, 300);
        awayWithTheMouse();
    }
    // A real pointer resting over the 900 x 300 tree would count as hovering and disturb the
    // results.
    void awayWithTheMouse() { QCursor::setPos(5000, 5000); }
    void showTree()
    {
        tree.move(0, 0);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
        // Fills the anchors that over() needs, now that the window is exposed.
        paint();
    }
    // The grab paints at once, even when the tree is hidden. At a device pixel ratio of 1 its
    // pixels share the viewport coordinates that cell() returns.
    QImage paint() { return tree.viewport()->grab().toImage(); }
    QRect cell(IMTreeItem* item, int column) { return tree.visualRect(indexOf(item, column)); }
    // A point of the viewport over the link href of the item's cell, as last painted; the
    // n-th such point from the link's start.
    QPoint over(IMTreeItem* item, int column, const QString& href, int n = 0)
    {
        const DocumentAnchorData& a = item->anchors[size_t(column)];
        const QSizeF size = a.document->size();
        // Scans row by row in document coordinates and then adds the painted origin. The count n
        // drops only on a point that hits the link, so n = 0 gives the first hit and n = 3 the
        // fourth.
        for (int y = 0; y < int(size.height()); ++y)
            for (int x = 0; x < int(size.width()); ++x)
                if (a.document->documentLayout()->anchorAt(QPointF(x, y)) == href && n-- <= 0)
                    return QPoint(a.originX + x, a.originY + y);
        ADD_FAILURE() << "no link " << href.toStdString();
        return QPoint();
    }
};

TEST_F(PropsDelegate, GroupRowIsTintedAndImageCellsHaveSeparators)
{
    const QImage image = paint();
    const QRect g = cell(group, 0);
    ASSERT_TRUE(g.isValid());
    // Alpha 160 of 255 is about 0.627, so each channel becomes 86 * 0.627 + 48 * 0.373, about
    // 71.8, which rounds to 72 (0x48).
    const QRgb tinted = composite(QColor(0x56, 0x56, 0x56, 160), QColor(0x30, 0x30, 0x30));
    EXPECT_TRUE(near(image.pixel(g.right() - 4, g.center().y()), tinted))
        << std::hex << image.pixel(g.right() - 4, g.center().y()) << " " << tinted;

    const QRect r = cell(first, 2);
    // The separator must fill the left pixel column except near the ends, where 2 pixels are left
    // unchecked. The two checks after the loop show that it stops short of the top pixel and is
    // not the cell's background.
    for (int y = r.top() + 2; y <= r.bottom() - 2; ++y)
        ASSERT_EQ(image.pixel(r.left(), y), qRgb(0x68, 0x68, 0x68)) << "y " << y;
    EXPECT_NE(image.pixel(r.left(), r.top()), qRgb(0x68, 0x68, 0x68));
    EXPECT_NE(image.pixel(r.left() + 3, r.bottom() - 3), qRgb(0x68, 0x68, 0x68)) << "only the edge";
}

TEST_F(PropsDelegate, TextTakesTheRowStateColours)
{
    paint();
    for (int c = 1; c < IMTreeItem::kColumns; ++c) {
        const QMap<QString, QColor> colours = textColours(first->anchors[size_t(c)].document);
        EXPECT_EQ(colours.value("Name"), QColor("#bbbbbb")) << c;
        EXPECT_EQ(colours.value("a.jpg"), QColor("#eeeeee")) << c;
    }
    // Selects columns 0 to 5 of the first image only, so the second image serves as the control at
    // the end.
    tree.selectionModel()->select(QItemSelection(indexOf(first, 0), indexOf(first, 5)), QItemSelectionModel::Select);
    paint();
    const QColor highlighted = tree.palette().brush(QPalette::Active, QPalette::HighlightedText).color();
    for (int c = 1; c < IMTreeItem::kColumns; ++c) {
        const QTextDocument* doc = first->anchors[size_t(c)].document;
        const QMap<QString, QColor> colours = textColours(doc);
        EXPECT_EQ(colours.value("Name"), highlighted) << c;
        EXPECT_EQ(colours.value("a.jpg"), highlighted) << c;
        // A leftover 0x0b would mean that a colour marker was not replaced.
        EXPECT_FALSE(doc->toHtml().contains(QChar(0x0b))) << c;
    }
    const QMap<QString, QColor> unselected = textColours(group->child(1)->anchors[1].document);
    EXPECT_EQ(unselected.value("b.jpg"), QColor("#eeeeee")) << "the other row keeps its colours";
}

TEST_F(PropsDelegate, MovingOverALinkHoversItAndReleasingActivatesIt)
{
    showTree();
    QWidget* viewport = tree.viewport();
    const QModelIndex index = indexOf(group, 0);
    // Created after showTree(), so signals from the first paint are not counted.
    QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
    QSignalSpy activated(&tree, &IMTreeWidget::itemLinkActivated);
    const QPoint focal = over(group, 0, "focal2");

    QTest::mouseMove(viewport, focal);
    EXPECT_EQ(group->anchors[0].href, "focal2");
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), index);
    // Another point of the same link: a move within one link must not signal a change again.
    QTest::mouseMove(viewport, over(group, 0, "focal2", 3));
    EXPECT_EQ(changed.count(), 1) << "still the same link";
    // The hover is recorded on the move, but the underline reaches the document only with the next
    // paint.
    paint();
    EXPECT_TRUE(group->anchors[0].document->defaultStyleSheet().contains(
        "a.focal2 {color: #eeeeee; text-decoration: underline;}"));
    EXPECT_TRUE(underlined(group->anchors[0].document, "24.0 mm"));
    EXPECT_FALSE(underlined(group->anchors[0].document, "Standard"));

    // Only the left button activates a link; the signal then carries the cell's index and the
    // href.
    QTest::mouseClick(viewport, Qt::RightButton, {}, focal);
    EXPECT_EQ(activated.count(), 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, focal);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toModelIndex(), index);
    EXPECT_EQ(activated[0][1].toString(), "focal2");

    // The lens link of a document without lens groups opens nothing from here.
    changed.clear();
    const QPoint lens = over(group, 0, "lens_sr");
    QTest::mouseMove(viewport, lens);
    EXPECT_EQ(group->anchors[0].href, "lens_sr");
    EXPECT_EQ(changed.count(), 1);
    // The attribute shows that the cursor was unset, not that an arrow was set explicitly; the
    // shape alone could not tell the two apart.
    EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, lens);
    // Still the one activation from the focal link.
    EXPECT_EQ(activated.count(), 1);
    paint();
    EXPECT_FALSE(underlined(group->anchors[0].document, "Standard")) << "its class is not its href";
    EXPECT_FALSE(underlined(group->anchors[0].document, "24.0 mm"));

    // Off the links the cursor is the arrow again.
    QTest::mouseMove(viewport, QPoint(cell(group, 0).right() - 4, cell(group, 0).center().y()));
    EXPECT_TRUE(group->anchors[0].href.isEmpty());
    EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor));
}

TEST_F(PropsDelegate, ImageRowCheckBoxStillTogglesThroughTheDelegate)
{
    showTree();
    QSignalSpy checks(model(), &IMTreeModel::checkStateChanged);
    // Describes the cell to the style with a check indicator, so that the style itself says where
    // the box lies. The rectangle is in viewport coordinates, and so is the click.
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.rect = cell(first, 4);
    option.widget = &tree;
    option.state |= QStyle::State_Enabled;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &tree);
    ASSERT_TRUE(box.isValid());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_EQ(checks.count(), 1);
    EXPECT_EQ(first->data(4, Qt::CheckStateRole).toInt(), 0) << "was checked";
}

TEST_F(PropsDelegate, PaintForgetsTheHoveredLinkOnceTheMouseIsGone)
{
    paint();
    QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
    // Hovers are set by hand while the pointer is elsewhere, so the next paint finds them stale
    // and must clear both.
    group->anchors[0].href = "focal2";
    first->anchors[3].href = "yaw";
    paint();
    EXPECT_TRUE(group->anchors[0].href.isEmpty());
    EXPECT_TRUE(first->anchors[3].href.isEmpty());
    ASSERT_EQ(changed.count(), 1) << "only the group folds its texts again";
    EXPECT_EQ(changed[0][0].toModelIndex(), indexOf(group, 0));
    // A view repaints on dataChanged, so a signal from every paint would keep it repainting; with
    // nothing stale left there must be none.
    paint();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PropsDelegate, SizeHints)
{
    IMPropsDelegate* delegate = tree.propsDelegate();
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.widget = &tree;
    option.rect = QRect(0, 0, 140, 40);
    auto width = [&](IMTreeItem* item, int column) { return delegate->sizeHint(option, indexOf(item, column)).width(); };

    // The group's text sits in column 0 alone, so its other columns ask for a fixed 8 pixels.
    for (int c = 1; c < IMTreeItem::kColumns; ++c)
        EXPECT_EQ(width(group, c), 8) << c;
    EXPECT_GT(width(group, 0), 8);

    // Same text in every column: only the check-box columns grow.
    IMTreeItem* unchecked = makeImage("c.jpg", false);
    for (int c = 1; c < IMTreeItem::kColumns; ++c)
        unchecked->setData(c, Qt::DisplayRole, "<b>same</b>");
    IMTreeItem* checked = makeImage("d.jpg");
    for (int c = 1; c < IMTreeItem::kColumns; ++c)
        checked->setData(c, Qt::DisplayRole, "<b>same</b>");
    group->insertChild(2, unchecked);
    group->insertChild(3, checked);

    // Column 1 has no check box and gives the base width; what column 4 adds to it is the room for
    // a box. The table then expects that room in columns 3, 4 and 5 of a checked image, but not in
    // columns 2, 3 or 5 of an unchecked one.
    const int plain = width(unchecked, 1);
    const int box = width(unchecked, 4) - plain;
    EXPECT_GT(box, 0);
    struct Case {
        IMTreeItem* item;
        int column;
        int extra;
    };
    for (const Case& c : {Case{unchecked, 2, 0}, Case{unchecked, 3, 0}, Case{unchecked, 5, 0}, Case{checked, 3, box},
                          Case{checked, 4, box}, Case{checked, 5, box}})
        EXPECT_EQ(width(c.item, c.column), plain + c.extra) << c.column;
    // Measuring must leave the item's stored text as it was.
    EXPECT_EQ(checked->data(4, Qt::DisplayRole).toString(), "<b>same</b>") << "the text is back";
    const int rowHeight = delegate->sizeHint(option, indexOf(checked, 0)).height();
    EXPECT_GE(delegate->sizeHint(option, indexOf(checked, 2)).height(), rowHeight);
}

TEST_F(PropsDelegate, CellIsMeasuredInTheFontItIsPaintedIn)
{
    // The painting documents use 10 points; a smaller application font must not clip them.
    const QFont saved = QApplication::font();
    QFont small = saved;
    small.setPointSize(6);
    QApplication::setFont(small);
    // Filled after the font change, so the option describes the tree under the small font.
    QStyleOptionViewItem option;
    option.initFrom(&tree);
    option.widget = &tree;
    option.rect = QRect(0, 0, 400, 40);
    const QSize hint = tree.propsDelegate()->sizeHint(option, indexOf(first, 1));
    paint();
    const QTextDocument* painted = first->anchors[1].document;
    // The application font is shared by the whole process, so it is restored before the checks;
    // later tests would otherwise run with 6 points.
    QApplication::setFont(saved);
    EXPECT_GE(hint.width(), int(painted->idealWidth()));
    EXPECT_GE(hint.height(), int(painted->size().height()));
}

} // namespace
