// The main window's layer exports: the images as layers of a Photoshop document, as a
// numbered series of TIFF files, or as the pages of one multi-page TIFF.
#include "app/dialogs/save_dialog.h"
#include "app/shell/commands/command_frame.h"
#include "app/shell/commands/file_commands.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_output.h"
#include "engine/document/panorama_project.h"
#include "engine/document/render_to_files.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/render/render_globals.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Looks texts up in the "QObject" context, so strings passed in must be marked with that context,
// as those in this file are.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

void errorBox(QWidget* parent, const char* title, const char* text)
{
    cbl::prompts::box(parent, QMessageBox::Critical, tr(title), tr(text), QMessageBox::Ok, QMessageBox::Ok);
}

void notSavedBox(QWidget* parent)
{
    errorBox(parent, QT_TRANSLATE_NOOP("QObject", "Fehler"),
             QT_TRANSLATE_NOOP("QObject", "Fehler beim Speichern! Bild wurde nicht gespeichert."));
}

void diskFullBox(QWidget* parent)
{
    errorBox(parent, QT_TRANSLATE_NOOP("QObject", "Fehler!"),
             QT_TRANSLATE_NOOP("QObject", "Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"));
}

// Gives null without the format table, for an unknown id and for an empty table slot, so callers
// have a single test to make before calling the plug-in.
cbl::FormatEntry entryOf(int id)
{
    if (!Formats)
        return nullptr;
    const auto found = Formats->formats.find(id);
    return found != Formats->formats.end() && found->second ? found->second->entry : nullptr;
}

// A write record as every export fills it; the caller adds what it writes. The ICC length
// and pointer live in the caller's frame (profile).
struct Profile {
    int32_t length = 0;
    unsigned char* bytes = nullptr;
};

// The returned record only borrows: it points into path and into profile. Both must stay alive and
// unmoved until the plug-in call with this record is over. Formats must exist; exportLayers checks
// that.
cbl::_FormatRecord exportRecord(cbl::PanoramaBase* doc, const std::wstring& path, Profile& profile)
{
    cbl::_FormatRecord record;
    Formats->defaultRecord(record);
    // The buffer belongs to the caller's string, which must not be changed or destroyed while the
    // record is in use.
    record.path = path.c_str();
    record.xResolution = record.yResolution = cbl::format::k72Dpi;
    record.progressProc = &Progress::setProgress;
    record.newImageProc = ImageFormats::NewImageProc;
    record.newLayerProc = ImageFormats::NewLayerProc;
    record.nextLayerProc = ImageFormats::NextLayerProc;
    record.cmsLineProc = ImageFormats::CmsBGRALineProc;
    // Without a usable profile the ICC fields keep what defaultRecord put there.
    if (const cbl::ColorManagement* cm = doc->colorManagement; cm && cm->profileBytes && cm->profileLength > 0) {
        profile.length = cm->profileLength;
        profile.bytes = cm->profileBytes;
        record.iccLength = &profile.length;
        record.iccData = &profile.bytes;
    }
    return record;
}

// Judged by the first image alone: eight bytes per pixel count as 16-bit. An empty list or a first
// image without its full copy gives false.
bool sixteenBit(const cbl::PanoramaBase* doc)
{
    const cbl::InputImage* first = doc->images.empty() ? nullptr : doc->images.front();
    return first && first->fullImage && first->fullImage->bytesPerPixel == 8;
}

enum class LayerExport { Psd, Series, Pages };

// Holds untranslated source strings; exportLayers translates them just before handing them to the
// dialog.
struct ExportTexts {
    const char* title;
    const char* filter;
};

ExportTexts textsOf(LayerExport kind)
{
    switch (kind) {
    case LayerExport::Psd:
        return {QT_TRANSLATE_NOOP("QObject", "Bilder in Ebenen speichern..."),
                QT_TRANSLATE_NOOP("QObject", "Adobe Photoshop (*.psd)|*.psd")};
    case LayerExport::Series:
        return {QT_TRANSLATE_NOOP("QObject", "Bilder in nummerierter Folge von TIFFs speichern..."),
                QT_TRANSLATE_NOOP("QObject", "Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff")};
    case LayerExport::Pages:
        // Pages leaves the switch for the return below, so the function returns a value on every
        // path.
        break;
    }
    return {QT_TRANSLATE_NOOP("QObject", "Bilder in einem Multipage-TIFF speichern..."),
            QT_TRANSLATE_NOOP("QObject", "Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff")};
}

// The layered document and the multi-page file: one plug-in call over all layers.
void writeLayered(QWidget* parent, cbl::PanoramaBase* doc, const std::wstring& path, bool psd)
{
    Profile profile;
    cbl::_FormatRecord record = exportRecord(doc, path, profile);
    // A missing plug-in leaves entry null. The test below then skips the write and counts it as a
    // failure.
    const cbl::FormatEntry entry = entryOf(psd ? Formats->psdId : Formats->tiffId);
    const bool written = entry && cbl::writeLayeredFile(doc, psd ? cbl::LayeredKind::Document : cbl::LayeredKind::Pages,
                                                        entry, &record);
    if (!written)
        notSavedBox(parent);
    Progress::Close();
    if (!written)
        diskFullBox(parent);
}

