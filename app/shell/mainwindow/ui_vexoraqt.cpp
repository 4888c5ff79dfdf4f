#include "app/shell/mainwindow/ui_vexoraqt.h"

#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/update_check.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QLocale>

#include <initializer_list>

QIcon vexoraThemeIcon(const QString& name)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + name + QStringLiteral(".png"));
}

namespace {

// The desktop's quit keys; Ctrl+Q where the platform names none (its Windows key scheme).
QList<QKeySequence> quitShortcuts()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty())
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    return keys;
}

QToolBar* newToolBar(QMainWindow* window, const char* name)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAllowedAreas(Qt::TopToolBarArea);
    return bar;
}

QMenu* newMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The toolbars' small font: the application's family (the designed one is not on Linux
// desktops) at 9 points.
QFont toolBarFont()
{
    QFont font = QApplication::font();
    font.setPointSize(9);
    return font;
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    font.setWeight(75);
    return font;
}

// A null entry is a separator.
void addEntries(QWidget* target, std::initializer_list<QAction*> entries)
{
    for (QAction* a : entries) {
        if (a) {
            target->addAction(a);
        } else if (auto* menu = qobject_cast<QMenu*>(target)) {
            menu->addSeparator();
        } else if (auto* bar = qobject_cast<QToolBar*>(target)) {
            bar->addSeparator();
        }
    }
}

// Texts of one action; a null text is left unset.
void setTexts(QAction* action, const QString& text, const QString& iconText, const QString& toolTip,
              const QString& statusTip, const QString& shortcut)
{
    action->setText(text);
    if (!iconText.isNull())
        action->setIconText(iconText);
    if (!toolTip.isNull())
        action->setToolTip(toolTip);
    if (!statusTip.isNull())
        action->setStatusTip(statusTip);
    if (!shortcut.isNull())
        action->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
}

void setMenuTexts(QMenu* menu, const QString& title, const QString& toolTip, const QString& statusTip)
{
    menu->setTitle(title);
    if (!toolTip.isNull())
        menu->setToolTip(toolTip);
    if (!statusTip.isNull())
        menu->setStatusTip(statusTip);
}

} // namespace

void Ui_VexoraQTClass::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VexoraQTClass"));
    window->resize(842, 570);
    window->setWindowIcon(QIcon(QStringLiteral(":/VexoraQT/ProgramIcons/ProgramIconNim1616.png")));
    window->setLocale(QLocale(QLocale::C, QLocale::AnyCountry));
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setDocumentMode(false);
    window->setDockNestingEnabled(false);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    createActions(window);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setAutoFillBackground(false);
    centralWidget->setStyleSheet(QString());
    verticalLayout = new QVBoxLayout(centralWidget);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    window->setCentralWidget(centralWidget);

    createMenus(window);
    createToolBars(window);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(true);
    window->setStatusBar(statusBar);

    fillMenus();
    fillToolBars();
    retranslateUi(window);

    if (auto* main = qobject_cast<VexoraQT*>(window))
        QObject::connect(actionNewProject, &QAction::triggered, main, &VexoraQT::onNewProject);
    QMetaObject::connectSlotsByName(window);
}

