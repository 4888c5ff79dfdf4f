/*
 * Implements a document window: it owns the project, display properties, renderer, mouse handler
 * and canvas, and ties them to the main window. The constructor builds the form and the project,
 * but the view objects wait for firstInit on the first show, because they need the document and
 * its type. Afterwards the stage in the project's status decides the title, and the editor's mode
 * decides which keys the canvas passes to the toolbox. Closing may ask to save and may be refused;
 * an accepted close destroys the window, and the destructor then releases everything it owns.
 */
#include "app/shell/docwindow/mdi_child_win.h"

#include "app/dialogs/clayout.h"
#include "app/shell/custom_events.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "common/placeholders.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/renderer_3d.h"
#include "common/file_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/document/panorama_project.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/render/render_image.h"
#include "engine/singlerow/disk_blending_sr.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

using cbl::globalConfig;

namespace {

constexpr int kTabWidth = 182;
constexpr int kTabStripHeight = 47;

// Free bytes on the path's drive; CheckTempDirSpace counts a negative result as 0.
int64_t systemFreeSpace(const std::wstring& path) { return cbl::freeSpaceOnDrive(path.c_str()); }

// What the render's disk-streamed blender keeps in the temporary folder: its estimate for a
// panorama of 60 % of the document's width, over the render images of the working images.
int64_t blenderShare(cbl::PanoramaBase* doc)
{
    std::vector<cbl::RenderImage> images;
    cbl::RenderImage::getRenderImages(doc->images, images, cbl::inputWorking, false, false, cbl::modeNearest,
                                      nullptr);
    // The planar kind and the full document area set here remain for type 1. A multi-row document
    // replaces them with its own section and any other type with its crop rectangle, each choosing
    // between spherical and cylindrical from the options.
    const std::pair<int32_t, int32_t> size = doc->SizeUpdate();
    cbl::tTransformType kind = cbl::transPlanar;
    cbl::_tFOVSection section{0.0, double(size.first), 0.0, double(size.second)};
    if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc)) {
        section = multi->section;
        kind = doc->options && doc->options->cylindricalOutput ? cbl::transCylindrical : cbl::transSpherical;
    } else if (doc->panoramaType != 1) {
        section = {doc->cropRect[0], doc->cropRect[1], doc->cropRect[2], doc->cropRect[3]};
        kind = doc->options && doc->options->panoConfig.horizonFlag ? cbl::transSpherical : cbl::transCylindrical;
    }
    cbl::VXRenderer::BlenderOptions options;
    // Width times 60 / 100 in whole numbers: 10000 pixels become 6000, with the height unchanged.
    // The blender is a local object used for its estimate alone.
    cbl::singlerow::DiskBlendingSR blender(section, kind, size.first * 60 / 100, size.second, false, options);
    return blender.memoryNeeded(images);
}

// The drive and the two numbers are already part of the text, so the box ignores them; they are in
// the signature for a replacement of askSpace that wants the bare values.
int askSpaceBox(QWidget* parent, const QString& title, const QString& text, const QString&, int, int)
{
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
}

int askSaveBox(QWidget* parent, const QString& title, const QString& text)
{
    // Escape counts as Cancel here, which closeEvent takes as keeping the window open.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes);
}

} // namespace

// Replaceable entry points, shared by all document windows. While eventSink is null, notifyMain
// sends to the main window; the three functions must not be null, as they are called without a
// check.
QObject* MDIChildWin::eventSink = nullptr;
int64_t (*MDIChildWin::freeSpace)(const std::wstring&) = systemFreeSpace;
int (*MDIChildWin::askSpace)(QWidget*, const QString&, const QString&, const QString&, int, int) = askSpaceBox;
int (*MDIChildWin::askSave)(QWidget*, const QString&, const QString&) = askSaveBox;

