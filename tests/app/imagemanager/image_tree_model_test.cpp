/*
 * Builds small trees of groups and image rows and checks the model, its items and the view against
 * each other. Rows enter through insertChild and leave through takeChild, delete or clear, and
 * signal spies or a recording lambda check what the model and view report. Several tests work on a
 * single item outside the tree, where only its role table, tooltip or child list matters. The last
 * test leaves the tree aside and reads the dock's size from the global configuration.
 */
#include "app/imagemanager/manager_content.h"
#include "engine/document/global_config.h"
#include "tests/app/imagemanager/image_tree_fixture.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own tree and images. The items keep raw pointers into the images deque, which
// stays valid because appending to a deque does not move its elements.
class ImageTreeModel : public ::testing::Test, public ImageTreeFixture {};

TEST_F(ImageTreeModel, StaysConsistentThroughInsertsTakesDeletesAndClear)
{
    // Fatal mode aborts at the first inconsistent signal or index, so the tester has to listen
    // before any row exists.
    QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    IMTreeItem* first = addGroup(1, {"a", "b", "c"});
    // A group filled before it goes into the view brings its images along.
    IMTreeItem* second = makeGroup(2);
    second->insertChild(0, makeImage("d"));
    second->insertChild(1, makeImage("e"));
    root()->insertChild(0, second);
    ASSERT_EQ(model()->rowCount(), 2);
    EXPECT_EQ(model()->rowCount(indexOf(second)), 2);
    EXPECT_EQ(model()->rowCount(indexOf(first)), 3);
    EXPECT_EQ(model()->columnCount(indexOf(first)), 6);

    // An image moves to the other group.
    std::unique_ptr<IMTreeItem> moved(first->takeChild(1));
    // Taking row 1 of a, b, c hands b to the caller with parent and view reset, which is what lets
    // it be inserted elsewhere. The unique_ptr frees it if an assertion ends the test before the
    // release.
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->parent, nullptr);
    EXPECT_EQ(moved->view, nullptr);
    second->insertChild(0, moved.release());
    EXPECT_EQ(model()->rowCount(indexOf(second)), 3);

    // Deleting an attached item also removes it from its parent: first had a and c left, so one
    // row remains.
    delete first->child(0);
    EXPECT_EQ(model()->rowCount(indexOf(first)), 1);
    delete second;
    EXPECT_EQ(model()->rowCount(), 1);
    addGroup(3, {"f"});
    model()->clear();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(model()->headerData(0, Qt::Horizontal).toString(), "Bild/Gruppe") << "the captions stay";
}

TEST_F(ImageTreeModel, FlagsSayWhatARowOffers)
{
    IMTreeItem* group = addGroup(1, {"a"});
    // As Qt item flags, 32 is enabled only, and 49 is 32 + 16 + 1: enabled, checkable and
    // selectable. A group cell thus cannot be selected, and the invalid index offers nothing.
    EXPECT_EQ(int(model()->flags(indexOf(group))), 32);
    EXPECT_EQ(int(model()->flags(indexOf(group, 3))), 32);
    EXPECT_EQ(int(model()->flags(indexOf(group->child(0), 4))), 49);
    EXPECT_EQ(int(model()->flags(QModelIndex())), 0);
}

TEST_F(ImageTreeModel, RoleTableKeepsOneValuePerRoleAndGrowsOnlyAsValuesAreSet)
{
    IMTreeItem item(true, nullptr, 0);
    EXPECT_EQ(item.columnEntries(), 5) << "the image pointer under column 0, the check state under column 4";
    item.setData(2, Qt::DisplayRole, "x");
    // Setting a role again, with the same or another value, must overwrite its entry; the size of
    // 1 shows that no second entry is appended.
    item.setData(2, Qt::DisplayRole, "x");
    ASSERT_EQ(item.values[2].size(), 1u);
    item.setData(2, Qt::DisplayRole, "y");
    ASSERT_EQ(item.values[2].size(), 1u);
    EXPECT_EQ(item.data(2, Qt::DisplayRole).toString(), "y");

    IMTreeItem fresh(false, nullptr, 0);
    // Writing column 7 grows the table to 7 + 1 = 8 entries. The skipped columns exist but are
    // empty, so column 6 reads as an invalid QVariant.
    fresh.setData(7, Qt::DisplayRole, "far");
    EXPECT_EQ(fresh.columnEntries(), 8);
    EXPECT_EQ(fresh.data(7, Qt::DisplayRole).toString(), "far");
    EXPECT_FALSE(fresh.data(6, Qt::DisplayRole).isValid());

    // A negative column is dropped on writing and reads as invalid, as does column 8, one past the
    // last entry.
    fresh.setData(-1, Qt::DisplayRole, "ignored");
    EXPECT_EQ(fresh.columnEntries(), 8);
    EXPECT_FALSE(fresh.data(-1, Qt::DisplayRole).isValid());
    EXPECT_FALSE(fresh.data(8, Qt::DisplayRole).isValid());
}

