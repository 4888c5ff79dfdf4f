// Mode switching: panel, banner and buttons per mode; expanding and collapsing; the refresh of
// the navigation buttons.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "engine/imaging/host/pano_interface.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>

namespace vxtest {
namespace {

// Checks the toolbox against a real document window: a test opens one with openWindow, sets the
// project's stitch state and the focal panel's grid flag, calls SetMode and then reads back the
// panel, the banner and the buttons. Visible buttons are folded into one bit mask, so a button too
// many fails a case just like a missing one. The later tests measure the button strip, collapse
// it, and call FormUpdate with selections written straight into the editor. The shared Toolbox
// outlives each window, so a test that changes its flags or the host's callback table puts them
// back.
enum Buttons : unsigned {
    kOk = 1,
    kCancel = 2,
    kLoad = 4,
    kSave = 8,
    kReset = 16,
    kReady = 32,
    kDetails = 64,
    kNav = 128, // previous and next
};

// Asks isVisibleTo rather than isVisible, so the answer is right even while the toolbox itself is
// hidden, as in the tests that never call show(). The two navigation buttons share one bit, set
// when both are there; one alone leaves it clear. OK and Cancel alone give 1 | 2 = 3.
unsigned visibleButtons(const ToolboxDialog& t)
{
    unsigned v = 0;
    const auto on = [&](QPushButton* b, unsigned bit) { v |= b->isVisibleTo(&t) ? bit : 0; };
    on(t.ui.OkButton, kOk);
    on(t.ui.CancelButton, kCancel);
    on(t.ui.LoadButton, kLoad);
    on(t.ui.SaveButton, kSave);
    on(t.ui.ResetButton, kReset);
    on(t.ui.ReadyButton, kReady);
    on(t.ui.detailsButton, kDetails);
    if (t.ui.prevButton->isVisibleTo(&t) && t.ui.nextButton->isVisibleTo(&t))
        v |= kNav;
    return v;
}

// One call of SetMode with the state it depends on and what it must leave behind. The descStart
// text is compared as a prefix, so a row needs just enough of it to tell similar descriptions
// apart. The buttons mask is compared whole.
struct ModeCase {
    const char* what;
    int mode;
    int type;   // 0 single-row, 1 document, 2 multi-row
    int status; // stitch state
    bool grid;  // the focal panel's grid-alignment flag
    toolboxAction action;
    const char* panel; // object name of the current panel's class, "" none
    const char* title;
    const char* descStart;
    unsigned buttons;
};

// Reads the class name from the meta object, so a row can name its panel without casting. No
// current panel gives "", the value the crop rows expect.
const char* panelName(const ToolboxDialog& t)
{
    return t.currentTool ? t.currentTool->metaObject()->className() : "";
}

// Runs every row through a window of its own. The same mode appears with different document types,
// stitch states, grid flags and actions, because each of them can change the outcome: mode 5 shows
// ToolboxRender for taRender and no panel for taCrop, and its crop title changes with stitch state
// 1.
TEST_F(ToolboxTest, SetModePicksPanelBannerAndButtons)
{
    // The navigation style as one mask: 16 + 32 + 64 + 128 = 240.
    const unsigned nav = kReset | kReady | kDetails | kNav;
    const ModeCase cases[] = {
        {"presets single-row", 2, 0, 1, false, taStitch, "ToolboxFocal", "Brennweite und Horizont einstellen",
         "Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl.", kOk | kCancel | kLoad | kSave},
        {"presets multi-row", 2, 2, 1, false, taStitch, "ToolboxFocal", "Vorgaben",
         "Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und", kOk | kCancel | kLoad | kSave},
        {"grid multi-row", 2, 2, 1, true, taStitch, "ToolboxGridAlign", "An Gitter ausrichten", "Hier können Sie",
         kOk | kCancel},
        {"grid single-row", 2, 0, 1, true, taStitch, "ToolboxGridAlign", "Brennweite und Horizont einstellen",
         "Um Bilder korrekt", kOk | kCancel},
        {"align multi-row", 3, 2, 5, false, taStitch, "ToolboxAlignMr", "Bildausrichtung bearbeiten",
         "Sie können mit der Maus ein Bild greifen", nav},
        {"align single-row", 3, 0, 5, false, taStitch, "ToolboxAlign", "Bildausrichtung bearbeiten",
         "Sie können durch einen Mausklick", nav},
        {"exposure multi-row", 4, 2, 5, false, taStitch, "ToolboxExposure", "Belichtung und Weißabgleich",
         "Im oberen Teil des Fensters", nav},
        {"exposure single-row", 4, 0, 5, false, taStitch, "ToolboxExposure", "Belichtung", "Im oberen Teil", nav},
        {"finish single-row", 5, 0, 5, false, taCrop, "", "Panorama fertigstellen",
         "An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken", kOk | kCancel},
        {"finish document", 5, 1, 5, false, taCrop, "", "Fertigstellen",
         "An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich "
         "gedreht werden.\nDas Bild wird",
         kOk | kCancel},
        {"finish multi-row", 5, 2, 5, false, taCrop, "", "Panorama fertigstellen",
         "An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.\nDas Panoramabild",
         kOk | kCancel},
        {"crop before stitching", 5, 0, 1, false, taCrop, "", "Bild beschneiden",
         "An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich "
         "gedreht werden.",
         kOk | kCancel},
        {"render", 5, 0, 5, false, taRender, "ToolboxRender", "Panorama fertigstellen", "An den Markierungslinien",
         kOk | kCancel | kReset},
        {"hotspots", 6, 0, 5, false, taHotspots, "ToolboxHotspots", "Hotspots bearbeiten", "Hotspots werden in",
         kOk | kCancel},
        {"horizon", 7, 0, 5, false, taStitch, "ToolboxHorizon", "Horizont begradigen", "Sie können mit der Maus das",
         nav},
        {"graphics", 8, 0, 5, false, taStitch, "ToolboxGraphics", "Grafiken einfügen", "Sie können hier Bilddateien",
         nav},
        {"details", 10, 0, 5, false, taStitch, "ToolboxDetails", "Detailanpassungen", "Korrigieren Sie Details", nav},
        {"blend", 11, 0, 5, false, taStitch, "ToolboxBlend", "Überblendungen bearbeiten",
         "Sie können den Überblendbereich", nav},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = openWindow(c.type);
        w->project->status.stitchState = c.status;
        // Must be set before SetMode, which chooses by it: mode 2 gives ToolboxGridAlign with the
        // flag and ToolboxFocal without it.
        Toolbox->focalTool->gridAlignMode = c.grid;
        Toolbox->SetMode(cbl::tPanoEditMode(c.mode), c.action);
        EXPECT_EQ(Toolbox->mode, c.mode);
        EXPECT_EQ(Toolbox->action, c.action);
        EXPECT_STREQ(panelName(*Toolbox), c.panel);
        EXPECT_EQ(Toolbox->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(Toolbox->ui.Desc->text().startsWith(QString::fromUtf8(c.descStart))) << Toolbox->ui.Desc->text().toStdString();
        EXPECT_EQ(visibleButtons(*Toolbox), c.buttons);
        // The crop rows have no panel, so there is no widget to ask.
        if (Toolbox->currentTool) {
            EXPECT_TRUE(Toolbox->currentTool->getWidget()->isVisibleTo(Toolbox));
        }
        // The flag belongs to the toolbox's own panel and would survive the window deleted below.
        Toolbox->focalTool->gridAlignMode = false;
        delete w;
    }
}

// The horizon mode comes first to give a known banner and a panel that is not null. What is
// compared afterwards is that the panel is gone while title and description are still the
// horizon's.
TEST_F(ToolboxTest, ModesWithoutAPanelKeepTheBanner)
{
    openWindow(0);
    Toolbox->SetMode(cbl::editHorizon, taStitch);
    const QString title = Toolbox->windowTitle(), text = Toolbox->ui.Desc->text();
    Toolbox->SetMode(cbl::editImageCrop, taStitch);
    EXPECT_EQ(Toolbox->currentTool, nullptr);
    EXPECT_EQ(Toolbox->windowTitle(), title);
    EXPECT_EQ(Toolbox->ui.Desc->text(), text);
    EXPECT_EQ(visibleButtons(*Toolbox), kOk | kCancel);
    for (int mode : {0, 1, 12}) {
        SCOPED_TRACE(mode);
        // Back to a mode with a panel in each round; otherwise the null panel left by the round
        // before would satisfy the check by itself.
        Toolbox->SetMode(cbl::editHorizon, taStitch);
        Toolbox->SetMode(cbl::tPanoEditMode(mode), taNone);
        EXPECT_EQ(Toolbox->mode, mode);
        EXPECT_EQ(Toolbox->currentTool, nullptr);
        EXPECT_EQ(Toolbox->windowTitle(), title);
        EXPECT_EQ(Toolbox->ui.Desc->text(), text);
    }
}

// No window is opened here, so SetMode has no project to work on. Mode and action must still read
// as none, with the details panel current and the general title in place, although a mode was
// asked for.
TEST_F(ToolboxTest, SetModeWithoutADocumentWindowChangesNothing)
{
    Toolbox->SetMode(cbl::editDetails, taStitch);
    EXPECT_EQ(Toolbox->mode, cbl::editNone);
    EXPECT_EQ(Toolbox->action, taNone);
    EXPECT_EQ(Toolbox->currentTool, Toolbox->detailsTool);
    EXPECT_EQ(Toolbox->windowTitle(), "Werkzeuge");
}

// Positions are compared after show(), in the details mode, which has the navigation style. The
// second half clicks the details button twice and expects the window to shrink to its strip and
// come back.
TEST_F(ToolboxTest, NavigationStyleLaysOutTheStripAndCollapses)
{
    openWindow(0);
    Toolbox->SetMode(cbl::editDetails, taStitch);
    Toolbox->show();
    const ToolboxDialog& t = *Toolbox;
    EXPECT_EQ(t.ui.detailsButton->y(), 8);
    for (QPushButton* b : {t.ui.prevButton, t.ui.nextButton, t.ui.ReadyButton, t.ui.ResetButton})
        EXPECT_EQ(b->y(), 46) << b->objectName().toStdString();
    // Reset stands in Cancel's column, as wide as its text needs, left of Ready and right of >>.
    EXPECT_EQ(t.ui.ResetButton->geometry().right(), t.ui.CancelButton->geometry().right());
    // Strictly wider than the bare text, so some margin is left around it.
    EXPECT_GT(t.ui.ResetButton->width(), t.ui.ResetButton->fontMetrics().horizontalAdvance(t.ui.ResetButton->text()));
    EXPECT_LT(t.ui.ResetButton->geometry().right(), t.ui.ReadyButton->x());
    EXPECT_GT(t.ui.ResetButton->x(), t.ui.nextButton->geometry().right());
    const QPushButton* r = t.ui.ReadyButton;
    // The strip ends 8.4 below the Ready button and the sum is cut to whole pixels: at y 46 a
    // button 25 high would give 79.4, so 79. Minimum and maximum are both this value, which keeps
    // a layout from stretching the strip.
    const int strip = int(r->y() + r->height() + 8.4);
    EXPECT_EQ(t.ui.bottomWidget->minimumHeight(), strip);
    EXPECT_EQ(t.ui.bottomWidget->maximumHeight(), strip);
    EXPECT_EQ(t.ui.bottomWidget->height(), strip);

    Toolbox->ui.detailsButton->click();
    EXPECT_FALSE(t.detailed);
    // isVisible will do here, unlike in visibleButtons, because the toolbox has been shown.
    EXPECT_FALSE(t.detailsTool->getWidget()->isVisible());
    EXPECT_FALSE(t.ui.bannerWidget->isVisible());
    EXPECT_FALSE(t.ui.topWidget->isVisible());
    EXPECT_TRUE(t.ui.bottomWidget->isVisible());
    const int collapsed = t.height();
    Toolbox->ui.detailsButton->click();
    EXPECT_TRUE(t.detailed);
    EXPECT_TRUE(t.detailsTool->getWidget()->isVisible());
    EXPECT_TRUE(t.ui.bannerWidget->isVisible());
    EXPECT_TRUE(t.ui.topWidget->isVisible());
    EXPECT_GT(t.height(), collapsed);
}

// In the OK style the buttons stand in one row at y 8 and a request to collapse is ignored. The
// rest shows when a collapsed state, reached in another mode, survives a mode change.
TEST_F(ToolboxTest, OkStyleCannotBeCollapsed)
{
    openWindow(0);
    Toolbox->SetMode(cbl::editFinish, taRender);
    const ToolboxDialog& t = *Toolbox;
    EXPECT_EQ(t.ui.ResetButton->pos(), QPoint(9, 8));
    for (QPushButton* b : {t.ui.OkButton, t.ui.CancelButton, t.ui.LoadButton, t.ui.SaveButton})
        EXPECT_EQ(b->y(), 8) << b->objectName().toStdString();
    const QPushButton* ok = t.ui.OkButton;
    EXPECT_EQ(t.ui.bottomWidget->height(), int(ok->y() + ok->height() + 8.4));
    Toolbox->SetDetailed(false);
    EXPECT_TRUE(t.detailed);
    EXPECT_TRUE(t.renderTool->getWidget()->isVisibleTo(Toolbox));
    // Modes 2 and 6 expand a collapsed window again.
    Toolbox->SetMode(cbl::editBlend, taStitch);
    // The blend mode does accept the collapse. The switch to the details mode then keeps it, and
    // the one to the hotspots undoes it.
    Toolbox->SetDetailed(false);
    Toolbox->SetMode(cbl::editDetails, taStitch);
    EXPECT_FALSE(t.detailed);
    Toolbox->SetMode(cbl::editHotspots, taHotspots);
    EXPECT_TRUE(t.detailed);
}

struct NavCase {
    const char* what;
    int mode;
    int current;
    bool prev, next;
};

// Three images in a single row make two overlaps, 0 and 1, so in mode 3 selection 1 is already the
// last. In mode 4 the selection counts images, and 1 still has a neighbour on both sides. A
// selection of -1 disables both buttons.
TEST_F(ToolboxTest, FormUpdateEnablesPreviousAndNextForTheSelection)
{
    MDIChildWin* w = openWindow(0);
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 100, 80, 90 * i);
    const NavCase cases[] = {
        {"overlap 0", 3, 0, false, true},
        {"overlap 1", 3, 1, true, false},
        {"none", 3, -1, false, false},
        {"exposure image 1", 4, 1, true, true},
        {"exposure image 2", 4, 2, true, false},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.what);
        w->project->editor->mode = cbl::tPanoEditMode(c.mode);
        w->project->editor->current = c.current;
        Toolbox->FormUpdate();
        EXPECT_EQ(Toolbox->ui.prevButton->isEnabled(), c.prev);
        EXPECT_EQ(Toolbox->ui.nextButton->isEnabled(), c.next);
    }
}

// The selection is an index into the connected list, not into the document, while the neighbours
// are looked for in document order. With the list 2, 0, 3 the index 1 means image 0, which has
// nothing before it. Index 5 lies past the list and disables both buttons.
TEST_F(ToolboxTest, FormUpdateOnMultiRowFollowsTheConnectedImagesInDocumentOrder)
{
    MDIChildWin* w = openWindow(2);
    // Images 0..3; connected in the order 2, 0, 3 (image 1 is not connected).
    multiRow(w, 4, {2, 0, 3});
    struct Case {
        int current;
        bool prev, next;
    };
    const Case cases[] = {
        {1, false, true}, // image 0, the first of the document, though later ones are connected
        {0, true, true},  // image 2: image 0 before it, image 3 after it
        {2, true, false}, // image 3, the last
        {5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        w->project->editor->current = c.current;
        Toolbox->FormUpdate();
        EXPECT_EQ(Toolbox->ui.prevButton->isEnabled(), c.prev);
        EXPECT_EQ(Toolbox->ui.nextButton->isEnabled(), c.next);
    }
}

TEST_F(ToolboxTest, FormUpdateRefreshesOnlyTheCurrentPanelAndNothingWithoutAWindow)
{
    // Counts the refreshes instead of filling any controls, so the project passed in is never
    // touched.
    struct Counting : ToolboxDetails {
        int updates = 0;
        using ToolboxDetails::ToolboxDetails;
        void formUpdate(cbl::PanoramaProject*) override { ++updates; }
    };
    // The panel is taken out of use before it is deleted, so the toolbox is not left with a
    // current panel that no longer exists.
    Toolbox->setCurrentTool(nullptr);
    delete Toolbox->detailsTool;
    auto* details = new Counting(Toolbox);
    Toolbox->detailsTool = details;
    Toolbox->setCurrentTool(details);
    details->parentFormUpdate();
    EXPECT_EQ(details->updates, 0);
    openWindow(0);
    details->parentFormUpdate();
    EXPECT_EQ(details->updates, 1);
    // The call still comes from the details panel, but the refresh goes to whichever panel is
    // current, so the count stays at 1.
    Toolbox->setCurrentTool(Toolbox->blendTool);
    details->parentFormUpdate();
    EXPECT_EQ(details->updates, 1);
    // The host slot refreshes the same way.
    const PanoInterface saved = panoInterface;
    // Fills the global callback table, which the copy above restores before the last check.
    cbl::host::fillHostCallbacks();
    Toolbox->setCurrentTool(details);
    panoInterface.toolboxUpdate();
    panoInterface = saved;
    EXPECT_EQ(details->updates, 2);
}

// The translator is installed before the second dialog is built, so that its constructor already
// finds the French texts. The shared Toolbox is older, but SetMode looks its title up anew. If the
// file can't be loaded, the test ends before anything is installed.
TEST_F(ToolboxTest, FrenchTitlesWhenFrenchIsLoaded)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QString::fromUtf8(VX_BIN_DIR "/vexora_fr.qm")));
    QCoreApplication::installTranslator(&french);
    ToolboxDialog t;
    EXPECT_EQ(t.windowTitle(), "Outils");
    openWindow(0);
    Toolbox->SetMode(cbl::editHorizon, taStitch);
    EXPECT_EQ(Toolbox->windowTitle(), QString::fromUtf8("Redresser l'horizon"));
    QCoreApplication::removeTranslator(&french);
}

} // namespace
} // namespace vxtest
