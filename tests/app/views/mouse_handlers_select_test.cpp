// The image-order handler (edit mode 1) on a row of five thumbnails: clicks with and without
// Shift and Control, and dragging the selected images to a new place.
#include "tests/app/views/mouse_handler_fixture.h"

#include "app/imagemanager/image_manage_widget.h"

#include <set>

namespace {

// Puts five equal images in a row and drives one handler over them. Selection and order are read
// back as plain indices, so that a test can state its expected result as a short set or list.
class ImageOrder : public vxtest::MouseHandlerTest {
protected:
    // Five 100 x 50 images: thumbnails at x = 4 + 116 i ... 104 + 116 i, y = 4 ... 54.
    void SetUp() override
    {
        MouseHandlerTest::SetUp();
        open();
        for (int i = 0; i < 5; ++i)
            addImage(doc, 100, 50, 100 * i, 0);
        // Remembers the order before anything is dragged; order() translates the document's
        // present order back into these positions.
        for (cbl::InputImage* image : doc->images)
            original.push_back(image);
        handler = make<cbl::ImgSelectMouseHandler>();
    }
    // Half the width of 100 added to the left edge at 4 gives 54, and each further thumbnail lies
    // 116 to the right: centre(2) is 286, the middle of 236 ... 336.
    static int centre(int i) { return 54 + 116 * i; }
    void select(const std::set<int>& chosen)
    {
        for (int i = 0; i < 5; ++i)
            doc->images[size_t(i)]->selected = chosen.count(i) > 0;
    }
    std::set<int> selected() const
    {
        std::set<int> out;
        for (int i = 0; i < 5; ++i)
            if (doc->images[size_t(i)]->selected)
                out.insert(i);
        return out;
    }
    // The document's order as indices of the images first added.
    std::vector<int> order() const
    {
        // After images 1 and 2 move to the end this gives 0, 3, 4, 1, 2. An image that was not
        // there at the start would show up as 5.
        std::vector<int> out;
        for (cbl::InputImage* image : doc->images)
            out.push_back(int(std::find(original.begin(), original.end(), image) - original.begin()));
        return out;
    }
    std::vector<cbl::InputImage*> original;
    std::unique_ptr<cbl::ImgSelectMouseHandler> handler;
};

TEST_F(ImageOrder, ClicksSelectAndMakeCurrent)
{
    // In keys, 1 stands for Shift and 2 for Control; a current of -1 means no image. updates is
    // the expected number of calls recorded in slot 5.
    struct Case {
        const char* what;
        std::set<int> before;
        int current;
        int x, y, keys;
        std::set<int> after;
        int currentAfter;
        int updates;
    };
    const Case cases[] = {
        {"plain click", {0, 3}, 0, centre(2), 20, 0, {2}, 2, 1},
        {"plain click on the current image", {1}, 1, centre(1), 20, 0, {1}, 1, 1},
        {"control on a selected image", {1, 3}, 3, centre(3), 20, 2, {1}, -1, 1},
        {"control on the only selected image", {3}, 3, centre(3), 20, 2, {}, -1, 1},
        {"control on another image", {1}, 1, centre(4), 20, 2, {1, 4}, 4, 1},
        {"shift from the current image", {1, 4}, 1, centre(3), 20, 1, {1, 2, 3}, 1, 1},
        {"shift backwards", {3}, 3, centre(0), 20, 1, {0, 1, 2, 3}, 3, 1},
        {"shift with an unselected current image", {}, 4, centre(2), 20, 1, {2}, 4, 1},
        {"empty space", {0, 1}, 1, centre(2), 200, 0, {}, -1, 1},
        {"the gap between thumbnails", {2}, 2, 110, 20, 0, {}, -1, 1},
        {"shift on empty space", {0, 1}, 1, centre(2), 200, 1, {0, 1}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one handler and document, so selection and current image are set anew
        // for each. The calls are cleared after that, leaving only those of the click to be
        // counted.
        select(c.before);
        editor().current = c.current;
        host.clear();
        const cbl::_trect r = press(*handler, c.x, c.y, c.keys);
        release(*handler, c.x, c.y, c.keys);
        EXPECT_EQ(selected(), c.after);
        EXPECT_EQ(editor().current, c.currentAfter);
        EXPECT_EQ(count(5), c.updates);
        // A click that reports no update must not ask for a redraw either. Only Shift on empty
        // space does so: it keeps the selection but still drops the current image.
        EXPECT_EQ(empty(r), c.updates == 0);
        // Press and release at the same point must never count as a drag.
        EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4}));
    }
}

TEST_F(ImageOrder, TheImageManagerFollowsAClick)
{
    window->showImageManager();
    ImageManageWidget* manager = window->imageManager;
    ASSERT_TRUE(manager && manager->isVisible());
    select({0});
    editor().current = 0;
    IMTreeWidget* tree = manager->imageTree;
    // No release follows: the tree has to show the new current image and selection as soon as the
    // button goes down.
    press(*handler, centre(3), 20);
    const IMTreeItem* current = IMTreeModel::itemOf(tree->currentIndex());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->image(), doc->images[3]);
    const QModelIndexList rows = tree->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(IMTreeModel::itemOf(rows[0])->image(), doc->images[3]);
    // The thumbnails end at y = 54, so 200 is empty space, which clears both the current row and
    // the selected rows.
    press(*handler, centre(3), 200);
    EXPECT_FALSE(tree->currentIndex().isValid());
    EXPECT_TRUE(tree->selectionModel()->selectedRows().isEmpty());
}

