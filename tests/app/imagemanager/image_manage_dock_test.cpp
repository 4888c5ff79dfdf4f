// The image manager dock of a real document window: its tree in step with the document,
// the column sets, thumbnails, check boxes, links and the lens editor of a lens group.
#include "app/dialogs/lens_parameters_dialog.h"
#include "app/imagemanager/im_header_view.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/support/program_language.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionHeader>

#include <cmath>
#include <set>

namespace {

using cbl::globalConfig;

// Fixture around a real document window. A test calls open(), adds images with add() and then
// calls dock(), which builds the tree on its first show. The helpers for rows, indexes, ticks and
// links reach the tree through w->imageManager, so they need dock() to have run for the current
// window.
class ManagerDock : public vxtest::MainWindowCommands {
protected:
    // Both pointers follow the latest open(). After a second open() in one test the helpers work
    // on the new window and its document.
    MDIChildWin* w = nullptr;
    cbl::PanoramaBase* doc = nullptr;

    void SetUp() override
    {
        MainWindowCommands::SetUp();
        // The configuration is global and the tests change it through the dock, so each test
        // starts from these values: properties before the alignment, every column after it, small
        // thumbnails, notice wanted.
        globalConfig.imageManagerDockArea = Qt::RightDockWidgetArea;
        globalConfig.imageManagerWidth = 398;
        globalConfig.imageManagerHeight = 216;
        globalConfig.imageManagerPCategories = 1;
        globalConfig.imageManagerACategories = 7;
        globalConfig.imageManagerThumbSize = 0;
        globalConfig.showViewpointNotice = true;
        LensParametersDialog::runHook = nullptr;
    }
    void TearDown() override
    {
        // Hooks capture locals of the test by reference or the fixture itself. One left in place
        // would outlive what it points to.
        LensParametersDialog::runHook = nullptr;
        MainWindowCommands::TearDown();
    }
    // An active, shown document window: kind 2 multi-row, 0 single-row.
    void open(int kind, int level = 1)
    {
        w = newActiveDocument();
        if (kind != 2)
            window->modeIndexChanged(1);
        // Read after the mode change, so that doc is the document of the chosen kind.
        doc = w->project->document;
        // The level decides what counts as aligned. In these tests 1 is before the alignment, 2 is
        // an aligned single row and 3 an aligned multi-row document.
        w->project->status.stitchState = level;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    // An image of a lens group; its preview a colour ramp unless without one.
    cbl::InputImage* add(int group, bool preview = true, int width = 40, int height = 30)
    {
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(1, 1, cbl::tPixelType::pixRGBA8);
        image->fullImage->width = width; // geometry only: no pixels are needed here
        image->fullImage->height = height;
        image->workImage = new cbl::PanoImage(1, 1, cbl::tPixelType::pixRGBA8);
        image->lensGroup = group;
        if (preview) {
            image->thumbImage = new cbl::PanoImage(64, 48, cbl::tPixelType::pixRGBA8);
            for (int y = 0; y < 48; ++y) {
                auto* row = image->thumbImage->row<cbl::pixRGBA8>(y);
                // Red ends at 63 * 4 = 252 and green at 47 * 5 = 235, so neither wraps in 8 bits.
                // Blue starts at 128 and rises by 20 with the number of images already in the
                // document, starting over after five, which gives neighbouring images different
                // previews.
                for (int x = 0; x < 64; ++x)
                    row[x] = {{uint8_t(x * 4), uint8_t(y * 5), uint8_t(128 + (doc->images.size() * 20) % 100), 0}};
            }
        }
        cbl::InputImage::take(image);
        doc->images.push_back(image);
        return image;
    }
    ImageManageWidget* dock()
    {
        w->showImageManager();
        // EXPECT instead of ASSERT, since the ASSERT macros can only be used in functions
        // returning void.
        EXPECT_NE(w->imageManager, nullptr);
        return w->imageManager;
    }
    IMTreeItem* root() { return w->imageManager->imageTree->treeModel()->rootItem(); }
    std::vector<IMTreeItem*> rows(int group)
    {
        std::vector<IMTreeItem*> items;
        // The null check in the loop makes a group without a row give an empty list, so a test can
        // compare sizes without a crash.
        IMTreeItem* g = root()->child(group);
        for (int n = 0; g && n < g->childCount(); ++n)
            items.push_back(g->child(n));
        return items;
    }
    std::vector<cbl::InputImage*> imagesOf(int group)
    {
        std::vector<cbl::InputImage*> images;
        for (IMTreeItem* item : rows(group))
            images.push_back(item->image());
        return images;
    }
    QModelIndex indexOf(IMTreeItem* item, int column = 0)
    {
        IMTreeModel* model = w->imageManager->imageTree->treeModel();
        // A group row hangs directly under the root and has an invalid parent index. An image row
        // recurses once to get the index of its group, in column 0, as the model expects of
        // parents.
        const QModelIndex parent = item->parent && item->parent != root() ? indexOf(item->parent) : QModelIndex();
        return model->index(item->row(), column, parent);
    }
    std::set<int> shownColumns()
    {
        std::set<int> shown;
        for (int c = 0; c < IMTreeItem::kColumns; ++c)
            if (!w->imageManager->imageTree->isColumnHidden(c))
                shown.insert(c);
        return shown;
    }
    // Ticks or unticks a check box as a click would.
    void tick(IMTreeItem* item, int column, bool on)
    {
        // 2 and 0 are Qt::Checked and Qt::Unchecked. The change goes through the model's
        // setData(), the way a view's delegate would send it.
        w->imageManager->imageTree->model()->setData(indexOf(item, column), on ? 2 : 0, Qt::CheckStateRole);
    }
    void click(IMTreeItem* item, const QString& href)
    {
        // The row becomes current before the link is handed over, as it would with a real click.
        w->imageManager->imageTree->setCurrentIndex(indexOf(item));
        w->imageManager->onItemLinkActivated(indexOf(item), href);
    }
    // Back to no edit mode, where the dock shows again.
    void leaveEditing()
    {
        if (Toolbox)
            Toolbox->hide();
        // Both the editor and the window have to leave the mode; -1 stands for no current image.
        w->project->editor->enterEditMode(cbl::tPanoEditMode(0), -1);
        w->EditMode(0);
    }
    // Texts of the recorded host calls with number 16, in the order they came. The link tests use
    // them to see whether an editor was opened, and for which image and control.
    std::vector<std::wstring> overlapCalls()
    {
        std::vector<std::wstring> texts;
        for (const vxtest::HostCall& c : host->callsOf(16))
            texts.push_back(c.text);
        return texts;
    }
    static int distinctColours(const QImage& image)
    {
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        return int(colours.size());
    }
    static QImage iconOf(IMTreeItem* item)
    {
        const QIcon icon = item->data(0, Qt::DecorationRole).value<QIcon>();
        // Takes the first size the icon really has, so the image is not scaled. An icon without
        // sizes gives an empty image.
        return icon.pixmap(icon.availableSizes().value(0)).toImage();
    }
};

TEST_F(ManagerDock, TheFirstShowBuildsOneRowPerGroupAndImage)
{
    open(2);
    ImageManageWidget* empty = dock();
    EXPECT_EQ(root()->childCount(), 0) << "no images, no groups";
    EXPECT_TRUE(empty->built);

    open(0, 2);
    // An aligned, closed single row ends with a duplicate of its first image. Four images
    // therefore make three rows.
    doc->options->panoConfig.full360 = true;
    for (int i = 0; i < 4; ++i)
        add(0);
    dock();
    EXPECT_EQ(imagesOf(0), (std::vector<cbl::InputImage*>{doc->images[0], doc->images[1], doc->images[2]}))
        << "the duplicate last image of a 360-degree row is left out";
    // As Qt flags 0x24 is AlignTop (0x20) with AlignHCenter (0x04).
    EXPECT_EQ(root()->child(0)->data(3, Qt::TextAlignmentRole).toInt(), 0x24);

    open(2);
    // The groups are interleaved on purpose. Each group must collect its own images in document
    // order: 0 and 2 in the first, 1, 3 and 4 in the second.
    for (int group : {0, 1, 0, 1, 1})
        add(group);
    ImageManageWidget* d = dock();
    ASSERT_EQ(root()->childCount(), 2);
    EXPECT_EQ(imagesOf(0), (std::vector<cbl::InputImage*>{doc->images[0], doc->images[2]}));
    EXPECT_EQ(imagesOf(1), (std::vector<cbl::InputImage*>{doc->images[1], doc->images[3], doc->images[4]}));
    for (int g = 0; g < 2; ++g) {
        EXPECT_TRUE(d->imageTree->isExpanded(indexOf(root()->child(g))));
        EXPECT_TRUE(d->imageTree->isFirstColumnSpanned(g, QModelIndex()));
        EXPECT_FALSE(root()->child(g)->data(0, Qt::DisplayRole).toString().isEmpty());
    }
}

TEST_F(ManagerDock, RearrangingKeepsTheItemsOfImagesThatStay)
{
    open(2);
    for (int i = 0; i < 4; ++i)
        add(0);
    ImageManageWidget* d = dock();
    // Item pointers from before the change. Finding them again shows that items were moved and not
    // rebuilt.
    const std::vector<IMTreeItem*> before = rows(0);
    // The last image moves to the front, one goes to a new group and a new one arrives.
    std::rotate(doc->images.begin(), doc->images.end() - 1, doc->images.end());
    // With the images called A to D, the rotation gives D, A, B, C. B moves to group 1 and the new
    // image joins at the end, so group 0 must read D, A, C and the new one: old rows 3, 0 and 2
    // plus a fresh item.
    doc->images[2]->lensGroup = 1;
    cbl::InputImage* fresh = add(0);
    d->rearrangeItems();
    ASSERT_EQ(root()->childCount(), 2);
    EXPECT_EQ(rows(0), (std::vector<IMTreeItem*>{before[3], before[0], before[2], rows(0)[3]}));
    EXPECT_EQ(rows(0)[3]->image(), fresh);
    ASSERT_EQ(rows(1).size(), 1u);
    EXPECT_EQ(rows(1)[0]->image(), doc->images[2]);
    // The flag must be down again after the rearranging, when the dock is back to normal handling.
    EXPECT_FALSE(d->syncing);

    for (cbl::InputImage* image : doc->images)
        image->lensGroup = 0;
    d->rearrangeItems();
    EXPECT_EQ(root()->childCount(), 1) << "an empty group goes";
}

TEST_F(ManagerDock, RearrangingLeavesOutWhatTheFirstBuildLeftOut)
{
    struct Case {
        int kind, level;
        bool full360;
        size_t rows;
    } const cases[] = {
        {0, 2, true, 3},  // single row, 360 degrees: the duplicate last image stays out
        {0, 1, true, 4},  // not aligned yet: all
        {0, 2, false, 4}, // not closed: all
        {2, 3, true, 4},  // multi-row documents keep every image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.level << " " << c.full360);
        open(c.kind, c.level);
        // Set before dock(), because the first show decides which images get a row.
        doc->options->panoConfig.full360 = c.full360;
        for (int i = 0; i < 4; ++i)
            add(0);
        ImageManageWidget* d = dock();
        EXPECT_EQ(rows(0).size(), c.rows);
        // Exchanging two images gives the second pass something to move. The count must stay the
        // same while row 0 follows the new order.
        std::swap(doc->images[0], doc->images[1]);
        d->rearrangeItems();
        EXPECT_EQ(rows(0).size(), c.rows);
        EXPECT_EQ(rows(0)[0]->image(), doc->images[0]);
    }
}

TEST_F(ManagerDock, TheColumnSetChoosesTheColumns)
{
    struct Case {
        int kind;
        bool viewpoint;
        int combo;
        std::set<int> shown;
    } const cases[] = {
        {2, true, 2, {0, 5}},             // "Belichtung"
        {2, true, 6, {0, 1, 2, 3, 4, 5}}, // "Alles" with the viewpoint option
        {2, false, 6, {0, 1, 2, 3, 5}},   // without it column 4 never shows
        {2, false, 1, {0, 3}},
        {0, true, 6, {0, 1, 2, 3, 5}},    // single rows have no viewpoint column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.viewpoint << " " << c.combo);
        open(c.kind, 3);
        // Bit 1 of the flags is the viewpoint option that column 4 depends on.
        w->project->status.categoryFlags = c.viewpoint ? 1 : 0;
        add(0);
        ImageManageWidget* d = dock();
        // A combo box signals a change only when its index really changes. Moving to another entry
        // first makes sure that the next line is a change, whatever the dock started with.
        d->columnsBox->setCurrentIndex(c.combo == 0 ? 1 : 0);
        d->columnsBox->setCurrentIndex(c.combo);
        EXPECT_EQ(shownColumns(), c.shown);
    }
}

// Every column is at least as wide as each line of its caption, in each language, also where
// the columns together are wider than the dock (it scrolls sideways then).
TEST_F(ManagerDock, EveryCaptionFitsItsColumnInEachLanguage)
{
    for (const char* language : {"de", "en", "fr"}) {
        SCOPED_TRACE(language);
        // Lives until the end of the pass, so the window and the dock are built and measured in
        // this language.
        const vxtest::ProgramLanguage translation(language);
        ASSERT_TRUE(translation.loaded()) << translation.file().toStdString();
        open(2, 3);
        w->project->status.categoryFlags = 1;
        add(0);
        ImageManageWidget* d = dock();
        // Same detour as in the column set test: the dock may already stand on entry 6, and then
        // selecting it would change nothing.
        d->columnsBox->setCurrentIndex(0);
        d->columnsBox->setCurrentIndex(6); // every column
        // Lets posted layout events run, so the section widths read below are the final ones.
        QApplication::processEvents();
        auto* header = qobject_cast<IMHeaderView*>(d->imageTree->header());
        ASSERT_NE(header, nullptr);
        const QFontMetrics metrics(header->font());
        for (int c : shownColumns()) {
            // The room the style leaves the caption inside the section.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.rect = QRect(0, 0, header->sectionSize(c), header->height());
            option.section = c;
            // The style keeps margins inside a section, so the caption has less room than
            // sectionSize() says.
            const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
            // A caption may be broken into two lines, and each has to fit by itself; the width of
            // the whole text would demand too much.
            for (const QString& line : header->shownCaption(c).split(QLatin1Char('\n')))
                EXPECT_GE(room, metrics.horizontalAdvance(line))
                    << "column " << c << " cuts \"" << line.toStdString() << "\"";
        }
    }
}

TEST_F(ManagerDock, TheComboFollowsTheLevelAndIsRememberedOnlyForTheActiveDock)
{
    // The sets are bit masks and the combo has its own order: set 1 is entry 0, 4 is entry 2, 6 is
    // entry 5 and 7 is entry 6.
    globalConfig.imageManagerPCategories = 1;
    globalConfig.imageManagerACategories = 6;
    open(2, 1);
    add(0);
    ImageManageWidget* d = dock();
    EXPECT_EQ(d->columnsBox->currentIndex(), 0) << "before the alignment: the P set";
    w->project->status.stitchState = 3;
    d->updatePanoramaStatus(false, false);
    EXPECT_EQ(d->columnsBox->currentIndex(), 5) << "aligned: the A set";
    // Moving the combo from the program must not be stored as if the user had chosen it.
    EXPECT_EQ(globalConfig.imageManagerACategories, 6) << "showing a set is no choice";

    // A choice in an aligned document goes to the A set and to the configuration, while the P set
    // keeps its 1.
    d->columnsBox->setCurrentIndex(2);
    EXPECT_EQ(d->aCategories, 4);
    EXPECT_EQ(globalConfig.imageManagerACategories, 4);
    EXPECT_EQ(d->pCategories, 1);

    d->hide();
    d->columnsBox->setCurrentIndex(6);
    // The hidden dock still takes the new set for itself; just the global value stays at 4.
    EXPECT_EQ(d->aCategories, 7);
    EXPECT_EQ(globalConfig.imageManagerACategories, 4) << "a hidden dock remembers nothing";
}

TEST_F(ManagerDock, ANewThumbnailSizeReplacesEveryItemAndKeepsTheSelection)
{
    open(2);
    for (int i = 0; i < 3; ++i)
        add(0);
    // Marked in the document before the dock exists, so the first build has to take the selection
    // over.
    doc->images[1]->selected = true;
    ImageManageWidget* d = dock();
    const std::vector<IMTreeItem*> before = rows(0);
    ASSERT_TRUE(before[1]->selected);
    d->thumbSmallAction->trigger();
    EXPECT_EQ(rows(0), before) << "the same size again changes nothing";

    // Begins with the large size, since the dock starts with the small one and a repeated size is
    // ignored.
    const struct {
        QAction* action;
        int size, icon;
    } sizes[] = {{d->thumbLargeAction, 2, 153}, {d->thumbMediumAction, 1, 76}, {d->thumbSmallAction, 0, 38}};
    // Puts a private mark on the present items. A replaced item lacks it, which is more reliable
    // than comparing pointers, as a new item may get the address of a deleted one.
    auto mark = [&] {
        for (IMTreeItem* item : rows(0))
            item->setData(1, Qt::UserRole + 7, true);
    };
    mark();
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.icon);
        s.action->trigger();
        EXPECT_EQ(d->thumbSize, s.size);
        EXPECT_EQ(globalConfig.imageManagerThumbSize, s.size);
        EXPECT_EQ(d->imageTree->iconSize(), QSize(s.icon, s.icon));
        const std::vector<IMTreeItem*> now = rows(0);
        ASSERT_EQ(now.size(), 3u);
        for (int n = 0; n < 3; ++n) {
            EXPECT_FALSE(now[size_t(n)]->holds(1, Qt::UserRole + 7)) << "made anew";
            EXPECT_EQ(now[size_t(n)]->image(), doc->images[size_t(n)]);
            EXPECT_EQ(iconOf(now[size_t(n)]).size(), QSize(s.icon, s.icon));
        }
        EXPECT_TRUE(now[1]->selected);
        EXPECT_TRUE(d->imageTree->selectionModel()->isSelected(indexOf(now[1])));
        EXPECT_FALSE(now[0]->selected);
        EXPECT_TRUE(s.action->isChecked());
        // Marks the new items for the next size.
        mark();
    }
}

