// The main window's file commands: project and import actions, saving the panorama as an
// image and exporting the interactive viewer.
#include "app/shell/commands/file_commands.h"

#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/save_dialog.h"
#include "app/shell/commands/command_frame.h"
#include "app/shell/commands/pano_export.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/format_plugins.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/prompts.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/metadata/panorama_metadata.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

namespace cbl::fileCommands {

std::wstring pathBase(const std::wstring& path)
{
    // The folder part is cut off before the extension is looked up, so "/a.b/pano" comes back
    // unchanged.
    const std::wstring extension = getFileExtension(ExtractFileName(path));
    if (extension.empty())
        return path;
    // The extra 1 is the dot, as the extension is counted without it: "/a.b/pano.tif" has 13
    // characters and keeps 9, "/a.b/pano".
    return path.substr(0, path.size() - extension.size() - 1);
}

std::wstring seriesFileName(const std::wstring& path, int n)
{
    // Two digits are the minimum width, not a limit: 7 gives "07" and 120 stays "120". "pano.jpg"
    // with 7 thus becomes "pano07.tif".
    const std::wstring number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')).toStdWString();
    return pathBase(path) + number + L".tif";
}

} // namespace cbl::fileCommands

namespace {

using cbl::fileCommands::pathBase;

bool modalActive()
{
    return QApplication::activeModalWidget() != nullptr;
}

// The title arrives as the untranslated source text and is translated here; callers wrap it in
// QT_TRANSLATE_NOOP so that the translation tools still find it.
void saveFailedBox(QWidget* parent, const char* title)
{
    cbl::prompts::box(parent, QMessageBox::Critical, QCoreApplication::translate("QObject", title),
                      QCoreApplication::translate("QObject",
                                                  "Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"),
                      QMessageBox::Ok, QMessageBox::Ok);
}

// The projection the saved panorama's properties name: planar for a document, else spherical
// or cylindrical by the kind's own option.
cbl::tTransformType savedProjection(cbl::PanoramaBase* doc)
{
    // Type 1 is settled first, so the spherical option is not consulted for it.
    if (doc->panoramaType == 1)
        return cbl::transPlanar;
    return cbl::panoramaIsSpherical(doc) ? cbl::transSpherical : cbl::transCylindrical;
}

} // namespace

void VexoraQT::on_actionOpenProject_triggered()
{
    if (!modalActive())
        openProject(false);
}

void VexoraQT::on_actionSaveProject_triggered()
{
    if (modalActive())
        return;
    if (MDIChildWin* window = cbl::refresh::activeWindow())
        saveProject(window);
}

void VexoraQT::on_actionSaveProjectAs_triggered()
{
    if (modalActive())
        return;
    if (MDIChildWin* window = cbl::refresh::activeWindow())
        saveProjectAs(window);
}

void VexoraQT::on_actionCloseProject_triggered()
{
    if (MDIChildWin* window = cbl::refresh::activeWindow())
        window->close();
}

void VexoraQT::on_actionImportImages2_triggered()
{
    if (!modalActive())
        on_actionImportImages_triggered();
}

