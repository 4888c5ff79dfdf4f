// The import dialog over an imported panorama built in the test: the values it opens with, each
// input's effect on the document, the form refreshed from the view, and how closing continues.
#include "app/dialogs/pano_import_dialog.h"
#include "app/toolbox/toolbox_dialog.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <cmath>

namespace {

using cbl::singlerow::PanoramaSingleRow;

// Each test gets one dialog over a main window, and open() puts an imported panorama behind it.
// Tests then work the widgets or call the slots and compare the form with the document, where
// cropRect holds the pan range in entries 0 and 1 and the lowest and highest tilt in entries 2 and
// 3.
class PanoImportDialogTest : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        dialog = new PanoImportDialog(window.get());
        dialog->setupUi(dialog);
        // The order matters because the tests select by index: 0 is cylindrical and 1 is
        // spherical.
        dialog->projectionBox->addItem(QStringLiteral("Zylindrisch"));
        dialog->projectionBox->addItem(QString::fromUtf8("Sphärisch"));
        window->panoImportDialog = dialog;
    }
    void TearDown() override
    {
        // hide() sends no close event, so the step that follows a real close, such as a render
        // request, is not started during teardown. It must come before the base call, after which
        // the dialog pointer is no longer valid.
        if (dialog->isVisible())
            dialog->hide();
        MainWindowCommands::TearDown(); // the main window deletes the dialog
    }

    // An imported panorama of one width x height image in a shown, active window; the dialog
    // opened over it as the import command opens it.
    PanoramaSingleRow* open(int width, int height)
    {
        // Kind 0 creates a single-row document, which is what the cast below relies on.
        auto* w = new MDIChildWin(nullptr, L"Import", 0);
        window->mdiArea->addSubWindow(w);
        w->show();
        window->mdiArea->setActiveSubWindow(w);
        importWindow = w;
        auto* doc = dynamic_cast<PanoramaSingleRow*>(w->project->document);
        auto* image = new cbl::InputImage();
        // An imported panorama works on its source: the working image is the one read.
        image->workImage = new cbl::PanoImage(width, height, cbl::tPixelType::pixRGBA8);
        cbl::InputImage::take(image);
        doc->images.push_back(image);
        w->project->status.stitchState = 1;
        // The flag must be set before the dialog gets the document, because the dialog ignores a
        // document that is not marked as imported.
        doc->imported = true;
        // The document is handed over before show(), so the form already has its panorama when it
        // appears.
        dialog->setDocument(w, doc);
        w->project->editor->enterEditMode(cbl::tPanoEditMode(2), 0);
        dialog->show();
        return doc;
    }
    static void expectFinite(const PanoramaSingleRow& doc)
    {
        // A division by zero or a tangent at 90 degrees would leave an infinity or a NaN here;
        // isfinite rejects both.
        for (double angle : doc.cropRect)
            EXPECT_TRUE(std::isfinite(angle));
        EXPECT_TRUE(std::isfinite(doc.options->panoConfig.horizonPos));
        EXPECT_TRUE(std::isfinite(doc.importedHorizon));
        EXPECT_TRUE(std::isfinite(doc.importedFov));
    }

    // Neither pointer owns its object. The main window deletes the dialog, and importWindow
    // follows the latest call of open().
    PanoImportDialog* dialog = nullptr;
    MDIChildWin* importWindow = nullptr;
};