TEST_F(ManagerDock, AnImageWithoutPreviewGetsAPlainThumbnailAndNoTooltipPicture)
{
    open(2);
    add(0);
    add(0, false);
    dock();
    const QImage drawn = iconOf(rows(0)[0]);
    const QImage plain = iconOf(rows(0)[1]);
    // The preview is a colour ramp, so a drawn thumbnail keeps many colours even at 38 pixels,
    // while the substitute has exactly one.
    EXPECT_GE(distinctColours(drawn), 32);
    EXPECT_NE(rows(0)[0]->tooltipPixmap, nullptr);
    EXPECT_EQ(distinctColours(plain), 1);
    // The substitute is filled with the tree's own background colour, so it blends in with the
    // view.
    EXPECT_EQ(plain.pixel(0, 0), w->imageManager->imageTree->palette().color(QPalette::Base).rgb());
    EXPECT_EQ(rows(0)[1]->tooltipPixmap, nullptr);
}

TEST_F(ManagerDock, ACheckBoxReachesEverySelectedImage)
{
    open(2, 3);
    w->project->status.categoryFlags = 7;
    for (int i = 0; i < 4; ++i)
        add(0);
    // The first three images are selected and the fourth is the control: ticking one of the three
    // must reach them and leave the fourth at 0.
    for (int i = 0; i < 3; ++i)
        doc->images[size_t(i)]->selected = true;
    for (cbl::InputImage* image : doc->images) {
        image->optimizeFlags = 0;
        image->exposureFlags = 0;
    }
    ImageManageWidget* d = dock();
    tick(rows(0)[1], 3, true);
    // Ticking column 3 sets the three lowest bits, value 7, in each selected image.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc->images[size_t(i)]->optimizeFlags, i < 3 ? 7 : 0) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows(0)[size_t(i)]->data(3, Qt::CheckStateRole).toInt(), 2) << i;
    EXPECT_TRUE(w->project->status.parametersChanged) << "aligned: the change waits for optimising";
    // On Qt 5's scale 75 is a bold font and 50 a normal one; the button turns bold while there is
    // something to optimise.
    EXPECT_EQ(d->optimizeButton->font().weight(), 75);

    tick(rows(0)[1], 3, false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(doc->images[size_t(i)]->optimizeFlags, 0) << i;
        EXPECT_EQ(rows(0)[size_t(i)]->data(3, Qt::CheckStateRole).toInt(), 0) << i;
    }

    // Column 5 writes to the exposure flags, and here too the other selected images follow the
    // ticked one.
    tick(rows(0)[0], 5, true);
    EXPECT_EQ(doc->images[0]->exposureFlags, 1);
    EXPECT_EQ(doc->images[2]->exposureFlags, 1);
}

