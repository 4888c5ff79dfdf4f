// The document window's image manager dock and its image operations before stitching:
// selection to the manager, clearing the selection, quarter turns.
#include "app/shell/docwindow/mdi_child_win.h"

#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/interpolation/image_scale.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <new>

using cbl::globalConfig;

namespace {

// resetMinDockSize applies this floor to both the dock and its contents. It replaces the minimum
// that showImageManager puts on the contents of a dock at the top or bottom.
constexpr int kMinDockWidth = 156;
constexpr int kMinDockHeight = 171;

// A quarter turn that ran out of memory leaves the image as it was.
bool turn(cbl::tbaseImageData* image, int angle, cbl::tImageScale::Progress progress)
{
    // Only std::bad_alloc becomes false here; another exception passes on to the caller. When
    // false comes back for the full image, rotate skips the history entry, the mask and the
    // thumbnail.
    try {
        return cbl::tImageScale::quarterRotation(image, angle, progress);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

// Does nothing if the dock exists already. The member is set before addDockWidget, so code that
// runs during that call finds the dock.
void MDIChildWin::showImageManager()
{
    if (imageManager || !project || !project->document || project->document->importedPano())
        return;
    auto* dock = new ImageManageWidget(project->document, nullptr);
    const Qt::DockWidgetArea area = dock->dockArea;
    imageManager = dock;
    form->addDockWidget(area, dock);
    // The settings keep one size per orientation: the width for a dock at the side, the height for
    // one at the top or bottom. The second case also raises the contents' minimum size, so the
    // layout can't squeeze the contents below the stored height until resetMinDockSize replaces
    // that minimum.
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        dock->dockWidgetContents->resize(globalConfig.imageManagerWidth, dock->height());
        dock->resize(globalConfig.imageManagerWidth, dock->height());
    } else {
        const QSize size(dock->dockWidgetContents->width(), globalConfig.imageManagerHeight);
        dock->dockWidgetContents->setMinimumSize(size);
        dock->dockWidgetContents->resize(size);
    }
    dock->imageTree->setFocus();
    // Without an editor the mode counts as 0, which shows the dock.
    imageManagerForMode(project->editor ? int(project->editor->mode) : 0);
}

void MDIChildWin::removeImageManager()
{
    if (!imageManager)
        return;
    // The size is stored while the dock is still part of the window. removeDockWidget takes it out
    // of the layout without deleting it, so the delete must follow. The null afterwards lets
    // showImageManager build a new dock.
    imageManager->storeSize();
    form->removeDockWidget(imageManager);
    delete imageManager;
    imageManager = nullptr;
}

void MDIChildWin::imageManagerForMode(int mode)
{
    if (!imageManager)
        return;
    // In the other modes the dock is hidden, not deleted, so it returns with the same widget when
    // mode 0 or 1 comes back.
    if (mode == 0 || mode == 1) {
        imageManager->imageTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        imageManager->setVisible(true);
    } else {
        imageManager->setVisible(false);
    }
    imageManager->updatePanoramaStatus(false, false);
}

void MDIChildWin::rearrangeImageManager()
{
    if (!imageManager || !imageManager->isVisible())
        return;
    // The rows come first: the selection is passed as positions in the document's image list,
    // which must match the new order.
    imageManager->rearrangeItems();
    updateImgManagerSelection();
}

void MDIChildWin::refreshImageManager()
{
    if (!imageManager)
        return;
    // Unlike rearrangeImageManager, this also works on a hidden dock, since the mode decides here
    // whether it becomes visible.
    imageManagerForMode(project && project->editor ? int(project->editor->mode) : 0);
    imageManager->updatePanoramaStatus(true, true);
}

void MDIChildWin::resetMinDockSize()
{
    if (!imageManager)
        return;
    imageManager->setMinimumSize(kMinDockWidth, kMinDockHeight);
    imageManager->dockWidgetContents->setMinimumSize(kMinDockWidth, kMinDockHeight);
}

void MDIChildWin::updateImgManagerSelection()
{
    if (!imageManager || !imageManager->isVisible() || !project || !project->document)
        return;
    std::vector<int> selected;
    const auto& images = project->document->images;
    // An empty slot is skipped but still counts as a position: with images 0 and 2 selected and
    // slot 1 null, the list is 0, 2.
    for (int i = 0; i < int(images.size()); ++i)
        if (images[size_t(i)] && images[size_t(i)]->selected)
            selected.push_back(i);
    imageManager->selectImages(selected);
    // The current image is passed apart from the selection; -1 stands for none.
    imageManager->setFocus(project->editor ? project->editor->current : -1);
}

void MDIChildWin::updateImgManagerImage(int n)
{
    if (!imageManager || !imageManager->isVisible() || !project || !project->document)
        return;
    const auto& images = project->document->images;
    // An index out of range or an empty slot is passed on as the pair -1, -1.
    if (n < 0 || n >= int(images.size()) || !images[size_t(n)]) {
        imageManager->updateImageItem(-1, -1);
        return;
    }
    // Turns the document index into a lens group and a place within that group. With groups 0, 1,
    // 0, 1 and n = 3, the result is group 1, place 1, because one earlier image shares the group.
    const int group = images[size_t(n)]->lensGroup;
    int before = 0;
    for (int i = 0; i < n; ++i)
        if (images[size_t(i)] && images[size_t(i)]->lensGroup == group)
            ++before;
    imageManager->updateImageItem(group, before);
}

void MDIChildWin::deselectAll()
{
    if (!project || !project->document)
        return;
    if (imageManager) {
        IMTreeWidget* tree = imageManager->imageTree;
        tree->clearSelection();
        // clearSelection leaves the current index in place, so it is reset separately; NoUpdate
        // keeps that step from touching the selection. The syncing flag gets its former value back
        // rather than false, so a call made while it was already set doesn't end that state early.
        if (tree->currentIndex().isValid()) {
            const bool syncing = imageManager->syncing;
            imageManager->syncing = true;
            tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            imageManager->syncing = syncing;
        }
    }
    cbl::PanoramaBase* doc = project->document;
    for (cbl::InputImage* image : doc->images)
        if (image)
            image->selected = false;
    if (project->editor)
        project->editor->current = -1;
    if (doc->layerImages)
        for (cbl::_LayerImage& layer : doc->layerImages->list)
            if (layer.image)
                layer.image->selected = false;
}

void MDIChildWin::rotate(int angle, bool selectedOnly)
{
    if (!project || !project->document)
        return;
    cbl::PanoramaBase* doc = project->document;
    if (stage() <= 1) {
        if (panoInterface.setStatus)
            panoInterface.setStatus(tr("Bild(er) drehen").toStdWString().c_str());
        auto turned = [&](const cbl::InputImage* image) { return image && (!selectedOnly || image->selected); };
        int count = 0;
        for (cbl::InputImage* image : doc->images)
            count += turned(image) ? 1 : 0;
        // Progress counts 100 units per image to turn: three images give a total of 300, and
        // rot_pos steps through 100, 200 and 300, also when a turn fails.
        cbl::PanoramaBase::rot_all = 100 * count;
        cbl::PanoramaBase::rot_pos = 0;
        if (angle == 90 || angle == 180 || angle == 270) {
            for (cbl::InputImage* image : doc->images) {
                if (!turned(image))
                    continue;
                // The history entry is added after the full image has turned, so a failed turn
                // leaves no rotation in the history that the pixels don't have.
                if (turn(image->fullImage, angle, cbl::PanoramaBase::rot_progress)) {
                    image->history->addQuarterRotation(angle);
                    turn(image->workImage, angle, nullptr);
                    // A turned mask no longer fits its image; the images not turned keep theirs.
                    if (image->mask.bitmap) {
                        for (cbl::PanoImage* pixels : {image->fullImage, image->workImage})
                            if (pixels)
                                pixels->clear_alpha();
                        delete image->mask.bitmap;
                        image->mask.bitmap = nullptr;
                    }
                    cbl::PanoramaBase::rebuildThumbnail(image);
                }
                cbl::PanoramaBase::rot_pos += 100;
            }
        } else {
            doc->SizeUpdate();
        }
        project->status.modified = true;
    }
    if (imageManager && imageManager->isVisible())
        imageManager->updateItems(selectedOnly);
}
