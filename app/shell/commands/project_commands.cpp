// The main window's operations on whole projects: new document windows, the task switch,
// opening, loading and saving project files, and the warning before a rendered panorama is
// thrown away.
#include "app/dialogs/open_dialogs.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/commands/command_frame.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "common/placeholders.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/renderer_3d.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

using cbl::globalConfig;
using namespace cbl::refresh;

namespace {

constexpr int kTabStripHeight = 47;
constexpr size_t kMissingCapacity = 1024;

// The document kind of a task-combo item.
cbl::tPanoramaType panoramaTypeOf(int comboIndex)
{
    switch (comboIndex) {
    case 1: return 0; // single-row
    case 2: return 1; // document
    default: return 2; // multi-row
    }
}

QString folderOfFile(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path)).absolutePath();
}

// The folder part of a path as the remembered folders keep it; "" for a bare name.
std::wstring folderPart(const std::wstring& path)
{
    return ExtractFilePath(path).empty() ? std::wstring() : folderOfFile(path).toStdWString();
}

// The window kind a project file asks for: multi-row when its header says so, else single-row
// (the reader tells a document apart itself).
cbl::tPanoramaType windowTypeOf(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(cbl::pano_header::kBytes);
    const bool multiRow = head.size() == cbl::pano_header::kBytes && head.startsWith("VXPF") &&
                          (static_cast<unsigned char>(head[9]) & 0x08) != 0;
    return multiRow ? 2 : 0;
}

// Gives the window a new, empty project of type with the old name and number, and the
// renderer, display properties and mouse handler of that kind.
void replaceProject(MDIChildWin* window, cbl::tPanoramaType type)
{
    cbl::PanoramaProject* old = window->project;
    auto* project = new cbl::PanoramaProject(old->document->name, old->status.documentNumber, type);
    const bool multi = type == 2;
    const bool overlayActive = window->renderer ? window->renderer->tooltip.active : true;
    // Everything that points at the old project goes before it does.
    delete window->mouseHandler;
    window->mouseHandler = nullptr;
    delete window->renderer;
    delete window->displayProps;
    window->project = project;
    window->renderer = multi ? new cbl::Renderer3D(project, window) : new cbl::PreviewRenderer(project, window);
    window->renderer->tooltip.active = overlayActive;
    window->displayProps = new cbl::DisplayProps(project, project->document, window, 0, globalConfig.editorGrid);
    if (multi)
        window->mouseHandler = new Mouse3DHandler(window, project, window->displayProps, window->renderer);
    else
        window->mouseHandler = new cbl::ImgSelectMouseHandler(window->displayProps, window->renderer, project,
                                                              project->document, window);
    window->DisplayModeTab->setFixedHeight(multi ? kTabStripHeight : 0);
    window->displayProps->UpdateScrollBars();
    if (project->status.stitchState <= 2)
        project->document->panoramaType = type;
    delete old;
}

// A failed read may have replaced the project's document: the views follow it.
void followDocument(MDIChildWin* window, cbl::PanoramaBase* before)
{
    if (!window->project || window->project->document == before)
        return;
    delete window->mouseHandler;
    window->mouseHandler = nullptr;
    delete window->renderer;
    window->renderer = nullptr;
    delete window->displayProps;
    window->displayProps = nullptr;
    window->firstInit();
}

QString loadFailureText(int result, const std::wstring& path)
{
    switch (result) {
    case cbl::ProjectFile::loadNotFound: {
        const char* text = QT_TRANSLATE_NOOP("QObject", "Datei %ls nicht gefunden!");
        return cbl::fillPlaceholders(QObject::tr(text), QString::fromUtf8(text), path);
    }
    case cbl::ProjectFile::loadRefused: return QObject::tr("Kein gültiges Panorama-Projekt!");
    case cbl::ProjectFile::loadBroken: return QObject::tr("Fehlerhaftes Panorama-Projekt!");
    case cbl::ProjectFile::loadSizeChanged:
        return QObject::tr("Die Größe eines oder mehrerer Einzelbilder stimmt nicht mehr mit der ursprünglichen "
                           "Größe überein!");
    default: return QString();
    }
}

// Declining the search for a moved photo leaves the project closed: the message says why.
QString missingImageText(const std::wstring& image, const std::wstring& project)
{
    const char* text = QT_TRANSLATE_NOOP("QObject", "Das Bild %ls wurde nicht gefunden.\nDas Projekt %ls wurde nicht geöffnet.");
    return cbl::fillPlaceholders(QObject::tr(text), QString::fromUtf8(text), image, project);
}