TEST_F(ManagerDock, TheViewpointNoticeComesOncePerDocument)
{
    open(2, 1);
    w->project->status.categoryFlags = 1;
    add(0);
    add(0);
    // Set beforehand, so that the check for false below proves that the tick took it back.
    w->project->status.parametersChanged = true;
    ImageManageWidget* d = dock();
    doc->images[0]->optimizeFlags = 7;
    tick(rows(0)[0], 4, true);
    ASSERT_EQ(vxtest::Prompts::notes.size(), 1u);
    EXPECT_TRUE(vxtest::Prompts::notes[0].startsWith("Hinweis|Die Viewpoint- oder Standpunkt-Korrektur"));
    // 0x1D8 shares no bit with 7, so ticking gives 0x1DF and unticking can return to exactly 7.
    EXPECT_EQ(doc->images[0]->optimizeFlags, 7 | 0x1D8);
    EXPECT_FALSE(w->project->status.parametersChanged) << "not aligned: nothing to optimise";
    EXPECT_EQ(d->optimizeButton->font().weight(), 50);
    EXPECT_TRUE(globalConfig.showViewpointNotice);

    tick(rows(0)[1], 4, true);
    EXPECT_EQ(vxtest::Prompts::notes.size(), 1u) << "once per document";
    tick(rows(0)[0], 4, false);
    EXPECT_EQ(doc->images[0]->optimizeFlags, 7) << "only the orientation bits stay";

    // A ticked "do not show again" keeps it away from the next document too.
    open(2, 1);
    add(0);
    vxtest::Prompts::noteTicked = true;
    dock();
    tick(rows(0)[0], 4, true);
    // The list of notes runs on through the test: the second document adds one more, and the third
    // must leave it at two.
    EXPECT_EQ(vxtest::Prompts::notes.size(), 2u);
    EXPECT_FALSE(globalConfig.showViewpointNotice);
    open(2, 1);
    add(0);
    dock();
    tick(rows(0)[0], 4, true);
    EXPECT_EQ(vxtest::Prompts::notes.size(), 2u);
}

