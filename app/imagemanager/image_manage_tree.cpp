// The dock's tree in step with the document: building, rearranging and replacing items, and
// the selection and current image both ways.
#include "app/dialogs/editing_dialogs.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QHeaderView>
#include <QImage>
#include <QPixmap>

#include <algorithm>

namespace {

// Stored under Qt::TextAlignmentRole for group rows in each column, and for image rows from column
// 1 on.
constexpr int kCentredTop = 0x24;

} // namespace

// Turns a place in the tree into a document index by counting the images of the group. With lens
// groups 0, 1, 0, 1, the call (1, 1) passes index 1 as number 0 and returns 3. Gives -1 if the
// group has no such image.
int ImageManageWidget::imageIndexAt(int group, int n) const
{
    if (!document || group < 0 || n < 0)
        return -1;
    int seen = 0;
    for (size_t k = 0; k < document->images.size(); ++k) {
        const cbl::InputImage* image = document->images[k];
        if (image && image->lensGroup == group && seen++ == n)
            return int(k);
    }
    return -1;
}

// The way back from a row to the document, by image pointer, so it holds even if rows and document
// are out of step for a moment. Group rows give -1.
int ImageManageWidget::documentIndexOf(const IMTreeItem* item) const
{
    if (!document || !item || !item->isImage)
        return -1;
    const cbl::InputImage* image = item->image();
    const auto& images = document->images;
    const auto it = std::find(images.begin(), images.end(), image);
    // The document's list may hold null entries, and the search would match one of them for an
    // item without an image; hence the test of image itself.
    return image && it != images.end() ? int(it - images.begin()) : -1;
}

// The new item belongs to the caller, who inserts it under the root.
IMTreeItem* ImageManageWidget::createGroupItem(int group)
{
    if (!document)
        return nullptr;
    auto* item = new IMTreeItem(false, nullptr, group);
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        item->setData(c, Qt::TextAlignmentRole, kCentredTop);
    updateGroupItemText(group, item);
    return item;
}

// Builds a complete image row for document index k: thumbnail, tooltip picture, alignment and
// texts. The caller owns the result and must be ready for null when k is out of range or its entry
// is empty.
IMTreeItem* ImageManageWidget::createImageItem(int k)
{
    if (!document || k < 0 || k >= int(document->images.size()) || !document->images[size_t(k)])
        return nullptr;
    cbl::InputImage* image = document->images[size_t(k)];
    auto* item = new IMTreeItem(true, image, image->lensGroup);
    // The thumbnail is drawn at the tree's icon size of this moment, so after a change of that
    // size the items have to be created again.
    const QSize size = imageTree->iconSize();
    const unsigned int background = imageTree->palette().color(QPalette::Base).rgba();
    QImage thumb(size, QImage::Format_RGB32);
    MaskDialog::createThumbImage(document->colorManagement, image->thumbImage, thumb, background);
    item->setData(0, Qt::DecorationRole, QIcon(QPixmap::fromImage(thumb)));
    cbl::PanoImage* preview = image->thumbImage;
    // The tooltip shows the preview in its own size. Without pixels or with an empty side there is
    // nothing to draw, and the item's tooltipPixmap is left alone.
    if (preview && preview->hasPixels() && preview->width > 0 && preview->height > 0) {
        QImage full(preview->width, preview->height, QImage::Format_RGB32);
        MaskDialog::createThumbImage(document->colorManagement, preview, full, background);
        delete item->tooltipPixmap;
        item->tooltipPixmap = new QPixmap(QPixmap::fromImage(full));
    }
    for (int c = 1; c < IMTreeItem::kColumns; ++c)
        item->setData(c, Qt::TextAlignmentRole, kCentredTop);
    updateImageItemText(k, item);
    return item;
}

