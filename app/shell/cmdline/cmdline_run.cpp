// The command line's two runs: a list of images loaded, aligned, rendered and written, or a
// project finished, each in a document window of its own; each ends with the exit status of
// its first failure.
#include "app/shell/cmdline/cmdline.h"
#include "app/shell/cmdline/cmdline_windows.h"
#include "app/shell/cmdline/english_messages.h"
#include "app/shell/commands/command_frame.h"
#include "app/shell/cmdline/exit_status.h"
#include "app/shell/cmdline/output_guard.h"
#include "app/shell/format_plugins.h"
#include "app/shell/commands/pano_export.h"
#include "app/shell/progress.h"
#include "app/shell/startup.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/cmdline/write_jpeg.h"
#include "common/file_utils.h"
#include "common/memory_shortage.h"
#include "common/path_utils.h"
#include "common/printable_text.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
// The viewer export's result of the last SaveInteractiveProc; -1 when nothing was handed over.
int g_viewerResult = -1;
// When this run started: temporaries older than that were left by a run that was killed.
QDateTime g_runStart;
} // namespace

void SaveInteractiveProc(void* image, int part)
{
    g_viewerResult = PanoExport::exportAppletSaveImage(cbl::cmdline::activeDocument(), image, part, true);
}

namespace {

// Until the project file can be read: a project begins with "VXPF" and a version byte below 47.
bool looksLikeProject(const std::wstring& path) { return cbl::ProjectFile::isProject(path); }

// The settings a run overrides are the run's alone: they go back before the settings are saved.
class ConfigOverrides {
public:
    ConfigOverrides()
        : importDir_(cbl::globalConfig.importDir), interpolation_(cbl::globalConfig.stitch.interpolation),
          fillGaps_(cbl::globalConfig.stitch.fillGaps)
    {
    }
    ~ConfigOverrides()
    {
        cbl::globalConfig.importDir = importDir_;
        cbl::globalConfig.stitch.interpolation = interpolation_;
        cbl::globalConfig.stitch.fillGaps = fillGaps_;
    }
    ConfigOverrides(const ConfigOverrides&) = delete;
    ConfigOverrides& operator=(const ConfigOverrides&) = delete;

private:
    std::wstring importDir_;
    int32_t interpolation_;
    int32_t fillGaps_;
};

// What the run is doing, for the message of a failed allocation.
const wchar_t* g_doing = L"starting the run";
bool g_memoryTold = false;

// A step that failed after an allocation failed is told as what it was, once, with one status.
int tellMemoryShortage()
{
    if (!g_memoryTold)
        CmdLineProcessor::consoleLog(L"Not enough memory while %ls", g_doing);
    g_memoryTold = true;
    return cbl::exitStatus::outOfMemory;
}

} // namespace

void CmdLineProcessor::endShortOfMemory()
{
    tellMemoryShortage();
    std::fflush(nullptr);
    std::_Exit(cbl::exitStatus::outOfMemory);
}