void Ui_VexoraQTClass::createActions(QMainWindow* window)
{
    struct Entry {
        QAction* Ui_VexoraQTClass::*member;
        const char* name;
        const char* icon; // null: none
    };
    using U = Ui_VexoraQTClass;
    const Entry entries[] = {
        {&U::actionNewProject, "actionNewProject", "document_plain"},
        {&U::actionOpenProject, "actionOpenProject", "open"},
        {&U::actionSaveProject, "actionSaveProject", "save"},
        {&U::actionSaveProjectAs, "actionSaveProjectAs", nullptr},
        {&U::actionCloseProject, "actionCloseProject", nullptr},
        {&U::actionImportImages, "actionImportImages", "import_img"},
        {&U::actionSaveAsImage, "actionSaveAsImage", "save_img"},
        {&U::actionSaveAsFlash, "actionSaveAsFlash", nullptr},
        {&U::actionPrintPanorama, "actionPrintPanorama", "printer2"},
        {&U::actionPreferences, "actionPreferences", nullptr},
        {&U::actionQuit, "actionQuit", nullptr},
        {&U::actionImportPanoImage, "actionImportPanoImage", nullptr},
        {&U::action_exportPSDLayers, "action_exportPSDLayers", nullptr},
        {&U::actionExportTIFFSeries, "actionExportTIFFSeries", nullptr},
        {&U::actionExportMultipageTIFF, "actionExportMultipageTIFF", nullptr},
        {&U::actionZoomIn, "actionZoomIn", "zoomin"},
        {&U::actionZoomOut, "actionZoomOut", "zoomout"},
        {&U::actionZoomOriginal, "actionZoomOriginal", "zoom11"},
        {&U::actionOverview, "actionOverview", "fit_to_size"},
        {&U::actionShowImgNumbers, "actionShowImgNumbers", "number"},
        {&U::actionShowGrid, "actionShowGrid", nullptr},
        {&U::actionShowHotspots, "actionShowHotspots", nullptr},
        {&U::actionImgManage, "actionImgManage", nullptr},
        {&U::actionWAWhite, "actionWAWhite", nullptr},
        {&U::actionWADarkGray, "actionWADarkGray", nullptr},
        {&U::actionWABlack, "actionWABlack", nullptr},
        {&U::actionImgSelectAll, "actionImgSelectAll", nullptr},
        {&U::actionDeselectAll, "actionDeselectAll", nullptr},
        {&U::actionReverseOrder, "actionReverseOrder", "document_reverse"},
        {&U::actionRotate90, "actionRotate90", "rotate90"},
        {&U::actionRotate180, "actionRotate180", "rotate180"},
        {&U::actionRotate270, "actionRotate270", "rotate270"},
        {&U::actionRotateArb, "actionRotateArb", nullptr},
        {&U::actionImageCrop, "actionImageCrop", nullptr},
        {&U::actionInputImageMask, "actionInputImageMask", nullptr},
        {&U::actionOpenContainingFolder, "actionOpenContainingFolder", nullptr},
        {&U::actionImageProperties, "actionImageProperties", "about"},
        {&U::actionRestoreOriginals, "actionRestoreOriginals", nullptr},
        {&U::actionReplaceImages, "actionReplaceImages", "replace2"},
        {&U::actionRemoveSelectedImages, "actionRemoveSelectedImages", "delete"},
        {&U::actionPresets, "actionPresets", "lens"},
        {&U::actionStitchPartial, "actionStitchPartial", "stitch"},
        {&U::actionStitch360, "actionStitch360", "stitch360"},
        {&U::actionRender, "actionRender", "crop"},
        {&U::actionScalePano, "actionScalePano", "resize"},
        {&U::actionHotspots, "actionHotspots", "hotspots"},
        {&U::actionPerspectiveProjection, "actionPerspectiveProjection", nullptr},
        {&U::actionResetPano, "actionResetPano", nullptr},
        {&U::actionGeotag, "actionGeotag", "location_pin"},
        {&U::actionPanoProps, "actionPanoProps", "about"},
        {&U::actionEditFocal, "actionEditFocal", nullptr},
        {&U::actionEditMask, "actionEditMask", nullptr},
        {&U::actionEditKeyPoints, "actionEditKeyPoints", nullptr},
        {&U::actionEditImgAlignment, "actionEditImgAlignment", nullptr},
        {&U::actionEditDetails, "actionEditDetails", nullptr},
        {&U::actionEditBlendings, "actionEditBlendings", nullptr},
        {&U::actionEditExposure, "actionEditExposure", nullptr},
        {&U::actionEditMRHorizon, "actionEditMRHorizon", nullptr},
        {&U::actionInsertGraphics, "actionInsertGraphics", nullptr},
        {&U::windowCascadeAction, "windowCascadeAction", nullptr},
        {&U::windowTileAction, "windowTileAction", nullptr},
        {&U::windowMinimizeAction, "windowMinimizeAction", nullptr},
        {&U::actionOpenManual, "actionOpenManual", "help2"},
        {&U::actionOpenViewerDocu, "actionOpenViewerDocu", nullptr},
        {&U::actionCheckForUpdates, "actionCheckForUpdates", nullptr},
        {&U::actionAbout, "actionAbout", nullptr},
        {&U::actionImgPanoInfo, "actionImgPanoInfo", "about"},
        {&U::actionImgManage2, "actionImgManage2", "manager_3"},
        {&U::actionImportImages2, "actionImportImages2", "import_img"},
    };
    for (const Entry& e : entries) {
        auto* action = new QAction(window);
        action->setObjectName(QString::fromLatin1(e.name));
        if (e.icon)
            action->setIcon(vexoraThemeIcon(QString::fromLatin1(e.icon)));
        this->*e.member = action;
    }

    for (QAction* a : {actionShowImgNumbers, actionShowGrid, actionShowHotspots, actionImgManage, actionWAWhite,
                       actionWADarkGray, actionWABlack})
        a->setCheckable(true);
    actionShowGrid->setChecked(true);
    actionPreferences->setMenuRole(QAction::PreferencesRole);
    actionQuit->setMenuRole(QAction::QuitRole);
    actionQuit->setShortcuts(quitShortcuts());
    actionAbout->setMenuRole(QAction::AboutRole);
    // They would otherwise be moved into the application menu on a Mac by their texts.
    actionOverview->setMenuRole(QAction::NoRole);
    actionPresets->setMenuRole(QAction::NoRole);
    for (QAction* a : {actionStitchPartial, actionStitch360, actionRender})
        a->setFont(boldFont(a->font()));
}