// The document window that shows the project file at path, null for none.
MDIChildWin* windowOfProject(QMdiArea* area, const std::wstring& path)
{
    const QFileInfo wanted(QString::fromStdWString(path));
    if (!wanted.exists())
        return nullptr;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        auto* w = dynamic_cast<MDIChildWin*>(sub);
        if (!w || !w->project || !w->project->document || !w->project->status.hasProjectFile)
            continue;
        const QFileInfo shown(QString::fromStdWString(w->project->document->name));
        if (shown.exists() && shown.canonicalFilePath() == wanted.canonicalFilePath())
            return w;
    }
    return nullptr;
}

void showLoadFailure(const QString& text)
{
    if (text.isEmpty() || !panoInterface.progMsgBoxError)
        return;
    std::wstring message = text.toStdWString(), caption;
    panoInterface.progMsgBoxError(&message[0], &caption[0]);
}

// The views of a loaded multi-row document: the input images before alignment, the flat view
// of an aligned one.
void showLoadedMultiRow(MDIChildWin* window)
{
    updateViews(window);
    window->EditMode(0);
    if (window->renderer)
        window->renderer->setInvalid();
    QTabWidget* tabs = window->DisplayModeTab;
    const int stage = window->project->status.stitchState;
    auto show = [&](QWidget* page) {
        const int index = tabs->indexOf(page);
        if (index < 0 || tabs->currentIndex() == index)
            return;
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(index);
        window->mainControlChanged(index);
    };
    if (stage < 6)
        show(window->InputImagesTab);
    else if (stage <= 10) {
        if (tabs->currentWidget() != window->View2DTab && tabs->currentWidget() != window->View3DTab)
            show(window->View2DTab);
        if (tabs->currentWidget() == window->View2DTab)
            window->ZoomFullView();
    }
    repaintView(window);
}

} // namespace

MDIChildWin* VexoraQT::createMDIChild(const std::wstring& name)
{
    auto* window = new MDIChildWin(nullptr, name, 2);
    mdiArea->addSubWindow(window);
    window->show();
    if (!startupPending && globalConfig.showProjectDialog)
        runProjectTypeDialog();
    ++documentCount;
    return window;
}

MDIChildWin* VexoraQT::onNewProject()
{
    if (closing || QApplication::activeModalWidget())
        return nullptr;
    return createMDIChild(tr("Neues Panorama ").toStdWString() + std::to_wstring(documentCount + 1));
}

void VexoraQT::modeIndexChanged(int index)
{
    ++modeRequests;
    lastModeIndex = index;
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    const cbl::tPanoramaType type = panoramaTypeOf(index);
    const cbl::tPanoramaType old = window->project->document->panoramaType;
    // The dock lists the document of one kind: it is built again for the new one.
    const bool hadManager = window->imageManager != nullptr;
    if (type != old)
        window->removeImageManager();
    if (window->project->status.stitchState <= 2) {
        // Between single row and document the images stay: the project now stores another kind.
        if (type != old && !window->project->document->images.empty())
            window->project->status.modified = true;
        window->project->document->panoramaType = type;
    }
    if ((type == 2) != (old == 2))
        replaceProject(window, type);
    if (window->imageManager)
        window->imageManager->document = window->project->document;
    if (hadManager)
        window->showImageManager();
    UpdateControls();
    if (window->renderer)
        window->renderer->tooltip.drawn = false;
    repaintView(window);
}

void VexoraQT::openProject(bool fromTypeDialog)
{
    if (!OpenProjectDialog)
        return;
    IOpenProjectDialog& dialog = *OpenProjectDialog;
    dialog.fileNames.clear();
    // The dialog starts in the folder; the process's current folder stays as it is.
    dialog.directory = QString::fromStdWString(globalConfig.loadProjDir);
    dialog.selectedFilter.clear();
    const QString chosen = cbl::prompts::openFile(this, dialog.title, dialog.directory,
                                                  dialog.nameFilters.join(QStringLiteral(";;")), &dialog.selectedFilter);
    if (!chosen.isEmpty()) {
        dialog.fileNames << chosen;
        loadProject(dialog.GetFileName(), fromTypeDialog);
        return;
    }
    // A cancelled open does not bring the project-type dialog back.
    showHelpOverlay(activeWindow());
}