TEST_F(ManagerDock, LinksOpenTheEditorOfTheirRowKind)
{
    open(2, 9); // far enough for both editors
    for (int i = 0; i < 3; ++i)
        add(0);
    auto* multi = static_cast<cbl::PanoramaMultiRow*>(doc);
    // Images 0 and 2 are connected, image 1 is not. Document index 2 is therefore position 1 among
    // the connected images, which keeps the two numberings apart in the checks below.
    multi->connectedImages = {doc->images[0], doc->images[2]};
    host->installViewSlots();
    ImageManageWidget* d = dock();
    const int modeBefore = int(w->project->editor->mode);

    // Counts how often the lens dialog runs. Answering Rejected keeps the document unchanged.
    int accepted = 0;
    LensParametersDialog::runHook = [&](LensParametersDialog&) { ++accepted; return int(QDialog::Rejected); };
    // "lens" belongs to group rows and "yaw" to image rows. Each is sent here to the other kind of
    // row and must have no effect.
    click(rows(0)[1], "lens");
    click(root()->child(0), "yaw");
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(overlapCalls().empty());
    EXPECT_EQ(int(w->project->editor->mode), modeBefore);
    click(root()->child(0), "vign");
    EXPECT_EQ(accepted, 1) << "the group's vignetting link opens the lens editor";

    const struct {
        const char* href;
        int control;
    } aligns[] = {{"yaw", 1}, {"roll", 3}, {"vp3", 6}, {"vp", 4}};
    for (const auto& a : aligns) {
        SCOPED_TRACE(a.href);
        // Each link opens an edit mode, so the previous one is left first. Clearing the host then
        // leaves just the calls of this click to be counted.
        leaveEditing();
        host->clear();
        click(rows(0)[2], a.href);
        EXPECT_EQ(int(w->project->editor->mode), 3);
        // The editor's current image is the document index 2, whereas the call below carries the
        // connected position 1.
        EXPECT_EQ(w->project->editor->current, 2);
        ASSERT_EQ(overlapCalls().size(), 1u);
        // Compares the text from its first space on: the position among the connected images, then
        // the control of the link. "yaw" gives " 1 1" and "vp3" gives " 1 6".
        EXPECT_EQ(overlapCalls()[0].substr(overlapCalls()[0].find(L' ')), L" 1 " + std::to_wstring(a.control));
    }

    leaveEditing();
    w->project->status.stitchState = 9; // the alignment editor took the document back
    host->clear();
    ASSERT_TRUE(d->isVisible());
    click(rows(0)[2], "exposure");
    EXPECT_EQ(int(w->project->editor->mode), 4);
    EXPECT_EQ(w->project->editor->current, 2);
    EXPECT_EQ(overlapCalls(), (std::vector<std::wstring>{L"1 1 9"})) << "image 2 is the second connected one";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc->images[size_t(i)]->selected, i == 2);
}