void Ui_VexoraQTClass::createMenus(QMainWindow* window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 842, 26));
    menuFile = newMenu(menuBar, "menuFile");
    menuImportExport = newMenu(menuFile, "menuImportExport");
    menuExportSingleImages = newMenu(menuImportExport, "menuExportSingleImages");
    menuView = newMenu(menuBar, "menuView");
    menuView->setTearOffEnabled(false);
    menuArbeitsfl_che = newMenu(menuView, "menuArbeitsfl_che");
    menuInputImages = newMenu(menuBar, "menuInputImages");
    menuInputImages->setTearOffEnabled(false);
    menuPanorama = newMenu(menuBar, "menuPanorama");
    menuBearbeiten = newMenu(menuPanorama, "menuBearbeiten");
    menuBearbeiten->setIcon(vexoraThemeIcon(QStringLiteral("edit")));
    menuOptimize = newMenu(menuPanorama, "menuOptimize");
    menuOptimize->setIcon(vexoraThemeIcon(QStringLiteral("optimize")));
    menuWindow = newMenu(menuBar, "menuWindow");
    menuHelp = newMenu(menuBar, "menuHelp");
    window->setMenuBar(menuBar);
}

void Ui_VexoraQTClass::createToolBars(QMainWindow* window)
{
    const QFont small = toolBarFont();
    mainToolBar = newToolBar(window, "mainToolBar");
    mainToolBar->setMovable(true);
    mainToolBar->setFloatable(false);
    mainToolBar->setIconSize(QSize(16, 16));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mainToolBar->setMinimumSize(QSize(0, 0));
    mainToolBar->setMaximumSize(QSize(16777215, 36));
    mainToolBar->setBaseSize(QSize(401, 36));
    mainToolBar->setFont(small);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    projectBar = newToolBar(window, "projectBar");
    projectBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    projectBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    arrangeToolBar = newToolBar(window, "arrangeToolBar");
    arrangeToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewToolBar = newToolBar(window, "viewToolBar");
    for (QToolBar* bar : {projectBar, arrangeToolBar, viewToolBar}) {
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setMinimumSize(QSize(0, 0));
        bar->setMaximumSize(QSize(16777215, 31));
        bar->setBaseSize(QSize(0, 31));
        bar->setFont(small);
    }
    arrangeToolBar->setMaximumSize(QSize(555555, 31));
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, projectBar);
    window->addToolBar(Qt::TopToolBarArea, arrangeToolBar);
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, viewToolBar);

    thumbnailToolBar = newToolBar(window, "thumbnailToolBar");
    thumbnailToolBar->setIconSize(QSize(24, 42));
    thumbnailToolBar->setMinimumSize(QSize(0, 0));
    thumbnailToolBar->setMaximumSize(QSize(16777215, 80));
    thumbnailToolBar->setBaseSize(QSize(0, 62));
    window->addToolBar(Qt::TopToolBarArea, thumbnailToolBar);

    taskToolBar = newToolBar(window, "taskToolBar");
    taskToolBar->setAllowedAreas(Qt::BottomToolBarArea);
    taskToolBar->setFloatable(false);
    taskToolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    taskToolBar->setMinimumSize(QSize(0, 40));
    window->addToolBar(Qt::BottomToolBarArea, taskToolBar);

    groupToolBar = newToolBar(window, "groupToolBar");
    groupToolBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    window->addToolBar(Qt::TopToolBarArea, groupToolBar);
}