// Brings the tree in step with the document while keeping the existing rows wherever it can: first
// the number of groups, then within each group the order of the images. Rows are matched by image
// pointer.
void ImageManageWidget::rearrangeItems()
{
    if (!document)
        return;
    // Silences the selection and current-item handlers while rows move, since they would write
    // passing states back into the document. Both ways out below must reset it.
    syncing = true;
    IMTreeItem* root = imageTree->treeModel()->rootItem();
    const auto& images = document->images;
    // Groups run from 0 to the largest lensGroup without gaps, so a group's row is its lens group
    // number even if some group has no images.
    int g = 0;
    for (cbl::InputImage* image : images)
        if (image)
            g = std::max(g, image->lensGroup + 1);
    while (root->childCount() < g) {
        IMTreeItem* item = createGroupItem(root->childCount());
        root->insertChild(root->childCount(), item);
        // Spanning needs the item's row, which exists only after the insertion.
        imageTree->setFirstColumnSpanned(item->row(), QModelIndex(), true);
    }
    while (root->childCount() > g)
        delete root->takeChild(root->childCount() - 1);
    if (g == 0) {
        imageTree->expandAllGroups();
        syncing = false;
        return;
    }
    // The duplicate last image of a 360-degree single row is left out, as in the first build.
    const int n = int(images.size());
    // A closed single row of 8 images gives 7 here, so index 7 gets no row; with multiple rows or
    // at level 1 and below it would stay 8.
    const int w = n >= 2 && !multiRow() && document->options->panoConfig.full360 && level() > 1 ? n - 1 : n;
    for (int j = 0; j < g; ++j) {
        IMTreeItem* group = root->child(j);
        std::vector<int> wanted; // document indexes of the group's images, in order
        for (int k = 0; k < w; ++k)
            if (images[size_t(k)] && images[size_t(k)]->lensGroup == j)
                wanted.push_back(k);
        const int c = int(wanted.size());
        bool created = false;
        // Puts the right image at place l, going from front to back. Rows A B C with C A B wanted:
        // C is taken from place 2 and inserted at 0, after which A and B match and no item was
        // created.
        for (int l = 0; l < c && l < group->childCount(); ++l) {
            const cbl::InputImage* image = images[size_t(wanted[size_t(l)])];
            if (group->child(l)->image() == image)
                continue;
            int found = -1;
            // Places before l are settled, so the search starts behind it. For the same reason
            // taking the found row out does not shift place l.
            for (int m = l + 1; m < group->childCount(); ++m)
                if (group->child(m)->image() == image) {
                    found = m;
                    break;
                }
            if (found >= 0) {
                group->insertChild(l, group->takeChild(found));
            } else {
                group->insertChild(l, createImageItem(wanted[size_t(l)]));
                created = true;
            }
        }
        // Rows of images that left the group have been pushed to the end by now. Deleting them
        // earlier could destroy a row that is still needed further forward.
        while (group->childCount() > c)
            delete group->takeChild(group->childCount() - 1);
        while (group->childCount() < c) {
            group->insertChild(group->childCount(), createImageItem(wanted[size_t(group->childCount())]));
            created = true;
        }
        // Moving or deleting rows leaves the widths alone; only a new row can bring wider cells.
        if (created)
            resizeColumns();
    }
    imageTree->expandAllGroups();
    syncing = false;
}

// Replaces one row by a freshly built one, for instance after the icon size changed, and carries
// its selection over. Out-of-range places are ignored.
void ImageManageWidget::updateImageItem(int g, int n)
{
    IMTreeItem* root = imageTree->treeModel()->rootItem();
    if (g < 0 || n < 0 || g >= root->childCount())
        return;
    IMTreeItem* group = root->child(g);
    const int d = imageIndexAt(g, n);
    if (n >= group->childCount() || d < 0)
        return;
    IMTreeItem* old = group->child(n);
    // Must be read before the old item is deleted.
    const bool wasSelected = old->view && old->selected;
    // Removing a selected row changes the selection. Without the flag the handler would take that
    // for the user's doing and deselect the image in the document.
    syncing = true;
    delete group->takeChild(n);
    IMTreeItem* item = createImageItem(d);
    group->insertChild(n, item);
    if (wasSelected && item) {
        IMTreeModel* model = imageTree->treeModel();
        const QModelIndex index = model->index(n, 0, model->index(g, 0));
        imageTree->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The item keeps a selected flag of its own beside Qt's selection model, so both are set.
        item->selected = true;
    }
    syncing = false;
}

void ImageManageWidget::updateItems(bool onlySelected)
{
    IMTreeItem* root = imageTree->treeModel()->rootItem();
    for (int g = 0; g < root->childCount(); ++g) {
        IMTreeItem* group = root->child(g);
        for (int n = 0; n < group->childCount(); ++n) {
            const IMTreeItem* item = group->child(n);
            if (!onlySelected || (item->view && item->selected))
                updateImageItem(g, n);
        }
    }
}

// Makes the tree's selection match a list of document indexes and tells whether a row had to
// change. Rows that are already right are not touched, so a repeated call with the same list
// returns false.
bool ImageManageWidget::selectImages(const std::vector<int>& list)
{
    bool changed = false;
    IMTreeModel* model = imageTree->treeModel();
    IMTreeItem* root = model->rootItem();
    QItemSelectionModel* selection = imageTree->selectionModel();
    for (int i = 0; i < root->childCount(); ++i) {
        IMTreeItem* group = root->child(i);
        const QModelIndex parent = model->index(i, 0);
        for (int j = 0; j < group->childCount(); ++j) {
            IMTreeItem* item = group->child(j);
            const int d = imageIndexAt(i, j);
            const bool wanted = std::find(list.begin(), list.end(), d) != list.end();
            const QModelIndex index = model->index(j, 0, parent);
            const bool isSelected = selection->isSelected(index);
            if (wanted && !isSelected) {
                selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                item->selected = true;
                changed = true;
            } else if (!wanted && isSelected) {
                selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
                item->selected = false;
                changed = true;
            }
        }
    }
    return changed;
}