TEST_F(ManagerDock, ADeclinedDiscardWarningStopsTheExposureEditor)
{
    open(2, 12);
    add(0);
    host->installViewSlots();
    dock();
    // The answer has to be in place before the click, because the warning is asked while the link
    // is handled.
    vxtest::Prompts::boxAnswer = QMessageBox::No;
    const int modeBefore = int(w->project->editor->mode);
    click(rows(0)[0], "exposure");
    EXPECT_FALSE(vxtest::Prompts::boxes.empty()) << "the warning was asked";
    // Declining must stop before anything changes: neither the mode nor the host may have been
    // touched.
    EXPECT_EQ(int(w->project->editor->mode), modeBefore);
    EXPECT_TRUE(overlapCalls().empty());
}

TEST_F(ManagerDock, RowsOfTheSecondLensGroupReachTheirOwnImages)
{
    open(2, 9);
    for (int group : {0, 0, 1, 1})
        add(group);
    host->installViewSlots();
    ImageManageWidget* d = dock();
    // Row 0 within its group but image 2 in the document. Using the row number as an image index
    // would pick image 0 of the first group.
    IMTreeItem* row = rows(1)[0]; // document image 2
    d->imageTree->selectionModel()->select(indexOf(row), QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
    d->imageTree->setCurrentIndex(indexOf(row));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc->images[size_t(i)]->selected, i == 2) << i;
    EXPECT_EQ(w->project->editor->current, 2);
    d->onItemLinkActivated(indexOf(row), "pitch");
    EXPECT_EQ(w->project->editor->current, 2);
    EXPECT_EQ(int(w->project->editor->mode), 3);
    ASSERT_EQ(overlapCalls().size(), 1u);
}

