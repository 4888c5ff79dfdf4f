#include "app/shell/mainwindow/vexoraqt.h"

#include "app/dialogs/clayout.h"
#include "app/dialogs/open_dialogs.h"
#include "app/shell/format_plugins.h"
#include "app/shell/mainwindow/main_window_settings.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/startup.h"
#include "app/shell/temp_cleanup.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "common/version.h"
#include "engine/document/editing/effects_host.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/singlerow/overlap.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLockFile>
#include <QPixmap>
#include <QSignalMapper>
#include <QSlider>
#include <QToolButton>

#include <mutex>

VexoraQT* PanoMain = nullptr;
PopupOverviewDialog* PopupOverview = nullptr;
std::wstring strpmain18, strpmain19, strpmain20, strpmain21, strpmain22, strpmain23;

bool VexoraQT::lockViewSlider = false;
std::function<void(const std::wstring&)> VexoraQT::initStreamImages = [](const std::wstring& folder) {
    cbl::VXRenderer::DiskStreamImgManager::initialize(folder);
};

namespace {

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

VexoraQT::VexoraQT(QWidget*, Qt::WindowFlags) : QMainWindow(nullptr, Qt::WindowFlags())
{
    static std::once_flag resources;
    std::call_once(resources, [] { Q_INIT_RESOURCE(vexora); });

    QIcon::setThemeSearchPaths({QStringLiteral(":/icons"), QStringLiteral(":/icons/icons"),
                                QStringLiteral(":/icons/icons/VexoIcons")});
    QIcon::setThemeName(QStringLiteral("VexoIcons"));
    const std::wstring settingsFile = AppDataDir + L"Vexora.INI";

    ui.setupUi(this);
    const QColor base = palette().brush(QPalette::Current, QPalette::Base).color();
    cbl::globalConfig.darkPalette = base.red() + base.green() + base.blue() < 384;
    ui.actionImgManage2->setProperty("dark", false);
    updateStyle();
    buildToolbars();
    buildToolWindows();
    loadCursors();

    // Reading starts from the defaults, so that a block ended early leaves usable values.
    cbl::globalConfig.setDefaults();
    cbl::globalConfig.stitch.processId = QCoreApplication::applicationPid();
    try {
        readSettings();
    } catch (...) {
        // The keys not read keep their defaults; close writes only the keys read.
    }

    documentCount = 0;
    panoImportDialog = nullptr;
    lastActiveWindow = nullptr;
    setWindowTitle(QString::fromLatin1(cbl::version::programName));
    updateStyle();
    strpmain18 = translated("QObject", "Bilder in Ebenen speichern...").toStdWString();
    strpmain19 = translated("QObject", "Bilder in nummerierter Folge von TIFFs speichern...").toStdWString();
    strpmain20 = translated("QObject", "Bilder in einem Multipage-TIFF speichern...").toStdWString();
    strpmain21 = translated("QObject", "Adobe Photoshop (*.psd)|*.psd").toStdWString();
    strpmain22 = translated("QObject", "Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff").toStdWString();
    strpmain23 = translated("QObject", "Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff").toStdWString();
}

VexoraQT::~VexoraQT()
{
    closing = true; // document windows going with the main window open no new one
    delete OpenDialog;
    OpenDialog = nullptr;
    delete OpenProjectDialog;
    OpenProjectDialog = nullptr;
    delete FX;
    FX = nullptr;
    delete Saving;
    Saving = nullptr;
    delete Formats;
    Formats = nullptr;
    delete Toolbox;
    Toolbox = nullptr;
    delete PopupOverview;
    PopupOverview = nullptr;
    delete instanceMarker; // releases the lock
    instanceMarker = nullptr;
}

void VexoraQT::readSettings()
{
    cbl::_CONFIG& c = cbl::globalConfig;
    cbl::mainWindowSettings::Steps steps;
    steps.afterTable1 = [this, &c] {
        if (!UpdateTempDir(nullptr))
            tempFolderFailed = true;
        else
            claimInstance();
        c.zoomAfterLoad = 2;
    };
    steps.afterTable3 = [&c] { c.setFixedStitchValues(); };
    steps.afterOrientationMetadata = [&c] { initStreamImages(c.tempPath); };
    steps.afterLastKey = [] {
        int* v = cbl::singlerow::Overlap::vals;
        v[2] = 66;
        v[3] = 9;
        v[4] = 2;
        v[5] = 1;
    };
    cbl::mainWindowSettings::read(AppDataDir + L"Vexora.INI", steps, keysRead);
}

void VexoraQT::claimInstance()
{
    const QString folder = QString::fromStdWString(cbl::globalConfig.tempPath);
    delete instanceMarker;
    instanceMarker = new QLockFile(folder + QStringLiteral("instance.lock"));
    // Only a dead owner's lock is taken over, whatever its age: a long-running first instance
    // keeps its files.
    instanceMarker->setStaleLockTime(0);
    firstInstance = instanceMarker->tryLock(0);
    if (firstInstance)
        cbl::clearOldTempFiles(cbl::globalConfig.tempPath);
}

void VexoraQT::buildToolbars()
{
    auto trq = [](const char* text) { return translated("QObject", text); };
    // Input images, stitch, edit and save buttons of the main toolbar.
    inputImagesTBAction = new QAction(ui.menuInputImages->title(), this);
    inputImagesTBAction->setIcon(QIcon::fromTheme(QStringLiteral("single_img")));
    inputImagesTBAction->setMenu(new QMenu(this));
    ui.mainToolBar->addAction(inputImagesTBAction);
    ui.mainToolBar->addSeparator();
    stitchPopup = new QMenu(this);
    stitchTBAction = new QAction(QIcon::fromTheme(QStringLiteral("stitch")), trq("Ausrichten"), this);
    stitchTBAction->setMenu(stitchPopup);
    stitchTBAction->setStatusTip(trq("4. Schritt: Bilder ausrichten und angleichen"));
    stitchTBAction->setToolTip(trq("Bilder ausrichten"));
    ui.mainToolBar->addAction(stitchTBAction);
    ui.mainToolBar->addAction(ui.menuBearbeiten->menuAction());
    editMenuButton = qobject_cast<QToolButton*>(ui.mainToolBar->widgetForAction(ui.menuBearbeiten->menuAction()));
    savePopup = new QMenu(this);
    saveTBAction = new QAction(QIcon::fromTheme(QStringLiteral("save")), trq("Speichern"), this);
    saveTBAction->setMenu(savePopup);
    saveTBAction->setToolTip(trq("Panorama speichern"));
    ui.mainToolBar->addAction(saveTBAction);
    for (QAction* a : {inputImagesTBAction, stitchTBAction, ui.menuBearbeiten->menuAction(), saveTBAction}) {
        if (auto* button = qobject_cast<QToolButton*>(ui.mainToolBar->widgetForAction(a)))
            button->setPopupMode(QToolButton::InstantPopup);
    }

    // The document area, right where the window icon is set.
    mdiArea = new MyMDIArea(this);
    mdiArea->setActivationOrder(QMdiArea::StackingOrder);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    mdiArea->setBackground(QBrush(QColor(0x80, 0x80, 0x80)));
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &VexoraQT::childWinActivated);
    windowMapper = new QSignalMapper(this);
    connect(windowMapper, &QSignalMapper::mappedWidget, this, &VexoraQT::setActiveSubWindow);