TEST_F(ImageTreeModel, ItemsCarryTheirImageAndAnUncheckedViewpointBox)
{
    cbl::InputImage image;
    IMTreeItem item(true, &image, 0);
    EXPECT_EQ(item.image(), &image);
    EXPECT_EQ(item.data(4, Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(item.anchors.size(), 6u);
    for (const DocumentAnchorData& a : item.anchors) {
        ASSERT_NE(a.document, nullptr);
        EXPECT_EQ(a.document->defaultFont().pointSize(), 10);
        EXPECT_EQ(a.originX, -1);
        EXPECT_EQ(a.originY, -1);
    }
}

// Returns a null image, with width and height 0, when the html holds no inline PNG, so the
// caller's size checks fail instead of crashing.
QImage decodeInlinePng(const QString& html)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"/>")).match(html);
    if (!m.hasMatch())
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1()), "PNG");
}

TEST_F(ImageTreeModel, TooltipGetsThePictureOnlyWhereTheBuilderAskedForIt)
{
    // Stands in the tooltip where the picture goes; the item swaps it for the img tag when the
    // tooltip is read.
    const QString th = QStringLiteral("\x0bth\x0b");
    struct Case {
        const char* what;
        QString name;
    };
    // QString::arg replaces the lowest-numbered marker wherever it occurs. Run over the whole
    // tooltip it would put the width into %0 or %1 of a file name, so these names must come out
    // unchanged.
    for (const Case& c : {Case{"plain name", "IMG_1.jpg"}, Case{"name with a lower marker", "x%0.jpg"},
                          Case{"name with the same marker", "y%1.jpg"}}) {
        SCOPED_TRACE(c.what);
        // Joined with + and not arg, so that %1 is still in the text for the item to fill with the
        // cell width.
        const QString tip = QStringLiteral("<table><tr><td width=\"%1\">") + th + "</td><td>Name: " + c.name +
                            "</td></tr></table>";
        IMTreeItem item(true, nullptr, 0);
        item.setData(0, Qt::ToolTipRole, tip);
        EXPECT_EQ(item.data(0, Qt::ToolTipRole).toString(), tip) << "without a picture it stays as it is";

        QPixmap picture(100, 60);
        picture.fill(Qt::red);
        item.tooltipPixmap = new QPixmap(picture);
        const QString shown = item.data(0, Qt::ToolTipRole).toString();
        // The cell is 8 wider than the picture: 100 gives 108.
        EXPECT_TRUE(shown.startsWith("<table><tr><td width=\"108\"><img src=\"data:image/png;base64,")) << shown.left(80).toStdString();
        EXPECT_TRUE(shown.endsWith("</td><td>Name: " + c.name + "</td></tr></table>")) << shown.right(60).toStdString();
        EXPECT_FALSE(shown.contains(th));
        const QImage decoded = decodeInlinePng(shown);
        EXPECT_EQ(decoded.width(), 100);
        EXPECT_EQ(decoded.height(), 60);
    }
}