TEST_F(ManagerDock, SelectionAndFocusFromTheDocument)
{
    open(2);
    for (int group : {0, 1, 0})
        add(group);
    ImageManageWidget* d = dock();
    EXPECT_FALSE(d->selectImages({})) << "nothing was selected";
    // The numbers are document indexes, and their order does not matter. Image 2 is the second row
    // of group 0, image 1 the first row of group 1. The result tells whether the selection
    // changed.
    EXPECT_TRUE(d->selectImages({2, 1}));
    EXPECT_TRUE(rows(0)[1]->selected);
    EXPECT_TRUE(rows(1)[0]->selected);
    EXPECT_FALSE(rows(0)[0]->selected);
    EXPECT_FALSE(d->selectImages({2, 1})) << "the same again";

    d->setFocus(2);
    EXPECT_EQ(IMTreeModel::itemOf(d->imageTree->currentIndex()), rows(0)[1]);
    // -1 takes away the current row without touching the selection, which the tree keeps
    // separately.
    d->setFocus(-1);
    EXPECT_FALSE(d->imageTree->currentIndex().isValid());
    EXPECT_EQ(d->imageTree->selectionModel()->selectedRows().size(), 2) << "the selection stays";

    EXPECT_TRUE(d->selectImages({}));
    EXPECT_TRUE(d->imageTree->selectionModel()->selectedRows().isEmpty());
    // The document's own flags must follow the tree when the selection is emptied.
    for (const cbl::InputImage* image : doc->images)
        EXPECT_FALSE(image->selected);
}

TEST_F(ManagerDock, DroppingOutOfTheAlignedStateRebuildsEveryText)
{
    open(2, 3);
    add(0);
    add(0);
    ImageManageWidget* d = dock();
    EXPECT_TRUE(d->aligned);
    // A planted text serves as a probe: it survives as long as the rows are not rebuilt, and is
    // overwritten when they are.
    for (IMTreeItem* item : rows(0))
        item->setData(1, Qt::DisplayRole, QStringLiteral("stale"));
    d->updatePanoramaStatus(false, false);
    EXPECT_EQ(rows(0)[0]->data(1, Qt::DisplayRole).toString(), "stale") << "no change, no rebuild";
    // Falls from aligned to not aligned. This change, unlike the repeated call above, must refresh
    // the rows and disable the optimise button.
    w->project->status.stitchState = 1;
    d->updatePanoramaStatus(false, false);
    EXPECT_FALSE(d->aligned);
    EXPECT_FALSE(d->optimizeButton->isEnabled());
    for (IMTreeItem* item : rows(0))
        EXPECT_NE(item->data(1, Qt::DisplayRole).toString(), "stale");
}

TEST_F(ManagerDock, ClosingAndAskingAgainGivesAFreshDockFromTheRememberedValues)
{
    open(2, 3);
    add(0);
    ImageManageWidget* first = dock();
    ASSERT_TRUE(first->isVisible());
    first->thumbMediumAction->trigger();
    first->columnsBox->setCurrentIndex(5);
    const IMTreeItem* oldRow = rows(0)[0];
    // A QPointer turns null when its object is destroyed, so it can be asked after the dock has
    // gone, which a plain pointer could not.
    QPointer<ImageManageWidget> gone = first;
    first->close();
    // The window forgets the dock at once, but the object itself lives until the events have run
    // in settle(). A new dock can therefore be asked for without meeting the old one.
    EXPECT_EQ(w->imageManager, nullptr);
    settle();
    EXPECT_TRUE(gone.isNull()) << "destroyed after the close event";

    ImageManageWidget* again = dock();
    EXPECT_EQ(again->thumbSize, 1);
    EXPECT_EQ(again->imageTree->iconSize(), QSize(76, 76));
    // Entry 5, chosen in the first dock, is set 6. The new dock reads it back from the
    // configuration.
    EXPECT_EQ(again->aCategories, 6);
    EXPECT_EQ(again->columnsBox->currentIndex(), 5);
    EXPECT_EQ(again->dockWidgetContents->width(), globalConfig.imageManagerWidth);
    ASSERT_EQ(rows(0).size(), 1u);
    EXPECT_TRUE(again->built);
    (void)oldRow;
}

