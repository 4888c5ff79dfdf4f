#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/toolbar_text_fit.h"

#include "app/dialogs/clayout.h"
#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/save_dialog.h"
#include "app/shell/format_plugins.h"
#include "app/shell/mainwindow/main_window_settings.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/update_check.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/startup.h"
#include "app/shell/instance_folder.h"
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
#include <QKeySequence>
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
    adjustMenus();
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
    strpmain18 = translated("QObject", QT_TRANSLATE_NOOP("QObject", "Bilder in Ebenen speichern...")).toStdWString();
    strpmain19 = translated("QObject", QT_TRANSLATE_NOOP("QObject", "Bilder in nummerierter Folge von TIFFs speichern...")).toStdWString();
    strpmain20 = translated("QObject", QT_TRANSLATE_NOOP("QObject", "Bilder in einem Multipage-TIFF speichern...")).toStdWString();
    strpmain21 = translated("QObject", QT_TRANSLATE_NOOP("QObject", "Adobe Photoshop (*.psd)|*.psd")).toStdWString();
    strpmain22 = translated("QObject", QT_TRANSLATE_NOOP("QObject", "Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff")).toStdWString();
    strpmain23 = translated("QObject", QT_TRANSLATE_NOOP("QObject", "Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff")).toStdWString();
}

VexoraQT::~VexoraQT()
{
    closing = true; // document windows going with the main window open no new one
    delete OpenDialog;
    OpenDialog = nullptr;
    delete OpenProjectDialog;
    OpenProjectDialog = nullptr;
    delete SaveDialog;
    SaveDialog = nullptr;
    delete SaveLayerDialog;
    SaveLayerDialog = nullptr;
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
    instanceFolders.clear(); // each one's files go, then its lock
    delete instanceMarker; // releases the lock
    instanceMarker = nullptr;
}

void VexoraQT::readSettings()
{
    cbl::_CONFIG& c = cbl::globalConfig;
    cbl::mainWindowSettings::Steps steps;
    steps.afterTable1 = [this, &c] {
        // QCoreApplication::quit() would do nothing here, before the event loop runs: main
        // reports the missing folder and ends instead.
        if (!UpdateTempDir(nullptr))
            tempFolderFailed = true;
        else
            claimInstance();
        c.zoomAfterLoad = 2;
    };
    steps.afterTable3 = [&c] { c.setFixedStitchValues(); };
    steps.afterCheckConstraints = [&c] {
        c.stitch.constraintsReserved = 0;
        c.stitch.maskReserved = 0;
    };
    steps.afterOrientationMetadata = [&c] { initStreamImages(c.tempPath); };
    steps.afterLastKey = [] {
        int* v = cbl::singlerow::Overlap::vals;
        v[2] = 66;
        v[3] = 9;
        v[4] = 2;
        v[5] = 1;
    };
    cbl::mainWindowSettings::read(AppDataDir + L"Vexora.INI", steps, keysRead);
    // A build without an update host has nothing to check automatically.
    if (!UpdateCheckDialog::configured())
        c.autoUpdateCheck = false;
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
    // Loose files are from no running instance: every instance writes into a folder of its own.
    if (firstInstance)
        cbl::clearOldTempFiles(cbl::globalConfig.tempPath);
    cbl::InstanceFolder::clearEnded(folder);
    useOwnTempFolder();
}

void VexoraQT::useOwnTempFolder()
{
    instanceFolders.push_back(
        std::make_unique<cbl::InstanceFolder>(QString::fromStdWString(cbl::globalConfig.tempPath)));
    const QString own = instanceFolders.back()->path();
    if (!own.isEmpty())
        cbl::globalConfig.tempPath = own.toStdWString();
}

