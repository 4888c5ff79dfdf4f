// The main window's commands on the single images of a document: quarter and free turns,
// crop, properties, revealing the file, restoring the originals, removing and replacing.
#include "app/shell/commands/image_commands.h"

#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/pano_info_dialog.h"
#include "app/dialogs/pic_info_dialog.h"
#include "app/dialogs/rotate_dialog.h"
#include "app/imagemanager/im_tree_item.h"
#include "app/imagemanager/im_tree_model.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/commands/edit_target.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/preview_renderer.h"
#include "common/placeholders.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/picture_load.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/metadata/panorama_metadata.h"
#include "engine/interpolation/image_scale.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "platform/system/reveal_file.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace cbl::imageCommands {
// A plain function pointer, which the lambda converts to because it captures nothing, so a test
// can assign its own function and supply the result. The rotate, picture and panorama dialogs
// below run through it; the shared open dialog and the message boxes do not.
int (*runDialog)(QDialog* dialog) = [](QDialog* dialog) { return dialog->exec(); };
} // namespace cbl::imageCommands

namespace {

using cbl::imageCommands::runDialog;

constexpr double kPi = 3.141592653589793;

// Accepts a null window or one without a project, so callers can pass activeWindow() straight in
// and test only the result.
cbl::PanoramaBase* documentOf(MDIChildWin* w) { return w && w->project ? w->project->document : nullptr; }

// Gives 0 when there is no window or project. A check such as stageOf(w) >= 9 then fails by
// itself, but one such as stageOf(w) >= 2 does not stop a missing project, so those callers test
// for it separately.
int stageOf(MDIChildWin* w) { return w && w->project ? w->project->status.stitchState : 0; }

// Yields -1 without an editor, the same value the commands store for "no current image"; imageAt
// turns it into nullptr.
int currentImage(MDIChildWin* w)
{
    return w && w->project && w->project->editor ? w->project->editor->current : -1;
}

// The bounds are checked as int before the cast to size_t, because -1 would become a huge index.
// The slot itself may hold null, so callers test the result even for a valid index.
cbl::InputImage* imageAt(MDIChildWin* w, int i)
{
    cbl::PanoramaBase* doc = documentOf(w);
    if (!doc || i < 0 || i >= int(doc->images.size()))
        return nullptr;
    return doc->images[size_t(i)];
}

bool anySelected(MDIChildWin* w)
{
    if (cbl::PanoramaBase* doc = documentOf(w))
        for (const cbl::InputImage* image : doc->images)
            if (image && image->selected)
                return true;
    return false;
}

// Qt stacks override cursors, so each call needs exactly one restoreOverrideCursor and a
// Progress::Close on every path that follows it.
void busyStart()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Progress::Show(0, nullptr);
}

void viewRefresh(MDIChildWin* w)
{
    cbl::refresh::updateViews(w);
    cbl::refresh::repaintView(w);
}

// sendEvent delivers before it returns and takes no ownership, which is why the event can live on
// the stack. A posted event would have to be on the heap.
void thumbnailRefresh()
{
    if (!PanoMain)
        return;
    QEvent event(cbl::events::contentChanged);
    QCoreApplication::sendEvent(PanoMain, &event);
}

void managerRefresh(MDIChildWin* w)
{
    if (w)
        w->rearrangeImageManager();
}

// A mask no longer fits an image whose pixels change shape.
void releaseAlpha(cbl::InputImage* image)
{
    // Without a mask bitmap nothing is touched, not even an alpha channel in the pixels. A null
    // image is accepted, so callers can pass the result of imageAt unchecked.
    if (!image || !image->mask.bitmap)
        return;
    // The full and the working copy both lose their alpha together with the mask, so the two stay
    // in step.
    for (cbl::PanoImage* pixels : {image->fullImage, image->workImage})
        if (pixels)
            pixels->clear_alpha();
    delete image->mask.bitmap;
    // Cleared so that a second call returns at the top instead of deleting the bitmap again.
    image->mask.bitmap = nullptr;
}