void Ui_VexoraQTClass::fillMenus()
{
    for (QMenu* m : {menuFile, menuView, menuInputImages, menuPanorama, menuWindow, menuHelp})
        menuBar->addAction(m->menuAction());
    addEntries(menuFile, {actionNewProject, actionOpenProject, actionSaveProject, actionSaveProjectAs,
                          actionCloseProject, nullptr, actionImportImages, nullptr, actionSaveAsImage,
                          actionSaveAsFlash, nullptr, menuImportExport->menuAction(), nullptr, actionPrintPanorama,
                          nullptr, actionPreferences, nullptr, actionQuit});
    addEntries(menuImportExport, {menuExportSingleImages->menuAction(), actionImportPanoImage});
    addEntries(menuExportSingleImages, {action_exportPSDLayers, actionExportTIFFSeries, actionExportMultipageTIFF});
    addEntries(menuView, {actionZoomIn, actionZoomOut, actionZoomOriginal, nullptr, actionOverview, nullptr,
                          menuArbeitsfl_che->menuAction(), nullptr, actionShowImgNumbers, actionShowGrid,
                          actionShowHotspots, nullptr, actionImgManage});
    addEntries(menuArbeitsfl_che, {actionWAWhite, actionWADarkGray, actionWABlack});
    addEntries(menuInputImages, {actionImgSelectAll, actionDeselectAll, nullptr, actionReverseOrder, actionRotate90,
                                 actionRotate180, actionRotate270, nullptr, actionRotateArb, actionImageCrop,
                                 actionInputImageMask, nullptr, actionOpenContainingFolder, actionImageProperties,
                                 nullptr, actionRestoreOriginals, nullptr, actionReplaceImages,
                                 actionRemoveSelectedImages});
    addEntries(menuPanorama, {actionPresets, actionStitchPartial, actionStitch360, menuBearbeiten->menuAction(),
                              actionRender, actionScalePano, menuOptimize->menuAction(), actionHotspots, nullptr,
                              actionPerspectiveProjection, nullptr, actionResetPano, nullptr, actionGeotag,
                              actionPanoProps});
    addEntries(menuBearbeiten, {actionEditFocal, actionEditMask, actionEditKeyPoints, actionEditImgAlignment,
                                actionEditDetails, actionEditBlendings, actionEditExposure, actionEditMRHorizon,
                                nullptr, actionInsertGraphics});
    menuOptimize->addSeparator();
    addEntries(menuWindow, {windowCascadeAction, windowTileAction, windowMinimizeAction});
    addEntries(menuHelp, {actionOpenManual, actionOpenViewerDocu, nullptr, actionCheckForUpdates, actionAbout});
}

