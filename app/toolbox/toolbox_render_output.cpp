// The output side of the render panel: choosing the image file and format, choosing the
// viewer export, and the render straight into them for panoramas too large for memory.
#include "app/toolbox/toolbox_render.h"

#include "app/dialogs/save_dialog.h"
#include "app/shell/commands/pano_export.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/format_plugins.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/toolbox/render_choices.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"

#include <QFileInfo>
#include <QRadioButton>

namespace choices = cbl::render_choices;

namespace {

// The same guarantee as in the panel's main code: a returned window has a project and a document.
MDIChildWin* activeWindow()
{
    MDIChildWin* window = PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
    return window && window->project && window->project->document ? window : nullptr;
}

bool executeSaveDialog(ISaveDialog& dialog)
{
    return dialog.Execute();
}

std::wstring exportDialog(cbl::PanoramaBase* document, int width, int height, const std::wstring& path)
{
    const wchar_t* page = PanoExport::exportAppletShowDialog(document, width, height, false, path);
    // A null page becomes an empty string, which the panel reads as no viewer export chosen.
    return page ? std::wstring(page) : std::wstring();
}

int exportViewer(cbl::PanoramaBase* document, void* image, int kind)
{
    return PanoExport::exportAppletSaveImage(document, image, kind, false);
}

bool saveThroughHost(cbl::PanoramaBase* document, cbl::ImgMetadata* metadata, const std::wstring& path, int id,
                     void (*afterRender)(void*, int))
{
    // Reports failure when the format host has not been set up; otherwise the callback is handed
    // on to be run by the host.
    if (!Saving || !Formats)
        return false;
    return Saving->saveDiskRenderImgAndFlash(*Formats, document, metadata, path, id, afterRender, false);
}

// Four channels of one byte for type 4, of two bytes for 4096.
int pixelBytesOf(int pixelType)
{
    return pixelType == 4 ? 4 : 8;
}

// Puts the save dialog's parent back however the choice ends.
struct DialogParent {
    // SaveDialog must exist before this is constructed, as both ends dereference it. The
    // destructor also runs on an early exit from the block.
    explicit DialogParent(QWidget* parent) : saved(SaveDialog->parent) { SaveDialog->parent = parent; }
    ~DialogParent() { SaveDialog->parent = saved; }
    QWidget* saved;
};

} // namespace

bool (*ToolboxRender::runSaveDialog)(ISaveDialog&) = executeSaveDialog;
std::wstring (*ToolboxRender::showViewerDialog)(cbl::PanoramaBase*, int, int, const std::wstring&) = exportDialog;
int (*ToolboxRender::saveViewer)(cbl::PanoramaBase*, void*, int) = exportViewer;
bool (*ToolboxRender::renderIntoFiles)(cbl::PanoramaBase*, cbl::ImgMetadata*, const std::wstring&, int,
                                       void (*)(void*, int)) = saveThroughHost;