bool VexoraQT::loadProject(const std::wstring& path, bool fromTypeDialog)
{
    VexoraQT* main = PanoMain;
    if (!main || !main->mdiArea)
        return false;
    // A second editable copy of one file would let one save overwrite the other's work.
    if (MDIChildWin* open = windowOfProject(main->mdiArea, path)) {
        main->mdiArea->setActiveSubWindow(open);
        open->raise();
        lastLoad = ProjectLoadReport{cbl::ProjectFile::loadOk, std::wstring()};
        main->UpdateControls();
        return true;
    }
    ++main->documentCount;
    const cbl::CommandWaitCursor wait;
    Progress::Type = 1;
    Progress::Show(1, main);
    if (progdlg)
        progdlg->setWindowTitle(QObject::tr("Projekt laden..."));
    const cbl::CurrentFolderKeeper folder;
    QDir::setCurrent(folderOfFile(path));

    auto* window = new MDIChildWin(nullptr, std::wstring(), windowTypeOf(path));
    main->mdiArea->addSubWindow(window);
    window->show();
    window->firstInit();

    int result = cbl::ProjectFile::loadBroken;
    int level = 0;
    std::wstring chosenFolder;
    lastLoad = ProjectLoadReport{result, std::wstring()};
    for (;;) {
        // Empty windows, the one made at start-up among them, make room for the project.
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList()) {
            auto* other = dynamic_cast<MDIChildWin*>(sub);
            if (other && other != window && other->project && other->project->document &&
                other->project->document->images.empty())
                other->close();
        }
        cbl::ProjectFile::altImagePath = chosenFolder;
        if (!window->project) {
            result = cbl::ProjectFile::loadBroken;
            break;
        }
        cbl::PanoramaBase* before = window->project->document;
        wchar_t missing[kMissingCapacity] = {};
        result = cbl::ProjectFile::loadProject(path, window->project, level, missing, kMissingCapacity,
                                               chosenFolder.empty() ? nullptr : chosenFolder.c_str());
        followDocument(window, before);
        lastLoad.result = result;
        if (result != cbl::ProjectFile::loadMissingImage)
            break;
        lastLoad.missingImage = missing;
        const int done = Progress::prev_done, all = Progress::prev_all;
        Progress::Close();
        chosenFolder = alternativePath(missing);
        Progress::Show(1, main);
        Progress::setProgress(done, all);
        if (chosenFolder.empty())
            break;
    }

    cbl::PanoramaProject* project = window->project;
    const int stage = project && project->document ? project->status.stitchState : 0;
    const bool loaded = project && project->document &&
                        (result == cbl::ProjectFile::loadOk || (result == cbl::ProjectFile::loadCanceled && stage > 0));
    if (loaded) {
        cbl::PanoramaBase* doc = project->document;
        doc->name = path;
        if (window->displayProps)
            window->displayProps->UpdateScrollBars();
        if (level < 2) {
            if (stage == 1 && project->editor) {
                project->editor->mode = cbl::tPanoEditMode(1);
                project->editor->current = -1;
            }
            window->EditMode(1);
        } else {
            enterMode(window, 0, 0);
        }
        zoomAsConfigured(activeWindow());
        globalConfig.loadProjDir = folderPart(path);
        if (!doc->images.empty()) {
            const cbl::InputImage* first = doc->images.front();
            std::wstring imageFolder =
                first && first->fullImage ? folderPart(first->fullImage->fileInfo.fileName) : std::wstring();
            if (imageFolder.empty())
                imageFolder = folderPart(doc->name);
            if (!imageFolder.empty())
                globalConfig.importDir = imageFolder;
        }
        updateViews(window);
        repaintView(window);
        window->notifyMain(cbl::events::contentChanged);
        if (doc->panoramaType == 2)
            showLoadedMultiRow(window);
        // The images were found in another folder: only a save keeps that folder, so closing
        // must ask.
        if (!chosenFolder.empty() || !cbl::ProjectFile::altImagePath.empty()) {
            project->status.modified = true;
            window->UpdateTitle();
        }
        Progress::Close();
    } else {
        if (result == cbl::ProjectFile::loadMissingImage)
            showLoadFailure(missingImageText(lastLoad.missingImage, path));
        else
            showLoadFailure(loadFailureText(result, path));
        Progress::Close();
        if (project)
            project->status.modified = false;
        // The empty window goes on as a new project: it needs that project's name.
        if (project && project->document && project->document->name.empty()) {
            project->document->name = tr("Neues Panorama ").toStdWString() + std::to_wstring(main->documentCount);
            window->UpdateTitle();
        }
        if (fromTypeDialog)
            QCoreApplication::postEvent(main, new QChildEvent(cbl::events::askProjectType, window));
        else
            showHelpOverlay(window);
    }
    main->UpdateControls();
    return loaded;
}