void VexoraQT::adjustMenus()
{
    auto trq = [](const char* text) { return translated("QObject", text); };
    ui.actionOverview->setText(tr("Übersicht"));
    ui.actionOverview->setShortcut(QKeySequence(QCoreApplication::translate("VexoraQTClass", "F10"), QKeySequence::NativeText));
    // Revealed in the desktop's file manager.
    ui.actionOpenContainingFolder->setText(QObject::tr("Im Dateimanager zeigen"));
    connect(ui.actionImgPanoInfo, &QAction::triggered, this, &VexoraQT::on_actionImageProperties2_triggered);
    struct Tips {
        QMenu* menu;
        bool onMenuToo;
        const char* toolTip;
        const char* statusTip;
    };
    const Tips tips[] = {
        {ui.menuBearbeiten, true, QT_TRANSLATE_NOOP("QObject", "Korrekturen am Panorama vornehmen"),
         QT_TRANSLATE_NOOP("QObject", "Manuelles Bearbeiten des Panoramas")},
        {ui.menuOptimize, false, QT_TRANSLATE_NOOP("QObject", "Bildqualität verbessern"),
         QT_TRANSLATE_NOOP("QObject", "Filter zur Verbesserung von Bildfarben und -schärfe")},
        {ui.menuExportSingleImages, false, QT_TRANSLATE_NOOP("QObject", "Einzelbilder des Panoramas zur Nachbearbeitung speichern"),
         QT_TRANSLATE_NOOP("QObject", "Einzelbilder des Panoramas zur Nachbearbeitung speichern")},
        {ui.menuImportExport, false, QT_TRANSLATE_NOOP("QObject", "Bestehende Panoramabilder importieren oder Einzelbilder exportieren"),
         QT_TRANSLATE_NOOP("QObject", "Bestehende Panoramabilder importieren oder Einzelbilder exportieren")},
    };
    for (const Tips& t : tips) {
        QAction* entry = t.menu->menuAction();
        entry->setToolTip(trq(t.toolTip));
        entry->setStatusTip(trq(t.statusTip));
        if (t.onMenuToo) {
            t.menu->setToolTip(trq(t.toolTip));
            t.menu->setStatusTip(trq(t.statusTip));
        }
    }
    for (QAction* a : {ui.actionStitchPartial, ui.actionStitch360}) {
        QFont font = a->font();
        font.setWeight(75);
        a->setFont(font);
    }
}

namespace {

void setPopupMode(QToolBar* bar, QAction* action)
{
    for (QWidget* w : action->associatedWidgets()) {
        auto* button = qobject_cast<QToolButton*>(w);
        if (button && button->parentWidget() == bar)
            button->setPopupMode(QToolButton::InstantPopup);
    }
}

QString buttonPadding(int left, int right, int top, int bottom)
{
    return QString::asprintf("QToolBar QToolButton{ padding-left: %d; padding-right: %d; padding-top: %d; "
                             "padding-bottom: %d;   }",
                             left, right, top, bottom);
}

QIcon twoFileIcon(const QString& small, const QString& large)
{
    QIcon icon(small);
    icon.addFile(large);
    return icon;
}

} // namespace

