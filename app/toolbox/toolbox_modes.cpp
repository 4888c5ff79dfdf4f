// Mode switching, expanding and collapsing, and the refresh of the navigation
// buttons.
#include "app/toolbox/toolbox_dialog.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/toolbox/button_width.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace {

// Looks the text up in the "QObject" translation context. The literals passed in are wrapped in
// QT_TRANSLATE_NOOP with the same context, which only marks them for extraction; if the two
// contexts differed, the lookup would find nothing and the German source text would be shown.
QString objectText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Null without a main window, so callers must test the result before touching the project.
MDIChildWin* activeWindow()
{
    return PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
}

struct Banner {
    QString title, text;
};

// Picks title and text for editFinish. The order of the tests matters: a stitchState up to 4 gives
// the crop banner whatever the type is, so type 2 with state 3 still reads "Bild beschneiden".
// From state 5 on the type decides, and a type other than 1 or 2 falls through to the general
// panorama text, the one that also mentions turning the area at its corners.
Banner finishBanner(int type, int stitchState)
{
    if (stitchState <= 4)
        return {objectText(QT_TRANSLATE_NOOP("QObject", "Bild beschneiden")), objectText(QT_TRANSLATE_NOOP("QObject", "An den Markierungslinien kann die Fläche des Bildes "
                                           "eingestellt werden. "
                                           "An den Ecken kann der Bereich gedreht werden."))};
    if (type == 2)
        return {objectText(QT_TRANSLATE_NOOP("QObject", "Panorama fertigstellen")), objectText(QT_TRANSLATE_NOOP("QObject", "An den Markierungslinien kann die Fläche des Panoramas "
                                                 "eingestellt werden.")) +
                                                  "\n" + objectText(QT_TRANSLATE_NOOP("QObject", "Das Panoramabild wird dann in hoher Qualität berechnet."))};
    if (type == 1)
        return {objectText(QT_TRANSLATE_NOOP("QObject", "Fertigstellen")), objectText(QT_TRANSLATE_NOOP("QObject", "An den Markierungslinien kann die Fläche des Bildes "
                                        "eingestellt werden. An "
                                        "den Ecken kann der Bereich gedreht werden.")) +
                                         "\n" + objectText(QT_TRANSLATE_NOOP("QObject", "Das Bild wird dann in hoher Qualität berechnet."))};
    return {objectText(QT_TRANSLATE_NOOP("QObject", "Panorama fertigstellen")), objectText(QT_TRANSLATE_NOOP("QObject", "An den Markierungslinien kann die Fläche des Panoramas "
                                             "eingestellt werden. An den Ecken kann der "
                                             "Bereich gedreht werden.")) +
                                              "\n" + objectText(QT_TRANSLATE_NOOP("QObject", "Das Panoramabild wird dann in hoher Qualität berechnet."))};
}

} // namespace