namespace {

// The first failure decides the exit status; every failure is told on stderr.
struct Outcome {
    int status = cbl::exitStatus::success;
    void doing(const wchar_t* step) { g_doing = step; }
    void fail(int failure, const wchar_t* message)
    {
        if (cbl::memoryShortage::noted()) {
            failure = tellMemoryShortage();
        } else {
            CmdLineProcessor::consoleLog(L"%ls", message);
        }
        if (status == cbl::exitStatus::success)
            status = failure;
    }
    void fail(int failure, const QString& message) { fail(failure, message.toStdWString().c_str()); }
};

// Output paths resolve in the folder the program started in.
std::wstring absolutePath(const std::wstring& path)
{
    if (path.empty())
        return path;
    return QFileInfo(QString::fromStdWString(path)).absoluteFilePath().toStdWString();
}

// Relative input names are found in the input folder (itself relative to the start folder).
std::vector<std::wstring> inputFiles(const CmdLineRun& run)
{
    const QDir folder(run.inputDir.isEmpty() ? QDir::currentPath() : QDir(run.inputDir).absolutePath());
    std::vector<std::wstring> files;
    for (const std::wstring& name : run.inputs)
        files.push_back(QDir::cleanPath(folder.absoluteFilePath(QString::fromStdWString(name))).toStdWString());
    return files;
}

bool nonEmptyFile(const std::wstring& path)
{
    const QFileInfo info(QString::fromStdWString(path));
    return info.isFile() && info.size() > 0;
}

// "Error loading images", with the file it stopped at and why.
QString loadFailureMessage()
{
    const cbl::LoadFailure& failure = cbl::lastLoadFailure;
    if (failure.file.empty())
        return QStringLiteral("Error loading images");
    return QStringLiteral("Error loading images: %1: %2")
        .arg(cbl::printableName(QString::fromStdWString(failure.file)),
             cbl::printableName(QString::fromStdWString(failure.reason)));
}

// The text of a reader's result, as the main window shows it.
const wchar_t* loadFailureText(int result)
{
    switch (result) {
    case cbl::ProjectFile::loadNotFound: return L"file not found";
    case cbl::ProjectFile::loadMissingImage: return L"an image of the project was not found";
    case cbl::ProjectFile::loadImagesFailed: return L"the images could not be loaded";
    case cbl::ProjectFile::loadCanceled: return L"cancelled";
    case cbl::ProjectFile::loadSizeChanged: return L"the size of an image has changed";
    case cbl::ProjectFile::loadBroken: return L"the project file is damaged";
    default: return L"not a project file";
    }
}

// The project in a window of its own; null, told, when it cannot be opened.
MDIChildWin* openProject(const std::wstring& file, bool attended, Outcome& out)
{
    MDIChildWin* window = cbl::cmdline::openProjectWindow(file, attended);
    if (window && window->project && window->project->document)
        return window;
    const ProjectLoadReport& load = VexoraQT::lastLoad;
    if (cbl::memoryShortage::noted()) {
        out.fail(cbl::exitStatus::notLoaded, L"");
        return nullptr;
    }
    if (load.result == cbl::ProjectFile::loadMissingImage)
        CmdLineProcessor::consoleLog(L"Error loading project %ls: image %ls not found", file.c_str(),
                                     load.missingImage.c_str());
    else
        CmdLineProcessor::consoleLog(L"Error loading project %ls: %ls", file.c_str(), loadFailureText(load.result));
    if (out.status == cbl::exitStatus::success)
        out.status = cbl::exitStatus::notLoaded;
    return nullptr;
}

// The viewer export's two steps without dialog, quietly: the command line reports the failure.
bool prepareViewer(const CmdLineRun& run, cbl::PanoramaBase& document, int width, int height)
{
    const std::wstring viewer = absolutePath(run.viewerPath);
    g_viewerResult = -1;
    return PanoExport::exportAppletShowDialog(&document, width, height, true, viewer)[0] != L'\0';
}

// After a failed write of output: the reason, when it is a full disk, and where.
void tellFullDisk(const std::wstring& output)
{
    const std::wstring folder = QFileInfo(QString::fromStdWString(output)).absolutePath().toStdWString();
    int64_t freeBytes = 0;
    if (!output.empty() && cbl::diskNearlyFull(folder, &freeBytes))
        CmdLineProcessor::consoleLog(L"Out of disk space: the disk holding the folder %ls is full (%ls KB free)",
                                     folder.c_str(), std::to_wstring(freeBytes / 1024).c_str());
}

void checkViewer(const CmdLineRun& run, Outcome& out)
{
    if (g_viewerResult == 0)
        return;
    tellFullDisk(absolutePath(run.viewerPath));
    out.fail(cbl::exitStatus::outputFailed, L"Error saving interactive panorama!");
}

// As the image save leaves a document: named after the picture, as a project beside it, so
// that a later save of the project never writes over the JPEG.
void nameAfterOutput(MDIChildWin& window, const std::wstring& jpeg)
{
    window.project->document->name = cbl::changeFileType(jpeg, L".vxp");
    cbl::cmdline::refreshViews(&window);
}

// The images the alignment could not join to the others are left out of the panorama: each
// is named with the reason.
void tellDroppedImages(const cbl::PanoramaMultiRow& document)
{
    const std::vector<cbl::InputImage*>& joined = document.connectedImages;
    for (const cbl::InputImage* image : document.images) {
        if (!image || std::find(joined.begin(), joined.end(), image) != joined.end())
            continue;
        const QString name = image->fullImage ? QString::fromStdWString(image->fullImage->fileInfo.fileName)
                                              : QString();
        const QString message =
            image->features.empty()
                ? QCoreApplication::translate("CmdLineProcessor",
                                              "Das Bild %1 fehlt im Panorama: keine Merkmale gefunden")
                : QCoreApplication::translate("CmdLineProcessor",
                                              "Das Bild %1 fehlt im Panorama: keine Passpunkte zu den anderen Bildern");
        CmdLineProcessor::consoleLog(L"%ls", message.arg(cbl::printableName(name)).toStdWString().c_str());
    }
}

// Renders to disk, handing the render to the viewer export and writing the JPEG as asked.
void writeOutputs(const CmdLineRun& run, MDIChildWin& window, cbl::PanoramaMultiRow& document, Outcome& out)
{
    const std::wstring jpeg = absolutePath(run.jpegPath);
    const CmdRenderSize size = CmdLineProcessor::renderSettings(
        run.params, document, jpeg.empty() ? kViewerSideLimit : kJpegSideLimit);
    cbl::ImgMetadata* metadata =
        cbl::globalConfig.keepExif && !document.images.empty() ? &document.images[0]->metadata : nullptr;
    Progress::Show(1);
    bool viewerReady = false;
    if (!run.viewerPath.empty()) {
        viewerReady = prepareViewer(run, document, size.width, size.height);
        if (!viewerReady)
            out.fail(cbl::exitStatus::outputFailed, L"Error saving interactive panorama!");
    }
    // Without a JPEG file the render is made for the viewer export alone.
    if (viewerReady || !jpeg.empty()) {
        ImageSaving saving;
        const int jpegId = panoInterface.getJPGFilterID ? panoInterface.getJPGFilterID() : ::Formats->jpegId;
        if (!saving.saveDiskRenderImgAndFlash(*::Formats, &document, metadata, jpeg, jpegId, SaveInteractiveProc,
                                              true) ||
            (!jpeg.empty() && !nonEmptyFile(jpeg))) {
            tellFullDisk(jpeg);
            out.fail(cbl::exitStatus::outputFailed, L"Error saving panorama!");
        } else {
            if (!jpeg.empty())
                nameAfterOutput(window, jpeg);
            if (viewerReady)
                checkViewer(run, out);
        }
    }
    Progress::Close();
}

bool asksForOutput(const CmdLineRun& run)
{
    return !run.jpegPath.empty() || !run.viewerPath.empty();
}

QStringList qtPaths(const std::vector<std::wstring>& paths)
{
    QStringList list;
    for (const std::wstring& path : paths)
        list << QString::fromStdWString(path);
    return list;
}

// The source files of a loaded document, which its outputs must not replace either.
std::vector<std::wstring> documentSources(const cbl::PanoramaBase& document)
{
    std::vector<std::wstring> files;
    for (const cbl::InputImage* image : document.images)
        if (image && image->fullImage && !image->fullImage->fileInfo.fileName.empty())
            files.push_back(image->fullImage->fileInfo.fileName);
    return files;
}

// Once per run, before anything is rendered: false, told, when an output would replace one
// of sources or cannot be written.
bool outputsAllowed(const CmdLineRun& run, const std::vector<std::wstring>& sources, Outcome& out)
{
    const QStringList inputs = qtPaths(sources);
    const QString jpeg = QString::fromStdWString(absolutePath(run.jpegPath));
    const QString viewer = QString::fromStdWString(absolutePath(run.viewerPath));
    const QString jpegProblem = jpeg.isEmpty() ? QString() : cbl::cmdline::outputProblem(jpeg, inputs);
    const QString viewerProblem = viewer.isEmpty() ? QString() : cbl::cmdline::viewerProblem(viewer, inputs);
    if (jpegProblem.isEmpty() && viewerProblem.isEmpty()) {
        if (!jpeg.isEmpty())
            cbl::cmdline::removeStaleTemporaries(jpeg, g_runStart);
        return true;
    }
    if (!jpegProblem.isEmpty()) {
        out.fail(cbl::exitStatus::outputFailed, jpegProblem);
        out.fail(cbl::exitStatus::outputFailed, L"Error saving panorama!");
    }
    if (!viewerProblem.isEmpty()) {
        out.fail(cbl::exitStatus::outputFailed, viewerProblem);
        out.fail(cbl::exitStatus::outputFailed, L"Error saving interactive panorama!");
    }
    return false;
}

// The JPEG and the viewer export of one run never write one file.
bool outputsApart(const CmdLineRun& run, Outcome& out)
{
    if (run.jpegPath.empty() || run.viewerPath.empty())
        return true;
    const QString clash = cbl::cmdline::outputsClash(QString::fromStdWString(absolutePath(run.jpegPath)),
                                                     QString::fromStdWString(absolutePath(run.viewerPath)));
    if (clash.isEmpty())
        return true;
    out.fail(cbl::exitStatus::commandLineError, clash);
    return false;
}

// Combinations that can do nothing: told before anything is loaded.
bool checkRequest(const CmdLineRun& run, bool haveInput, Outcome& out)
{
    const cmdParameters& p = run.params;
    if (!haveInput && (p.align || p.render || asksForOutput(run))) {
        out.fail(cbl::exitStatus::commandLineError, L"No input images");
        return false;
    }
    if (p.render && !asksForOutput(run) && run.kind == CmdLineRun::Kind::imageList) {
        out.fail(cbl::exitStatus::commandLineError, L"-pR needs an output file (-o or -oi)");
        return false;
    }
    if (asksForOutput(run) && !p.render) {
        out.fail(cbl::exitStatus::commandLineError, L"-o and -oi need -pR");
        return false;
    }
    if (run.kind == CmdLineRun::Kind::imageList && run.startMode != 2 && (p.align || p.render)) {
        out.fail(cbl::exitStatus::commandLineError, L"Aligning and rendering are available in the multi-row mode only");
        return false;
    }
    return outputsApart(run, out);
}

bool formatsReady(Outcome& out)
{
    std::string missing;
    if (cbl::startup::loadFormatPlugins(missing))
        return true;
    const std::wstring name = QString::fromStdString(missing).toStdWString();
    out.doing(L"loading the image format plug-ins");
    const std::wstring message = L"Required image format not available: " + name;
    out.fail(cbl::exitStatus::formatMissing, message.c_str());
    return false;
}

int imageListRun(const CmdLineRun& run)
{
    Outcome out;
    MDIChildWin* window = cbl::cmdline::newRunWindow();
    if (window)
        cbl::cmdline::applyStartMode(run.startMode);
    if (!checkRequest(run, !run.inputs.empty(), out) || run.inputs.empty())
        return out.status;
    if (!window || !window->project || !window->project->document) {
        out.fail(cbl::exitStatus::notLoaded, L"Error loading images: no document window");
        return out.status;
    }
    if (!formatsReady(out))
        return out.status;
    const cmdParameters& params = run.params;
    // The task switch may have given the window a new project.
    cbl::PanoramaBase* document = window->project->document;
    auto* multiRow = run.startMode == 2 ? dynamic_cast<cbl::PanoramaMultiRow*>(document) : nullptr;
    if (multiRow) {
        multiRow->options->panoConfig.detection = params.quality;
        multiRow->redetect = SetRegistrationQuality(&multiRow->options->registration, params.quality);
    }

    std::vector<std::wstring> files = inputFiles(run);
    if (asksForOutput(run) && !outputsAllowed(run, files, out))
        return out.status;
    cbl::globalConfig.importDir = extractFilePath(files.front());
    bool loaded = false;
    {
        const cbl::CommandWaitCursor cursor;
        out.doing(L"loading the images");
        Progress::Show(0);
        loaded = document->loadImages(files, cbl::globalConfig.exifAutoRotate, nullptr, cbl::globalConfig.mpsr, true);
        Progress::Close();
        if (!loaded)
            out.fail(cbl::exitStatus::notLoaded, loadFailureMessage());
        cbl::cmdline::showLoadedImages(window);
    }

    // Only multi-row documents get here with work to do (checkRequest).
    const bool asksForWork = params.align || params.render || asksForOutput(run);
    if (loaded && multiRow && !multiRow->images.empty() && asksForWork) {
        cmdParameters alignParams = params;
        out.doing(L"aligning the images");
        if (params.align)
            CmdLineProcessor::cmdAlign(alignParams, window, multiRow);
        if (multiRow->status->stitchState <= 9) {
            out.fail(cbl::exitStatus::notAligned, L"Panorama not aligned, nothing rendered");
        } else {
            if (params.align)
                tellDroppedImages(*multiRow);
            out.doing(L"rendering and writing the panorama");
            if (params.render)
                writeOutputs(run, *window, *multiRow, out);
        }
    }
    return out.status;
}

// The rendered panorama of a finished project into the asked outputs.
void writeProjectOutputs(const CmdLineRun& run, cbl::PanoramaBase& document, Outcome& out)
{
    const cbl::PanoImage* image = document.panoImage;
    if (!image) {
        if (asksForOutput(run) && out.status == cbl::exitStatus::success)
            out.fail(cbl::exitStatus::notAligned, L"Panorama not aligned, nothing rendered");
        return;
    }
    if (!run.viewerPath.empty()) {
        Progress::Show(1);
        if (!prepareViewer(run, document, image->width, image->height)) {
            out.fail(cbl::exitStatus::outputFailed, L"Error saving interactive panorama!");
        } else {
            g_viewerResult = PanoExport::exportAppletSaveImage(&document, document.panoImage, 0, true);
            checkViewer(run, out);
        }
        Progress::Close();
    }
    const std::wstring jpeg = absolutePath(run.jpegPath);
    if (jpeg.empty())
        return;
    Progress::Show(1);
    // The document keeps its name: a later save must not write the project over the JPEG.
    const bool written = WriteJPEG(document.panoImage, jpeg.c_str(), image->width, image->height,
                                   document.colorManagement);
    Progress::Close();
    if (!written || !nonEmptyFile(jpeg)) {
        tellFullDisk(jpeg);
        out.fail(cbl::exitStatus::outputFailed, L"Error saving panorama!");
    }
}

int projectRun(const CmdLineRun& run)
{
    Outcome out;
    if (PanoMain)
        PanoMain->startupPending = false;
    if (!outputsApart(run, out) || !formatsReady(out))
        return out.status;
    const std::vector<std::wstring> projectFile{absolutePath(run.projectPath)};
    if (asksForOutput(run) && !outputsAllowed(run, projectFile, out))
        return out.status;
    out.doing(L"loading the project");
    MDIChildWin* window = openProject(projectFile.front(), !run.quit, out);
    if (!window)
        return out.status;
    cbl::PanoramaBase* document = window->project->document;
    std::vector<std::wstring> sources = documentSources(*document);
    sources.push_back(projectFile.front());
    if (asksForOutput(run) && !outputsAllowed(run, sources, out))
        return out.status;
    auto* multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(document);
    if (multiRow && !multiRow->images.empty()) {
        cmdParameters params = run.params;
        out.doing(L"aligning the images");
        if (params.align)
            CmdLineProcessor::cmdAlign(params, window, multiRow);
        if (params.align && multiRow->status->stitchState > 9)
            tellDroppedImages(*multiRow);
        if (multiRow->status->stitchState <= 9 && (params.align || params.render)) {
            out.fail(cbl::exitStatus::notAligned, L"Panorama not aligned, nothing rendered");
        } else if (params.render) {
            CmdLineProcessor::renderSettings(params, *multiRow,
                                             run.jpegPath.empty() ? kViewerSideLimit : kJpegSideLimit);
            out.doing(L"rendering the panorama");
            Progress::Show(1);
            const bool rendered = multiRow->render();
            Progress::Close();
            if (!rendered)
                out.fail(cbl::exitStatus::outputFailed, L"Error saving panorama!");
            cbl::cmdline::refreshViews(window);
        }
    }
    // Any kind of document: a single-row project at its rendered level was rendered by the load.
    out.doing(L"writing the panorama");
    writeProjectOutputs(run, *document, out);
    return out.status;
}

} // namespace

