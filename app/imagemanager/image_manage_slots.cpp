// The dock's check boxes, text links, menus and optimise button.
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// Bits 3, 4, 6, 7 and 8 of optimizeFlags. The mask shares no bit with the low three (7) that
// column 3 sets, so the two check boxes can be switched independently of each other.
constexpr int kViewpointFlags = 0x1D8;

} // namespace

// Writes one check box into the flag words of one image and touches neither the tree nor the
// document status; onCheckStateChanged takes care of those. A column other than 3, 4 or 5 changes
// nothing.
void ImageManageWidget::applyCheck(cbl::InputImage* image, int column, bool on)
{
    // Column 4 is not symmetric: on adds the mask, off keeps just the low three bits. An
    // optimizeFlags of 7 becomes 0x1DF when switched on and 7 again when switched off; other bits
    // above the low three are cleared with it.
    if (column == 3)
        image->optimizeFlags = on ? image->optimizeFlags | 7 : image->optimizeFlags & ~7;
    else if (column == 5)
        image->exposureFlags = on ? image->exposureFlags | 1 : image->exposureFlags & ~1;
    else if (column == 4)
        image->optimizeFlags = on ? image->optimizeFlags | kViewpointFlags : image->optimizeFlags & 7;
}

// Takes a toggled box from the model, stores it in the image and then gives the other selected
// image rows the same state. Group rows carry no image and drop out at the first test.
void ImageManageWidget::onCheckStateChanged(IMTreeItem* item, int column)
{
    cbl::InputImage* image = item ? item->image() : nullptr;
    if (!image || !document || (column < 3 || column > 5))
        return;
    // The value 2 is what this method itself writes for a checked box further down; 0 and 1 both
    // count as off.
    const bool on = item->data(column, Qt::CheckStateRole).toInt() == 2;
    // The note appears at most once per document, and no more at all once it has been ticked away.
    // Its answer steers only that setting: the check is applied either way.
    if (column == 4 && on && !document->options->viewpointNoticeShown && cbl::globalConfig.showViewpointNotice) {
        const QString title = QCoreApplication::translate("QObject", "Hinweis");
        const QString text = QCoreApplication::translate(
            "QObject",
            "Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem "
            "Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.\nSie sollte nur für ausgewählte Bilder eines "
            "Panoramas aktiviert werden.\nInsbesondere bei Aufnahmen mit Stativ lässt sich mit der "
            "Viewpoint-Korrektur ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama "
            "einpassen.");
        const bool ticked = cbl::prompts::note(
            this, title, text, QCoreApplication::translate("NotificationBox", "Diesen Hinweis nicht mehr anzeigen"));
        cbl::globalConfig.showViewpointNotice = !ticked;
        document->options->viewpointNoticeShown = true;
    }
    applyCheck(image, column, on);
    IMTreeModel* model = imageTree->treeModel();
    // Rebuilds the model index of an item's cell from its row and its parent's row. An item
    // without a parent gets row -1, which yields an invalid parent index.
    auto cell = [&](IMTreeItem* it) {
        const QModelIndex parent = model->index(it->parent ? it->parent->row() : -1, 0);
        return model->index(it->row(), column, parent);
    };
    imageTree->update(cell(item));
    // Switching column 3 or 5 off leaves the changed mark as it was. In the other cases the mark
    // takes the value of aligned, so before alignment it becomes false and the button is not bold.
    if (column == 4 || on) {
        document->status->parametersChanged = aligned;
        setOptimizeBold(aligned);
    }
    IMTreeItem* root = model->rootItem();
    for (int g = 0; g < root->childCount(); ++g) {
        IMTreeItem* group = root->child(g);
        for (int n = 0; n < group->childCount(); ++n) {
            IMTreeItem* other = group->child(n);
            // The clicked row is done already. It need not be selected itself for the selected
            // rows to follow it.
            if (other == item || !other->view || !other->selected)
                continue;
            other->setData(column, Qt::CheckStateRole, on ? 2 : 0);
            if (cbl::InputImage* otherImage = other->image())
                applyCheck(otherImage, column, on);
            imageTree->update(cell(other));
        }
    }
}

