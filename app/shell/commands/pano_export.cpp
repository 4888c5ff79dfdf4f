#include "app/shell/commands/pano_export.h"

#include "app/shell/cmdline/cmdline.h"
#include "app/shell/commands/file_commands.h"
#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/cmdline/write_jpeg.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_section.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/user_feedback.h"
#include "engine/imaging/stream/stream_image.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>

cbl::_VXAQTVRRecord rec{};
ExportAppletEntry exportAppletEntry = &export_applet;

namespace {

constexpr size_t kPathChars = PanoExport::kPathChars;

// The bridge's state between the two steps; the record points into it.
cbl::PanoramaBase* panorama = nullptr;
wchar_t program_path[kPathChars];
wchar_t path[kPathChars];
wchar_t htmlPath[kPathChars];
wchar_t initPath_w[kPathChars];
std::wstring temp;
std::wstring appdatadirw;
// The last dialog step handed the library a page path that no save step has used yet.
bool prepared = false;
// A page the library could not write, proposed again for the same document until a page is
// written, so that the retry starts from what the photographer chose. The document is only
// compared, never used; its name guards against a new document at the same address.
const cbl::PanoramaBase* retryDocument = nullptr;
std::wstring retryDocumentName;
std::wstring retryPage;

constexpr size_t kViewBlobBytes = 48;
constexpr size_t kSmallestBlob = 8;

// A path that does not fit is refused, never cut: a shorter path would name another file.
bool copyPath(wchar_t* buffer, const std::wstring& text)
{
    if (text.size() >= kPathChars || text.find(L'\0') != std::wstring::npos)
        return false;
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = L'\0';
    return true;
}

QString saveFailedText()
{
    return QCoreApplication::translate("QObject", "Fehler beim Speichern! Datenträger voll oder schreibgeschützt!");
}

void report(const QString& text, bool quiet)
{
    if (quiet) {
        const std::wstring line = text.toStdWString();
        CmdLineProcessor::consoleLog(L"%ls", line.c_str());
        return;
    }
    cbl::showErrorBox(text, QCoreApplication::translate("QObject", "Fehler"));
}

// A failed save told once: the library has shown the unwritable page itself (result 1) when it
// had a window to show it over; the disk is not to blame then.
void reportSaveFailure(int result)
{
    if (result == 1 && rec.parent)
        return;
    report(result == 5 ? QCoreApplication::translate(
                             "QObject", "Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!")
                       : saveFailedText(),
           false);
}

long callLibrary(unsigned command, void* io)
{
    return exportAppletEntry(command, &rec, static_cast<unsigned long*>(io));
}

// A project block goes to the library only when the length it declares is the block's own
// size: the library reads it by that length.
uint8_t* checkedBlob(uint8_t* block, size_t bytes, size_t exactBytes)
{
    if (!block || bytes < kSmallestBlob || (exactBytes && bytes != exactBytes))
        return nullptr;
    int32_t declared = 0;
    std::memcpy(&declared, block, sizeof declared);
    return declared >= 0 && static_cast<size_t>(declared) == bytes ? block : nullptr;
}

// The library's blob (get command), copied by its declared length when that is plausible, then
// freed (free command).
void fetchBlob(unsigned getCommand, unsigned freeCommand, uint8_t*& block, size_t& bytes)
{
    const unsigned char* blob = nullptr;
    callLibrary(getCommand, &blob);
    block = nullptr;
    bytes = 0;
    int32_t declared = 0;
    if (blob)
        std::memcpy(&declared, blob, sizeof declared);
    if (declared >= static_cast<int32_t>(kSmallestBlob) && static_cast<size_t>(declared) <= PanoExport::kLargestBlob) {
        bytes = static_cast<size_t>(declared);
        block = new uint8_t[bytes];
        std::memcpy(block, blob, bytes);
    }
    callLibrary(freeCommand, nullptr);
}

void storeSettingsBlob(cbl::PanoramaOptions& options)
{
    uint8_t* block = nullptr;
    size_t bytes = 0;
    fetchBlob(cbl::exportGetConfig, cbl::exportFreeConfig, block, bytes);
    options.setViewerConfig(block, bytes);
}

void storeViewBlob(cbl::PanoramaOptions& options)
{
    uint8_t* block = nullptr;
    size_t bytes = 0;
    fetchBlob(cbl::exportGetFov, cbl::exportFreeFov, block, bytes);
    options.setViewerView(block, bytes);
}

// Both steps: pan 0 at the image's left edge, as the tiles and hotspots have it.
void fillExtents(cbl::PanoramaBase* document)
{
    const cbl::_tFOVSection s = cbl::panoramaSection(document);
    const cbl::PanoramaOptions& o = *document->options;
    const double span = s.panMax - s.panMin;
    rec.tiltMin = s.tiltMin;
    rec.tiltMax = s.tiltMax;
    rec.zero040 = 0;
    rec.panMin = 0;
    rec.panMax = span;
    rec.zero058 = 0;
    if (document->panoramaType == 2)
        rec.full360 = span >= 359.99 ? 1 : 0;
    else
        rec.full360 = o.panoConfig.full360 ? 1 : 0;
    rec.spherical = cbl::panoramaIsSpherical(document) ? 1 : 0;
    const double* view = o.panoConfig.viewerValues;
    rec.viewPan = view[0];
    rec.viewTilt = view[1];
    rec.viewHFov = view[2];
    rec.viewFovMin = view[3];
    rec.viewFovMax = view[4];
}

void fillCallbacks()
{
    rec.progressStep = &Progress::setProgress;
    rec.progressShow = [](int cancelEnabled) { Progress::Show(cancelEnabled); };
    rec.progressClose = &Progress::Close;
    rec.writeJPEG = &WriteJPEG;
    rec.showJPEGOptions = &ShowJPEGOptions;
    rec.fovPreview = &fovPreview;
    rec.writeTiledImageData = &WriteTiledImageData;
    rec.exportResourceHotspot = &ExportResourceHotspot;
    rec.getDpiScale = &GetDpiScale;
    rec.applyDpiScale = &ApplyDpiScale;
    rec.getJsonLocationData = &GetJsonLocationData;
    rec.hasLocationData = &HasLocationData;
    rec.editLocationData = &EditLocationData;
}

void fillPageSettings()
{
    const cbl::_CONFIG& c = cbl::globalConfig;
    rec.pageWidth = c.appletWinX;
    rec.pageHeight = c.appletWinY;
    rec.pageWidthPct = c.appletWinXPct;
    rec.pageHeightPct = c.appletWinYPct;
    rec.pageUnit = c.appletWinUnit != 0 ? 1 : 0;
    rec.pageAdjust = c.appletWinAdjust;
    rec.jpegQuality = c.appletJpegQuality;
}

void storePageSettings()
{
    cbl::_CONFIG& c = cbl::globalConfig;
    c.appletWinX = rec.pageWidth;
    c.appletWinY = rec.pageHeight;
    c.appletWinXPct = rec.pageWidthPct;
    c.appletWinYPct = rec.pageHeightPct;
    c.appletWinUnit = rec.pageUnit;
    c.appletWinAdjust = rec.pageAdjust;
    c.appletJpegQuality = rec.jpegQuality;
}

std::pair<int, int> imageSize(void* image, int kind)
{
    if (kind == 0) {
        const auto* p = static_cast<const cbl::PanoImage*>(image);
        return {p->width, p->height};
    }
    const auto* s = static_cast<const cbl::VXRenderer::StreamImage*>(image);
    return {s->width, s->height};
}

} // namespace