// Sets up the shared save dialog for the current size and depth, runs it, and stores path and
// format id. A cancel leaves both as they were, which outputFormatSettled relies on.
void ToolboxRender::renderSaveImgButtonClicked()
{
    MDIChildWin* window = activeWindow();
    if (!window)
        return;
    cbl::PanoramaBase* doc = window->project->document;
    const int pixelType = chosenPixelType();
    const int bytesPerPixel = pixelBytesOf(pixelType);
    int w = 0, h = 0;
    outputSize(doc, w, h);
    // Held as a double, since an int is too small: 40000 x 20000 pixels at 8 bytes come to 6.4
    // billion.
    const double bytes = choices::outputBytes(w, h, bytesPerPixel);
    // Exactly 30000 still passes. The message is only a notice, and the dialog opens after it.
    const bool side30000 = w > 30000 || h > 30000;
    if ((side30000 || bytes > ImageSaving::kOver2GB) && PanoMain)
        PanoMain->FormatLimitMessage();
    if (!SaveDialog || !Saving || !Formats)
        return;

    {
        const DialogParent parent(widget);
        // A document never saved has a bare name: no folder of its own.
        const QString name = QString::fromStdWString(doc->name);
        const QFileInfo project(name);
        const QString projectFolder = name.contains(QLatin1Char('/')) ? project.path() : QString();
        // Only the last suffix is removed, so a project called trip.v2.pano suggests trip.v2.
        SaveDialog->fileName = name.isEmpty() ? QString() : project.completeBaseName();

        // The host and the format list both get the same size and depth before the filter is built
        // from them.
        Saving->saveWidth = Formats->saveWidth = w;
        Saving->saveHeight = Formats->saveHeight = h;
        Saving->saveBytesPerPixel = Formats->saveBytesPerPixel = bytesPerPixel;
        Saving->SetupSaveFilter(*Formats, bytes > ImageSaving::kOver2GB, bytes > ImageSaving::kOver4GB, side30000,
                                w > 65500 || h > 65500);
        SaveDialog->SetFilter(Saving->saveFilter);
        // The list was built for the chosen depth, so the position is counted in it as well.
        SaveDialog->SetFilterIndex(Saving->saveIndex(*Formats, w, h, bytesPerPixel,
                                                     doc->proposeSaveFormatID(cbl::tPixelType(pixelType))));

        // The dialog is told the folder; the process's current folder is left alone.
        const cbl::_CONFIG& config = cbl::globalConfig;
        QString folder = projectFolder;
        // The folder of the saved project comes first; a document without one uses the import
        // folder or the last save folder, as configured.
        if (folder.isEmpty())
            folder = QString::fromStdWString(config.useImportAsExportDir ? config.importDir : config.saveImgDir);
        SaveDialog->directory = folder;
        // Only a document without its own folder takes the name suggested from its source images,
        // which then replaces the one set above.
        if (config.suggestNameFromSrc && projectFolder.isEmpty())
            SaveDialog->fileName = QString::fromStdWString(VexoraQT::SuggestNameFromSource(doc));

        if (runSaveDialog(*SaveDialog)) {
            // The dialog returns a position, which means something only in a list made for this
            // size and depth. It is turned into a format id at once, as the id stays valid when
            // the list is built anew.
            imageFormatId = Saving->saveIndexToID(*Formats, w, h, bytesPerPixel, SaveDialog->GetFilterIndex());
            imageOutputPath = SaveDialog->GetFileName();
            cbl::globalConfig.saveImgDir = QFileInfo(QString::fromStdWString(imageOutputPath)).absolutePath().toStdWString();
        }
    }
    // Runs after a cancel too; the dialog's parent has been put back by then.
    parentFormUpdate();
}

void ToolboxRender::renderSaveFlashButtonClicked()
{
    MDIChildWin* window = activeWindow();
    if (!window)
        return;
    int w = 0, h = 0;
    outputSize(window->project->document, w, h);
    // The current path goes in and the answer replaces it, so an empty answer drops the viewer
    // export.
    viewerOutputPath = showViewerDialog(window->project->document, w, h, viewerOutputPath);
    parentFormUpdate();
}

bool ToolboxRender::outputFormatSettled(int width, int height)
{
    // With only a viewer chosen there is no image format to check, and without a format list there
    // is nothing to check it against.
    if (imageOutputPath.empty() || !Formats)
        return true;
    const int bytesPerPixel = pixelBytesOf(chosenPixelType());
    if (choices::formatHoldsOutput(*Formats, imageFormatId, width, height, bytesPerPixel))
        return true;
    // The size or depth may have changed since the format was chosen. The user is asked once more,
    // and whatever format is set afterwards decides the result.
    renderSaveImgButtonClicked();
    // A cancel leaves the old format; rendering hours into a file it cannot hold helps nobody.
    return choices::formatHoldsOutput(*Formats, imageFormatId, width, height, bytesPerPixel);
}

void ToolboxRender::renderToDisk(MDIChildWin* window)
{
    cbl::PanoramaBase* doc = window->project->document;
    cbl::ImgMetadata* metadata = nullptr;
    // Points into the first image and is not a copy, so the document must outlive the render. It
    // stays null when metadata is not to be kept or there is no image.
    if (cbl::globalConfig.keepExif && !doc->images.empty() && doc->images[0])
        metadata = &doc->images[0]->metadata;
    Progress::Show(1);
    // Set before the render starts, because the callback looks for its panel here.
    CurOwner = this;
    // The image path may be empty when only the viewer was chosen; the callback then still exports
    // it.
    renderIntoFiles(doc, metadata, imageOutputPath, imageFormatId, SaveFlashProc);
    Progress::Close();
}

// Called with the finished image. It does nothing when no viewer path was chosen, so a render into
// an image file alone passes through here without effect.
void SaveFlashProc(void* image, int kind)
{
    MDIChildWin* window = activeWindow();
    if (!window || !CurOwner || CurOwner->viewerOutputPath.empty())
        return;
    Progress::Show(1);
    ToolboxRender::saveViewer(window->project->document, image, kind);
    Progress::Close();
}