void VexoraQT::on_actionSaveAsImage_triggered()
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    if (modalActive() || !doc || !doc->panoImage || !doc->options || !SaveDialog || !Formats || !Saving)
        return;
    cbl::PanoImage* image = doc->panoImage;
    const int w = image->width, h = image->height, b = image->bytesPerPixel;
    // Estimates the uncompressed file: 4 bytes per pixel count as 3 and 8 as 6. The product is
    // formed in double because 40000 by 20000 pixels at 3 bytes is already 2.4 billion, too much
    // for a 32-bit int.
    const double fileBytes = double(w) * double(h) * (b == 4 ? 3 : b == 8 ? 6 : b);
    // Just a notice; saving goes on, and the filter setup below gets the same limits.
    if (w > 30000 || h > 30000 || fileBytes > ImageSaving::kOver2GB)
        FormatLimitMessage();
    std::wstring proposal = pathBase(ExtractFileName(doc->name));

    // Both objects get the size and depth before the filter list is built, and the index is chosen
    // after it, since it refers to an entry of that list.
    Formats->saveWidth = Saving->saveWidth = w;
    Formats->saveHeight = Saving->saveHeight = h;
    Formats->saveBytesPerPixel = Saving->saveBytesPerPixel = b;
    Saving->SetupSaveFilter(*Formats, fileBytes > ImageSaving::kOver2GB, fileBytes > ImageSaving::kOver4GB,
                            w > 30000 || h > 30000, w > 65500 || h > 65500);
    SaveDialog->SetFilterIndex(Saving->saveIndex(*Formats, w, h, b, doc->proposeSaveFormatID(image->pixelType)));

    const cbl::CurrentFolderKeeper keeper;
    const cbl::_CONFIG& c = cbl::globalConfig;
    const QString folder = QString::fromStdWString(c.useImportAsExportDir ? c.importDir : c.saveImgDir);
    // Changes the current folder of the whole process, not just of the dialog, which is why the
    // keeper is created first.
    QDir::setCurrent(folder);
    SaveDialog->directory = folder;
    // A document not saved or loaded yet is named "Neues Panorama N", without a folder: it has
    // no file name of its own, as the other exports count it.
    if (c.suggestNameFromSrc && (proposal.empty() || extractFilePath(doc->name).empty()))
        proposal = SuggestNameFromSource(doc);
    SaveDialog->fileName = QString::fromStdWString(proposal);

    cbl::ImgMetadata* metadata = nullptr;
    if (c.keepExif && !doc->images.empty() && doc->images.front()) {
        // Points at the first image's own metadata and is no copy: the resolution set below stays
        // in the document after this save. With keepExif off the pointer stays null and is passed
        // to save like that.
        metadata = &doc->images.front()->metadata;
        if (doc->metadata)
            metadata->resolution = doc->metadata->resolution;
        if (metadata->exif && doc->metadata)
            doc->metadata->location.insertGPSData(metadata->exif);
    }
    SaveDialog->parent = this;
    if (SaveDialog->Execute()) {
        const std::wstring path = SaveDialog->GetFileName();
        // Remembered as soon as a name is chosen, so the folder is kept even if writing the file
        // then fails.
        cbl::globalConfig.saveImgDir = ExtractFilePath(path);
        // Translates the chosen filter entry back into a format id. It takes the same width,
        // height and depth as saveIndex above; other values could count the entries differently.
        const int id = Saving->saveIndexToID(*Formats, w, h, b, SaveDialog->GetFilterIndex());
        const cbl::LocationBlock* location = doc->metadata ? &doc->metadata->location.block : nullptr;
        // Without a valid direction the heading written to the XMP properties is 0.
        const double heading = location && location->directionValid ? location->direction : 0.0;
        const std::string xmp = cbl::PanoramaMetadata::createXMPVexoProperties(
            c.pSphereXMP, savedProjection(doc), w, h, cbl::panoramaSection(doc), heading);
        cbl::ColorManagement* cm = doc->colorManagement;
        if (Saving->save(*Formats, image, metadata, path, id, xmp.c_str(), cm ? cm->profileBytes : nullptr,
                         cm ? cm->profileLength : 0)) {
            // Recorded after a successful save. If the project has no file yet, it also takes its
            // name from the picture: "/out/town.jpg" makes it "/out/town.vxp".
            window->project->status.saveFormatId = id;
            // A project written before keeps its file: a later save must not write (or
            // overwrite) one named after the picture instead.
            if (!window->project->status.hasProjectFile)
                doc->name = pathBase(path) + L".vxp";
        } else {
            saveFailedBox(this, QT_TRANSLATE_NOOP("QObject", "Fehler!"));
        }
        cbl::refresh::repaintView(window);
    }
    // Reached after a cancel too; after a save the title may have to show the new document name.
    window->UpdateTitle();
}

void VexoraQT::on_actionSaveAsFlash_triggered()
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    if (modalActive() || !doc || !doc->panoImage || !doc->options)
        return;
    // The export gets just the document. Its outcome is not returned here, so view and title are
    // refreshed in either case.
    PanoExport::exportFromWindow(doc);
    cbl::refresh::repaintView(window);
    window->UpdateTitle();
}