int CmdLineProcessor::process(QStringList& args, bool& quit)
{
    const cbl::cmdline::EnglishMessages english(QString::fromStdWString(ExeDir));
    const CmdLineRun run = parse(args, looksLikeProject);
    if (!args.isEmpty())
        args.removeFirst();
    if (run.kind == CmdLineRun::Kind::help) {
        if (PanoMain)
            PanoMain->hide();
        printHelp(run.programPath);
        quit = true;
        return cbl::exitStatus::success;
    }
    quit = run.quit;
    g_runStart = QDateTime::currentDateTime();
    for (const QString& note : run.notes)
        consoleLog(L"%ls", cbl::printableName(note).toStdWString().c_str());
    if (!run.errors.isEmpty()) {
        for (const QString& error : run.errors)
            consoleLog(L"%ls", cbl::printableName(error).toStdWString().c_str());
        quit = true;
        return cbl::exitStatus::commandLineError;
    }
    const ConfigOverrides overrides;
    // Whatever a step throws ends the run with a message, never the program with an abort.
    try {
        return run.kind == CmdLineRun::Kind::project ? projectRun(run) : imageListRun(run);
    } catch (const std::bad_alloc&) {
        // The failure may have unwound through Qt's own code, which is not made for that: a
        // run that ends by itself ends here, before a window touches what was left half done.
        if (run.quit)
            CmdLineProcessor::endShortOfMemory();
        Progress::Close();
        quit = true;
        return tellMemoryShortage();
    } catch (const std::exception& e) {
        consoleLog(L"Error: %ls", cbl::printableName(QString::fromUtf8(e.what())).toStdWString().c_str());
    }
    Progress::Close();
    quit = true;
    return cbl::exitStatus::notLoaded;
}