// An empty string stands for "no source known"; revealing the file and restoring the originals
// both test for it.
QString sourcePath(const cbl::InputImage* image)
{
    return image && image->fullImage ? QString::fromStdWString(image->fullImage->fileInfo.fileName) : QString();
}

// Brings an angle into -180 to 180 with both ends allowed: 270 becomes -90, while 180 and -180
// stay as they are.
double normalisedGridAngle(double angle)
{
    while (angle < -180.0)
        angle += 360.0;
    while (angle > 180.0)
        angle -= 360.0;
    return angle;
}

// Packs one history record without padding: the kind at byte 0, the angle at byte 4 and the crop
// flag at byte 12, 16 bytes in all. The angle is in radians, as the caller passes it.
void appendFreeRotation(cbl::ImgHistory& history, double angle, bool crop)
{
    const size_t bytes = sizeof(int32_t) + sizeof(double) + sizeof(int32_t);
    auto* record = static_cast<unsigned char*>(std::malloc(bytes));
    if (!record)
        return;
    const int32_t kind = cbl::histFreeRotation;
    const int32_t inner = crop ? 1 : 0;
    // Copied with memcpy because the double starts at offset 4, where a direct double access might
    // be misaligned.
    std::memcpy(record, &kind, sizeof kind);
    std::memcpy(record + sizeof kind, &angle, sizeof angle);
    std::memcpy(record + sizeof kind + sizeof angle, &inner, sizeof inner);
    // The malloc block is not freed here after the append; the pointer itself goes to the history,
    // so it must not be reused.
    history.append(record);
}

// Does nothing below stage 9, so callers need not repeat that check for safety, only to choose
// between the two dialogs.
void showPanoramaInfo(QWidget* parent)
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w || stageOf(w) < 9)
        return;
    std::unique_ptr<PanoInfoDialog> dialog(new PanoInfoDialog(parent));
    runDialog(dialog.get());
}

void showPictureInfo(QWidget* parent, MDIChildWin* w, int i)
{
    cbl::InputImage* image = imageAt(w, i);
    if (!image)
        return;
    std::unique_ptr<PicInfoDialog> dialog(new PicInfoDialog(parent));
    // The dialog gets plain pointers to the image and its document. They are set before it runs,
    // and the dialog is destroyed when this function ends.
    dialog->image = image;
    dialog->document = documentOf(w);
    runDialog(dialog.get());
}

// The lists that do not count their pointers forget the image before it may be destroyed.
void removeAt(cbl::PanoramaBase& doc, size_t i)
{
    // The index must be valid. The pointer is kept because erasing the slot loses it, while the
    // lists below and the final release still need it.
    cbl::InputImage* image = doc.images[i];
    doc.images.erase(doc.images.begin() + std::ptrdiff_t(i));
    if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(&doc)) {
        auto& connected = multi->connectedImages;
        connected.erase(std::remove(connected.begin(), connected.end(), image), connected.end());
    }
    if (doc.grid.referenceImage == image)
        doc.grid.referenceImage = nullptr;
    // Comes last: the comparisons above need the pointer, and after this call it may no longer
    // point to a live image.
    cbl::InputImage::release(image);
}

// An emptied document starts over with a new document's layout.
void resetLayout(cbl::PanoramaBase& doc)
{
    doc.grid.resetSettings();
    for (double& v : doc.cropRect)
        v = 0.0;
    doc.docWidth = 0;
    doc.docHeight = 0;
}

// The text is the German source string, looked up at run time in the "VexoraQT" context. Callers
// must pass strings marked with that same context, as the two constants below are, or no
// translation is found.
void showError(QWidget* parent, const char* text)
{
    cbl::prompts::box(parent, QMessageBox::Critical, QCoreApplication::translate("VexoraQT", "Fehler"),
                      QCoreApplication::translate("VexoraQT", text), QMessageBox::Ok, QMessageBox::Ok);
}

const char* const kUnreadable = QT_TRANSLATE_NOOP("VexoraQT", "Mindestens eine Datei konnte nicht als Bild geladen werden.");
const char* const kOtherSize =
    QT_TRANSLATE_NOOP("VexoraQT", "Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe.");

