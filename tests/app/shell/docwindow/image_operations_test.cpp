// The document window's image operations before stitching: quarter turns with their masks,
// history and previews, clearing the selection, and the manager's item of one image.
#include "app/imagemanager/image_manage_widget.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/layers/layer_images.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"

#include <QTest>

#include <cstdint>

namespace {

// Four opaque values that differ in the lowest byte, so a corner that lands in the wrong place is
// recognised by its value.
constexpr uint32_t kTopLeft = 0xff0000a1, kTopRight = 0xff0000a2, kBottomLeft = 0xff0000a3, kBottomRight = 0xff0000a4;
constexpr uint32_t kPlain = 0x80101010; // half transparent (8-bit alpha counts 0 as opaque)

// A 3 x 2 picture with a known pixel in each corner, the rest half transparent.
cbl::PanoImage* cornerPicture()
{
    // Three by two and not square, so that a turn which forgets to swap width and height is
    // noticed. The caller receives a new picture at each call and has to give it an owner.
    auto* image = new cbl::PanoImage(3, 2, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image->row<uint32_t>(y)[x] = kPlain;
    image->row<uint32_t>(0)[0] = kTopLeft;
    image->row<uint32_t>(0)[2] = kTopRight;
    image->row<uint32_t>(1)[0] = kBottomLeft;
    image->row<uint32_t>(1)[2] = kBottomRight;
    return image;
}

uint32_t pixel(const cbl::PanoImage* image, int x, int y) { return image->row<uint32_t>(y)[x]; }

// Opens a window at the stage before stitching and fills it with small marked pictures. open() has
// to come first, since the images are added to the document it finds.
class ImageOperations : public DocumentWindowTest {
protected:
    std::unique_ptr<MDIChildWin> window;
    // Belongs to the window's project. Calling open() again replaces the window, and image
    // pointers taken from the earlier document must not be used after that.
    cbl::PanoramaBase* doc = nullptr;

    void open(int type = 0)
    {
        window = makeWindow(type);
        doc = window->project->document;
        // Stage 1 is where turning still works on the pictures; a test below raises it to 2 to
        // show that this stops.
        window->project->status.stitchState = 1;
    }
    cbl::InputImage* addCornerImage(bool selected, bool masked, int group = 0)
    {
        auto* image = new cbl::InputImage();
        // The full and the work picture are separate copies, so a test can tell whether both were
        // turned.
        image->fullImage = cornerPicture();
        image->workImage = cornerPicture();
        image->selected = selected;
        image->lensGroup = group;
        if (masked)
            image->mask.bitmap = new cbl::BinaryImage(3, 2);
        cbl::InputImage::take(image);
        doc->images.push_back(image);
        return image;
    }
    // The image rows of the manager's tree, group by group.
    static std::vector<IMTreeItem*> rows(ImageManageWidget* manager)
    {
        std::vector<IMTreeItem*> items;
        IMTreeItem* root = manager->imageTree->treeModel()->rootItem();
        // The tree has two levels, groups under the root and images under the groups. The list is
        // collected anew at each call because a rebuilt image comes back as a new item, and a
        // pointer from an earlier list may be stale.
        for (int g = 0; g < root->childCount(); ++g)
            for (int n = 0; n < root->child(g)->childCount(); ++n)
                items.push_back(root->child(g)->child(n));
        return items;
    }
    // A shown window with its manager docked and visible (edit mode 0).
    ImageManageWidget* shownManager()
    {
        window->show();
        // A child widget counts as visible only when its window is shown, so the manager is opened
        // after the window is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->showImageManager();
        EXPECT_NE(window->imageManager, nullptr);
        EXPECT_TRUE(window->imageManager && window->imageManager->isVisible());
        return window->imageManager;
    }
};

TEST_F(ImageOperations, QuarterTurnsPutTheCornersInTheirTurnedPlaces)
{
    struct Case {
        int angle;
        int width, height;
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // Angles run clockwise: at 90 the bottom-left corner moves to the top left and the 3 x 2
    // picture becomes 2 x 3. At 270 the top-right corner arrives there instead.
    const Case cases[] = {
        {90, 2, 3, kBottomLeft, kTopLeft, kBottomRight, kTopRight},
        {180, 3, 2, kBottomRight, kBottomLeft, kTopRight, kTopLeft},
        {270, 2, 3, kTopRight, kBottomRight, kTopLeft, kBottomLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        open();
        cbl::InputImage* image = addCornerImage(false, false);
        window->project->status.modified = false;
        // False turns all images, whatever their selection; the image here is not selected and
        // must turn all the same.
        window->rotate(c.angle, false);
        for (const cbl::PanoImage* turned : {image->fullImage, image->workImage}) {
            ASSERT_EQ(turned->width, c.width);
            ASSERT_EQ(turned->height, c.height);
            EXPECT_EQ(pixel(turned, 0, 0), c.topLeft);
            EXPECT_EQ(pixel(turned, c.width - 1, 0), c.topRight);
            EXPECT_EQ(pixel(turned, 0, c.height - 1), c.bottomLeft);
            EXPECT_EQ(pixel(turned, c.width - 1, c.height - 1), c.bottomRight);
        }
        // A quarter turn leaves exactly one record in the image's history.
        ASSERT_EQ(image->history->records.size(), 1u);
        EXPECT_EQ(cbl::ImgHistory::kindOf(image->history->records[0]), cbl::histQuarterRotation);
        // Both counters are static and so shared by all documents. They read 100 after a turn,
        // while with nothing selected rot_all reads 0.
        EXPECT_EQ(cbl::PanoramaBase::rot_all, 100);
        EXPECT_EQ(cbl::PanoramaBase::rot_pos, 100);
        EXPECT_TRUE(window->project->status.modified);
    }
}

TEST_F(ImageOperations, OnlyTheTurnedImagesLoseTheirMasks)
{
    open();
    cbl::InputImage* turned = addCornerImage(true, true);
    cbl::InputImage* kept = addCornerImage(false, true);
    // True limits the turn to the selected images, here the first one.
    window->rotate(90, true);
    EXPECT_EQ(turned->mask.bitmap, nullptr);
    EXPECT_EQ(turned->fullImage->width, 2);
    // The pixel at (1, 0) of the 3 x 2 picture lands at (1, 1) after the turn. Masking the alpha
    // off 0x80101010 leaves 0x00101010, and alpha 0 counts as opaque.
    EXPECT_EQ(pixel(turned->fullImage, 1, 1), kPlain & 0xffffffu) << "made opaque with its mask gone";
    EXPECT_EQ(pixel(turned->workImage, 1, 1), kPlain & 0xffffffu);
    ASSERT_NE(kept->mask.bitmap, nullptr) << "a mask painted on an image not turned still fits";
    EXPECT_EQ(kept->fullImage->width, 3);
    EXPECT_EQ(pixel(kept->fullImage, 1, 0), kPlain);
    EXPECT_TRUE(kept->history->records.empty());
    EXPECT_EQ(cbl::PanoramaBase::rot_all, 100);
}

TEST_F(ImageOperations, NoSelectedImageTurnsNothingAndDropsNoMask)
{
    open();
    cbl::InputImage* a = addCornerImage(false, true);
    cbl::InputImage* b = addCornerImage(false, true);
    window->project->status.modified = false;
    window->rotate(90, true);
    for (cbl::InputImage* image : {a, b}) {
        EXPECT_NE(image->mask.bitmap, nullptr);
        EXPECT_EQ(image->fullImage->width, 3);
        EXPECT_EQ(pixel(image->fullImage, 1, 0), kPlain);
    }
    EXPECT_EQ(cbl::PanoramaBase::rot_all, 0);
    // The project is marked as modified even when no image was selected and no pixel changed.
    EXPECT_TRUE(window->project->status.modified);
}

TEST_F(ImageOperations, AfterStitchingStartedOnlyTheManagerItemsAreRebuilt)
{
    open();
    cbl::InputImage* image = addCornerImage(true, true);
    ImageManageWidget* manager = shownManager();
    // A marker in a data role of the test's own choosing. An item that is built again comes
    // without it, which tells rebuilding apart from updating in place.
    rows(manager).at(0)->setData(1, Qt::UserRole + 7, true);
    // From stage 2 on, rotate must leave the pictures, the masks and the modified flag alone; what
    // remains is the renewal of the manager's items.
    window->project->status.stitchState = 2;
    window->project->status.modified = false;
    window->rotate(90, true);
    EXPECT_EQ(image->fullImage->width, 3);
    EXPECT_EQ(pixel(image->fullImage, 0, 0), kTopLeft);
    EXPECT_NE(image->mask.bitmap, nullptr);
    EXPECT_FALSE(window->project->status.modified);
    ASSERT_EQ(rows(manager).size(), 1u);
    EXPECT_FALSE(rows(manager)[0]->holds(1, Qt::UserRole + 7)) << "the selected image's item was made again";
    EXPECT_TRUE(rows(manager)[0]->selected);
}

TEST_F(ImageOperations, OneImagesItemIsFoundByItsGroupAndPlaceInIt)
{
    open();
    // Alternating groups make the order in the document differ from the order in the tree, so a
    // lookup that used the image number as the row would fail.
    for (int group : {0, 1, 0, 1})
        addCornerImage(false, false, group);
    ImageManageWidget* manager = shownManager();
    // Rows in tree order: group 0 holds images 0 and 2, group 1 images 1 and 3.
    // Each row is marked; a rebuilt one comes without the mark.
    ASSERT_EQ(rows(manager).size(), 4u);
    for (IMTreeItem* item : rows(manager))
        item->setData(1, Qt::UserRole + 7, true);
    // Gives one flag per row in tree order, true where the marker is gone. Markers are not renewed
    // between the steps below, so flags that were set stay set.
    auto rebuilt = [&] {
        std::vector<bool> made;
        for (IMTreeItem* item : rows(manager))
            made.push_back(!item->holds(1, Qt::UserRole + 7));
        return made;
    };
    // With four images the valid numbers are 0 to 3, so -1 and 4 lie just outside at either end.
    window->updateImgManagerImage(-1);
    window->updateImgManagerImage(4);
    EXPECT_EQ(rebuilt(), (std::vector<bool>{false, false, false, false})) << "no such image: nothing rebuilt";
    // Image 3 is the second of group 1. The two rows of group 0 come first, so it is found at row
    // 3.
    window->updateImgManagerImage(3);
    EXPECT_EQ(rebuilt(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(rows(manager)[3]->image(), doc->images[3]);
    // Image 2 is the second of group 0 and sits at row 1. Row 3 still reads as rebuilt from the
    // step before.
    window->updateImgManagerImage(2);
    EXPECT_EQ(rebuilt(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(rows(manager)[1]->image(), doc->images[2]);
}

TEST_F(ImageOperations, TheManagerFollowsTheSelectedImages)
{
    open();
    addCornerImage(true, false);
    addCornerImage(false, false);
    addCornerImage(true, false);
    ImageManageWidget* manager = shownManager();
    // All three images are in group 0, so row numbers equal image numbers here. The current image
    // must become the tree's current item, in addition to the selected rows.
    window->project->editor->current = 2;
    window->updateImgManagerSelection();
    const std::vector<IMTreeItem*> items = rows(manager);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->selected);
    EXPECT_FALSE(items[1]->selected);
    EXPECT_TRUE(items[2]->selected);
    EXPECT_EQ(manager->imageTree->selectionModel()->selectedRows().size(), 2);
    EXPECT_EQ(IMTreeModel::itemOf(manager->imageTree->currentIndex()), items[2]);
}

TEST_F(ImageOperations, DeselectAllClearsImagesAndLayerImagesWithoutAManager)
{
    // The window is never shown and no manager is opened, so the selection has to be cleared in
    // the document alone.
    open(2);
    addCornerImage(true, false);
    addCornerImage(true, false);
    auto* layerImage = new cbl::InputImage();
    layerImage->selected = true;
    cbl::_LayerImage layer;
    layer.image = layerImage;
    // Layer images are kept in a list of their own, outside doc->images, and have to be cleared
    // separately.
    doc->layerImages->list.push_back(layer);
    window->project->editor->current = 1;
    window->deselectAll();
    // -1 stands for no current image.
    EXPECT_EQ(window->project->editor->current, -1);
    for (const cbl::InputImage* image : doc->images)
        EXPECT_FALSE(image->selected);
    EXPECT_FALSE(layerImage->selected);
}

TEST_F(ImageOperations, DeselectAllClearsTheManagersTreeWithoutItsOwnReaction)
{
    open();
    addCornerImage(true, false);
    ImageManageWidget* manager = shownManager();
    auto* model = manager->imageTree->treeModel();
    // An item is put directly under the root so that index(0, 0) names an image item that can be
    // made current and selected.
    model->rootItem()->insertChild(0, new IMTreeItem(true, doc->images[0], 0));
    manager->imageTree->setCurrentIndex(model->index(0, 0));
    manager->imageTree->selectAll();
    window->deselectAll();
    EXPECT_FALSE(manager->imageTree->currentIndex().isValid());
    EXPECT_TRUE(manager->imageTree->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(manager->syncing) << "its reaction comes back afterwards";
}

} // namespace