TEST_F(ImageTreeModel, ToggledCheckBoxReportsTheChangeAfterTheRepaint)
{
    // Built without the extra check boxes, so the box in column 4 is the one the item starts with,
    // unchecked.
    IMTreeItem* image = makeImage("a", false);
    addGroup(1, {})->insertChild(0, image);
    const QModelIndex cell = indexOf(image, 4);
    ASSERT_EQ(model()->data(cell, Qt::CheckStateRole).toInt(), 0);
    QStringList heard;
    QObject::connect(model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex& b, const QVector<int>& roles) {
                         EXPECT_EQ(a, cell);
                         EXPECT_EQ(b, cell);
                         // An empty role list tells views that any role may have changed.
                         EXPECT_TRUE(roles.isEmpty());
                         heard << "dataChanged";
                     });
    QObject::connect(model(), &IMTreeModel::checkStateChanged, [&](IMTreeItem* item, int column) {
        EXPECT_EQ(item, image);
        heard << QStringLiteral("checkStateChanged %1").arg(column);
    });

    // The return value is false although the state is stored, so success shows only in the data
    // and the signals. A listener of checkStateChanged runs after dataChanged has gone out.
    EXPECT_FALSE(model()->setData(cell, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(heard, QStringList({"dataChanged", "checkStateChanged 4"}));
    EXPECT_EQ(model()->data(cell, Qt::CheckStateRole).toInt(), 2);

    heard.clear();
    // Setting the state it already has still sends dataChanged but no checkStateChanged, so
    // listeners do not react to a change that did not happen.
    EXPECT_FALSE(model()->setData(cell, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(heard, QStringList({"dataChanged"}));

    heard.clear();
    // The model's setData takes check states of valid cells only; texts are set on the item
    // itself. As false comes back in every case, the silence of both signals is the real check.
    EXPECT_FALSE(model()->setData(cell, "text", Qt::DisplayRole));
    EXPECT_FALSE(model()->setData(QModelIndex(), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_NE(model()->data(cell, Qt::DisplayRole).toString(), "text");
}

TEST_F(ImageTreeModel, ParentOfAnImageRowIsItsGroupEvenAfterRowsWentInBefore)
{
    IMTreeItem* group = addGroup(1, {"a", "b"});
    IMTreeItem* image = group->child(1);
    // Asks for the parent once while the group is still at row 0, before the inserts below move
    // it.
    EXPECT_EQ(model()->parent(indexOf(image, 3)), model()->index(0, 0));
    // Two groups in front of it: the group's remembered row is stale now.
    root()->insertChild(0, makeGroup(2));
    root()->insertChild(0, makeGroup(3));
    // The groups now stand in the order 3, 2, 1, so group 1 is at row 2. The index is built from
    // row numbers because indexOf would call row() on the group before parent() is tested.
    const QModelIndex parent = model()->parent(model()->index(1, 3, model()->index(2, 0)));
    EXPECT_EQ(parent.row(), 2);
    EXPECT_EQ(parent.column(), 0);
    EXPECT_EQ(parent.internalPointer(), group);
    EXPECT_FALSE(model()->parent(model()->index(0, 0)).isValid()) << "a group row is top-level";
}

TEST_F(ImageTreeModel, InsertingTakesOnlyAnUnattachedChildAtAPlaceInTheList)
{
    IMTreeItem* group = addGroup(1, {"a", "b"});
    QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);

    IMTreeItem* appended = makeImage("c");
    // A row equal to the child count, here 2, is allowed and appends.
    group->insertChild(2, appended);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(group->child(2), appended);
    EXPECT_EQ(appended->parent, group);
    EXPECT_EQ(appended->view, &tree);

    std::unique_ptr<IMTreeItem> beyond(makeImage("d"));
    // With three children, 4 leaves a gap and is refused. A refused item stays with the caller,
    // hence the unique_ptr.
    group->insertChild(4, beyond.get());
    group->insertChild(-1, beyond.get());
    group->insertChild(0, nullptr);
    EXPECT_EQ(group->childCount(), 3);
    EXPECT_EQ(beyond->parent, nullptr);

    // Already in the tree: a second insert would list it twice.
    IMTreeItem* other = addGroup(2, {});
    // Adding the second group was itself a rowsInserted, so the spy is emptied before the refused
    // insert.
    inserted.clear();
    other->insertChild(0, appended);
    EXPECT_EQ(other->childCount(), 0);
    EXPECT_EQ(inserted.count(), 0);

    // Below itself: the tree would hold a loop.
    std::unique_ptr<IMTreeItem> loose(makeGroup(3));
    loose->insertChild(0, makeImage("e"));
    loose->child(0)->insertChild(0, loose.get());
    EXPECT_EQ(loose->child(0)->childCount(), 0);
    EXPECT_EQ(loose->parent, nullptr);

    // Three children occupy rows 0 to 2, so 3 is just past the end and yields null like -1.
    EXPECT_EQ(group->takeChild(3), nullptr);
    EXPECT_EQ(group->takeChild(-1), nullptr);
}

TEST_F(ImageTreeModel, DeletingAGroupRowReportsOnlyThatRow)
{
    addGroup(1, {"a"});
    IMTreeItem* group = addGroup(2, {"b", "c", "d"});
    QSignalSpy aboutToRemove(model(), &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(model(), &QAbstractItemModel::rowsRemoved);
    // The three images go with their group without signals of their own; views drop them along
    // with the parent row.
    delete group;
    ASSERT_EQ(aboutToRemove.count(), 1);
    ASSERT_EQ(removed.count(), 1);
    for (QSignalSpy* spy : {&aboutToRemove, &removed}) {
        const QList<QVariant> args = spy->takeFirst();
        // The arguments are parent, first and last row. An invalid parent means top level, and 1
        // to 1 is the second group alone.
        EXPECT_FALSE(args[0].toModelIndex().isValid());
        EXPECT_EQ(args[1].toInt(), 1);
        EXPECT_EQ(args[2].toInt(), 1);
    }
    EXPECT_EQ(model()->rowCount(), 1);

    // Outside a view the item still leaves its parent's list.
    std::unique_ptr<IMTreeItem> loose(makeGroup(3));
    loose->insertChild(0, makeImage("e"));
    loose->insertChild(1, makeImage("f"));
    delete loose->child(0);
    ASSERT_EQ(loose->childCount(), 1);
}

TEST_F(ImageTreeModel, SelectingARowMarksItsItemOnce)
{
    IMTreeItem* group = addGroup(1, {"a", "b"});
    IMTreeItem* image = group->child(1);
    QSignalSpy changed(&tree, &IMTreeWidget::itemSelectionChanged);
    // Covers all six cells of the row, yet the item must be marked and the signal sent once, not
    // per cell.
    const QItemSelection row(indexOf(image, 0), indexOf(image, 5));
    ASSERT_EQ(row.indexes().size(), 6);

    tree.selectionModel()->select(row, QItemSelectionModel::Select);
    EXPECT_TRUE(image->selected);
    EXPECT_FALSE(group->child(0)->selected);
    EXPECT_EQ(changed.count(), 1);

    tree.selectionModel()->select(row, QItemSelectionModel::Deselect);
    EXPECT_FALSE(image->selected);
    EXPECT_EQ(changed.count(), 2);

    QSignalSpy current(&tree, &IMTreeWidget::currentItemChanged);
    // NoUpdate moves the current cell without touching the selection. The signal carries the new
    // item first, then the previous one, which is null the first time.
    tree.selectionModel()->setCurrentIndex(indexOf(image, 2), QItemSelectionModel::NoUpdate);
    tree.selectionModel()->setCurrentIndex(indexOf(group->child(0), 2), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(current.count(), 2);
    EXPECT_EQ(current[0][0].value<IMTreeItem*>(), image);
    EXPECT_EQ(current[0][1].value<IMTreeItem*>(), nullptr);
    EXPECT_EQ(current[1][0].value<IMTreeItem*>(), group->child(0));
    EXPECT_EQ(current[1][1].value<IMTreeItem*>(), image);
}

TEST_F(ImageTreeModel, ExpandAllGroupsOpensEveryGroup)
{
    addGroup(1, {"a"});
    addGroup(2, {"b"});
    tree.expandAllGroups();
    EXPECT_TRUE(tree.isExpanded(model()->index(0, 0)));
    EXPECT_TRUE(tree.isExpanded(model()->index(1, 0)));
}

TEST_F(ImageTreeModel, HeaderShowsTheCaptionsOnlyAcross)
{
    const QStringList captions{"Bild/Gruppe", "Datei", "Bildeigenschaften", "Ausrichtung (yaw|pitch|roll)",
                               "Viewpoint-Korrektur", "Belichtungs-Korrektur"};
    EXPECT_EQ(model()->columnCount(), 6);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), captions[c]);
        EXPECT_FALSE(model()->headerData(c, Qt::Vertical, Qt::DisplayRole).isValid());
        EXPECT_FALSE(model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    // The valid sections are 0 to 5; 6 and -1 lie just outside.
    EXPECT_FALSE(model()->headerData(6, Qt::Horizontal).isValid());
    EXPECT_FALSE(model()->headerData(-1, Qt::Horizontal).isValid());
}

TEST(ManagerContentSize, IsTheRememberedDockSize)
{
    // The configuration is shared by the whole process, so it is saved here and put back at the
    // end. The checks are EXPECT because a failing ASSERT would return before the restore.
    const cbl::_CONFIG saved = cbl::globalConfig;
    cbl::globalConfig.setDefaults();
    EXPECT_EQ(ManagerContent().sizeHint(), QSize(398, 216));
    cbl::globalConfig.imageManagerWidth = 500;
    cbl::globalConfig.imageManagerHeight = 300;
    EXPECT_EQ(ManagerContent().sizeHint(), QSize(500, 300));
    cbl::globalConfig = saved;
}

} // namespace