// Switches the window to a mode in three steps: drop the old panel, choose the new panel and
// banner from mode, action and document type, then let SetDetailed lay out the buttons for
// whatever panel is current. Without an open document it returns before changing anything, so mode
// and action keep their old values.
void ToolboxDialog::SetMode(cbl::tPanoEditMode newMode, toolboxAction newAction)
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    // Clears the panel first because some paths below never set one: editFinish with an action
    // other than taRender, and the default branch. The old panel must not stay current there,
    // since SetDetailed derives the button layout from currentTool.
    setCurrentTool(nullptr);
    mode = newMode;
    action = newAction;
    const int type = window->project->document->panoramaType;
    ToolboxBase* panel = nullptr;
    Banner banner;
    // Stays true for modes with a banner of their own. The default branch clears it, which leaves
    // the window title and the description text untouched.
    bool banned = true;
    switch (newMode) {
    case cbl::editPresets:
        detailed = true;
        // The presets mode is shared by two panels, and the flag on the focal panel decides which
        // one appears. The OK and Cancel handlers test the same flag, so it has to keep its value
        // while the window is open.
        if (focalTool->gridAlignMode)
            panel = gridAlignTool;
        else
            panel = focalTool;
        // The type is tested before the grid flag: for types other than 2 the text about focal
        // length and horizon appears even if gridAlignMode is set. The grid text therefore needs
        // both type 2 and the flag.
        if (type != 2)
            banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Brennweite und Horizont einstellen")),
                      objectText(QT_TRANSLATE_NOOP("QObject", "Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, "
                         "evtl. vorhandene "
                         "Linsenverzeichnung und die Lage des Horizonts beachtet werden."))};
        else if (focalTool->gridAlignMode)
            banner = {objectText(QT_TRANSLATE_NOOP("QObject", "An Gitter ausrichten")), objectText(QT_TRANSLATE_NOOP("QObject", "Hier können Sie regelmäßige Anordnungen aus vielen Bildern "
                                                     "vorsortieren, die z.B. mit einem "
                                                     "(motorisierten) Panoramakopf erstellt wurden. Ermöglicht "
                                                     "das Ausrichten auch dann, wenn "
                                                     "einzelne Bilder keine Details für eine automatische "
                                                     "Erkennung aufweisen. Hilfreich "
                                                     "insbesondere bei Gigapixel-Panoramen."))};
        else
            banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Vorgaben")), objectText(QT_TRANSLATE_NOOP("QObject", "Um Bilder korrekt zusammenzufügen, müssen die "
                                         "Kamera-Brennweite und evtl. "
                                         "vorhandene Linsenverzeichnung beachtet werden."))};
        break;
    case cbl::editAlign:
        // The cast gives both arms of the conditional a common type; pointers to two different
        // panel classes would not convert to each other.
        panel = type == 2 ? static_cast<ToolboxBase*>(alignMrTool) : alignTool;
        banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Bildausrichtung bearbeiten")), type == 2 ? objectText(QT_TRANSLATE_NOOP("QObject", "Sie können mit der Maus ein Bild greifen und "
                                                                   "verschieben oder an den Ecken drehen."))
                                                              : objectText(QT_TRANSLATE_NOOP("QObject", "Sie können durch einen Mausklick den "
                                                                   "Überlappungsbereich zweier Bilder auswählen und "
                                                                   "diesen durch Ziehen mit der Maus verschieben."))};
        break;
    case cbl::editExposure:
        panel = exposureTool;
        banner = {type == 2 ? objectText(QT_TRANSLATE_NOOP("QObject", "Belichtung und Weißabgleich")) : objectText(QT_TRANSLATE_NOOP("QObject", "Belichtung")),
                  objectText(QT_TRANSLATE_NOOP("QObject", "Im oberen Teil des Fensters kann die automatische Korrektur "
                     "sowie die Helligkeit des "
                     "Gesamtbildes eingestellt werden. Das Gleiche ist im unteren "
                     "Teil für die Einzelbilder möglich."))};
        break;
    case cbl::editFinish:
        // Only taRender has a panel here. With another action, such as taCrop, the window shows
        // just the banner and, as there is no current tool, SetDetailed gives it the OK and Cancel
        // buttons.
        panel = newAction == taRender ? renderTool : nullptr;
        banner = finishBanner(type, window->project->status.stitchState);
        break;
    case cbl::editHotspots:
        detailed = true;
        panel = hotspotsTool;
        banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Hotspots bearbeiten")), hotspotHelpText};
        break;
    case cbl::editHorizon:
        panel = horizonTool;
        banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Horizont begradigen")), objectText(QT_TRANSLATE_NOOP("QObject", "Sie können mit der Maus das Panorama verschieben und drehen. "
                                                "Bringen Sie das Panorama in eine "
                                                "Position, bei der alle vertikalen Elemente im Bild senkrecht "
                                                "verlaufen und der Horizont auf der "
                                                "Markierung liegt."))};
        break;
    case cbl::editGraphics:
        panel = graphicsTool;
        banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Grafiken einfügen")), objectText(QT_TRANSLATE_NOOP("QObject", "Sie können hier Bilddateien, wie z.B. Logos, in das "
                                              "Panoramabild einfügen. Die eingefügten "
                                              "Grafiken werden anschließend beim Berechnen/Zuschneiden in "
                                              "das Bild integriert."))};
        break;
    case cbl::editDetails:
        panel = detailsTool;
        banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Detailanpassungen")), objectText(QT_TRANSLATE_NOOP("QObject", "Korrigieren Sie Details, indem Sie eine Kachel im "
                                              "Überlappungsbereich markieren und die "
                                              "Bildteile mit der Maus zueinander verschieben. Alternativ "
                                              "kann mit dem Steuerkreuz im Dialog "
                                              "pixelgenau verschoben werden."))};
        break;
    case cbl::editBlend:
        panel = blendTool;
        banner = {objectText(QT_TRANSLATE_NOOP("QObject", "Überblendungen bearbeiten")), objectText(QT_TRANSLATE_NOOP("QObject", "Sie können den Überblendbereich durch Ziehen der "
                                                      "Markierungslinien verändern. Dadurch können "
                                                      "z.B. Duplikate ausgeblendet werden, die etwa durch fahrende "
                                                      "Autos oder laufende Personen "
                                                      "entstehen."))};
        break;
    default: // 0, 1, 9 and anything above 11
        banned = false;
        break;
    }
    // A mode may have a banner but no panel, hence the separate test of panel inside.
    if (banned) {
        if (panel)
            setCurrentTool(panel);
        setWindowTitle(banner.title);
        ui.Desc->setText(banner.text);
    }
    if (currentTool && currentTool->getWidget())
        currentTool->getWidget()->show();
    // Must come after the panel has been chosen, as the button set depends on it. Passing the
    // member keeps a collapsed window collapsed from one workflow step to the next.
    SetDetailed(detailed);
}

