/*
 * Supplies constant expected values that a check can compare with live Qt objects. Two tables work
 * together, joined by object name: one lists what stands inside the menus, the other describes the
 * menus themselves, so a submenu has a row in both and the two must agree on its name and parent.
 * Row order is data, because an entry's place in its menu is given by nothing else. An empty
 * string is an expected value, while nullptr marks a text that is unset or that Qt derives, so the
 * pointer has to be tested before it is turned into a QString, where both compare equal.
 */
#pragma once
// The main window's menus as the user meets them after construction: every entry of every
// menu in its place (separators and submenus included), with its texts, shortcut, icon, slot,
// check state and menu role; then the menus' own titles and tips. Written out by hand, apart
// from the form, so that a slip in either shows.
#include <QAction>

namespace menutable {

// Unscoped on purpose of use: the rows and the macros below write these names without a qualifier,
// so they must be visible where the rows are expanded. The kind decides which fields carry
// meaning. An Action row uses them all, a Submenu row only its parent and name, and a Separator
// row only its parent.
enum Kind { Action, Separator, Submenu };

// One expected entry. The rows fill it by position, so a new field in the middle shifts every
// later value, and two neighbouring strings that are swapped still compile. Add fields at the end
// where possible: rows that omit a trailing value get nullptr, zero or false there. The strings
// must be compared by content, since equal literals need not share an address.
struct Entry {
    // Read this before the other fields: the empty name and texts of a Separator or Submenu row
    // are fillers, not expectations about an action's text.
    Kind kind;
    // Together with the row order this fixes the place: an entry's index is the number of earlier
    // rows with the same parent. In menuView the two zoom steps and the original size take 0 to 2,
    // a separator 3, the overview 4, another separator 5 and menuArbeitsfl_che 6. QMenu::actions()
    // counts separators and submenu entries too, so the indexes line up. Rows of other parents in
    // between do not matter.
    const char* parent; // the menu's object name; "" for actions in no menu
    // The key for finding the object, so it must match the object name to the letter, as in
    // menuArbeitsfl_che, whose visible title is spelled differently. Texts cannot serve as the
    // key: "Eigenschaften aktuelles Bild" belongs to both actionImageProperties and
    // actionImgPanoInfo. Separators have an empty name and can be told apart only by their place.
    const char* name;   // object name (of the submenu for Submenu rows)
    // The full text including a trailing "...", which matters because the derived texts drop it.
    // Many texts hold non-ASCII letters, so they need decoding as UTF-8, as QString's const char*
    // constructor does; fromLatin1 would turn one "ö" into two characters. A submenu's text is not
    // here but in the title of its kMenus row.
    const char* text;
    // Compare with QKeySequence::toString(QKeySequence::PortableText), because the native form
    // changes with platform and language. The non-empty values in the table are all different and
    // should stay so: when two enabled actions share a shortcut in the same context, Qt reports it
    // as ambiguous and triggers neither.
    const char* shortcut; // portable text; "" for none
    // Compared by name because QIcon has no equality operator. An icon does not identify a row:
    // "about" stands in three of them and "import_img" in two. A submenu's icon is in kMenus.
    const char* icon;     // theme icon name; "" for none
    // Bare method name without signature. Each non-empty value has the form on_<object
    // name>_triggered, the pattern by which QMetaObject::connectSlotsByName pairs slots with
    // objects, so renaming an action means changing name and slot together. For example,
    // action_exportPSDLayers keeps its underscore and gives on_action_exportPSDLayers_triggered.
    const char* slot;     // "" where the entry is connected explicitly
    // False also for submenu and separator rows, through the macros.
    bool checkable;
    // State before anyone has clicked. It can be true only where checkable is true, since an
    // action that is not checkable never reports itself as checked. Of the checkable rows only
    // actionShowGrid starts checked; the three colours in menuArbeitsfl_che all start unchecked.
    bool checked;
    // Matters on macOS, where Qt may move an entry from its menu to the application menu according
    // to its role. NoRole, as on actionOverview and actionPresets, keeps the entry where it is
    // whatever its text says, so it is not the same as kText.
    QAction::MenuRole role;
    // When unset, QAction::iconText() returns the text without "..." and mnemonic marks, so
    // "Projekt öffnen..." gives "Projekt öffnen". A value is needed where the short text differs,
    // as with "Drucken" for "Panorama drucken...".
    const char* iconText;  // nullptr: derived from the text
    // The same stripping applies when unset: "Projekt speichern unter..." gives the tool tip
    // "Projekt speichern unter". A check therefore has to expect that derived string for nullptr,
    // not an empty one.
    const char* toolTip;   // nullptr: derived from the text
    // Unlike the tool tip this has no fallback: QAction::statusTip() stays empty when unset.
    // actionAbout shows the difference, with the tool tip "Über" and no status tip.
    const char* statusTip; // nullptr: none
};

// Also the role a new QAction has by default, so a row with kText matches an action whose role was
// never set. With it, Qt on macOS judges by the text whether the entry belongs in the application
// menu, so changing a text can move the entry there.
constexpr QAction::MenuRole kText = QAction::TextHeuristicRole;

// Spells out all thirteen values of Entry in order, so it must change whenever the struct does.
// Only the parent varies. The comma after the row comes from the place of use, and both macros are
// undefined after the table so that they do not reach code that includes this header.
#define VX_SEP(parent) {Separator, parent, "", "", "", "", "", false, false, kText, nullptr, nullptr, nullptr}
// Marks only where the submenu hangs in its parent; title, icon and tips come from the kMenus row
// of the same name. In menuPanorama three actions precede menuBearbeiten, so its entry is expected
// at index 3, and menuOptimize follows at 6.
#define VX_SUB(parent, name) {Submenu, parent, name, "", "", "", "", false, false, kText, nullptr, nullptr, nullptr}

// clang-format off
const Entry kEntries[] = {
    {Action, "menuFile", "actionNewProject", "Neues Projekt", "Ctrl+N", "document_plain", "", false, false, kText, nullptr, "Neues Projekt", "Neues Panorama-Projekt erstellen"},
    {Action, "menuFile", "actionOpenProject", "Projekt öffnen...", "Ctrl+O", "open", "on_actionOpenProject_triggered", false, false, kText, nullptr, "Vorhandenes Panorama-Projekt öffnen", "Vorhandenes Panorama-Projekt öffnen"},
    {Action, "menuFile", "actionSaveProject", "Projekt speichern", "Ctrl+S", "save", "on_actionSaveProject_triggered", false, false, kText, nullptr, "Aktuelles Projekt speichern", "Aktuelles Vexora-Projekt für spätere Bearbeitung speichern"},
    {Action, "menuFile", "actionSaveProjectAs", "Projekt speichern unter...", "Ctrl+U", "", "on_actionSaveProjectAs_triggered", false, false, kText, nullptr, nullptr, "Aktuelles Vexora-Projekt unter neuem Namen speichern"},
    {Action, "menuFile", "actionCloseProject", "Schließen", "", "", "on_actionCloseProject_triggered", false, false, kText, nullptr, nullptr, "Aktuelles Projekt schließen"},
    VX_SEP("menuFile"),
    {Action, "menuFile", "actionImportImages", "Bilder importieren...", "Ctrl+I", "import_img", "on_actionImportImages_triggered", false, false, kText, "Importieren...", "Einzelbilder für das Panorama laden", "1. Schritt: Einzelbilder in das Panoramaprojekt laden"},
    VX_SEP("menuFile"),
    {Action, "menuFile", "actionSaveAsImage", "Als Bild speichern unter...", "Ctrl+J", "save_img", "on_actionSaveAsImage_triggered", false, false, kText, nullptr, "Panorama als Bild speichern", "Panorama als Bild speichern"},
    {Action, "menuFile", "actionSaveAsFlash", "Als interaktives Panorama/Zoom Bild speichern unter...", "", "", "on_actionSaveAsFlash_triggered", false, false, kText, nullptr, "Bild zur interaktiven 2D- oder 3D-Darstellung mit dem 'Vexora Viewer' speichern", "Bild zur interaktiven 2D- oder 3D-Darstellung mit dem 'Vexora Viewer' speichern"},
    VX_SEP("menuFile"),
    VX_SUB("menuFile", "menuImportExport"),
    VX_SEP("menuFile"),
    {Action, "menuFile", "actionPrintPanorama", "Panorama drucken...", "Ctrl+P", "printer2", "on_actionPrintPanorama_triggered", false, false, kText, "Drucken", "Panorama drucken", "Panoramabild auf einer oder mehreren Seiten drucken"},
    VX_SEP("menuFile"),
    {Action, "menuFile", "actionPreferences", "Einstellungen...", "", "", "on_actionPreferences_triggered", false, false, QAction::PreferencesRole, nullptr, "Programmeinstellungen ändern", "Programmeinstellungen ändern"},
    VX_SEP("menuFile"),
    {Action, "menuFile", "actionQuit", "Beenden", "Ctrl+Q", "", "on_actionQuit_triggered", false, false, QAction::QuitRole, nullptr, "Programm beenden", "Programm beenden"},

    VX_SUB("menuImportExport", "menuExportSingleImages"),
    {Action, "menuImportExport", "actionImportPanoImage", "Panoramabild importieren...", "", "", "on_actionImportPanoImage_triggered", false, false, kText, nullptr, "Bestehendes Panoramabild öffnen", "Bestehendes Panoramabild öffnen"},

    {Action, "menuExportSingleImages", "action_exportPSDLayers", "Im PSD-Format mit Ebenen...", "", "", "on_action_exportPSDLayers_triggered", false, false, kText, nullptr, nullptr, nullptr},
    {Action, "menuExportSingleImages", "actionExportTIFFSeries", "Als Folge von TIFF-Dateien...", "", "", "on_actionExportTIFFSeries_triggered", false, false, kText, nullptr, nullptr, nullptr},
    {Action, "menuExportSingleImages", "actionExportMultipageTIFF", "Als Multipage-TIFF...", "", "", "on_actionExportMultipageTIFF_triggered", false, false, kText, nullptr, nullptr, nullptr},

    {Action, "menuView", "actionZoomIn", "Vergrößern", "+", "zoomin", "on_actionZoomIn_triggered", false, false, kText, nullptr, "Ansicht vergrößern", "Ansicht vergrößern"},
    {Action, "menuView", "actionZoomOut", "Verkleinern", "-", "zoomout", "on_actionZoomOut_triggered", false, false, kText, nullptr, "Ansicht verkleinern", "Ansicht verkleinern"},
    {Action, "menuView", "actionZoomOriginal", "Originalgröße", "F8", "zoom11", "on_actionZoomOriginal_triggered", false, false, kText, nullptr, "Ansicht in Originalgröße", "Ansicht in Originalgröße"},
    VX_SEP("menuView"),
    {Action, "menuView", "actionOverview", "Übersicht", "F10", "fit_to_size", "on_actionOverview_triggered", false, false, QAction::NoRole, nullptr, nullptr, "Übersicht anzeigen"},
    VX_SEP("menuView"),
    VX_SUB("menuView", "menuArbeitsfl_che"),
    VX_SEP("menuView"),
    {Action, "menuView", "actionShowImgNumbers", "Bildnummern anzeigen", "", "number", "on_actionShowImgNumbers_triggered", true, false, kText, nullptr, "Bildnummern anzeigen", "Bildnummern anzeigen"},
    {Action, "menuView", "actionShowGrid", "Gitternetz anzeigen", "", "", "on_actionShowGrid_triggered", true, true, kText, nullptr, nullptr, nullptr},
    {Action, "menuView", "actionShowHotspots", "Hotspots anzeigen", "", "", "on_actionShowHotspots_triggered", true, false, kText, nullptr, "Hotspots permanent anzeigen", "Hotspots permanent anzeigen"},
    VX_SEP("menuView"),
    {Action, "menuView", "actionImgManage", "Einzelbilder-Verwaltung", "Ctrl+M", "", "on_actionImgManage_triggered", true, false, kText, nullptr, "Einzelbilder verwalten", "Einzelbilder verwalten"},

    {Action, "menuArbeitsfl_che", "actionWAWhite", "weiß", "", "", "on_actionWAWhite_triggered", true, false, kText, nullptr, nullptr, nullptr},
    {Action, "menuArbeitsfl_che", "actionWADarkGray", "dunkelgrau", "", "", "on_actionWADarkGray_triggered", true, false, kText, nullptr, nullptr, nullptr},
    {Action, "menuArbeitsfl_che", "actionWABlack", "schwarz", "", "", "on_actionWABlack_triggered", true, false, kText, nullptr, nullptr, nullptr},

    {Action, "menuInputImages", "actionImgSelectAll", "Alle auswählen", "Ctrl+A", "", "on_actionImgSelectAll_triggered", false, false, kText, nullptr, "Alle Einzelbilder auswählen", "Alle Einzelbilder auswählen"},
    {Action, "menuInputImages", "actionDeselectAll", "Auswahl aufheben", "Ctrl+B", "", "on_actionDeselectAll_triggered", false, false, kText, nullptr, "Vorhandene Auswahl von Bildern aufheben", "Vorhandene Auswahl von Bildern aufheben"},
    VX_SEP("menuInputImages"),
    {Action, "menuInputImages", "actionReverseOrder", "Reihenfolge umkehren", "Ctrl+T", "document_reverse", "on_actionReverseOrder_triggered", false, false, kText, nullptr, "Reihenfolge der Bilder umkehren", "Reihenfolge der Bilder umkehren"},
    {Action, "menuInputImages", "actionRotate90", "Nach rechts drehen", "Ctrl+W", "rotate90", "on_actionRotate90_triggered", false, false, kText, nullptr, nullptr, "Nach rechts drehen"},
    {Action, "menuInputImages", "actionRotate180", "180° drehen", "Ctrl+E", "rotate180", "on_actionRotate180_triggered", false, false, kText, nullptr, nullptr, "180° drehen"},
    {Action, "menuInputImages", "actionRotate270", "Nach links drehen", "Ctrl+R", "rotate270", "on_actionRotate270_triggered", false, false, kText, nullptr, nullptr, "Nach links drehen"},
    VX_SEP("menuInputImages"),
    {Action, "menuInputImages", "actionRotateArb", "Aktuelles Bild frei drehen...", "", "", "on_actionRotateArb_triggered", false, false, kText, nullptr, "Aktuell ausgewähltes Bild um beliebigen Winkel drehen", "Aktuell ausgewähltes Bild um beliebigen Winkel drehen"},
    {Action, "menuInputImages", "actionImageCrop", "Aktuelles Bild beschneiden...", "", "", "on_actionImageCrop_triggered", false, false, kText, nullptr, "Aktuell ausgewähltes Bild beschneiden", "Aktuell ausgewähltes Bild beschneiden"},
    {Action, "menuInputImages", "actionInputImageMask", "Aktuelles Bild maskieren...", "", "", "on_actionInputImageMask_triggered", false, false, kText, nullptr, "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden", "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"},
    VX_SEP("menuInputImages"),
    {Action, "menuInputImages", "actionOpenContainingFolder", "Im Dateimanager zeigen", "", "", "on_actionOpenContainingFolder_triggered", false, false, kText, nullptr, "Enthaltenden Ordner öffnen", "Enthaltenden Ordner öffnen"},
    {Action, "menuInputImages", "actionImageProperties", "Eigenschaften aktuelles Bild", "", "about", "on_actionImageProperties_triggered", false, false, kText, nullptr, "Informationen über aktuelles Bild anzeigen", "Informationen über aktuelles Bild anzeigen"},
    VX_SEP("menuInputImages"),
    {Action, "menuInputImages", "actionRestoreOriginals", "Originale wiederherstellen", "", "", "on_actionRestoreOriginals_triggered", false, false, kText, nullptr, "Originale aller Einzelbilder nochmal laden", "Originale aller Einzelbilder nochmal laden"},
    VX_SEP("menuInputImages"),
    {Action, "menuInputImages", "actionReplaceImages", "Ausgewählte Bilder ersetzen...", "Ctrl+H", "replace2", "on_actionReplaceImages_triggered", false, false, kText, "Ersetzen", "Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter", "Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter"},
    {Action, "menuInputImages", "actionRemoveSelectedImages", "Ausgewählte Bilder entfernen", "Del", "delete", "on_actionRemoveSelectedImages_triggered", false, false, kText, "Entfernen", "Ausgewählte Bilder aus Projekt entfernen", "Ausgewählte Bilder aus Projekt entfernen"},

    {Action, "menuPanorama", "actionPresets", "Vorgaben", "F2", "lens", "on_actionPresets_triggered", false, false, QAction::NoRole, nullptr, "Kamerabrennweite und Horizont vorgeben", "3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben"},
    {Action, "menuPanorama", "actionStitchPartial", "(Teil-)Panorama ausrichten", "F3", "stitch", "on_actionStitchPartial_triggered", false, false, kText, nullptr, "Bilder eines einreihigen (Teil-)Panoramas ausrichten", "Bilder eines einreihigen (Teil-)Panoramas ausrichten"},
    {Action, "menuPanorama", "actionStitch360", "360°-Panorama ausrichten", "F4", "stitch360", "on_actionStitch360_triggered", false, false, kText, nullptr, "Bilder eines einreihigen 360°-Panoramas ausrichten", "Bilder eines einreihigen 360°-Panoramas ausrichten"},
    VX_SUB("menuPanorama", "menuBearbeiten"),
    {Action, "menuPanorama", "actionRender", "Berechnen/Zuschneiden", "F5", "crop", "on_actionRender_triggered", false, false, kText, nullptr, "Panoramabild in hoher Qualität berechnen", "Panoramabild in hoher Qualität berechnen und zuschneiden"},
    {Action, "menuPanorama", "actionScalePano", "Skalieren", "F6", "resize", "on_actionScalePano_triggered", false, false, kText, nullptr, "Größe des Panoramas ändern", "Pixelgröße des Panoramabildes verändern"},
    VX_SUB("menuPanorama", "menuOptimize"),
    {Action, "menuPanorama", "actionHotspots", "Hotspots", "F7", "hotspots", "on_actionHotspots_triggered", false, false, kText, nullptr, "Verknüpfungen ins Panorama einfügen", "Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen"},
    VX_SEP("menuPanorama"),
    {Action, "menuPanorama", "actionPerspectiveProjection", "Projektion erstellen", "", "", "on_actionPerspectiveProjection_triggered", false, false, kText, nullptr, "Planare/perspektivische oder \"Little Planet\"-Projektionen erstellen", "Planare/perspektivische oder \"Little Planet\"-Projektionen erstellen"},
    VX_SEP("menuPanorama"),
    {Action, "menuPanorama", "actionResetPano", "Komplett zurücksetzen", "", "", "on_actionResetPano_triggered", false, false, kText, nullptr, "Panorama verwerfen und Einzelbilder wiederherstellen", "Panorama verwerfen und Einzelbilder wiederherstellen"},
    VX_SEP("menuPanorama"),
    {Action, "menuPanorama", "actionGeotag", "Standort bearbeiten", "Ctrl+L", "location_pin", "on_actionGeotag_triggered", false, false, kText, nullptr, "Ortsinformation und Orientierung des Panoramas bearbeiten", "Ortsinformation und Orientierung des Panoramas bearbeiten"},
    {Action, "menuPanorama", "actionPanoProps", "Eigenschaften Panorama", "", "about", "on_actionPanoProps_triggered", false, false, kText, nullptr, "Informationen über das Panoramabild anzeigen", "Informationen über das Panoramabild anzeigen"},

    {Action, "menuBearbeiten", "actionEditFocal", "Vorgaben/Brennweite ändern...", "", "", "on_actionEditFocal_triggered", false, false, kText, "Vorgaben", "Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind", "Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind"},
    {Action, "menuBearbeiten", "actionEditMask", "Maskierung bearbeiten...", "", "", "on_actionEditMask_triggered", false, false, kText, nullptr, "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden", "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"},
    {Action, "menuBearbeiten", "actionEditKeyPoints", "Kontrollpunkte bearbeiten...", "", "", "on_actionEditKeyPoints_triggered", false, false, kText, nullptr, "Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten", "Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten"},
    {Action, "menuBearbeiten", "actionEditImgAlignment", "Bildausrichtung ändern...", "", "", "on_actionEditImgAlignment_triggered", false, false, kText, "Bildausrichtung ändern", "Falls die Lage von Bildern zueinander nicht korrekt ist", "Falls die Lage von Bildern zueinander nicht korrekt ist"},
    {Action, "menuBearbeiten", "actionEditDetails", "Detailanpassungen ändern...", "", "", "on_actionEditDetails_triggered", false, false, kText, nullptr, "Falls Details im Überlappungsbereich nicht übereinstimmen", "Falls Details im Überlappungsbereich nicht übereinstimmen"},
    {Action, "menuBearbeiten", "actionEditBlendings", "Überblendungen ändern...", "", "", "on_actionEditBlendings_triggered", false, false, kText, nullptr, "Überblendbereich zweier Bilder verändern", "Überblendbereich zweier Bilder verändern"},
    {Action, "menuBearbeiten", "actionEditExposure", "Belichtungskorrektur ändern...", "", "", "on_actionEditExposure_triggered", false, false, kText, nullptr, "Belichtungskorrektur anpassen", "Belichtungskorrektur anpassen"},
    {Action, "menuBearbeiten", "actionEditMRHorizon", "Horizont begradigen...", "", "", "on_actionEditMRHorizon_triggered", false, false, kText, nullptr, "Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft", "Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft"},
    VX_SEP("menuBearbeiten"),
    {Action, "menuBearbeiten", "actionInsertGraphics", "Grafik einfügen...", "", "", "on_actionInsertGraphics_triggered", false, false, kText, nullptr, "Grafiken in das Panoramabild einfügen", "Grafiken in das Panoramabild einfügen"},

    VX_SEP("menuOptimize"),

    {Action, "menuWindow", "windowCascadeAction", "Überlappend", "", "", "on_windowCascadeAction_triggered", false, false, kText, nullptr, "Zeigt Fenster überlappend an", "Zeigt Fenster überlappend an"},
    {Action, "menuWindow", "windowTileAction", "Nebeneinander", "", "", "on_windowTileAction_triggered", false, false, kText, nullptr, "Ordnet Fenster nebeneinander an", "Ordnet Fenster nebeneinander an"},
    {Action, "menuWindow", "windowMinimizeAction", "Alle minimieren", "", "", "on_windowMinimizeAction_triggered", false, false, kText, nullptr, "Alle Fenster minimieren", "Alle Fenster minimieren"},

    {Action, "menuHelp", "actionOpenManual", "Handbuch öffnen", "F1", "help2", "on_actionOpenManual_triggered", false, false, kText, nullptr, "PDF-Handbuch öffnen", "PDF-Handbuch öffnen"},
    {Action, "menuHelp", "actionOpenViewerDocu", "Dokumentation Vexora Viewer öffnen", "", "", "on_actionOpenViewerDocu_triggered", false, false, kText, "Dokumentation zum Vexora Viewer öffnen", "Technische Dokumentation zum Vexora Viewer öffnen", "Technische Dokumentation zum Vexora Viewer öffnen"},
    VX_SEP("menuHelp"),
    {Action, "menuHelp", "actionCheckForUpdates", "Auf Updates prüfen...", "", "", "on_actionCheckForUpdates_triggered", false, false, kText, nullptr, nullptr, nullptr},
    {Action, "menuHelp", "actionAbout", "Über...", "", "", "on_actionAbout_triggered", false, false, QAction::AboutRole, "Über", "Über", nullptr},

    {Action, "", "actionImgPanoInfo", "Eigenschaften aktuelles Bild", "", "about", "", false, false, kText, nullptr, "Eigenschaften aktuelles Bild / Panorama", nullptr},
    {Action, "", "actionImgManage2", "", "", "manager_3", "on_actionImgManage2_triggered", false, false, kText, nullptr, "Einzelbilder verwalten", "Einzelbilder verwalten"},
    {Action, "", "actionImportImages2", "Hinzufügen", "", "import_img", "on_actionImportImages2_triggered", false, false, kText, nullptr, "Einzelbilder zum Panorama hinzufügen", "Einzelbilder zum Panorama hinzufügen"},
};
// clang-format on

#undef VX_SEP
#undef VX_SUB

// One expected menu. In Qt a menu is two objects, the QMenu widget and the action from
// menuAction() that stands for it in its parent. Title and icon are shared between them, but each
// has its own tool tip and status tip, which is why there are two pairs of tips here.
struct Menu {
    // Joins the tables: the same string is the parent of this menu's rows in kEntries and, for a
    // submenu, the name of its VX_SUB row. Renaming a menu means changing all of them.
    const char* name;
    // For a submenu this must equal the parent in its VX_SUB row. "menuBar" never occurs as a
    // parent in kEntries, so top-level menus are placed by this table alone.
    const char* parent; // "menuBar" or the menu that holds its entry
    // Counted from 0 without gaps, menuFile at 0 to menuHelp at 5. A menu inserted in the bar
    // raises the number of each one after it. -1 is a marker and must not be used as an index.
    int position;       // in the menu bar; -1 for submenus (placed by kEntries)
    // Also the text of the menu's entry, since QMenu::title() reads the text of menuAction(). It
    // is thus the source for a derived entryToolTip.
    const char* title;
    // Theme icon name as in Entry, "" for none. QMenu::icon() reads it from the entry's action, so
    // one value covers both objects.
    const char* icon;
    // Read from the widget, not from menuAction(), and without a fallback: an unset QWidget tool
    // tip is empty, whereas an unset one on the entry yields the title.
    const char* toolTip; // on the menu itself; nullptr: none
    // Status tip of the widget, nullptr for none. In the rows below it is set exactly where
    // toolTip is.
    const char* statusTip;
    // Independent of toolTip, and the rows use both combinations. menuInputImages has a tip on the
    // widget but none on its entry, so the entry reports the derived "Einzelbilder".
    // menuImportExport is the reverse, with a tip on the entry and none on the widget.
    const char* entryToolTip; // on the menu's entry; nullptr: derived from the title
    // nullptr means empty here, not derived. For menuView the entry's tool tip comes out as
    // "Ansicht" while its status tip stays empty.
    const char* entryStatusTip;
};

// Has a row for each non-empty parent used in kEntries and for each VX_SUB name. A new submenu
// therefore needs a VX_SUB row at its place, a row here with position -1, and its own entries
// under its name. Position comes from the field and not from the row order, which here only keeps
// submenus after their parent. menuOptimize is expected to hold a single separator, so an empty
// menu would not match. Being const at namespace scope, both tables have internal linkage, and the
// header can be included in several source files without clashing definitions.
const Menu kMenus[] = {
    {"menuFile", "menuBar", 0, "Datei", "", nullptr, nullptr, nullptr, nullptr},
    {"menuImportExport", "menuFile", -1, "Import/Export", "", nullptr, nullptr,
     "Bestehende Panoramabilder importieren oder Einzelbilder exportieren",
     "Bestehende Panoramabilder importieren oder Einzelbilder exportieren"},
    {"menuExportSingleImages", "menuImportExport", -1, "Einzelbilder exportieren", "",
     "Einzelbilder des Panoramas zur Nachbearbeitung speichern", "Einzelbilder des Panoramas zur Nachbearbeitung speichern",
     "Einzelbilder des Panoramas zur Nachbearbeitung speichern", "Einzelbilder des Panoramas zur Nachbearbeitung speichern"},
    {"menuView", "menuBar", 1, "Ansicht", "", nullptr, nullptr, nullptr, nullptr},
    {"menuArbeitsfl_che", "menuView", -1, "Arbeitsfläche", "", nullptr, nullptr, nullptr, nullptr},
    {"menuInputImages", "menuBar", 2, "Einzelbilder", "", "Einzelbilder bearbeiten",
     "2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...", nullptr, nullptr},
    {"menuPanorama", "menuBar", 3, "Panorama", "", nullptr, nullptr, nullptr, nullptr},
    {"menuBearbeiten", "menuPanorama", -1, "Bearbeiten", "edit", "Korrekturen am Panorama vornehmen",
     "Manuelles Bearbeiten des Panoramas", "Korrekturen am Panorama vornehmen", "Manuelles Bearbeiten des Panoramas"},
    {"menuOptimize", "menuPanorama", -1, "Optimieren", "optimize", "Bildqualität verbessern",
     "Filter zur Verbesserung von Bildfarben und -schärfe", "Bildqualität verbessern",
     "Filter zur Verbesserung von Bildfarben und -schärfe"},
    {"menuWindow", "menuBar", 4, "Fenster", "", nullptr, nullptr, nullptr, nullptr},
    {"menuHelp", "menuBar", 5, "Hilfe", "", nullptr, nullptr, nullptr, nullptr},
};

} // namespace menutable