// Multi-row documents turn their grid by a quarter; every other turn turns the images.
void quarterTurn(int angle)
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = documentOf(w);
    if (!w)
        return;
    if (doc && doc->panoramaType == 2 && angle != 180) {
        // Here 270 means a quarter back, so a grid at 135 turned by 90 gives 225, which is stored
        // as -135. The images' pixels are not touched, so a repaint is enough and no busy display
        // is shown.
        doc->grid.rotation = normalisedGridAngle(doc->grid.rotation + (angle == 90 ? 90.0 : -90.0));
        cbl::refresh::repaintView(w);
        return;
    }
    busyStart();
    // The second argument tells the window whether at least one image is selected.
    w->rotate(angle, anySelected(w));
    Progress::Close();
    viewRefresh(w);
    thumbnailRefresh();
    QApplication::restoreOverrideCursor();
}

} // namespace

void VexoraQT::on_actionRotate90_triggered() { quarterTurn(90); }
void VexoraQT::on_actionRotate180_triggered() { quarterTurn(180); }
void VexoraQT::on_actionRotate270_triggered() { quarterTurn(270); }

// Turns the current image by a free angle. The full and working copies are rotated alike, the turn
// is recorded in the image's history, and then the thumbnail and views are rebuilt from the new
// pixels.
void VexoraQT::on_actionRotateArb_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!imageAt(w, currentImage(w)))
        return;
    // The dialog sets itself up: form, flags, preview with its line callback, check boxes
    // from the settings and the interface scale.
    std::unique_ptr<RotateDialog> dialog(new RotateDialog(this));
    if (runDialog(dialog.get()) != QDialog::Accepted)
        return;
    // A ticked box counts only while it is enabled; a disabled one means no crop whatever its
    // state.
    const bool crop = dialog->cropBox->isEnabled() && dialog->cropBox->isChecked();
    // Index and image are looked up again because the dialog ran its own event loop in between,
    // and what was current before it need not be current now.
    const int i = currentImage(w);
    cbl::InputImage* image = imageAt(w, i);
    if (!image)
        return;
    busyStart();
    // The mask goes before the pixels turn, while it and the alpha still match their shape.
    releaseAlpha(image);
    // The dialog gives degrees, while the rotation and the history record take radians: 90 becomes
    // about 1.5708.
    const double a = dialog->degrees * kPi / 180;
    if (image->fullImage)
        cbl::tImageScale::rotate(image->fullImage, crop, a, panoInterface.setProgress);
    // Only the rotation of the full image reports progress; this one passes no callback.
    if (image->workImage)
        cbl::tImageScale::rotate(image->workImage, crop, a, nullptr);
    appendFreeRotation(*image->history, a, crop);
    // Runs after both rotations, so the thumbnail is made from the turned pixels.
    cbl::PanoramaBase::rebuildThumbnail(image);
    Progress::Close();
    QApplication::restoreOverrideCursor();
    w->project->status.modified = true;
    viewRefresh(w);
    w->updateImgManagerImage(i);
    thumbnailRefresh();
}

// Allowed only below stage 2. The project is tested explicitly because stageOf would report 0
// without one and let the command through.
void VexoraQT::on_actionImageCrop_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w || !w->project || stageOf(w) >= 2)
        return;
    const int i = currentImage(w);
    // The mask is released on entering the crop mode, not when a crop is applied, so leaving the
    // mode without a crop does not bring it back.
    releaseAlpha(imageAt(w, i));
    cbl::refresh::enterMode(w, cbl::editImageCrop, i);
    viewRefresh(w);
    thumbnailRefresh();
    UpdateControls();
    if (Toolbox)
        Toolbox->activateWindow();
}

// An image chosen in the image manager wins at every stage. Without one, the panorama's properties
// are shown from stage 9 on, and the current image's before that.
void VexoraQT::on_actionImageProperties_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    int i = cbl::editTarget::managerImage(w);
    if (i < 0 && stageOf(w) >= 9) {
        showPanoramaInfo(this);
        return;
    }
    if (i < 0)
        i = currentImage(w);
    showPictureInfo(this, w, i);
}