// The lens editor of a lens group, with the dialog answering through its hook.
class LensFromManager : public ManagerDock {
protected:
    lensDBEntry shown;        // what the dialog was filled with
    bool distortionShown = false;
    // -1 until the hook has run, so a dialog that never opened cannot pass for group 0.
    int groupShown = -1;
    void answer(int result, const std::function<void(LensParametersDialog&)>& edit = nullptr)
    {
        // Notes what the dialog was filled with before the edit changes it, then returns the given
        // result as the dialog's answer. The edit is copied into the hook, since the hook runs
        // after this function has returned.
        LensParametersDialog::runHook = [this, result, edit](LensParametersDialog& dialog) {
            shown = dialog.lens;
            distortionShown = dialog.distortionCheck->isChecked();
            groupShown = dialog.lensGroup;
            if (edit)
                edit(dialog);
            return result;
        };
    }
    void setFilm(double width, double height)
    {
        doc->options->panoConfig.sensorWidth = width;
        doc->options->panoConfig.sensorHeight = height;
    }
};

TEST_F(LensFromManager, AcceptedFocalLengthGivesEachImageItsFieldOfView)
{
    struct Case {
        int lensType;
        // With 36 mm film, a 3:2 image and 24 mm, the regular lens gives 2 * atan(18 / 24) =
        // 73.7398°. Both fisheye types give 36 / 24 = 1.5 radians, which is 85.9437°.
        double fov;
    } const cases[] = {{0, 73.7398}, {1, 85.9437}, {2, 85.9437}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lensType);
        open(2, 3);
        setFilm(36.0, 24.0);
        cbl::InputImage* image = add(0, true, 6000, 4000);
        // Zero width and height leave nothing to derive an angle from, so the preset 12.5 must
        // survive.
        cbl::InputImage* empty = add(0, true, 0, 0);
        empty->projection.hFov = 12.5;
        dock();
        answer(QDialog::Accepted, [&](LensParametersDialog& d) {
            d.lens.focalLength = 24.0;
            d.lens.lensType = c.lensType;
        });
        w->imageManager->lensParametersTriggered(0);
        EXPECT_NEAR(image->projection.hFov, c.fov, 1e-3);
        EXPECT_DOUBLE_EQ(empty->projection.hFov, 12.5) << "an image without pixels keeps its field of view";
        EXPECT_DOUBLE_EQ(doc->options->panoConfig.focalLength, 24.0);
        EXPECT_TRUE(w->project->status.parametersChanged);
        EXPECT_EQ(w->imageManager->optimizeButton->font().weight(), 75);
    }
}

TEST_F(LensFromManager, AFilmWithoutSizeGivesAFiniteFocalLength)
{
    open(2, 3);
    // A film of 0 by 0 must not bring a division by zero or an infinite angle into the image.
    setFilm(0.0, 0.0);
    cbl::InputImage* image = add(0, true, 600, 400);
    dock();
    answer(QDialog::Accepted, [](LensParametersDialog& d) { d.lens.focalLength = 24.0; });
    w->imageManager->lensParametersTriggered(0);
    EXPECT_TRUE(std::isfinite(image->projection.hFov));
    EXPECT_GT(image->projection.hFov, 0.0);
}

TEST_F(LensFromManager, TheShiftGoesToThePairOfTheImagesShape)
{
    open(2, 3);
    setFilm(36.0, 24.0);
    cbl::InputImage* wide = add(0, true, 60, 40);
    cbl::InputImage* tall = add(0, true, 40, 60);
    // Both shift pairs start at 0.5 and the old model flag is set. The zeros expected below
    // therefore show that the pair not in use is cleared, and the false that the flag is reset.
    for (cbl::InputImage* image : {wide, tall})
        image->setLens(0.0, 0.0, 0.0, 0.0, {0.5, 0.5}, {0.5, 0.5}, cbl::VXRegistration::lensRectilinear, true);
    add(0, true, 60, 40); // no lens record: it gets none
    dock();
    answer(QDialog::Accepted, [](LensParametersDialog& d) {
        d.lens.a = 0.01;
        d.lens.xShift = 0.02;
        d.lens.yShift = -0.03;
    });
    w->imageManager->lensParametersTriggered(0);
    const auto* l = wide->projection.distortion;
    ASSERT_NE(l, nullptr);
    EXPECT_DOUBLE_EQ(l->a, 0.01);
    EXPECT_DOUBLE_EQ(l->shiftLandscape.x, 0.02);
    EXPECT_DOUBLE_EQ(l->shiftLandscape.y, -0.03);
    EXPECT_DOUBLE_EQ(l->shiftPortrait.x, 0.0);
    EXPECT_FALSE(l->oldModel);
    const auto* t = tall->projection.distortion;
    ASSERT_NE(t, nullptr);
    // The 40 x 60 image takes the same shift into its portrait pair, and its landscape pair goes
    // to zero.
    EXPECT_DOUBLE_EQ(t->shiftPortrait.y, -0.03);
    EXPECT_DOUBLE_EQ(t->shiftLandscape.x, 0.0);
    EXPECT_EQ(doc->images[2]->projection.distortion, nullptr);
}