std::wstring PanoExport::proposedPath(cbl::PanoramaBase* document)
{
    const cbl::_CONFIG& c = cbl::globalConfig;
    std::wstring folder = c.useImportAsExportDir ? c.importDir : c.appletSaveDir;
    const std::wstring documentName = document ? document->name : std::wstring();
    std::wstring name = ExtractFileName(documentName);
    if (c.suggestNameFromSrc && extractFilePath(documentName).empty())
        name = VexoraQT::SuggestNameFromSource(document);
    const std::wstring extension = getFileExtension(name);
    if (!extension.empty() && extension.size() < name.size())
        name.resize(name.size() - extension.size() - 1);
    cbl::addSeparator(folder);
    return folder + name;
}

namespace {

// The library's settings and view go back into the project, replacing what it was handed.
void takeBackProjectSettings(cbl::PanoramaOptions& options)
{
    options.setViewerConfig(nullptr, 0);
    options.setViewerView(nullptr, 0);
    storeSettingsBlob(options);
    storeViewBlob(options);
}

// The record for an export of the document: the buffers, callbacks, extents, folders and page
// settings. False (the failure told) when a path does not fit its buffer.
bool fillRecord(cbl::PanoramaBase* document, int width, int height, bool noDialog, const std::wstring& callerPath)
{
    panorama = document;
    prepared = false;
    htmlPath[0] = L'\0';
    path[0] = L'\0';
    if (!document || !document->options)
        return false;
    const std::wstring proposal = PanoExport::proposedPath(document);
    std::wstring program = ExeDir;
    cbl::addSeparator(program);
    const std::wstring& initial = callerPath.empty() ? proposal : callerPath;
    if (!copyPath(program_path, program) || !copyPath(initPath_w, initial)
        || (callerPath.empty() && !copyPath(path, proposal))) {
        initPath_w[0] = L'\0';
        report(saveFailedText(), noDialog);
        return false;
    }
    if (!callerPath.empty() && !copyPath(path, proposal))
        path[0] = L'\0';

    rec.image = nullptr;
    rec.imageKind = 1;
    rec.width = width;
    rec.height = height;
    fillCallbacks();
    fillExtents(document);
    temp = cbl::globalConfig.tempPath;
    rec.tempDir = temp.c_str();
    rec.hiQualityMotion = cbl::globalConfig.hiQualityMotion ? 1 : 0;
    rec.parent = PanoMain;
    rec.zero0B0 = nullptr;
    rec.initPath = initPath_w;
    rec.value0C0 = 100;
    rec.hotspots = document->hotspots ? &document->hotspots->list : nullptr;
    rec.htmlPath = htmlPath;
    rec.zero0E0 = nullptr;
    rec.programDir = program_path;
    rec.colorManagement = document->colorManagement;
    appdatadirw = AppDataDir;
    cbl::addSeparator(appdatadirw);
    rec.appDataDir = appdatadirw.c_str();
    rec.screensaverQuality = cbl::globalConfig.scrQuality;
    rec.zero12C = 0;
    rec.zero134 = 0;
    rec.context = document;
    rec.flatImage = document->panoramaType == 1 ? 1 : 0;
    fillPageSettings();
    rec.noDialog = noDialog ? 1 : 0;
    return true;
}

// The project's settings and view handed to the library; the library ends its own exceptions,
// these guards keep a step from ending the program.
void loadProjectSettings(cbl::PanoramaOptions& options)
{
    uint8_t* settingsBlob = checkedBlob(options.viewerConfig, options.viewerConfigBytes, 0);
    uint8_t* viewBlob = checkedBlob(options.viewerView, options.viewerViewBytes, kViewBlobBytes);
    try {
        callLibrary(cbl::exportSetConfig, &settingsBlob);
    } catch (...) {
    }
    try {
        callLibrary(cbl::exportSetFov, &viewBlob);
    } catch (...) {
    }
}

unsigned long guardedCall(unsigned command)
{
    unsigned long result = 0;
    try {
        callLibrary(command, &result);
    } catch (...) {
    }
    return result;
}

} // namespace