// Makes the row of a document index the current one. An index without a row, such as -1 or the
// omitted last image of a closed single row, clears the current item instead.
void ImageManageWidget::setFocus(int image)
{
    IMTreeModel* model = imageTree->treeModel();
    QModelIndex target;
    if (document && image >= 0 && image < int(document->images.size()) && document->images[size_t(image)]) {
        const int group = document->images[size_t(image)]->lensGroup;
        // Counts the earlier images of the same group, the reverse of imageIndexAt: with lens
        // groups 0, 1, 0, 1, image 3 gets position 1 in group 1.
        int position = 0;
        for (int k = 0; k < image; ++k)
            if (document->images[size_t(k)] && document->images[size_t(k)]->lensGroup == group)
                ++position;
        IMTreeItem* root = model->rootItem();
        if (group >= 0 && group < root->childCount() && position < root->child(group)->childCount())
            target = model->index(position, 0, model->index(group, 0));
    }
    const QModelIndex current = imageTree->currentIndex();
    // The column is not compared, so a current cell elsewhere in the right row stays where it is.
    if (target.isValid() && current.isValid() && current.row() == target.row() && current.parent() == target.parent())
        return;
    if (!target.isValid() && !current.isValid())
        return;
    syncing = true;
    // NoUpdate moves the current item without altering the selection.
    imageTree->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    syncing = false;
}

// Carries the user's selection into the document: the selected flag of every image is rewritten
// from the rows, then view and controls are refreshed. Selected group rows add nothing to the
// list.
void ImageManageWidget::on_imageTree_itemSelectionChanged()
{
    if (syncing || !document)
        return;
    // Rows map to the document through their images: a row's position is only its place in
    // its lens group.
    std::vector<int> list;
    for (const QModelIndex& index : imageTree->selectionModel()->selectedRows()) {
        const int d = documentIndexOf(IMTreeModel::itemOf(index));
        if (d >= 0)
            list.push_back(d);
    }
    MDIChildWin* w = ownerWindow();
    if (w && w->imageManager)
        w->imageManager->selectImages(list);
    for (size_t k = 0; k < document->images.size(); ++k)
        if (document->images[k])
            document->images[k]->selected = std::find(list.begin(), list.end(), int(k)) != list.end();
    cbl::refresh::repaintView(w);
    if (PanoMain)
        PanoMain->UpdateControls();
}

// Passes the current row on to the editor as a document index; a group row or no row at all gives
// -1. An unchanged index ends here and spares the repaint.
void ImageManageWidget::on_imageTree_currentItemChanged(IMTreeItem* current, IMTreeItem*)
{
    if (syncing)
        return;
    MDIChildWin* w = ownerWindow();
    if (!w || !w->project || !w->project->editor)
        return;
    const int d = documentIndexOf(current);
    if (d == w->project->editor->current)
        return;
    w->project->editor->current = d;
    cbl::refresh::repaintView(w);
    if (PanoMain)
        PanoMain->UpdateControls();
}

void ImageManageWidget::on_imageTree_collapsed(const QModelIndex&) {}

// Opening a group can bring cells into view that are wider than the present columns.
void ImageManageWidget::on_imageTree_expanded(const QModelIndex&) { resizeColumns(); }

void ImageManageWidget::thumbSizeActionClicked()
{
    QObject* from = sender();
    int size = -1;
    if (from == thumbSmallAction)
        size = 0;
    else if (from == thumbMediumAction)
        size = 1;
    else if (from == thumbLargeAction)
        size = 2;
    if (size < 0)
        return;
    const int previous = thumbSize;
    thumbSize = size;
    // The click has already toggled the chosen action, so picking the current size again would
    // leave it unchecked. That is why the three checks are set before the return for an unchanged
    // size.
    thumbSmallAction->setChecked(size == 0);
    thumbMediumAction->setChecked(size == 1);
    thumbLargeAction->setChecked(size == 2);
    // A dock in a background window must not overwrite the remembered size.
    if (activeAndVisible())
        cbl::globalConfig.imageManagerThumbSize = size;
    if (size == previous)
        return;
    const int icon = iconSizeFor(size);
    // The icon size goes first, as the items rebuilt next draw their thumbnails at it; the columns
    // are measured last, on the new items.
    imageTree->setIconSize(QSize(icon, icon));
    updateItems(false);
    resizeColumns();
}

void ImageManageWidget::thumbMenu_aboutToShow()
{
    thumbSmallAction->setChecked(thumbSize == 0);
    thumbMediumAction->setChecked(thumbSize == 1);
    thumbLargeAction->setChecked(thumbSize == 2);
}