// Lays out the button strip and expands or collapses the page. There are two styles: pages ended
// with OK or Cancel, and workflow steps with Details, Previous, Next, Ready and Reset. The style
// follows from currentTool, so this has to run again whenever the tool changes. The parameter only
// has an effect for workflow steps.
void ToolboxDialog::SetDetailed(bool expand)
{
    // 16777215 is Qt's largest widget size, so this lifts the upper limit that setFixedSize in
    // FormUpdate puts on the window. Otherwise a collapsed window could not grow again.
    setMaximumHeight(16777215);
    detailed = expand;
    ToolboxBase* tool = currentTool;
    // No tool at all counts as OK style; this is how the crop page gets its buttons.
    const bool okStyle =
        !tool || tool == focalTool || tool == gridAlignTool || tool == hotspotsTool || tool == renderTool;
    ui.OkButton->setVisible(okStyle);
    ui.CancelButton->setVisible(okStyle);
    ui.LoadButton->setVisible(tool && tool == focalTool);
    ui.SaveButton->setVisible(tool && tool == focalTool);
    ui.detailsButton->setVisible(!okStyle);
    ui.prevButton->setVisible(!okStyle);
    ui.nextButton->setVisible(!okStyle);
    ui.ReadyButton->setVisible(!okStyle);
    if (okStyle) {
        ui.ResetButton->setVisible(tool && tool == renderTool);
        // OK-style pages have no details button and could not be opened again, so they are always
        // expanded. This overwrites the member: a step collapsed before such a page comes back
        // expanded after it.
        detailed = true;
    } else {
        ui.ResetButton->setVisible(true);
    }

    // The button whose lower edge determines the strip's height; the workflow branch replaces it
    // with Ready, which sits in the second row.
    QPushButton* reference = ui.OkButton;
    const auto moveY = [](QPushButton* b, int y) { b->move(b->x(), y); };
    // The middle column's buttons grow to the left where a language's text needs more room.
    const int kColumnWidth = stripColumn.width();
    // Keeps the right edge fixed and lets the width extend to the left. QRect::right() is the last
    // column inside the rectangle, hence the + 1: for a column from x 200 with width 100, right()
    // is 299, and a button 130 wide starts at 300 - 130 = 170.
    const auto middle = [&](QPushButton* b, int y) {
        const int w = toolbox::buttonWidth(b, kColumnWidth);
        b->setGeometry(stripColumn.right() + 1 - w, y, w, b->height());
    };
    // The expand button stays centred under the page.
    const int detailsWidth = toolbox::buttonWidth(ui.detailsButton, stripDetails.width());
    // Only x and width are settled here; the workflow branch below sets the row. With a strip
    // rectangle from x 100 and width 80, center().x() is 139, so a button 120 wide starts at 79.
    ui.detailsButton->setGeometry(stripDetails.center().x() - detailsWidth / 2, ui.detailsButton->y(), detailsWidth,
                                  ui.detailsButton->height());
    middle(ui.CancelButton, ui.CancelButton->y());
    if (!okStyle) {
        // Two rows: Details alone at 8, the navigation buttons, Ready and Reset at 46.
        moveY(ui.detailsButton, 8);
        moveY(ui.prevButton, 46);
        moveY(ui.nextButton, 46);
        moveY(ui.ReadyButton, 46);
        middle(ui.ResetButton, 46);
        reference = ui.ReadyButton;
    } else {
        for (QPushButton* b : {ui.OkButton, ui.CancelButton, ui.LoadButton, ui.SaveButton})
            moveY(b, 8);
        // The render page is the OK-style page that shows Reset. Cancel already takes the middle
        // column in this row, so Reset goes to the left edge instead.
        if (tool == renderTool)
            ui.ResetButton->setGeometry(9, 8, toolbox::buttonWidth(ui.ResetButton, kColumnWidth),
                                        ui.ResetButton->height());
        else if (tool)
            middle(ui.ResetButton, 8);
    }
    // Lower edge of the reference button plus a margin. Both terms are whole numbers, so the cast
    // drops the .4 and the margin is 8 pixels: an OK button at y 8 with height 30 gives 46, a
    // Ready button at y 46 with the same height gives 84.
    const int strip = static_cast<int>(reference->y() + reference->height() + 8.4);
    // Equal minimum and maximum pin the height, so the layout can neither stretch the strip nor
    // squeeze it.
    ui.bottomWidget->setMinimumHeight(strip);
    ui.bottomWidget->setMaximumHeight(strip);
    ui.bottomWidget->resize(ui.bottomWidget->width(), strip);

    // Collapsing hides the panel's page but not the strip, which holds the details button needed
    // to expand it again.
    if (tool && tool->getWidget())
        tool->getWidget()->setVisible(detailed);

    // Counterpart of lifting the maximum above: setFixedSize also set a minimum, which would stop
    // the window from shrinking when the page is hidden.
    setMinimumHeight(0);
    for (QWidget* w : {ui.bannerWidget, ui.topWidget, ui.bannerWidget}) {
        w->setVisible(detailed);
        shrinkToFit();
    }
}