std::wstring VexoraQT::alternativePath(const std::wstring& missing)
{
    const char* text = QT_TRANSLATE_NOOP("QObject",
                                         "Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen "
                                         "Speicherort gefunden: %ls\nSollen die Bilder in einem anderen Verzeichnis "
                                         "gesucht werden?");
    const std::wstring question =
        cbl::fillPlaceholders(QObject::tr(text), QString::fromUtf8(text), missing).toStdWString();
    // Unattended the host answers No: a moved image fails the load instead of opening a dialog.
    if (!panoInterface.messageBoxQuestion ||
        panoInterface.messageBoxQuestion(question.c_str(), L"") != QMessageBox::Yes)
        return std::wstring();
    const QString chosen = cbl::prompts::folder(PanoMain, QObject::tr("Ordner auswählen:"), QString());
    return QDir::toNativeSeparators(chosen).toStdWString();
}

bool VexoraQT::saveProject(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return false;
    if (!window->project->status.hasProjectFile)
        return saveProjectAs(window);
    if (cbl::ProjectFile::saveProject(window->project->document->name, window->project))
        return true;
    cbl::prompts::box(PanoMain, QMessageBox::Critical, QObject::tr("Fehler!"),
                      QObject::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"), QMessageBox::Ok,
                      QMessageBox::Ok);
    return false;
}

bool VexoraQT::saveProjectAs(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return false;
    cbl::PanoramaBase* doc = window->project->document;
    if (doc->images.empty())
        return false;
    const cbl::CommandWaitCursor wait;
    const cbl::CurrentFolderKeeper folder;
    const std::wstring nameFolder = folderPart(doc->name);
    std::wstring start = nameFolder;
    if (start.empty())
        start = globalConfig.useImportAsExportDir ? globalConfig.importDir : globalConfig.saveProjDir;
    QDir::setCurrent(QString::fromStdWString(start));
    std::wstring proposal = doc->name;
    if (globalConfig.suggestNameFromSrc && nameFolder.empty()) {
        std::wstring prefix = start;
        if (!prefix.empty())
            cbl::addSeparator(prefix);
        proposal = prefix + SuggestNameFromSource(doc);
    }
    QString selected;
    const QString answer =
        cbl::prompts::saveFile(PanoMain, QObject::tr("Projekt speichern..."), QString::fromStdWString(proposal),
                               QObject::tr("Panorama Projekt (*.vxp);;Alle Dateien (*.*)"), &selected);
    bool saved = false;
    if (!answer.isEmpty()) {
        std::wstring path = QDir::toNativeSeparators(answer).toStdWString();
        if (getFileExtension(path).empty())
            path += L".vxp";
        saved = cbl::ProjectFile::saveProject(path, window->project);
        if (saved) {
            doc->name = path;
            globalConfig.saveProjDir = folderOfFile(path).toStdWString();
        } else {
            cbl::prompts::box(PanoMain, QMessageBox::Critical, QObject::tr("Fehler!"),
                              QObject::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"),
                              QMessageBox::Ok, QMessageBox::Ok);
        }
    }
    window->UpdateTitle();
    return saved;
}

bool VexoraQT::DiscardWarning(cbl::PanoramaBase* document)
{
    const char* lost = "";
    if (document && document->status && document->status->stitchState >= 12) {
        const bool hotspots = document->hotspots && !document->hotspots->list.empty();
        const bool edits = document->panoImage && !document->history.records.empty();
        if (hotspots && edits)
            lost = QT_TRANSLATE_NOOP("QObject", "Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!\n"
                   "Eingefügte Hotspots und Nachbearbeitungen gehen verloren.\nFortfahren?");
        else if (hotspots)
            lost = QT_TRANSLATE_NOOP("QObject", "Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!\n"
                   "Eingefügte Hotspots gehen verloren.\nFortfahren?");
        else if (edits)
            lost = QT_TRANSLATE_NOOP("QObject", "Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!\n"
                   "Nachbearbeitungen gehen verloren.\nFortfahren?");
    }
    if (!*lost)
        lost = QT_TRANSLATE_NOOP("QObject", "Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!\nFortfahren?");
    const QMessageBox::StandardButton answer =
        cbl::prompts::box(PanoMain, QMessageBox::Warning, QObject::tr("Hinweis"), QObject::tr(lost),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer != QMessageBox::Yes;
}