void VexoraQT::buildToolbars()
{
    auto trq = [](const char* text) { return translated("QObject", text); };
    QToolBar* bar = ui.mainToolBar;

    // Input-images button: the very actions of the input-images menu in a pop-up of its own.
    QAction* inputEntry = ui.menuInputImages->menuAction();
    inputImagesTBAction = new QAction(inputEntry->icon(), inputEntry->iconText(), this);
    inputImagesTBAction->setIcon(vexoraThemeIcon(QStringLiteral("single_img")));
    inputImagesTBAction->setToolTip(ui.menuInputImages->toolTip());
    inputImagesTBAction->setStatusTip(ui.menuInputImages->statusTip());
    auto* inputPopup = new QMenu(this);
    inputPopup->addActions(ui.menuInputImages->actions());
    inputImagesTBAction->setMenu(inputPopup);
    connect(inputPopup, &QMenu::aboutToShow, this, &VexoraQT::on_menuInputImages_aboutToShow);
    bar->insertAction(ui.actionPresets, inputImagesTBAction);
    setPopupMode(bar, inputImagesTBAction);
    bar->insertSeparator(ui.actionPresets);

    // Stitch button.
    stitchPopup = new QMenu(this);
    stitchPopup->addAction(ui.actionStitchPartial);
    stitchPopup->addAction(ui.actionStitch360);
    stitchTBAction = new QAction(vexoraThemeIcon(QStringLiteral("stitch")), QObject::tr("Ausrichten"), this);
    stitchTBAction->setMenu(stitchPopup);
    stitchTBAction->setStatusTip(QObject::tr("4. Schritt: Bilder ausrichten und angleichen"));
    stitchTBAction->setToolTip(QObject::tr("Bilder ausrichten"));
    bar->insertAction(ui.actionRender, stitchTBAction);
    setPopupMode(bar, stitchTBAction);
    connect(stitchTBAction, &QAction::triggered, this, &VexoraQT::stitchTBAction_triggered);

    // Edit and optimise buttons: the menus' own entries.
    bar->insertAction(ui.actionRender, ui.menuBearbeiten->menuAction());
    editMenuButton = qobject_cast<QToolButton*>(bar->widgetForAction(ui.menuBearbeiten->menuAction()));
    if (editMenuButton)
        editMenuButton->setPopupMode(QToolButton::InstantPopup);
    bar->insertAction(ui.actionHotspots, ui.menuOptimize->menuAction());
    setPopupMode(bar, ui.menuOptimize->menuAction());

    // Save button.
    savePopup = new QMenu(this);
    savePopup->addAction(ui.actionSaveAsImage);
    savePopup->addAction(ui.actionSaveAsFlash);
    savePopup->addSeparator();
    savePopup->addAction(ui.actionSaveProjectAs);
    saveTBAction = new QAction(vexoraThemeIcon(QStringLiteral("save")), QObject::tr("Speichern"), this);
    saveTBAction->setMenu(savePopup);
    saveTBAction->setToolTip(QObject::tr("Panorama speichern"));
    bar->insertAction(ui.actionPrintPanorama, saveTBAction);
    setPopupMode(bar, saveTBAction);
    connect(stitchPopup, &QMenu::aboutToShow, this, &VexoraQT::stitchPopup_aboutToShow);
    connect(savePopup, &QMenu::aboutToShow, this, &VexoraQT::savePopup_aboutToShow);

    // Fonts: the toolbars' family at the larger sizes, the two main steps in bold.
    QFont mainFont = bar->font();
    mainFont.setPointSize(13);
    bar->setFont(mainFont);
    QFont viewFont = ui.viewToolBar->font();
    viewFont.setPointSize(12);
    ui.viewToolBar->setFont(viewFont);
    QFont boldMain = mainFont;
    boldMain.setWeight(75);
    stitchTBAction->setFont(boldMain);
    // The render step stands out on the toolbar at 13 points; its Panorama menu entry, drawn in
    // the action's font, stays bold at the menu's size beside the stitch entries. The action
    // keeps the form's weight-only bold and its button the larger font, given again whenever
    // the action's change has handed the button the action's font.
    const auto renderButtonFont = [this, boldMain] {
        if (QWidget* button = ui.mainToolBar->widgetForAction(ui.actionRender))
            button->setFont(boldMain);
    };
    renderButtonFont();
    connect(ui.actionRender, &QAction::changed, this, renderButtonFont);

    // The document area, right where the window icon is set.
    setWindowIcon(twoFileIcon(QStringLiteral(":/VexoraQT/ProgramIcons/ProgramIconZel1616.png"),
                              QStringLiteral(":/VexoraQT/ProgramIcons/ProgramIconZel3232.png")));
    mdiArea = new MyMDIArea(this);
    mdiArea->setActivationOrder(QMdiArea::StackingOrder);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    // The form's central widget and its layout went with the replacement.
    ui.centralWidget = nullptr;
    ui.verticalLayout = nullptr;
    mdiArea->setBackground(QBrush(QColor(0x80, 0x80, 0x80)));
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &VexoraQT::childWinActivated);
    windowMapper = new QSignalMapper(this);
    connect(windowMapper, &QSignalMapper::mappedWidget, this, &VexoraQT::setActiveSubWindow);

    // Task selector.
    taskComboBox = new QComboBox(this);
    taskComboBox->setIconSize(QSize(64, 32));
    taskComboBox->setMinimumHeight(48);
    taskComboBox->setStyleSheet(QStringLiteral(
        "QComboBox { border-radius: 7px; border: 1px solid #b9b9b9; padding: 0px 18px 0px 3px; }"
        "QComboBox::drop-down { border-radius: 5px; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
        "stop: 0 #6baffa, stop: 1.0 #0f58ff); }"
        "QComboBox::down-arrow { width: 12px; height: 22px; image: url(:/treeBranch/BMPS/png/upDown.png); }"));
    struct Task {
        const char* stem;
        const char* text;
    };
    const Task tasks[] = {
        {"multirow32", QT_TRANSLATE_NOOP("QObject", "Mehrreihiges Panorama erstellen")},
        {"singlerow32", QT_TRANSLATE_NOOP("QObject", "Einreihiges Panorama erstellen")},
        {"dokument32", QT_TRANSLATE_NOOP("QObject", "Dokument zusammenfügen")},
    };
    for (const Task& t : tasks) {
        const QString stem = QStringLiteral(":/taskTypes/BMPS/png/") + QLatin1String(t.stem);
        taskComboBox->addItem(twoFileIcon(stem + QStringLiteral(".png"), stem + QStringLiteral("@2x.png")), trq(t.text));
    }
    taskComboBox->setCurrentIndex(0);
    // Connected once the items are in: filling the box is no change of the task.
    connect(taskComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VexoraQT::modeIndexChanged);
    taskLabel = new QLabel(QObject::tr("Aufgabe:"), this);
    taskLabel->setMargin(8);
    ui.taskToolBar->addWidget(taskLabel);
    ui.taskToolBar->addWidget(taskComboBox);

    // View widgets in front of the zoom actions.
    viewLabel = new QLabel(QObject::tr("Ansicht:") + QLatin1Char(' '), this);
    viewComboBox = new QComboBox(this);
    connect(viewComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VexoraQT::viewBoxIndexChanged);
    viewComboBox->addItem(QObject::tr("Originalgröße"));
    viewComboBox->addItem(QObject::tr("Optimale Höhe"));
    viewComboBox->addItem(QObject::tr("Übersicht"));
    for (int z = 12; z >= 1; --z)
        viewComboBox->addItem(QStringLiteral("1:%1").arg(z));
    for (int z = 2; z <= 7; ++z)
        viewComboBox->addItem(QStringLiteral("%1:1").arg(z));
    viewComboBox->setToolTip(QObject::tr("Ansicht"));
    viewSlider = new QSlider(Qt::Horizontal, this);
    viewSlider->setRange(32, 512);
    viewSlider->setMaximumWidth(256);
    connect(viewSlider, &QSlider::valueChanged, this, &VexoraQT::viewSliderValueChanged);
    viewLabelAction = ui.viewToolBar->insertWidget(ui.actionZoomIn, viewLabel);
    viewComboAction = ui.viewToolBar->insertWidget(ui.actionZoomIn, viewComboBox);
    viewSliderAction = ui.viewToolBar->insertWidget(ui.actionZoomIn, viewSlider);
    updateViewToolbar(false);

    // The image-manager button at the right end, icon only.
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(spacer);
    bar->addAction(ui.actionImgManage2);
    setTBTextVisible(ui.actionImgManage2, false);

    removeToolBar(ui.arrangeToolBar);
    removeToolBar(ui.projectBar);
    removeToolBar(ui.viewToolBar);

    overviewThumb = new PanoPreviewThumb(ui.thumbnailToolBar, true);
    overviewThumb->setMinimumSize(480, 64);
    overviewThumb->setMaximumSize(480, 64);
    overviewThumb->setToolTip(QObject::tr("Übersicht"));
    overviewThumb->setStatusTip(QObject::tr("Übersicht - Bei gedrückter linker Maustaste im Bild navigieren"));
    ui.thumbnailToolBar->addWidget(overviewThumb);

    // Final places: the group and the overview on the first line, the main toolbar below.
    removeToolBar(ui.groupToolBar);
    removeToolBar(ui.thumbnailToolBar);
    removeToolBar(bar);
    addToolBar(Qt::TopToolBarArea, ui.thumbnailToolBar);
    insertToolBar(ui.thumbnailToolBar, ui.groupToolBar);
    ui.thumbnailToolBar->show();
    ui.groupToolBar->show();
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
    bar->show();

    // The group window holds the project, arrange and view toolbars in two lines.
    auto* group = new QMainWindow(ui.groupToolBar, Qt::WindowFlags());
    group->setMinimumWidth(270);
    group->setMinimumHeight(62);
    group->setMaximumHeight(62);
    group->setContextMenuPolicy(Qt::NoContextMenu);
    group->addToolBar(ui.projectBar);
    group->addToolBar(ui.arrangeToolBar);
    group->addToolBarBreak(Qt::TopToolBarArea);
    group->addToolBar(ui.viewToolBar);
    for (QToolBar* b : {ui.projectBar, ui.arrangeToolBar, ui.viewToolBar})
        b->show();
    ui.groupToolBar->addWidget(group);

    // Where the window is too narrow for every button with its text (French and German at
    // 1366 pixels), the texts of the later, less needed buttons go before any button would
    // hide behind the overflow button.
    new ToolbarTextFit(bar, {ui.actionPrintPanorama, ui.actionHotspots, ui.actionScalePano,
                             ui.menuOptimize->menuAction(), ui.actionImportImages, ui.actionPresets,
                             inputImagesTBAction});
    bar->setStyleSheet(QStringLiteral(
        "QToolBar QToolButton{ padding-left: 8; padding-right: 8; padding-bottom: 10; padding-top: 10;  }"));
    for (QToolBar* b : {ui.arrangeToolBar, ui.projectBar, ui.viewToolBar})
        b->setStyleSheet(buttonPadding(3, 3, 4, 4));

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
    PopupOverview->setWindowTitle(QCoreApplication::translate("PopupOverviewDialog", "Übersicht"));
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
        viewLabel->setText(tr("Größe Miniaturbilder:") + QLatin1Char(' '));
    } else {
        viewSliderAction->setVisible(false);
        for (QAction* a : {viewComboAction, ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview})
            a->setVisible(true);
        viewLabel->setText(tr("Ansicht:") + QLatin1Char(' '));
    }
}

void VexoraQT::setTBTextVisible(QAction* action, bool visible)
{
    ToolbarTextFit::setTextWanted(action, visible);
}

void VexoraQT::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        updateStyle();
    QMainWindow::changeEvent(event);
}