const wchar_t* PanoExport::exportAppletShowDialog(cbl::PanoramaBase* document, int width, int height,
                                                  bool noDialog, std::wstring callerPath)
{
    if (!fillRecord(document, width, height, noDialog, callerPath))
        return htmlPath;
    cbl::PanoramaOptions& options = *document->options;
    loadProjectSettings(options);
    guardedCall(cbl::exportShowDialog);

    if (!noDialog) {
        takeBackProjectSettings(options);
        storePageSettings();
    }
    htmlPath[kPathChars - 1] = L'\0';
    prepared = htmlPath[0] != L'\0';
    return htmlPath;
}

int PanoExport::exportFromWindow(cbl::PanoramaBase* document)
{
    if (!document || !document->options || !document->panoImage)
        return -1;
    cbl::PanoImage* image = document->panoImage;
    const bool retry = document == retryDocument && document->name == retryDocumentName;
    if (!fillRecord(document, image->width, image->height, false, retry ? retryPage : std::wstring()))
        return -1;
    rec.image = image;
    rec.imageKind = 0;
    cbl::PanoramaOptions& options = *document->options;
    loadProjectSettings(options);
    unsigned long result = guardedCall(cbl::exportShowDialog);
    if (result == 0)
        result = guardedCall(cbl::exportSave); // 0 also after a cancel
    const int outcome = static_cast<int>(static_cast<uint32_t>(result));
    takeBackProjectSettings(options);
    if (outcome != 0) {
        Progress::Close();
        reportSaveFailure(outcome);
        // What the photographer chose in the dialog is kept for the retry: its settings went
        // into the project above, its page size goes into the settings, its page is proposed.
        htmlPath[kPathChars - 1] = L'\0';
        if (htmlPath[0] != L'\0') {
            storePageSettings();
            retryDocument = document;
            retryDocumentName = document->name;
            retryPage = htmlPath;
        }
        return outcome;
    }
    // The library names the written page there; after a cancel the buffer is empty.
    initPath_w[kPathChars - 1] = L'\0';
    if (initPath_w[0] == L'\0')
        return 0;
    const std::wstring page = initPath_w;
    retryDocument = nullptr;
    retryPage.clear();
    cbl::globalConfig.appletSaveDir = ExtractFilePath(page);
    storePageSettings();
    double* view = options.panoConfig.viewerValues;
    view[0] = rec.viewPan;
    view[1] = rec.viewTilt;
    view[2] = rec.viewHFov;
    view[3] = rec.viewFovMin;
    view[4] = rec.viewFovMax;
    if (getFileExtensionLA(document->name) != "vxp")
        document->name = cbl::fileCommands::pathBase(page) + L".vxp";
    return 0;
}

int PanoExport::exportAppletSaveImage(cbl::PanoramaBase* document, void* image, int kind, bool quiet)
{
    // The record's hotspots, colour management and folders belong to the dialog step's
    // document; a save without that step would write to no chosen page. Quietly, as a render
    // hands every image over whether an export was prepared or not.
    if (!prepared || !document || document != panorama || !document->options || !image
        || (kind != 0 && kind != 1)) {
        if (!quiet)
            report(saveFailedText(), false);
        return -1;
    }
    prepared = false;
    rec.image = image;
    rec.imageKind = kind;
    const auto [w, h] = imageSize(image, kind);
    rec.width = w;
    rec.height = h;
    fillExtents(document);
    rec.parent = PanoMain;
    rec.context = document;

    unsigned long io = 0;
    callLibrary(cbl::exportSave, &io);
    const int result = static_cast<int>(static_cast<uint32_t>(io));
    if (result == 0) {
        cbl::PanoramaOptions& options = *document->options;
        options.setViewerConfig(nullptr, 0);
        options.setViewerView(nullptr, 0);
        storeSettingsBlob(options);
        return 0;
    }
    if (quiet)
        return result;
    Progress::Close();
    reportSaveFailure(result);
    return result;
}