// Every input image rendered alone into its own numbered TIFF; a failing file is reported and
// the others are still written.
void writeSeries(QWidget* parent, MDIChildWin* window, cbl::PanoramaBase* doc, const std::wstring& path)
{
    int counter = 0;
    cbl::renderFilename = path;
    const cbl::FormatEntry entry = entryOf(Formats->tiffId);
    // The series is written only from stage 12 on; below that the function returns without a file
    // or a message.
    if (window->project->status.stitchState < 12)
        return;
    // A render that cannot start (no memory, no panorama) writes no file: that is said once,
    // and the render state it did not set up is not released.
    if (!entry || !doc->InitRenderToFiles(nullptr, nullptr, nullptr, sixteenBit(doc), false)) {
        notSavedBox(parent);
        return;
    }
    // A multi-row panorama renders only its connected images: one file per layer it renders.
    const int layers = doc->renderToFilesLayers();
    for (int i = 0; i < layers; ++i) {
        const std::wstring file = cbl::fileCommands::seriesFileName(path, counter + 1);
        // The layer as the document describes it; a render that names no line provider wrote nothing.
        cbl::_SimpleImage target{};
        // The checks run left to right: the failure flag is read only after this layer was
        // rendered, and both the line function and its source must be set before the plug-in may
        // pull lines.
        bool written = doc->RenderToFile(i, &target) && !cbl::ExportLayers::render2f.layerFailed &&
                       target.getLine && target.source;
        if (written) {
            // Lives in the same block as the record that points to it, and so outlasts the plug-in
            // call below.
            Profile profile;
            cbl::_FormatRecord record = exportRecord(doc, file, profile);
            // The three pixel types are set alike, to the type of the rendered layer.
            record.filePixelType = record.pixelType = record.dataPixelType = int32_t(target.pixelType);
            record.width = target.width;
            record.height = target.height;
            record.readLineProc = reinterpret_cast<cbl::format::LineProc>(target.getLine);
            record.readUnlockProc = target.unlockLine;
            // Passed along with the line function, which comes from the same rendered layer; the
            // two belong together.
            record.readLineContext = target.source;
            // Starts at 0 so that a plug-in which never sets an answer counts as failed.
            uint64_t answer = 0;
            entry(cbl::format::kWrite, &record, &answer);
            written = answer != 0;
        }
        if (!written)
            notSavedBox(parent);
        // Advances after a failure too, so numbers keep matching layers: if the second of three
        // fails, files 1 and 3 exist and 2 is left out.
        ++counter;
    }
    // Pairs with the successful InitRenderToFiles above. The loop has no early exit, so this is
    // reached however many layers failed.
    doc->ExitRenderToFiles();
}

// The common path of the three export commands: check, set up the shared save dialog, ask for a
// name, then write under a wait cursor.
void exportLayers(VexoraQT& main, LayerExport kind)
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    if (!doc || !SaveLayerDialog || !Formats)
        return;
    // The series is exempt because the limit is for one file holding all layers, while there each
    // layer gets its own.
    if (kind != LayerExport::Series && !main.checkPSD_TIFF_Limit(doc, kind == LayerExport::Psd))
        return;
    const ExportTexts texts = textsOf(kind);
    SaveLayerDialog->fileName = QString::fromStdWString(cbl::fileCommands::pathBase(doc->name));
    SaveLayerDialog->title = tr(texts.title);
    SaveLayerDialog->SetFilter(tr(texts.filter));
    SaveLayerDialog->formatId = kind == LayerExport::Psd ? Formats->psdId : Formats->tiffId;
    SaveLayerDialog->SetFilterIndex(1);
    SaveLayerDialog->parent = &main;

    const cbl::CurrentFolderKeeper keeper;
    // The document's own folder is preferred; a name without a folder falls back to the one used
    // for the last layer export.
    std::wstring folder = extractFilePath(doc->name);
    if (folder.empty())
        folder = cbl::globalConfig.saveLayerDir;
    QDir::setCurrent(QString::fromStdWString(folder));
    SaveLayerDialog->directory = QString::fromStdWString(folder);
    // Overrides the file name set above, but only when the setting is on and the document's name
    // has no folder part.
    if (cbl::globalConfig.suggestNameFromSrc && extractFilePath(doc->name).empty())
        SaveLayerDialog->fileName = QString::fromStdWString(VexoraQT::SuggestNameFromSource(doc));
    if (!SaveLayerDialog->Execute())
        return;
    const std::wstring path = SaveLayerDialog->GetFileName();
    cbl::globalConfig.saveLayerDir = ExtractFilePath(path);
    {
        // The block ends the wait cursor before the view is repainted.
        const cbl::CommandWaitCursor wait;
        Progress::Show(0, nullptr);
        const std::wstring status = QObject::tr("Bilder exportieren").toStdWString();
        Progress::setStatusMsg(status.c_str());
        if (kind == LayerExport::Series)
            writeSeries(&main, window, doc, path);
        else
            writeLayered(&main, doc, path, kind == LayerExport::Psd);
        // Needed for the series, which does not close the display itself, also not on its early
        // returns. The layered export has already closed it by then.
        Progress::Close();
    }
    cbl::refresh::repaintView(window);
}

} // namespace

void VexoraQT::on_action_exportPSDLayers_triggered()
{
    exportLayers(*this, LayerExport::Psd);
}

void VexoraQT::on_actionExportTIFFSeries_triggered()
{
    exportLayers(*this, LayerExport::Series);
}

void VexoraQT::on_actionExportMultipageTIFF_triggered()
{
    exportLayers(*this, LayerExport::Pages);
}