// Tracks which link of a group row is hovered, looking at the top left cell of the change only.
// The row text is rewritten when one of the two hover flags flips, not on each signal.
void ImageManageWidget::tm_dataChanged(const QModelIndex& topLeft, const QModelIndex&, const QVector<int>&)
{
    IMTreeItem* item = IMTreeModel::itemOf(topLeft);
    if (!item || item->isImage)
        return;
    const DocumentAnchorData* anchor = item->anchor(topLeft.column());
    const QString href = anchor ? anchor->href : QString();
    const bool vign = href == QLatin1String("vign") || href == QLatin1String("vign_sr");
    const bool lens = href == QLatin1String("lens") || href == QLatin1String("lens_sr");
    if (vign == item->vignLinkHovered && lens == item->lensLinkHovered)
        return;
    // The flags must be stored before the text is rebuilt: if that reports another data change,
    // the comparison above finds them equal and ends the round.
    item->vignLinkHovered = vign;
    item->lensLinkHovered = lens;
    updateGroupItemText(item->groupId, item);
}

// Group rows lead to the lens dialog or the presets action; image rows look the link up in a table
// and open the alignment or the exposure editor for the current row's image, or for -1 if there is
// none.
void ImageManageWidget::onItemLinkActivated(const QModelIndex& index, const QString& href)
{
    IMTreeItem* item = IMTreeModel::itemOf(index);
    if (!index.isValid() || !item)
        return;
    if (!item->isImage) {
        if (href == QLatin1String("lens") || href == QLatin1String("vign"))
            lensParametersTriggered(item->groupId);
        else if ((href == QLatin1String("focal1") || href == QLatin1String("focal2")) && PanoMain)
            PanoMain->ui.actionPresets->trigger();
        return;
    }
    // The image of the current row, through its pointer: with several lens groups a row's
    // position is not its document index.
    const int image = isVisible() ? documentIndexOf(IMTreeModel::itemOf(imageTree->currentIndex())) : -1;
    MDIChildWin* window = cbl::refresh::activeWindow();
    // Maps a link to the control to be opened: "vp3" goes to the alignment editor with control 6,
    // "wbred" to the exposure editor with 10. "vp" and "vp1" share control 4, and an unknown link
    // falls through the loop without effect.
    static const struct {
        const char* href;
        int control;
        bool exposure;
    } links[] = {{"yaw", 1, false}, {"pitch", 2, false}, {"roll", 3, false},     {"vp", 4, false},
                 {"vp1", 4, false}, {"vp2", 5, false},   {"vp3", 6, false},      {"vp4", 7, false},
                 {"vp5", 8, false}, {"exposure", 9, true}, {"wbred", 10, true}, {"wbblue", 11, true}};
    for (const auto& link : links) {
        if (href != QLatin1String(link.href))
            continue;
        if (!window)
            return;
        if (link.exposure)
            openExposureEditor(window, image, link.control);
        else
            VexoraQT::openImageAlign(window, image, link.control);
        return;
    }
}

// Brings the window into edit mode 4 for one image and then points the toolbox at the wanted
// control. The conditions are tested before the progress display opens, so no return lies between
// Show and Close.
void ImageManageWidget::openExposureEditor(MDIChildWin* window, int image, int control)
{
    if (Toolbox && Toolbox->isVisible() && Toolbox->ui.CancelButton)
        Toolbox->ui.CancelButton->click();
    if (!document || !window->project)
        return;
    // Below level 12 the question is not asked; from there on a true answer ends the call with the
    // mode unchanged.
    if (level() >= 12 && VexoraQT::DiscardWarning(document))
        return;
    if (!multiRow() || document->images.empty())
        return;
    Progress::Show(0, this);
    if (window->project->editor)
        window->project->editor->enterEditMode(cbl::tPanoEditMode(4), image);
    window->EditMode(4);
    // Set after both mode switches, so that the requested image has the last word.
    if (window->project->editor)
        window->project->editor->current = image;
    // Leaves the requested image as the single selected one; with image -1 no index matches and
    // the whole selection is cleared.
    for (size_t k = 0; k < document->images.size(); ++k)
        if (document->images[k])
            document->images[k]->selected = int(k) == image;
    Progress::Close();
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->UpdateTitle();
    cbl::refresh::repaintView(window);
    if (PanoMain)
        PanoMain->UpdateControls();
    if (Toolbox)
        Toolbox->activateWindow();
    // The toolbox gets the position within connectedImages, not the document index: image 5
    // standing third in that list gives 2. It stays -1 for an image that is not in the list. The
    // cast relies on the multiRow() test above.
    int connected = -1;
    if (image >= 0 && image < int(document->images.size())) {
        const auto& list = static_cast<cbl::PanoramaMultiRow*>(document)->connectedImages;
        const auto it = std::find(list.begin(), list.end(), document->images[size_t(image)]);
        if (it != list.end())
            connected = int(it - list.begin());
    }
    if (panoInterface.toolboxSetOverlap)
        panoInterface.toolboxSetOverlap(connected, 1, control);
}