    // Task selector.
    taskComboBox = new QComboBox(this);
    taskComboBox->setIconSize(QSize(64, 32));
    taskComboBox->setMinimumHeight(48);
    taskComboBox->addItem(trq("Mehrreihiges Panorama erstellen"));
    taskComboBox->addItem(trq("Einreihiges Panorama erstellen"));
    taskComboBox->addItem(trq("Dokument zusammenfügen"));
    taskComboBox->setCurrentIndex(0);
    connect(taskComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VexoraQT::modeIndexChanged);
    taskLabel = new QLabel(trq("Aufgabe:"), this);
    taskLabel->setMargin(8);
    ui.taskToolBar->addWidget(taskLabel);
    ui.taskToolBar->addWidget(taskComboBox);

    // View widgets in front of the zoom actions.
    viewLabel = new QLabel(trq("Ansicht:") + QLatin1Char(' '), this);
    viewComboBox = new QComboBox(this);
    viewComboBox->addItem(trq("Originalgröße"));
    viewComboBox->addItem(trq("Optimale Höhe"));
    viewComboBox->addItem(trq("Übersicht"));
    for (int z = 12; z >= 1; --z)
        viewComboBox->addItem(QStringLiteral("1:%1").arg(z));
    for (int z = 2; z <= 7; ++z)
        viewComboBox->addItem(QStringLiteral("%1:1").arg(z));
    viewComboBox->setToolTip(trq("Ansicht"));
    viewSlider = new QSlider(Qt::Horizontal, this);
    viewSlider->setRange(32, 512);
    viewSlider->setMaximumWidth(256);
    viewLabelAction = ui.viewToolBar->insertWidget(ui.actionZoomIn, viewLabel);
    viewComboAction = ui.viewToolBar->insertWidget(ui.actionZoomIn, viewComboBox);
    viewSliderAction = ui.viewToolBar->insertWidget(ui.actionZoomIn, viewSlider);
    updateViewToolbar(false);