MDIChildWin::MDIChildWin(QWidget* parent, const std::wstring& name, cbl::tPanoramaType type)
    : QMdiSubWindow(parent, Qt::WindowFlags())
{
    form = new QMainWindow(nullptr, Qt::WindowFlags());
    form->setObjectName(QStringLiteral("MDIChildWin"));
    form->resize(640, 480);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    form->setMinimumSize(393, 213);
    form->setAnimated(true);
    centralwidget = new QWidget(form);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    centralwidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    centralwidget->setMinimumSize(200, 100);
    DisplayModeTab = new QTabWidget(centralwidget);
    DisplayModeTab->setObjectName(QStringLiteral("DisplayModeTab"));
    DisplayModeTab->setGeometry(10, 40, 350, 220);
    DisplayModeTab->setTabPosition(QTabWidget::South);
    DisplayModeTab->setTabShape(QTabWidget::Rounded);
    DisplayModeTab->setIconSize(QSize(32, 32));
    DisplayModeTab->setDocumentMode(true);
    InputImagesTab = new QWidget();
    InputImagesTab->setObjectName(QStringLiteral("InputImagesTab"));
    View3DTab = new QWidget();
    View3DTab->setObjectName(QStringLiteral("View3DTab"));
    View2DTab = new QWidget();
    View2DTab->setObjectName(QStringLiteral("View2DTab"));
    for (QWidget* page : {InputImagesTab, View3DTab, View2DTab})
        setTabVisible(page, true);
    DisplayModeTab->setCurrentIndex(0);
    form->setCentralWidget(centralwidget);
    setWidget(form);

    // Connected after the pages are in place, so that building the tab does not call
    // mainControlChanged on a half-built window.
    connect(DisplayModeTab, &QTabWidget::currentChanged, this, &MDIChildWin::mainControlChanged);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &MDIChildWin::windowStateChanged);
    // An accepted close deletes the window, so a pointer to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    canvas = new PanoScrollCanvas(this, centralwidget);
    // Sends the canvas's key presses through eventFilter, where the toolbox can take them first.
    canvas->installEventFilter(this);
    imageManager = nullptr;

    DisplayModeTab->setStyleSheet(
        QStringLiteral("QTabBar::tab:selected { font-weight:bold; } QTabBar::tab { width:%1px; }").arg(kTabWidth));
    auto* layout = new CLayout(centralwidget, 0, 0);
    layout->addWidget(canvas, CLayout::Center);
    layout->addWidget(DisplayModeTab, CLayout::Bottom);

    project = new cbl::PanoramaProject(name, PanoMain ? PanoMain->documentCount : 0, type);

    // The tab strip starts with no height; firstInit opens it for multi-row documents.
    DisplayModeTab->setFixedHeight(0);
    // The exclusive or toggles the flag, which maximizes a new window that is not maximized yet.
    setWindowState(windowState() ^ Qt::WindowMaximized);
    // Lets windowStateChanged choose a sensible size the first time the window leaves the
    // maximized state.
    restoreSizeOnce = true;
    dpiScale(this, false);
}

MDIChildWin::~MDIChildWin()
{
    // From here on canvas events no longer reach eventFilter, which reads the project deleted
    // next.
    if (canvas)
        canvas->removeEventFilter(this);
    delete project;
    project = nullptr;
    delete renderer;
    renderer = nullptr;
    delete displayProps;
    displayProps = nullptr;
    delete mouseHandler;
    mouseHandler = nullptr;
    delete canvas;
    canvas = nullptr;
    // Closing the last document window opens the choice of a new project, unless the whole
    // application is closing. The window is first taken out of the area, because it is still
    // listed there while its destructor runs.
    if (PanoMain && PanoMain->mdiArea && !PanoMain->closing) {
        const auto windows = PanoMain->mdiArea->subWindowList();
        if (windows.size() == 1 && windows.first() == this) {
            PanoMain->mdiArea->removeSubWindow(this);
            PanoMain->onNewProject();
        }
    }
}

bool MDIChildWin::isMultiRow() const { return project && project->document && project->document->panoramaType == 2; }

// 0 without a project, the same value as for a project that has not reached any stage.
int MDIChildWin::stage() const { return project ? project->status.stitchState : 0; }

void MDIChildWin::notifyMain(int type)
{
    // The event carries its type and no further data, and it is handled before this method
    // returns.
    QObject* target = eventSink ? eventSink : static_cast<QObject*>(PanoMain);
    if (!target)
        return;
    QEvent event(static_cast<QEvent::Type>(type));
    QCoreApplication::sendEvent(target, &event);
}

void MDIChildWin::showEvent(QShowEvent*)
{
    firstInit();
    if (PanoMain)
        PanoMain->UpdateControls();
}