void VexoraQT::on_actionImageProperties2_triggered()
{
    // Counted before any check, so requests without an open window are included.
    ++imagePropertiesRequests;
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    // Unlike the command above, this one ignores the image manager's choice: the stage alone
    // decides between panorama and current image.
    if (stageOf(w) >= 9)
        showPanoramaInfo(this);
    else
        showPictureInfo(this, w, currentImage(w));
}

void VexoraQT::on_actionOpenContainingFolder_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    // No window, no current image and no source file all end in an empty path here, so one test
    // covers them.
    const QString path = sourcePath(imageAt(w, currentImage(w)));
    if (!path.isEmpty())
        cbl::platform::revealFile(QDir::toNativeSeparators(path));
}

// Reloads every image from its source file, which drops the edits. The reload happens only at
// stage 1; at other stages the command just clears the current image and refreshes the display.
void VexoraQT::on_actionRestoreOriginals_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = documentOf(w);
    if (!doc)
        return;
    busyStart();
    // The index refers to a list that is about to be emptied, so it is reset before the images go.
    if (w->project->editor)
        w->project->editor->current = -1;
    if (w->project->status.stitchState == 1) {
        if (panoInterface.setProgress)
            panoInterface.setProgress(0, 1);
        // The paths are stored in the image objects, so they are copied out before those are
        // released. An image without a source gives an empty path, which blocks the whole restore.
        std::vector<std::wstring> paths;
        for (const cbl::InputImage* image : doc->images)
            paths.push_back(sourcePath(image).toStdWString());
        // Nothing is removed unless every source can be read again: the edits would be lost.
        bool readable = true;
        for (const std::wstring& path : paths) {
            cbl::ImageReader reader;
            // Once one path fails, readable stays false and the remaining files are not probed.
            readable = readable && !path.empty() && cbl::probePicture(path, reader, true);
        }
        if (readable) {
            // Runs from the back so that each removal leaves the lower indices valid.
            for (size_t i = doc->images.size(); i-- > 0;)
                removeAt(*doc, i);
            doc->loadImages(paths, cbl::globalConfig.exifAutoRotate, nullptr,
                            static_cast<int8_t>(doc->options->panoConfig.megapixelLimit), false);
            if (panoInterface.setProgress)
                panoInterface.setProgress(0, 1);
            doc->SizeUpdate();
            w->project->status.stitchState = 1;
            w->project->status.modified = true;
        } else {
            // Closed before the message so the progress display is not left open while the box
            // waits for an answer.
            Progress::Close();
            showError(this, kUnreadable);
        }
    }
    Progress::Close();
    cbl::refresh::zoomAsConfigured(cbl::refresh::activeWindow());
    viewRefresh(w);
    managerRefresh(w);
    thumbnailRefresh();
    QApplication::restoreOverrideCursor();
}

// Removes the selected images below stage 2. At later stages the list stays as it is and only the
// displays are refreshed.
void VexoraQT::on_actionRemoveSelectedImages_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = documentOf(w);
    if (!doc)
        return;
    if (w->project->status.stitchState < 2) {
        bool firstRemoved = false;
        for (size_t i = doc->images.size(); i-- > 0;) {
            if (!doc->images[i] || !doc->images[i]->selected)
                continue;
            // Because the loop runs backwards, index 0 is still the original first image when it
            // is reached. With images 0 and 2 selected, 2 goes first and then 0 sets the flag.
            firstRemoved = firstRemoved || i == 0;
            removeAt(*doc, i);
        }
        // The camera data is checked against the first image, so it is checked again only when
        // that image changed. An emptied list or an empty first slot passes null.
        if (firstRemoved && doc->metadata)
            doc->metadata->checkDigicam(doc->images.empty() || !doc->images.front() ? nullptr
                                                                                    : doc->images.front()->metadata.exif);
        // Removal shifts the positions, so the old index could now name a different image.
        if (w->project->editor)
            w->project->editor->current = -1;
        if (doc->images.empty())
            resetLayout(*doc);
        w->project->status.modified = true;
    }
    managerRefresh(w);
    if (w->project->status.stitchState < 5)
        doc->updateConnectedImagesFromGrid();
    UpdateControls();
    viewRefresh(w);
    thumbnailRefresh();
}