// Brings the window in line with the document: enables Previous and Next for the current index,
// refreshes the panel, then fixes the window to its new size. SetOverlap and Reset call it after
// they have changed the editor's state.
void ToolboxDialog::FormUpdate()
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || !window->project->editor)
        return;
    cbl::PanoramaBase* doc = window->project->document;
    // What the index refers to depends on the document: a position in connectedImages for a
    // multi-row panorama, otherwise an image or the overlap between two neighbours. It can be
    // negative, so it is checked before use.
    const int i = window->project->editor->current;
    if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc)) {
        const auto& connected = multi->connectedImages;
        const auto& images = multi->images;
        bool prev = false;
        // Previous means earlier in document order, not a lower index in connectedImages. With
        // images A, B, C, D and connected images C, A, index 0 is C; A stands before it and is
        // connected, so the button is enabled. Index 1 is A, the first image, and the button is
        // disabled. previousConnected in the navigation code uses the same order, and the two have
        // to agree.
        if (i >= 0 && size_t(i) < connected.size()) {
            const auto found = std::find(images.begin(), images.end(), connected[size_t(i)]);
            if (found != images.end() && found != images.begin())
                prev = std::any_of(images.begin(), found, [&](const cbl::InputImage* image) {
                    return std::find(connected.begin(), connected.end(), image) != connected.end();
                });
        }
        ui.prevButton->setEnabled(prev);
        ui.nextButton->setEnabled(multi->getNextConnected(i) != nullptr);
    } else {
        const int n = int(doc->images.size());
        // Exposure steps through the images, the other modes through the overlaps, of which there
        // is one fewer. With 4 images the last index is 3 for exposure and 2 otherwise, so Next is
        // disabled on reaching it. An empty document gives a negative limit and Next stays
        // disabled.
        const int last = window->project->editor->mode == cbl::editExposure ? n - 1 : n - 2;
        ui.prevButton->setEnabled(i > 0);
        ui.nextButton->setEnabled(i >= 0 && i < last);
    }
    // Comes before the size is fixed below, so that changes the panel makes to its page count in
    // sizeHint().
    if (currentTool)
        currentTool->formUpdate(window->project);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    fitIntoScreen();
    // Sets minimum and maximum together. SetDetailed has to release both before it can change the
    // height.
    setFixedSize(sizeHint());
    setSizeGripEnabled(false);
    // Repeated because the size may have changed since the first call.
    fitIntoScreen();
}