TEST_F(PanoImportDialogTest, OpensWithTheGeometryOfTheImageShape)
{
    struct Case {
        int width, height;
        bool full;
        int projection;
        double hfov, minTilt, maxTilt;
    };
    // 6000 x 2000 over 180 degrees: f = 6000 / pi, tilts of atan(1000 pi / 6000).
    const double wide = std::atan(1000.0 * M_PI / 6000.0) * 180.0 / M_PI;
    // The shape decides the start: 4000 x 2000 is 2:1 and opens as a full spherical panorama,
    // while 6000 x 2000 is 3:1 and opens as a cylindrical section of 180 degrees.
    const Case cases[] = {
        {4000, 2000, true, 1, 360.0, -90.0, 90.0},
        {6000, 2000, false, 0, 180.0, -wide, wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        PanoramaSingleRow* doc = open(c.width, c.height);
        EXPECT_EQ(dialog->typeButton1->isChecked(), c.full);
        EXPECT_EQ(dialog->typeButton2->isChecked(), !c.full);
        EXPECT_EQ(dialog->projectionBox->currentIndex(), c.projection);
        EXPECT_EQ(dialog->hfovEdit->isEnabled(), !c.full);
        EXPECT_DOUBLE_EQ(dialog->hfovEdit->value(), c.hfov);
        EXPECT_EQ(dialog->horizonEdit->value(), 50);
        // The boxes hold two decimals, so they may differ from the exact angle by up to 0.005. The
        // document keeps the unrounded value and is held to 1e-9.
        EXPECT_NEAR(dialog->minTiltEdit->value(), c.minTilt, 0.005);
        EXPECT_NEAR(dialog->maxTiltEdit->value(), c.maxTilt, 0.005);
        EXPECT_NEAR(doc->cropRect[2], c.minTilt, 1e-9);
        EXPECT_NEAR(doc->cropRect[3], c.maxTilt, 1e-9);
        EXPECT_DOUBLE_EQ(doc->importedFov, c.hfov);
        EXPECT_EQ(doc->options->panoConfig.full360, c.full);
        EXPECT_FALSE(dialog->horizonFlag);
        EXPECT_TRUE(importWindow->controlsDisabled) << "the main window's controls wait for the dialog";
        EXPECT_FALSE(dialog->textLabel->text().isEmpty());
        // The form's placeholder text must have been replaced by a real one.
        EXPECT_NE(dialog->textLabel->text(), QStringLiteral("TextLabel"));
        dialog->hide();
    }
    // The cases use the formula itself, so this pins it to a number: 1000 pi / 6000 is about
    // 0.524, whose arc tangent is about 27.6 degrees.
    EXPECT_NEAR(wide, 27.6, 0.05);
}

TEST_F(PanoImportDialogTest, TheFormHasItsFixedSizeAndInputRanges)
{
    open(4000, 2000);
    EXPECT_EQ(dialog->size(), QSize(354, 424));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bestehendes Panoramabild importieren"));
    // Enter in a dialog presses the default button, so it finishes the import and does not lead on
    // to the horizon step.
    EXPECT_TRUE(dialog->closeButton->isDefault());
    EXPECT_FALSE(dialog->horizonButton->isDefault());
    EXPECT_EQ(dialog->minTiltEdit->minimum(), -90.0);
    EXPECT_EQ(dialog->maxTiltEdit->maximum(), 90.0);
    EXPECT_EQ(dialog->horizonEdit->maximum(), 100);
    EXPECT_EQ(dialog->hfovEdit->maximum(), 360.0);
    EXPECT_EQ(dialog->vfovEdit->maximum(), 180.0);
    // The tolerances of 0.005 in the other tests depend on these two decimals.
    EXPECT_EQ(dialog->hfovEdit->decimals(), 2);
}

TEST_F(PanoImportDialogTest, TheHorizonMovesTheSphericalTiltsWithinTheirCap)
{
    PanoramaSingleRow* doc = open(4000, 2000);
    // The box counts percent from the opposite end to the document: 30 becomes 1 - 0.30 = 0.7. The
    // image spans 180 degrees, so 0.7 of it, 126 degrees, would lie below the horizon and is
    // capped at -90, while the other 0.3 gives 54 degrees above.
    dialog->horizonEdit->setValue(30);
    EXPECT_DOUBLE_EQ(doc->options->panoConfig.horizonPos, 0.7);
    EXPECT_DOUBLE_EQ(doc->importedHorizon, 0.7);
    EXPECT_DOUBLE_EQ(doc->cropRect[2], -90.0);
    EXPECT_NEAR(doc->cropRect[3], 54.0, 1e-9);
    EXPECT_EQ(dialog->horizonEdit->value(), 30);
    EXPECT_DOUBLE_EQ(dialog->minTiltEdit->value(), -90.0);
    EXPECT_DOUBLE_EQ(dialog->maxTiltEdit->value(), 54.0);
}

TEST_F(PanoImportDialogTest, TypesAndProjectionRewriteTheSection)
{
    PanoramaSingleRow* doc = open(6000, 2000);
    // Switching to the full type changes the pan range to 360 degrees and locks its box, as there
    // is nothing left to enter.
    dialog->typeButton1->click();
    EXPECT_TRUE(doc->options->panoConfig.full360);
    EXPECT_DOUBLE_EQ(doc->cropRect[1], 360.0);
    EXPECT_DOUBLE_EQ(doc->importedFov, 360.0);
    EXPECT_FALSE(dialog->hfovEdit->isEnabled());
    EXPECT_DOUBLE_EQ(dialog->hfovEdit->value(), 360.0);

    dialog->projectionBox->setCurrentIndex(1);
    // In the document horizonFlag stands for the spherical projection, matching index 1 of the
    // box.
    EXPECT_TRUE(doc->options->panoConfig.horizonFlag);
    // Spherical rows: 2000 of 6000 pixels over 360 degrees hold 120 degrees.
    EXPECT_NEAR(doc->cropRect[2], -60.0, 1e-9);
    EXPECT_NEAR(doc->cropRect[3], 60.0, 1e-9);

    dialog->typeButton2->click();
    EXPECT_FALSE(doc->options->panoConfig.full360);
    EXPECT_DOUBLE_EQ(doc->cropRect[1], 180.0);
    EXPECT_TRUE(dialog->hfovEdit->isEnabled());
    // Spherical scale again: 6000 columns over 180 degrees make 2000 rows 60 degrees.
    EXPECT_NEAR(dialog->vfovEdit->value(), 60.0, 0.005);

    // Only the box's own signal changes the projection.
    dialog->on_projectionBox_currentIndexChanged(0);
    // The flag stays set although the call passed 0, because the box still stands at index 1 and
    // sent no signal.
    EXPECT_TRUE(doc->options->panoConfig.horizonFlag);
}

TEST_F(PanoImportDialogTest, RaisingOneTiltPushesTheOtherAwayQuietly)
{
    PanoramaSingleRow* doc = open(6000, 2000);
    // The maximum is changed before the spies exist, so this change is not counted by them.
    dialog->maxTiltEdit->setValue(30.0);
    QSignalSpy maxChanged(dialog->maxTiltEdit, SIGNAL(valueChanged(double)));
    QSignalSpy minChanged(dialog->minTiltEdit, SIGNAL(valueChanged(double)));
    // 40 lies above the maximum of 30, so the maximum is moved to one degree beyond it, 41. A
    // count of 1 for the minimum also shows that refreshing the form does not send its signal a
    // second time.
    dialog->minTiltEdit->setValue(40.0);
    EXPECT_EQ(minChanged.count(), 1);
    EXPECT_EQ(maxChanged.count(), 0) << "the maximum's own handler does not run";
    EXPECT_NEAR(dialog->maxTiltEdit->value(), 41.0, 0.005);
    EXPECT_DOUBLE_EQ(dialog->minTiltEdit->value(), 40.0);
    expectFinite(*doc);

    // The mirror: lowering the maximum below the minimum.
    dialog->maxTiltEdit->setValue(-20.0);
    // The same gap of one degree on the other side: the minimum goes from 40 to -21, just under
    // the new maximum of -20.
    EXPECT_NEAR(dialog->minTiltEdit->value(), -21.0, 0.005);
    expectFinite(*doc);
}

TEST_F(PanoImportDialogTest, TheTiltsGiveFieldOfViewAndHorizon)
{
    PanoramaSingleRow* doc = open(6000, 2000);
    dialog->minTiltEdit->setValue(-10.0);
    // Cylindrical -10 .. 27.63: the horizon and the field of view the two tilts imply.
    const double h = doc->options->panoConfig.horizonPos;
    EXPECT_DOUBLE_EQ(doc->importedHorizon, h);
    EXPECT_DOUBLE_EQ(doc->importedFov, doc->cropRect[1]);
    const double f = 6000.0 / (doc->cropRect[1] * M_PI / 180.0);
    // Works backwards from h and f to the entered tilt, so the two derived values are checked
    // against each other and not just one by one.
    EXPECT_NEAR(-std::atan(h * 2000.0 / f) * 180.0 / M_PI, -10.0, 1e-6);
    EXPECT_NEAR(dialog->maxTiltEdit->value(), doc->cropRect[3], 0.005);
    EXPECT_NEAR(doc->cropRect[3], 27.63, 0.01);
}

TEST_F(PanoImportDialogTest, TheVerticalFieldOfViewSpansExactlyWhatWasEntered)
{
    PanoramaSingleRow* doc = open(6000, 2000);
    dialog->vfovEdit->setValue(50.0);
    // The difference of the tilts is checked in the document, where no rounding of the form can
    // hide an error.
    EXPECT_NEAR(doc->cropRect[3] - doc->cropRect[2], 50.0, 1e-9);
    EXPECT_DOUBLE_EQ(dialog->vfovEdit->value(), 50.0);
    // One focal length ties both angles together, so entering the vertical angle also moves the
    // horizontal one.
    EXPECT_NEAR(dialog->hfovEdit->value(), doc->cropRect[1], 0.005);
    EXPECT_DOUBLE_EQ(doc->importedFov, doc->cropRect[1]);

    // The projection is switched before the next entry because the same vertical angle gives
    // another width on a sphere than on a cylinder.
    dialog->projectionBox->setCurrentIndex(1);
    dialog->vfovEdit->setValue(40.0);
    EXPECT_NEAR(doc->cropRect[3] - doc->cropRect[2], 40.0, 1e-9);
    // Spherical: 2000 rows over 40 degrees make 6000 columns 120 degrees.
    EXPECT_NEAR(doc->cropRect[1], 120.0, 1e-9);
}

// Entries the formulas have no answer for never put non-finite angles into the document.
TEST_F(PanoImportDialogTest, ExtremeEntriesKeepEveryAngleFinite)
{
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain pointer, so each case can carry its own
        // input steps.
        void (*enter)(PanoImportDialog&);
    };
    const Case cases[] = {
        {"hfov 0", [](PanoImportDialog& d) { d.hfovEdit->setValue(0.0); }},
        {"vfov 0", [](PanoImportDialog& d) { d.vfovEdit->setValue(0.0); }},
        {"cylindrical vfov 180", [](PanoImportDialog& d) { d.vfovEdit->setValue(180.0); }},
        {"spherical vfov 180",
         [](PanoImportDialog& d) {
             d.projectionBox->setCurrentIndex(1);
             d.vfovEdit->setValue(180.0);
         }},
        {"horizon at the top", [](PanoImportDialog& d) { d.horizonEdit->setValue(100); }},
        {"horizon at the bottom", [](PanoImportDialog& d) { d.horizonEdit->setValue(0); }},
        {"both tilts at the top", [](PanoImportDialog& d) { d.minTiltEdit->setValue(90.0); }},
        {"both tilts at the bottom", [](PanoImportDialog& d) { d.maxTiltEdit->setValue(-90.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panorama for each case keeps an extreme left by one entry from being the
        // starting point of the next.
        PanoramaSingleRow* doc = open(6000, 2000);
        c.enter(*dialog);
        expectFinite(*doc);
        // The width must stay above zero as well as finite, since the focal length is computed by
        // dividing by it.
        EXPECT_GT(doc->cropRect[1], 0.0);
        EXPECT_LE(doc->cropRect[1], 360.0);
        dialog->hide();
    }
    PanoramaSingleRow* doc = open(6000, 2000);
    dialog->hfovEdit->setValue(0.0);
    // A zero is raised to 0.1 in the form and the document alike, so the two do not drift apart.
    EXPECT_DOUBLE_EQ(dialog->hfovEdit->value(), 0.1);
    EXPECT_DOUBLE_EQ(doc->cropRect[1], 0.1);
}

TEST_F(PanoImportDialogTest, TheHostSlotRefreshesTheFormAfterTheViewMovedTheHorizon)
{
    PanoramaSingleRow* doc = open(4000, 2000);
    // Filling the callbacks overwrites the global table. The test picks out the two slots it needs
    // and puts the table back before CalcFOV runs, so that the engine code works with the
    // callbacks it had before.
    const auto saved = panoInterface;
    cbl::host::fillHostCallbacks();
    const auto update = panoInterface.panoImportUpdate;
    const auto repaint = panoInterface.horzImportEditUpdate;
    panoInterface = saved;
    // What the horizon handler does: a new horizon, the field of view, then the two slots.
    doc->importedHorizon = 0.25;
    // CalcFOV must come before the slots, because it turns the new horizon into the tilts that the
    // form then shows.
    doc->CalcFOV(cbl::tPanoEditMode(0));
    update();
    repaint();
    // A horizon of 0.25 shows as (1 - 0.25) * 100 = 75, and a quarter of the 180 degrees lies
    // below it, hence the tilt of -45.
    EXPECT_EQ(dialog->horizonEdit->value(), 75);
    EXPECT_NEAR(dialog->minTiltEdit->value(), doc->cropRect[2], 0.005);
    EXPECT_NEAR(dialog->maxTiltEdit->value(), doc->cropRect[3], 0.005);
    EXPECT_NEAR(doc->cropRect[2], -45.0, 1e-9);
}

TEST_F(PanoImportDialogTest, ClosingContinuesWithCroppingOrTheHorizon)
{
    struct Case {
        const char* name;
        void (*finish)(PanoImportDialog&);
        bool horizon;
    };
    const Case cases[] = {
        {"close button", [](PanoImportDialog& d) { d.closeButton->click(); }, false},
        {"window close", [](PanoImportDialog& d) { d.close(); }, false},
        {"horizon button", [](PanoImportDialog& d) { d.horizonButton->click(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanoramaSingleRow* doc = open(6000, 2000);
        ASSERT_NE(Toolbox, nullptr);
        Toolbox->hide();
        // The toolbox is hidden and its action cleared in each round, so a state left by the
        // previous case cannot pass for the result of this one.
        Toolbox->action = taNone;
        const int renders = window->renderRequests;
        c.finish(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        // The section is 180 degrees wide, so its middle lies at 90; this is set on each of the
        // three ways out.
        EXPECT_DOUBLE_EQ(doc->images.front()->projection.yaw, 90.0) << "half the pan span";
        EXPECT_EQ(dialog->horizonFlag, c.horizon);
        // The horizon button goes on to editing and requests no render yet, while the two ways of
        // closing request exactly one.
        if (c.horizon) {
            EXPECT_EQ(window->renderRequests, renders);
            EXPECT_EQ(importWindow->project->editor->mode, cbl::tPanoEditMode(7));
            EXPECT_EQ(Toolbox->action, taStitchRender);
            EXPECT_TRUE(Toolbox->isVisible());
        } else {
            EXPECT_EQ(window->renderRequests, renders + 1);
            EXPECT_NE(Toolbox->action, taStitchRender);
        }
    }
}

TEST_F(PanoImportDialogTest, WithoutAnImportedDocumentNothingChanges)
{
    PanoramaSingleRow* doc = open(6000, 2000);
    const double before[4] = {doc->cropRect[0], doc->cropRect[1], doc->cropRect[2], doc->cropRect[3]};
    // Cleared after opening, so the form is filled and enabled but its inputs no longer have an
    // imported document to write to.
    doc->imported = false;
    dialog->hfovEdit->setValue(100.0);
    dialog->horizonEdit->setValue(20);
    dialog->typeButton1->click();
    dialog->FormUpdate(nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(doc->cropRect[i], before[i]);
    EXPECT_DOUBLE_EQ(doc->options->panoConfig.horizonPos, 0.5);
    EXPECT_FALSE(doc->options->panoConfig.full360);
    dialog->hide();

    // No document at all: the slots and the form leave everything alone.
    dialog->setDocument(nullptr, nullptr);
    dialog->on_typeButton2_clicked();
    dialog->on_vfovEdit_valueChanged(30.0);
    dialog->on_minTiltEdit_valueChanged(10.0);
    dialog->FormUpdate(nullptr);
    // The box still shows the 100 entered above, so FormUpdate without a document has not
    // overwritten the form.
    EXPECT_DOUBLE_EQ(dialog->hfovEdit->value(), 100.0);
}

} // namespace