void MDIChildWin::firstInit()
{
    // displayProps marks the work as done, so later shows return here. If the document is still
    // missing, nothing is created and the next show tries again.
    if (displayProps || !project || !project->document)
        return;
    // The order matters: the mouse handler receives the display properties and the renderer, so
    // both must exist before it.
    displayProps = new cbl::DisplayProps(project, project->document, this, 0, globalConfig.editorGrid);
    const bool multi = isMultiRow();
    renderer = multi ? new cbl::Renderer3D(project, this) : new cbl::PreviewRenderer(project, this);
    // The configuration stores whether the tooltip is open, the renderer whether it is collapsed,
    // hence the negation here and again in closeEvent.
    renderer->tooltip.collapsed = !globalConfig.stitch.overlayTooltip;
    if (multi)
        mouseHandler = new Mouse3DHandler(this, project, displayProps, renderer);
    else
        mouseHandler = new cbl::ImgSelectMouseHandler(displayProps, renderer, project, project->document, this);
    if (multi) {
        DisplayModeTab->setFixedHeight(kTabStripHeight);
        displayProps->UpdateScrollBars();
    }
    renderer->tooltip.active = true;
    // Comes after displayProps is set, so the title shows the real zoom step instead of the
    // fallback 1:1.
    UpdateTitle();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Takes ownership of the new handler and deletes the old one, so pointers to the old one become
// invalid. Do not pass the handler already in use: it would be deleted and then kept.
void MDIChildWin::replaceHandler(cbl::BaseMouseHandler* handler)
{
    delete mouseHandler;
    mouseHandler = handler;
}

void MDIChildWin::customEvent(QEvent* event)
{
    // The type number is compared before the cast, as it alone tells which event class was sent.
    if (event->type() == KeypointEditorEvent::kType) {
        const auto* e = static_cast<KeypointEditorEvent*>(event);
        VexoraQT::OpenKeyPointEditor(this, e->first, e->second);
    } else if (event->type() == OpenImgAlignEvent::kType) {
        VexoraQT::openImageAlign(this, static_cast<OpenImgAlignEvent*>(event)->image, 0);
    }
}

void MDIChildWin::UpdateTitle()
{
    if (!project || !project->document)
        return;
    cbl::PanoramaBase* doc = project->document;
    const std::wstring& n = doc->name;
    const int k = static_cast<int>(doc->images.size());
    const QString z = displayProps ? cbl::DisplayProps::zoomLabel(displayProps->zoomStep) : QStringLiteral("1:1");
    const int s = stage();
    const bool multi = isMultiRow();
    // tr() gets a variable here, so each format is marked with QT_TRANSLATE_NOOP where it is
    // written for the translation tools to find it. Placeholders and values must agree in order
    // and number.
    auto fill = [](const char* format, auto... values) {
        return cbl::fillPlaceholders(QObject::tr(format), QString::fromUtf8(format), values...);
    };
    QString title;
    // Up to stage 0 the title is the bare name, at 1 it adds the image count, from 2 to 11 it
    // describes the preview and from 12 the finished size.
    if (s <= 0) {
        title = QString::fromStdWString(n);
    } else if (s == 1) {
        title = multi ? fill(QT_TRANSLATE_NOOP("QObject", "%ls - %d Einzelbilder"), n, k) : fill(QT_TRANSLATE_NOOP("QObject", "%ls - %d Einzelbilder <%ls>"), n, k, z);
    } else if (s < 12) {
        if (multi)
            title = project->status.mainView == 2 ? fill(QT_TRANSLATE_NOOP("QObject", "%ls <%ls>"), n, z) : QString::fromStdWString(n);
        else {
            // The preview is scaled down, so dividing by the scale gives the full size, and adding
            // 0.5 rounds it: 1000 pixels at a scale of 0.25 appear as 4000. A missing or
            // non-positive scale counts as 1.
            const double scale = doc->options && doc->options->singleRowScale > 0 ? doc->options->singleRowScale : 1.0;
            const int w = static_cast<int>(doc->docWidth / scale + 0.5);
            const int h = static_cast<int>(doc->docHeight / scale + 0.5);
            title = fill(QT_TRANSLATE_NOOP("QObject", "%ls [%dx%d Pixel] (Vorschau) <%ls>"), n, w, h, z);
        }
    } else {
        title = fill(QT_TRANSLATE_NOOP("QObject", "%ls [%dx%d Pixel] <%ls>"), n, static_cast<int>(doc->docWidth), static_cast<int>(doc->docHeight), z);
    }
    setWindowTitle(title);
}

// True means go on, either because there is room or because the user declined to change the
// folder. Without a document there is nothing to store, so the answer is true as well.
bool MDIChildWin::CheckTempDirSpace()
{
    if (!project || !project->document)
        return true;
    cbl::PanoramaBase* doc = project->document;
    int64_t s = 0;
    for (cbl::InputImage* image : doc->images) {
        const cbl::PanoImage* data = image ? image->fullImage : nullptr;
        // The product is widened to 64 bits before multiplying, so large images do not overflow.
        // Images without loaded pixel data add nothing.
        if (data)
            s += int64_t(data->width) * data->height * data->bytesPerPixel;
    }
    const int64_t m = blenderShare(doc);
    // 3.6 times the image bytes plus the blender's share, in whole megabytes. Ten images of 4000 x
    // 3000 pixels with 3 bytes each make s = 360,000,000; with m = 0 that is 1,296,000,000 bytes,
    // or 1235 MB.
    const int64_t needed = (s * 6 / 10 + 3 * s + m) / 1048576;
    const std::wstring path = globalConfig.tempPath;
    int64_t freeBytes = freeSpace(path);
    if (freeBytes < 0)
        freeBytes = 0;
    const int64_t available = freeBytes / 1048576;
    // Strictly more is required: with 1235 MB needed, 1236 MB pass and 1235 MB bring up the
    // question.
    if (available > needed)
        return true;
    const QString drive = path.empty() ? QStringLiteral("/") : QString(QChar(path[0])).toUpper();
    const char* kText = QT_TRANSLATE_NOOP(
        "QObject",
        "Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von "
        "Panoramadaten verfügbar.\nEs werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.\nMöchten Sie ein "
        "temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von Daten einstellen ?");
    // The text's %d placeholders take an int, so larger amounts are capped at INT32_MAX instead of
    // wrapping.
    const int n = static_cast<int>(std::min<int64_t>(needed, INT32_MAX));
    const int f = static_cast<int>(std::min<int64_t>(available, INT32_MAX));
    const QString text = cbl::fillPlaceholders(QObject::tr(kText), QString::fromUtf8(kText), drive, n, f);
    const int answer = askSpace(PanoMain, QObject::tr("Unzureichender Speicherplatz"), text, drive, n, f);
    // Yes means that the user wants to choose another folder, so the caller gets false and should
    // not start the work.
    return answer != QMessageBox::Yes;
}

void MDIChildWin::windowStateChanged(Qt::WindowStates, Qt::WindowStates newState)
{
    if (!(newState & Qt::WindowMaximized) && restoreSizeOnce) {
        restoreSizeOnce = false;
        resize(sizeHint());
        adjustSize();
    }
}

// Returning true swallows the key, so an arrow that moves a tile does not also act on the canvas.
// Other keys, and keys pressed without an editor or toolbox, take the normal path.
bool MDIChildWin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !project || !project->document || !project->editor || !Toolbox)
        return QMdiSubWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int mode = project->editor->mode;
    if (mode == 10 && Toolbox->detailsTool) {
        // In the details mode 0 resets the tile and the arrows move it, with the codes 0 up, 1
        // down, 2 left and 3 right. Page Up goes to the next tile and Page Down to the previous
        // one.
        ToolboxDetails* d = Toolbox->detailsTool;
        switch (key) {
        case Qt::Key_0: d->tileResetButtonClicked(); return true;
        case Qt::Key_Left: d->tileMoveClick(2); return true;
        case Qt::Key_Up: d->tileMoveClick(0); return true;
        case Qt::Key_Right: d->tileMoveClick(3); return true;
        case Qt::Key_Down: d->tileMoveClick(1); return true;
        case Qt::Key_PageUp: d->tileNextButtonClicked(); return true;
        case Qt::Key_PageDown: d->tilePrevButtonClicked(); return true;
        default: break;
        }
    } else if (mode == 6 && key == Qt::Key_Delete && Toolbox->hotspotsTool) {
        Toolbox->hotspotsTool->delHSButtonClicked();
        return true;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

// Ends a tool still open in the toolbox by clicking its button. The toolbox is shared by all
// windows, so this happens just when this window is the active one; otherwise another document's
// edit would be ended.
void MDIChildWin::clickFinish(bool saving)
{
    if (!Toolbox || !Toolbox->isVisible() || !PanoMain || PanoMain->mdiArea->activeSubWindow() != this)
        return;
    // A visible Ready button wins whatever saving says; otherwise saving chooses between OK and
    // Cancel.
    if (Toolbox->ui.ReadyButton->isVisible())
        Toolbox->ui.ReadyButton->click();
    else if (saving)
        Toolbox->ui.OkButton->click();
    else
        Toolbox->ui.CancelButton->click();
}

void MDIChildWin::closeEvent(QCloseEvent* event)
{
    // Stored before the question, so the tooltip's state is remembered even if closing is then
    // cancelled.
    if (renderer)
        globalConfig.stitch.overlayTooltip = !renderer->tooltip.collapsed;
    // Accepted in advance; Cancel and a failed save withdraw this with ignore(), which keeps the
    // window and its project alive.
    event->accept();
    if (project && project->document && project->status.modified) {
        const char* kText = QT_TRANSLATE_NOOP("QObject", "Änderungen am Projekt %ls speichern ?");
        const QString text = cbl::fillPlaceholders(QObject::tr(kText), QString::fromUtf8(kText), project->document->name);
        const int answer = askSave(PanoMain, QObject::tr("Warnung"), text);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Yes) {
            // The open tool is confirmed before saving, so that its changes are in the project
            // when it is written.
            clickFinish(true);
            if (!VexoraQT::saveProject(this)) {
                event->ignore();
                return;
            }
        }
    }
    // Reached after No, after a successful save and for an unmodified project: a tool still open
    // is dismissed before the window goes. Cancel returns earlier and leaves the tool as it was.
    clickFinish(false);
}