void Ui_VexoraQTClass::fillToolBars()
{
    addEntries(mainToolBar, {actionImportImages, actionPresets, actionRender, nullptr, actionScalePano, actionHotspots,
                             actionPrintPanorama});
    addEntries(projectBar, {actionNewProject, actionOpenProject, actionSaveProject, nullptr, actionImgPanoInfo,
                            actionOpenManual});
    addEntries(arrangeToolBar, {actionReverseOrder, actionRotate90, actionRotate180, actionRotate270});
    addEntries(viewToolBar, {actionZoomIn, actionZoomOut, actionZoomOriginal, actionOverview, actionShowImgNumbers});
}

void Ui_VexoraQTClass::retranslateUi(QMainWindow* window)
{
    const QString none;
    window->setWindowTitle(tr("Vexora"));

    setTexts(actionNewProject, tr("Neues Projekt"), none, tr("Neues Projekt"), tr("Neues Panorama-Projekt erstellen"),
             tr("Ctrl+N"));
    setTexts(actionOpenProject, tr("Projekt öffnen..."), none, tr("Vorhandenes Panorama-Projekt öffnen"),
             tr("Vorhandenes Panorama-Projekt öffnen"), tr("Ctrl+O"));
    setTexts(actionSaveProject, tr("Projekt speichern"), none, tr("Aktuelles Projekt speichern"),
             tr("Aktuelles Vexora-Projekt für spätere Bearbeitung speichern"), tr("Ctrl+S"));
    setTexts(actionSaveProjectAs, tr("Projekt speichern unter..."), none, none,
             tr("Aktuelles Vexora-Projekt unter neuem Namen speichern"), tr("Ctrl+U"));
    setTexts(actionCloseProject, tr("Schließen"), none, none, tr("Aktuelles Projekt schließen"), none);
    setTexts(actionImportImages, tr("Bilder importieren..."), tr("Importieren..."),
             tr("Einzelbilder für das Panorama laden"), tr("1. Schritt: Einzelbilder in das Panoramaprojekt laden"),
             tr("Ctrl+I"));
    setTexts(actionSaveAsImage, tr("Als Bild speichern unter..."), none, tr("Panorama als Bild speichern"),
             tr("Panorama als Bild speichern"), tr("Ctrl+J"));
    setTexts(actionSaveAsFlash, tr("Als interaktives Panorama/Zoom Bild speichern unter..."), none,
             tr("Bild zur interaktiven 2D- oder 3D-Darstellung mit dem 'Vexora Viewer' speichern"),
             tr("Bild zur interaktiven 2D- oder 3D-Darstellung mit dem 'Vexora Viewer' speichern"), none);
    setTexts(actionPrintPanorama, tr("Panorama drucken..."), tr("Drucken"), tr("Panorama drucken"),
             tr("Panoramabild auf einer oder mehreren Seiten drucken"), tr("Ctrl+P"));
    setTexts(actionPreferences, tr("Einstellungen..."), none, tr("Programmeinstellungen ändern"),
             tr("Programmeinstellungen ändern"), none);
    setTexts(actionQuit, tr("Beenden"), none, tr("Programm beenden"), tr("Programm beenden"), none);
    setTexts(actionImportPanoImage, tr("Panoramabild importieren..."), none, tr("Bestehendes Panoramabild öffnen"),
             tr("Bestehendes Panoramabild öffnen"), none);
    setTexts(action_exportPSDLayers, tr("Im PSD-Format mit Ebenen..."), none, none, none, none);
    setTexts(actionExportTIFFSeries, tr("Als Folge von TIFF-Dateien..."), none, none, none, none);
    setTexts(actionExportMultipageTIFF, tr("Als Multipage-TIFF..."), none, none, none, none);

    setTexts(actionZoomIn, tr("Vergrößern"), none, tr("Ansicht vergrößern"), tr("Ansicht vergrößern"), tr("+"));
    setTexts(actionZoomOut, tr("Verkleinern"), none, tr("Ansicht verkleinern"), tr("Ansicht verkleinern"), tr("-"));
    setTexts(actionZoomOriginal, tr("Originalgröße"), none, tr("Ansicht in Originalgröße"),
             tr("Ansicht in Originalgröße"), tr("F8"));
    setTexts(actionOverview, tr("Übersicht"), none, none, tr("Übersicht anzeigen"), tr("F10"));
    setTexts(actionShowImgNumbers, tr("Bildnummern anzeigen"), none, tr("Bildnummern anzeigen"),
             tr("Bildnummern anzeigen"), none);
    setTexts(actionShowGrid, tr("Gitternetz anzeigen"), none, none, none, none);
    setTexts(actionShowHotspots, tr("Hotspots anzeigen"), none, tr("Hotspots permanent anzeigen"),
             tr("Hotspots permanent anzeigen"), none);
    setTexts(actionImgManage, tr("Einzelbilder-Verwaltung"), none, tr("Einzelbilder verwalten"),
             tr("Einzelbilder verwalten"), tr("Ctrl+M"));
    setTexts(actionWAWhite, tr("weiß"), none, none, none, none);
    setTexts(actionWADarkGray, tr("dunkelgrau"), none, none, none, none);
    setTexts(actionWABlack, tr("schwarz"), none, none, none, none);

    setTexts(actionImgSelectAll, tr("Alle auswählen"), none, tr("Alle Einzelbilder auswählen"),
             tr("Alle Einzelbilder auswählen"), tr("Ctrl+A"));
    setTexts(actionDeselectAll, tr("Auswahl aufheben"), none, tr("Vorhandene Auswahl von Bildern aufheben"),
             tr("Vorhandene Auswahl von Bildern aufheben"), tr("Ctrl+B"));
    setTexts(actionReverseOrder, tr("Reihenfolge umkehren"), none, tr("Reihenfolge der Bilder umkehren"),
             tr("Reihenfolge der Bilder umkehren"), tr("Ctrl+T"));
    setTexts(actionRotate90, tr("Nach rechts drehen"), none, none, tr("Nach rechts drehen"), tr("Ctrl+W"));
    setTexts(actionRotate180, tr("180° drehen"), none, none, tr("180° drehen"), tr("Ctrl+E"));
    setTexts(actionRotate270, tr("Nach links drehen"), none, none, tr("Nach links drehen"), tr("Ctrl+R"));
    setTexts(actionRotateArb, tr("Aktuelles Bild frei drehen..."), none,
             tr("Aktuell ausgewähltes Bild um beliebigen Winkel drehen"),
             tr("Aktuell ausgewähltes Bild um beliebigen Winkel drehen"), none);
    setTexts(actionImageCrop, tr("Aktuelles Bild beschneiden..."), none, tr("Aktuell ausgewähltes Bild beschneiden"),
             tr("Aktuell ausgewähltes Bild beschneiden"), none);
    setTexts(actionInputImageMask, tr("Aktuelles Bild maskieren..."), none,
             tr("Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"),
             tr("Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"), none);
    setTexts(actionOpenContainingFolder, tr("Im Dateimanager zeigen"), none, tr("Enthaltenden Ordner öffnen"),
             tr("Enthaltenden Ordner öffnen"), none);
    setTexts(actionImageProperties, tr("Eigenschaften aktuelles Bild"), none,
             tr("Informationen über aktuelles Bild anzeigen"), tr("Informationen über aktuelles Bild anzeigen"), none);
    setTexts(actionRestoreOriginals, tr("Originale wiederherstellen"), none,
             tr("Originale aller Einzelbilder nochmal laden"), tr("Originale aller Einzelbilder nochmal laden"), none);
    setTexts(actionReplaceImages, tr("Ausgewählte Bilder ersetzen..."), tr("Ersetzen"),
             tr("Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter"),
             tr("Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter"), tr("Ctrl+H"));
    setTexts(actionRemoveSelectedImages, tr("Ausgewählte Bilder entfernen"), tr("Entfernen"),
             tr("Ausgewählte Bilder aus Projekt entfernen"), tr("Ausgewählte Bilder aus Projekt entfernen"),
             tr("Del"));

    setTexts(actionPresets, tr("Vorgaben"), none, tr("Kamerabrennweite und Horizont vorgeben"),
             tr("3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben"),
             tr("F2"));
    setTexts(actionStitchPartial, tr("(Teil-)Panorama ausrichten"), none,
             tr("Bilder eines einreihigen (Teil-)Panoramas ausrichten"),
             tr("Bilder eines einreihigen (Teil-)Panoramas ausrichten"), tr("F3"));
    setTexts(actionStitch360, tr("360°-Panorama ausrichten"), none, tr("Bilder eines einreihigen 360°-Panoramas ausrichten"),
             tr("Bilder eines einreihigen 360°-Panoramas ausrichten"), tr("F4"));
    setTexts(actionRender, tr("Berechnen/Zuschneiden"), none, tr("Panoramabild in hoher Qualität berechnen"),
             tr("Panoramabild in hoher Qualität berechnen und zuschneiden"), tr("F5"));
    setTexts(actionScalePano, tr("Skalieren"), none, tr("Größe des Panoramas ändern"),
             tr("Pixelgröße des Panoramabildes verändern"), tr("F6"));
    setTexts(actionHotspots, tr("Hotspots"), none, tr("Verknüpfungen ins Panorama einfügen"),
             tr("Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen"), tr("F7"));
    setTexts(actionPerspectiveProjection, tr("Projektion erstellen"), none,
             tr("Planare/perspektivische oder \"Little Planet\"-Projektionen erstellen"),
             tr("Planare/perspektivische oder \"Little Planet\"-Projektionen erstellen"), none);
    setTexts(actionResetPano, tr("Komplett zurücksetzen"), none, tr("Panorama verwerfen und Einzelbilder wiederherstellen"),
             tr("Panorama verwerfen und Einzelbilder wiederherstellen"), none);
    setTexts(actionGeotag, tr("Standort bearbeiten"), none, tr("Ortsinformation und Orientierung des Panoramas bearbeiten"),
             tr("Ortsinformation und Orientierung des Panoramas bearbeiten"), tr("Ctrl+L"));
    setTexts(actionPanoProps, tr("Eigenschaften Panorama"), none, tr("Informationen über das Panoramabild anzeigen"),
             tr("Informationen über das Panoramabild anzeigen"), none);

    setTexts(actionEditFocal, tr("Vorgaben/Brennweite ändern..."), tr("Vorgaben"),
             tr("Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind"),
             tr("Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind"), none);
    setTexts(actionEditMask, tr("Maskierung bearbeiten..."), none,
             tr("Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"),
             tr("Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"), none);
    setTexts(actionEditKeyPoints, tr("Kontrollpunkte bearbeiten..."), none,
             tr("Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten"),
             tr("Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten"), none);
    setTexts(actionEditImgAlignment, tr("Bildausrichtung ändern..."), tr("Bildausrichtung ändern"),
             tr("Falls die Lage von Bildern zueinander nicht korrekt ist"),
             tr("Falls die Lage von Bildern zueinander nicht korrekt ist"), none);
    setTexts(actionEditDetails, tr("Detailanpassungen ändern..."), none,
             tr("Falls Details im Überlappungsbereich nicht übereinstimmen"),
             tr("Falls Details im Überlappungsbereich nicht übereinstimmen"), none);
    setTexts(actionEditBlendings, tr("Überblendungen ändern..."), none, tr("Überblendbereich zweier Bilder verändern"),
             tr("Überblendbereich zweier Bilder verändern"), none);
    setTexts(actionEditExposure, tr("Belichtungskorrektur ändern..."), none, tr("Belichtungskorrektur anpassen"),
             tr("Belichtungskorrektur anpassen"), none);
    setTexts(actionEditMRHorizon, tr("Horizont begradigen..."), none,
             tr("Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft"),
             tr("Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft"), none);
    setTexts(actionInsertGraphics, tr("Grafik einfügen..."), none, tr("Grafiken in das Panoramabild einfügen"),
             tr("Grafiken in das Panoramabild einfügen"), none);

    setTexts(windowCascadeAction, tr("Überlappend"), none, tr("Zeigt Fenster überlappend an"),
             tr("Zeigt Fenster überlappend an"), none);
    setTexts(windowTileAction, tr("Nebeneinander"), none, tr("Ordnet Fenster nebeneinander an"),
             tr("Ordnet Fenster nebeneinander an"), none);
    setTexts(windowMinimizeAction, tr("Alle minimieren"), none, tr("Alle Fenster minimieren"),
             tr("Alle Fenster minimieren"), none);
    setTexts(actionOpenManual, tr("Handbuch öffnen"), none, tr("PDF-Handbuch öffnen"), tr("PDF-Handbuch öffnen"),
             tr("F1"));
    setTexts(actionOpenViewerDocu, tr("Dokumentation Vexora Viewer öffnen"),
             tr("Dokumentation zum Vexora Viewer öffnen"), tr("Technische Dokumentation zum Vexora Viewer öffnen"),
             tr("Technische Dokumentation zum Vexora Viewer öffnen"), none);
    setTexts(actionCheckForUpdates,
             UpdateCheckDialog::configured() ? tr("Auf Updates prüfen...") : tr("Auf Updates prüfen (nicht konfiguriert)"),
             none, none, none, none);
    setTexts(actionAbout, tr("Über..."), tr("Über"), tr("Über"), none, none);
    setTexts(actionImgPanoInfo, tr("Eigenschaften aktuelles Bild"), none, tr("Eigenschaften aktuelles Bild / Panorama"),
             none, none);
    setTexts(actionImgManage2, QString(), none, tr("Einzelbilder verwalten"), tr("Einzelbilder verwalten"), none);
    setTexts(actionImportImages2, tr("Hinzufügen"), none, tr("Einzelbilder zum Panorama hinzufügen"),
             tr("Einzelbilder zum Panorama hinzufügen"), none);

    setMenuTexts(menuFile, tr("Datei"), none, none);
    setMenuTexts(menuImportExport, tr("Import/Export"), none, none);
    setMenuTexts(menuExportSingleImages, tr("Einzelbilder exportieren"),
                 tr("Einzelbilder des Panoramas zur Nachbearbeitung speichern"),
                 tr("Einzelbilder des Panoramas zur Nachbearbeitung speichern"));
    setMenuTexts(menuView, tr("Ansicht"), none, none);
    setMenuTexts(menuArbeitsfl_che, tr("Arbeitsfläche"), none, none);
    setMenuTexts(menuInputImages, tr("Einzelbilder"), tr("Einzelbilder bearbeiten"),
                 tr("2. Schritt: Einzelbilder anordnen, drehen, vorbereiten..."));
    setMenuTexts(menuPanorama, tr("Panorama"), none, none);
    setMenuTexts(menuBearbeiten, tr("Bearbeiten"), tr("Korrekturen am Panorama vornehmen"),
                 tr("Manuelles Bearbeiten des Panoramas"));
    setMenuTexts(menuOptimize, tr("Optimieren"), tr("Bildqualität verbessern"),
                 tr("Filter zur Verbesserung von Bildfarben und -schärfe"));
    setMenuTexts(menuWindow, tr("Fenster"), none, none);
    setMenuTexts(menuHelp, tr("Hilfe"), none, none);

    mainToolBar->setWindowTitle(QString());
    for (QToolBar* bar : {projectBar, arrangeToolBar, viewToolBar, thumbnailToolBar, taskToolBar, groupToolBar})
        bar->setWindowTitle(tr("toolBar"));
}