TEST_F(ImageOrder, DragShowsTheDropPlaceOutsideTheDeadZone)
{
    select({1});
    editor().current = 1;
    press(*handler, centre(1), 20);
    release(*handler, centre(1), 20);
    press(*handler, centre(1), 20);
    // Forgets the updates made by the presses, so that the count further down sees only what the
    // drag reports.
    host.clear();
    // 100 / 16 = 6 pixels of dead zone around the press.
    EXPECT_TRUE(empty(move(*handler, centre(1) + 6, 20)));
    EXPECT_EQ(view().dropIndex, -1);
    // Past the middle of the image under the pointer: after it; before its middle: before it.
    EXPECT_FALSE(empty(move(*handler, centre(1) + 10, 20)));
    // centre(1) is 170 and the pointer is at 180, past the middle, so the place is after image 1,
    // which is index 2.
    EXPECT_EQ(view().dropIndex, 2);
    EXPECT_FALSE(empty(move(*handler, 352 + 60, 20)));
    // Thumbnail 3 spans 352 ... 452 with its middle at 402: 412 gives the place after it, 4, and
    // 382 the place before it, 3.
    EXPECT_EQ(view().dropIndex, 4);
    EXPECT_FALSE(empty(move(*handler, 352 + 30, 20)));
    EXPECT_EQ(view().dropIndex, 3);
    // The same place again: nothing to redraw.
    EXPECT_TRUE(empty(move(*handler, 352 + 31, 20)));
    EXPECT_EQ(selected(), (std::set<int>{1}));
    EXPECT_EQ(count(5), 1); // once, when the drag started
    // Between thumbnails there is no place.
    EXPECT_TRUE(empty(move(*handler, 110, 20)));
    // The gap gives no new place, and the last one found stays in force.
    EXPECT_EQ(view().dropIndex, 3);
}

TEST_F(ImageOrder, ReleasingAtTheEndMovesTheSelectedImagesThereInOrder)
{
    window->showImageManager();
    ImageManageWidget* manager = window->imageManager;
    ASSERT_TRUE(manager);
    select({1, 2});
    editor().current = 1;
    // A plain press would reduce the selection to image 2 alone, and only that one would move.
    press(*handler, centre(2), 20, 1); // Shift keeps the range 1 ... 2
    EXPECT_EQ(selected(), (std::set<int>{1, 2}));
    move(*handler, centre(2) + 10, 20); // the drag starts on the pressed image
    // Thumbnail 4 starts at 468 with its middle at 518, so 548 means after the last image: index
    // 5, one past the end.
    move(*handler, 468 + 80, 20);
    EXPECT_EQ(view().dropIndex, 5);
    const cbl::_trect r = release(*handler, 468 + 80, 20);
    EXPECT_FALSE(empty(r));
    EXPECT_EQ(r.right, viewport().width());
    // Without images 1 and 2 the row is 0, 3, 4; the two are then put behind it in their old
    // order.
    EXPECT_EQ(order(), (std::vector<int>{0, 3, 4, 1, 2}));
    // The current image is still the one that was at index 1; its index changes because it now
    // stands at position 3.
    EXPECT_EQ(editor().current, 3);
    // The release also clears the drop place and the press point, so that the next move does not
    // continue this drag.
    EXPECT_EQ(view().dropIndex, -1);
    EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
    IMTreeItem* group = manager->imageTree->treeModel()->rootItem()->child(0);
    ASSERT_EQ(group->childCount(), 5);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(group->child(n)->image(), doc->images[size_t(n)]) << "the tree follows the new order";
}

TEST_F(ImageOrder, ADragStartingOnAnUnselectedImageSelectsIt)
{
    select({});
    editor().current = -1;
    // Sets up a held button without a press, so nothing has been selected yet when the move
    // arrives. The image selected is the one under the pointer at the move, 2, and not the one at
    // the earlier mouse position, 0.
    view().mouseX = centre(0);
    heldButtons() = Qt::LeftButton;
    host.clear();
    EXPECT_FALSE(empty(move(*handler, centre(2) - 20, 20)));
    // The pointer is at 266, before the middle at 286, so the place is in front of image 2.
    EXPECT_EQ(view().dropIndex, 2);
    EXPECT_EQ(selected(), (std::set<int>{2}));
    EXPECT_EQ(editor().current, 2);
    EXPECT_EQ(count(5), 1);
}

TEST_F(ImageOrder, NoMoveWithoutADropPlaceOrWithoutReordering)
{
    select({0});
    editor().current = 0;
    press(*handler, centre(0), 20);
    // Without a move there is no drop place, so the release changes nothing and needs no redraw.
    EXPECT_TRUE(empty(release(*handler, centre(0), 20)));
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4}));
    // With reordering off, even a drag across the whole row sets no drop place, and the release
    // leaves the order alone.
    editor().allowReorder = false;
    press(*handler, centre(0), 20);
    move(*handler, centre(4), 20);
    EXPECT_EQ(view().dropIndex, -1);
    release(*handler, centre(4), 20);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ImageOrder, MovesShowTheHintAndTheArrow)
{
    // The point lies well below the thumbnails and no button is pressed: the hint does not depend
    // on an image being under the pointer.
    move(*handler, 500, 300);
    ASSERT_EQ(count(11), 1);
    EXPECT_EQ(texts(11)[0], L"Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren");
    EXPECT_EQ(texts(23), std::vector<std::wstring>{L"2"});
}

} // namespace