// The main part of the button runs mode 1, the same as the menu's actionTwoStepOptimize. Nothing
// starts while a modal dialog is open.
void ImageManageWidget::on_optimizeButton_clicked()
{
    if (QApplication::activeModalWidget() || !PanoMain)
        return;
    PanoMain->RealignMultirowPano(cbl::tOptimizeAlignMode(1));
}

void ImageManageWidget::optimizeActionClicked()
{
    if (QApplication::activeModalWidget() || !PanoMain)
        return;
    // One slot serves three actions, so the sender decides the mode; a call from elsewhere gives
    // -1 and does nothing.
    QObject* from = sender();
    const int mode = from == actionOneStepOptimize ? 0 : from == actionTwoStepOptimize ? 1 : from == actionFullRealign ? 2 : -1;
    if (mode >= 0)
        PanoMain->RealignMultirowPano(cbl::tOptimizeAlignMode(mode));
}

void ImageManageWidget::optimizeMenu_aboutToShow()
{
    for (QAction* a : {actionOneStepOptimize, actionTwoStepOptimize, actionFullRealign})
        a->setEnabled(aligned);
}

void ImageManageWidget::prefsMenuActionClicked()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!document || !action)
        return;
    // A reference into the document's status, so setBit changes the document at once; the copy in
    // before is what tells afterwards whether anything changed.
    int& options = document->status->categoryFlags;
    const int before = options;
    // Qt toggles a checkable action before it emits triggered, so this is already the new state.
    // With flags 1, checking the exposure entry gives 1 | 4 = 5.
    const bool on = action->isChecked();
    auto setBit = [&](int bit) { options = on ? options | bit : options & ~bit; };
    if (action == viewpointAction) {
        setBit(1);
    } else if (action == selectiveAlignAction) {
        setBit(2);
        if (!on && multiRow())
            static_cast<cbl::PanoramaMultiRow*>(document)->resetAlignAutomatic();
        document->status->parametersChanged = true;
    } else if (action == selectiveExposureAction) {
        setBit(4);
        document->status->parametersChanged = true;
    }
    // A forced update rewrites the texts of groups and images, and it also decides anew whether
    // column 4 is shown.
    if (options != before)
        updatePanoramaStatus(true, false);
}

void ImageManageWidget::prefsMenu_aboutToShow()
{
    if (!document)
        return;
    const int options = document->status->categoryFlags;
    // Without alignment the two selective entries are greyed and shown unchecked, but their stored
    // bits stay and show again once the panorama is aligned.
    selectiveAlignAction->setEnabled(aligned);
    selectiveExposureAction->setEnabled(aligned);
    viewpointAction->setChecked(options & 1);
    selectiveAlignAction->setChecked(aligned && (options & 2));
    selectiveExposureAction->setChecked(aligned && (options & 4));
}

void ImageManageWidget::on_imageTree_customContextMenuRequested(const QPoint& position)
{
    MDIChildWin* w = ownerWindow();
    if (!w || !w->project || !w->project->document || !PanoMain)
        return;
    // The position arrives in viewport coordinates, so the viewport and not the tree has to map
    // it.
    const QPoint global = imageTree->viewport()->mapToGlobal(position);
    if (w->inputMenuEnabled) {
        PanoMain->ui.menuInputImages->popup(global);
    } else {
        // Popping up contextMenu does not emit aboutToShow of menuInputImages, so its slot is
        // called by hand before the main window's actions are shown here.
        PanoMain->on_menuInputImages_aboutToShow();
        contextMenu->popup(global);
    }
}