    // The image-manager button at the right end, icon only.
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui.mainToolBar->addWidget(spacer);
    ui.mainToolBar->addAction(ui.actionImgManage2);
    setTBTextVisible(ui.actionImgManage2, false);

    overviewThumb = new PanoPreviewThumb(ui.thumbnailToolBar, true);
    overviewThumb->setMinimumSize(480, 64);
    overviewThumb->setMaximumSize(480, 64);
    overviewThumb->setToolTip(trq("Übersicht"));
    overviewThumb->setStatusTip(trq("Übersicht - Bei gedrückter linker Maustaste im Bild navigieren"));
    ui.thumbnailToolBar->addWidget(overviewThumb);

    startupPending = true;
    closing = false;
}

void VexoraQT::buildToolWindows()
{
    Toolbox = new ToolboxDialog(this);
    PopupOverview = new PopupOverviewDialog(this);
    if (PopupOverview->objectName().isEmpty())
        PopupOverview->setObjectName(QStringLiteral("PopupOverviewDialog"));
    PopupOverview->resize(400, 300);
    PopupOverview->setContextMenuPolicy(Qt::NoContextMenu);
    PopupOverview->setWindowTitle(translated("PopupOverviewDialog", "Übersicht"));
    PopupOverview->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                  | Qt::WindowCloseButtonHint);
    PopupOverview->setLayout(new CLayout(nullptr, 0, 0));
    PopupOverview->setMinimumSize(10, 10);
    PopupOverview->setFocusPolicy(Qt::ClickFocus);
    PopupOverview->thumb = nullptr;
}

void VexoraQT::loadCursors()
{
    struct Entry {
        QCursor* cursor;
        const char* file;
    };
    const Entry entries[] = {
        {&rotateCursor, "cursor_CRROTATE"},      {&leftCursor, "cursor_CRLEFT"},
        {&rightCursor, "cursor_CRRIGHT"},        {&upCursor, "cursors_CRUP"},
        {&downCursor, "cursor_CRDOWN"},          {&leftUpCursor, "cursor_CRLEFTUP"},
        {&rightUpCursor, "cursor_CRRIGHTUP"},    {&leftDownCursor, "cursor_CRLEFTDOWN"},
        {&rightDownCursor, "cursors_CRRIGHTDOWN"},
    };
    for (const Entry& e : entries) {
        const QString path = QStringLiteral(":/cursors/BMPS/%1.png").arg(QLatin1String(e.file));
        *e.cursor = QCursor(QPixmap(path), 16, 16);
    }
}

void VexoraQT::updateStyle()
{
    QAction* action = ui.actionImgManage2;
    const bool isDark = action->property("dark").toBool();
    const bool wantDark = cbl::globalConfig.darkPalette;
    if (isDark == wantDark)
        return;
    const QIcon old = action->icon();
    QIcon inverted;
    for (const QSize& size : old.availableSizes(QIcon::Normal, QIcon::Off)) {
        QImage image = old.pixmap(size, QIcon::Normal, QIcon::Off).toImage();
        image.invertPixels(QImage::InvertRgb);
        inverted.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
    }
    action->setIcon(inverted);
    action->setProperty("dark", wantDark);
}

void VexoraQT::updateViewToolbar(bool thumbnailMode)
{
    if (thumbnailMode) {
        viewSliderAction->setVisible(true);
        lockViewSlider = true;
        viewSlider->setValue(cbl::ThumbnailRenderer::thumbSize);
        lockViewSlider = false;
        ui.actionShowImgNumbers->setChecked(cbl::Renderer3D::showImgNumber);
        ui.actionShowHotspots->setChecked(cbl::PreviewRenderer::showHotspotsPermanently);
        for (QAction* a : {viewComboAction, ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview})
            a->setVisible(false);
        viewLabel->setText(translated("VexoraQT", "Größe Miniaturbilder:") + QLatin1Char(' '));
    } else {
        viewSliderAction->setVisible(false);
        for (QAction* a : {viewComboAction, ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview})
            a->setVisible(true);
        viewLabel->setText(translated("VexoraQT", "Ansicht:") + QLatin1Char(' '));
    }
}

void VexoraQT::setTBTextVisible(QAction* action, bool visible)
{
    for (QWidget* w : action->associatedWidgets()) {
        if (auto* button = qobject_cast<QToolButton*>(w))
            button->setToolButtonStyle(visible ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    }
}

void VexoraQT::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        updateStyle();
    QMainWindow::changeEvent(event);
}