TEST_F(LensFromManager, WhatTheDialogProposesAndTheLensCodeItKeeps)
{
    struct Case {
        int level;
        // The focal length and code the document starts with. The dialog shows code 3 as type 1,
        // code 4 as type 2 and code 2 as type 0. Accepting type 0 keeps a code that already means
        // regular, and turns a fisheye code into 1.
        double focal;
        int code, shownType, acceptedCode;
        double shownFocal;
    } const cases[] = {
        {1, 50.0, 2, 0, 2, 35.0}, // before the alignment: 35 mm; code 2 kept for "Regulär"
        {3, 0.0, 4, 2, 1, 35.0},  // no focal length yet: 35 mm; a fisheye code becomes 1
        {3, 50.0, 3, 1, 1, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        open(2, c.level);
        doc->options->panoConfig.focalLength = c.focal;
        doc->options->lensKind = c.code;
        // The check box is the opposite of this flag: a fixed lens opens unticked, and ticking it
        // in the dialog must clear the flag.
        doc->options->lensFixed = true;
        cbl::InputImage* image = add(0);
        image->projection.exposure->vignettingOn = true;
        image->projection.exposure->vig2 = 0.25;
        dock();
        answer(QDialog::Accepted, [](LensParametersDialog& d) {
            d.lens.lensType = 0;
            // The 0.25 stored in the image must reach the dialog, and this 0.5 must find its way
            // back to the image.
            d.lens.v2 = 0.5;
            d.distortionCheck->setChecked(true);
        });
        w->imageManager->lensParametersTriggered(0);
        EXPECT_DOUBLE_EQ(shown.focalLength, c.shownFocal);
        EXPECT_EQ(shown.lensType, c.shownType);
        EXPECT_DOUBLE_EQ(shown.v2, 0.25);
        EXPECT_FALSE(distortionShown) << "a fixed lens is not determined automatically";
        EXPECT_EQ(doc->options->lensKind, c.acceptedCode);
        EXPECT_FALSE(doc->options->lensFixed);
        EXPECT_DOUBLE_EQ(image->projection.exposure->vig2, 0.5);
    }
}

TEST_F(LensFromManager, TheClickedGroupIsTheOneEdited)
{
    open(2, 3);
    setFilm(36.0, 24.0);
    cbl::InputImage* first = add(0, true, 600, 400);
    cbl::InputImage* second = add(1, true, 600, 400);
    // The same start value in both groups shows afterwards which of them was written.
    first->projection.hFov = 10.0;
    second->projection.hFov = 10.0;
    dock();
    answer(QDialog::Accepted, [](LensParametersDialog& d) { d.lens.focalLength = 24.0; });
    // Goes through the link of the second group row, so the group number has to come from the
    // clicked row.
    click(root()->child(1), "lens");
    EXPECT_EQ(groupShown, 1);
    EXPECT_DOUBLE_EQ(first->projection.hFov, 10.0) << "group 0 is left alone";
    EXPECT_NEAR(second->projection.hFov, 73.7398, 1e-3);
}

TEST_F(LensFromManager, SelectiveAlignmentAndARejectedDialog)
{
    for (bool selective : {false, true}) {
        SCOPED_TRACE(selective);
        open(2, 3);
        cbl::InputImage* image = add(0);
        static_cast<cbl::PanoramaMultiRow*>(doc)->connectedImages = {image};
        // Bit 2 is the selective alignment. With it the user's own ticks stay at 7; without it
        // accepting the dialog clears them.
        w->project->status.categoryFlags = selective ? 2 : 0;
        image->optimizeFlags = 7;
        dock();
        answer(QDialog::Accepted);
        w->imageManager->lensParametersTriggered(0);
        EXPECT_EQ(image->optimizeFlags, selective ? 7 : 0) << "the automatic alignment was reset";
    }

    open(2, 3);
    setFilm(36.0, 24.0);
    cbl::InputImage* image = add(0, true, 600, 400);
    image->projection.hFov = 10.0;
    doc->options->panoConfig.focalLength = 50.0;
    dock();
    // The hook edits the dialog's copy of the lens and then rejects, so nothing of the 24 mm may
    // reach the image or the options.
    answer(QDialog::Rejected, [](LensParametersDialog& d) { d.lens.focalLength = 24.0; });
    w->imageManager->lensParametersTriggered(0);
    EXPECT_DOUBLE_EQ(image->projection.hFov, 10.0);
    EXPECT_DOUBLE_EQ(doc->options->panoConfig.focalLength, 50.0);
    EXPECT_FALSE(w->project->status.parametersChanged);
}

TEST_F(LensFromManager, AGroupWithoutASourceImageStartsFromTheDialogsDefaults)
{
    open(2, 3);
    cbl::InputImage* image = add(0);
    add(1); // the last image is of another group, and nothing is connected
    image->projection.hFov = 10.0;
    // 80 mm in the options must not show up in the dialog, because group 0 has no image to take a
    // lens from. Accepting unchanged then writes the dialog's 35 mm back.
    doc->options->panoConfig.focalLength = 80.0;
    dock();
    // The last image still gives the sizes of the conversions; its lens is not taken.
    bool noSource = false;
    answer(QDialog::Accepted, [&](LensParametersDialog& d) { noSource = d.groupImage == doc->images.back(); });
    w->imageManager->lensParametersTriggered(0);
    EXPECT_TRUE(noSource);
    EXPECT_DOUBLE_EQ(shown.focalLength, 35.0) << "the form's own default";
    EXPECT_DOUBLE_EQ(doc->options->panoConfig.focalLength, 35.0);
}

} // namespace