// Replaces images with files picked in the shared open dialog. That dialog's title and the
// process's current folder are changed meanwhile, so both must be put back at the end whether the
// user accepts or cancels.
void VexoraQT::on_actionReplaceImages_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = documentOf(w);
    if (QApplication::activeModalWidget() || !doc || !OpenDialog)
        return;
    // Clicking the toolbox's own Cancel button ends an open tool through its normal handler before
    // the images change under it.
    if (Toolbox && Toolbox->isVisible() && Toolbox->ui.CancelButton)
        Toolbox->ui.CancelButton->click();
    // A true answer from the warning stops the command; it is asked only from stage 12 on.
    if (w->project->status.stitchState >= 12 && DiscardWarning(doc))
        return;
    // From here to the end there must be no early return, or the folder and the dialog title would
    // stay changed.
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    const QString importDir = QString::fromStdWString(cbl::globalConfig.importDir);
    QDir::setCurrent(importDir);
    OpenDialog->directory = importDir;
    const QString title = OpenDialog->title;
    int n = 0;
    for (const cbl::InputImage* image : doc->images)
        n += image && image->selected ? 1 : 0;
    // Singular and plural are separate source strings: one selected image gives "1 Bild
    // ersetzen...", three give "3 Bilder ersetzen...". With none selected the plural form is used.
    const char* source = n == 1 ? QT_TRANSLATE_NOOP("VexoraQT", "%d Bild ersetzen...")
                                : QT_TRANSLATE_NOOP("VexoraQT", "%d Bilder ersetzen...");
    OpenDialog->title =
        cbl::fillPlaceholders(QCoreApplication::translate("VexoraQT", source), QString::fromUtf8(source), n);
    if (OpenDialog->Execute(this)) {
        busyStart();
        std::vector<std::wstring> files;
        const std::wstring filesFolder = OpenDialog->GetFileNames(files);
        if (!filesFolder.empty())
            cbl::globalConfig.importDir = filesFolder;
        if (w->project->status.stitchState >= 12) {
            // The selection is noted by position before the two mode changes and written back
            // after them, so replaceImages runs with the selection the user made.
            std::vector<char> selected;
            for (const cbl::InputImage* image : doc->images)
                selected.push_back(image && image->selected);
            cbl::refresh::enterMode(w, 4, 0);
            cbl::refresh::enterMode(w, 0, 0);
            // Bounded by both lengths, in case the list no longer has as many entries as were
            // noted.
            for (size_t i = 0; i < selected.size() && i < doc->images.size(); ++i)
                if (doc->images[i])
                    doc->images[i]->selected = selected[i] != 0;
        }
        const int r = doc->replaceImages(files);
        Progress::Close();
        QApplication::restoreOverrideCursor();
        w->UpdateTitle();
        if (w->renderer)
            w->renderer->setInvalid();
        UpdateControls();
        viewRefresh(w);
        // The tree has two levels, groups and the images inside them; every image item is updated
        // by its pair of indices. A hidden manager is skipped.
        if (w->imageManager && w->imageManager->isVisible() && w->project->document) {
            const IMTreeItem* root = w->imageManager->imageTree->treeModel()->rootItem();
            for (int g = 0; g < root->childCount(); ++g)
                for (int c = 0; c < root->child(g)->childCount(); ++c)
                    w->imageManager->updateImageItem(g, c);
        }
        thumbnailRefresh();
        // The result is reported only after the cursor, title and views are up to date, so the box
        // appears over the current state.
        if (r == -2)
            showError(this, kUnreadable);
        else if (r == -1)
            showError(this, kOtherSize);
    }
    OpenDialog->title = title;
    QDir::setCurrent(folder);
}
