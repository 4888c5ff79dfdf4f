// The lens parameters dialog: the conversions between focal length and field of view, the
// start values taken from the document, the controls, summaries and sections.
#include "lens_dialogs_fixture.h"

#include <QLocale>
#include <QSignalSpy>

#include <cmath>

using vxtest::DialogAnswers;

namespace {

// SetUp leaves each test one 4000 x 3000 image, a 36 x 24 mm film, focal length 24 and stage 3; a
// test changes the project before it builds the dialog that shall see the change.
class LensParameters : public vxtest::LensDialogsTest {};

} // namespace

TEST_F(LensParameters, FocalLengthAndFieldOfViewConvertBothWays)
{
    // The focal length in pixels is the image diagonal over the film diagonal times the
    // millimetres: 5000 / 43.2666 * 24 = 2773.501. Type 0 is rectilinear, so the field of view is
    // 2 atan(2000 / 2773.501) = 71.592 degrees.
    LensParametersDialog dialog(nullptr, doc());
    EXPECT_DOUBLE_EQ(dialog.lens.focalLength, 24.0);
    EXPECT_NEAR(std::hypot(36.0, 24.0), 43.2666, 1e-4);
    EXPECT_NEAR(std::hypot(4000.0, 3000.0) / std::hypot(36.0, 24.0) * 24.0, 2773.501, 1e-3);
    EXPECT_DOUBLE_EQ(dialog.hfovEdit->value(), 71.592);
    // Types 1 and 2 take the angle as width over focal length: 4000 / 2773.501 = 1.4422 rad =
    // 82.633 degrees. A change of type keeps the focal length and recomputes the field of view.
    for (int type : {1, 2}) {
        dialog.lensCombo->setCurrentIndex(type);
        EXPECT_DOUBLE_EQ(dialog.hfovEdit->value(), 82.633) << type;
        EXPECT_DOUBLE_EQ(dialog.focalLength->value(), 24.0);
        EXPECT_DOUBLE_EQ(dialog.lens.focalLength, 24.0);
        EXPECT_EQ(dialog.lens.lensType, type);
    }
    struct Case {
        int type;
        double focal;
    };
    // The way back from 90 degrees: type 0 needs 2000 / tan 45 = 2000 px, which is 2000 * 43.2666
    // / 5000 = 17.307 mm; types 1 and 2 need 4000 / (pi / 2) = 2546.48 px, which is 22.036 mm.
    for (const Case& c : {Case{0, 17.307}, Case{1, 22.036}, Case{2, 22.036}}) {
        dialog.lensCombo->setCurrentIndex(c.type);
        dialog.hfovEdit->setValue(90.0);
        EXPECT_NEAR(dialog.lens.focalLength, c.focal, 5e-4) << c.type;
        EXPECT_DOUBLE_EQ(dialog.focalLength->value(), c.focal) << c.type;
        // A spin box signals only a changed value. Types 1 and 2 share one formula, so without
        // this step the field would still hold 90 in the last round and setting 90 would do
        // nothing.
        dialog.hfovEdit->setValue(60.0); // a change each round
    }
}

TEST_F(LensParameters, AFilmWithoutSizeCountsAsOneMillimetre)
{
    // A film diagonal of 0 would be a divisor of 0; counted as 1 mm, it gives 5000 * 24 = 120000
    // px and about 1.910 degrees.
    project->options.panoConfig.sensorWidth = project->options.panoConfig.sensorHeight = 0.0;
    LensParametersDialog dialog(nullptr, doc());
    EXPECT_TRUE(std::isfinite(dialog.hfovEdit->value()));
    // F = 5000 px for 24 mm: the field of view is 2 atan(4000 / 240000).
    EXPECT_NEAR(dialog.hfovEdit->value(), 2.0 * std::atan(4000.0 / (2.0 * 5000.0 * 24.0)) * 180.0 / M_PI, 1e-3);
    // By the rectilinear formula 120 degrees needs 2000 / tan 60 = 1154.7 px, only about 0.23 mm
    // on this film, so the test asks just for a finite length above 0.
    dialog.hfovEdit->setValue(120.0);
    EXPECT_TRUE(std::isfinite(dialog.lens.focalLength));
    EXPECT_GT(dialog.lens.focalLength, 0.0);
}

TEST_F(LensParameters, StartValuesComeFromTheDocument)
{
    // Below stage 3 the 50 mm of the document are ignored in favour of the default 35.
    project->status.stitchState = 2;
    project->options.panoConfig.focalLength = 50.0;
    {
        LensParametersDialog dialog(nullptr, doc());
        EXPECT_DOUBLE_EQ(dialog.lens.focalLength, 35.0) << "below stage 3";
    }
    project->status.stitchState = 3;
    // 1200 lies beyond the range of the control, which stops at 1000, while lens keeps the 1200.
    project->options.panoConfig.focalLength = 1200.0;
    {
        LensParametersDialog dialog(nullptr, doc());
        EXPECT_DOUBLE_EQ(dialog.focalLength->value(), 1000.0);
        LensParametersDialog at1000(nullptr, doc());
        // The first dialog has already read 1200; this change serves the dialog built next, whose
        // field of view is the reference for a true 1000.
        project->options.panoConfig.focalLength = 1000.0;
        LensParametersDialog shown(nullptr, doc());
        EXPECT_DOUBLE_EQ(dialog.hfovEdit->value(), shown.hfovEdit->value()) << "the field of view of the shown 1000";
        EXPECT_DOUBLE_EQ(dialog.lens.focalLength, 1200.0) << "OK hands back the exact value";
    }
    struct Code {
        int code, type;
    };
    // The document's lens codes are not the combo's indices: 4 becomes 2, 3 becomes 1, and both 1
    // and 0 become 0.
    for (const Code& c : {Code{4, 2}, Code{3, 1}, Code{1, 0}, Code{0, 0}}) {
        project->options.panoConfig.lensKind = c.code;
        LensParametersDialog dialog(nullptr, doc());
        EXPECT_EQ(dialog.lens.lensType, c.type) << c.code;
        EXPECT_EQ(dialog.lensCombo->currentIndex(), c.type) << c.code;
    }
}

TEST_F(LensParameters, TheShiftPairFollowsTheOrientationAndVignettingItsSwitch)
{
    struct Case {
        int w, h;
        double wantX;
    };
    // Only a width greater than the height selects the landscape pair; the square 3000 x 3000
    // takes the portrait one. The previous round's dialogs are gone before makeDocument replaces
    // their project.
    for (const Case& c : {Case{4000, 3000, 0.02}, Case{3000, 4000, 0.01}, Case{3000, 3000, 0.01}}) {
        makeDocument(0, {{c.w, c.h}});
        cbl::InputImage* image = doc()->images[0];
        auto* d = new cbl::VXRegistration::ImageDistortion();
        d->a = 0.1, d->b = -0.2, d->c = 0.03, d->d = 0.004;
        // Within a pair y is the negative of x and the two pairs differ in size, so a mix of the
        // pairs would show in yShift.
        d->shiftPortrait = {0.01, -0.01};
        d->shiftLandscape = {0.02, -0.02};
        image->projection.distortion = d;
        image->projection.exposure->vig1 = 0.5;
        image->projection.exposure->vignettingOn = false;
        LensParametersDialog off(nullptr, doc());
        EXPECT_DOUBLE_EQ(off.lens.xShift, c.wantX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(off.lens.yShift, -c.wantX);
        EXPECT_DOUBLE_EQ(off.lens.a, 0.1);
        EXPECT_DOUBLE_EQ(off.lens.d, 0.004);
        EXPECT_DOUBLE_EQ(off.lens.v1, 0.0) << "vignetting not applied";
        // The stored 0.5 has not changed, only its switch, so the difference between the two
        // dialogs comes from the switch alone.
        image->projection.exposure->vignettingOn = true;
        LensParametersDialog on(nullptr, doc());
        EXPECT_DOUBLE_EQ(on.lens.v1, 0.5);
        EXPECT_DOUBLE_EQ(on.v1Edit->value(), 0.5);
    }
}

TEST_F(LensParameters, TheGroupImageOfAMultiRowDocumentIsItsFirstConnectedOne)
{
    makeDocument(2, {{3000, 4000}, {4000, 3000}, {4000, 3000}});
    // The cast holds because makeDocument was called with type 2.
    auto* multi = static_cast<cbl::PanoramaMultiRow*>(doc());
    doc()->images[2]->lensGroup = 1;
    // A multi-row document keeps its lens code in the project options, not in panoConfig as in the
    // single-row test above; code 3 again becomes type 1.
    project->options.lensKind = 3;
    // Image 0 is in group 0 but not connected, and image 2 is connected but in group 1, so image 1
    // is the first to meet both conditions.
    multi->connectedImages = {doc()->images[2], doc()->images[1]};
    LensParametersDialog dialog(nullptr, doc());
    EXPECT_EQ(dialog.groupImage, doc()->images[1]);
    EXPECT_EQ(dialog.lens.lensType, 1) << "the multi-row code";

    // None of group 0 connected and the last one of another group: the form's defaults.
    multi->connectedImages = {doc()->images[2]};
    // Set to show that the defaults win: distortionCheck stays ticked, and neither the document's
    // 24 mm nor its lens code 3 is used.
    project->options.lensFixed = true;
    LensParametersDialog none(nullptr, doc());
    EXPECT_EQ(none.groupImage, doc()->images[2]);
    EXPECT_DOUBLE_EQ(none.lens.focalLength, 35.0);
    EXPECT_EQ(none.lens.lensType, 0);
    EXPECT_DOUBLE_EQ(none.lens.a, 0.0);
    EXPECT_TRUE(none.lens.name.empty());
    EXPECT_TRUE(none.distortionCheck->isChecked());
    EXPECT_DOUBLE_EQ(none.focalLength->value(), 35.0);
}

TEST_F(LensParameters, EditingACoefficientSwitchesOffItsEstimation)
{
    LensParametersDialog dialog(nullptr, doc());
    dialog.distortionBox->setChecked(true);
    // Without a ticked box at the start, the check after the edit would prove nothing.
    ASSERT_TRUE(dialog.distortionCheck->isChecked());
    dialog.aEdit->setValue(0.0123);
    EXPECT_FALSE(dialog.distortionCheck->isChecked());
    EXPECT_TRUE(dialog.distortionBox->isChecked()) << "the section stays open";
    EXPECT_DOUBLE_EQ(dialog.lens.a, 0.0123);
    // Ticking the estimation again closes the section but keeps the edited value, which the
    // summary then shows.
    dialog.distortionCheck->setChecked(true);
    EXPECT_FALSE(dialog.distortionBox->isChecked()) << "checking it closes the section";
    EXPECT_TRUE(dialog.distortionLabel->text().contains("0.0123, 0.0000")) << "the closed section's summary is current";

    // The vignetting section follows the same rule with its own pair of boxes.
    dialog.vignettingParametersBox->setChecked(true);
    dialog.v2Edit->setValue(-0.5);
    EXPECT_FALSE(dialog.vignettingCheck->isChecked());
    EXPECT_DOUBLE_EQ(dialog.lens.v2, -0.5);
    dialog.vignettingCheck->setChecked(true);
    EXPECT_FALSE(dialog.vignettingParametersBox->isChecked());
}

TEST_F(LensParameters, SummariesUseTheThemeGreys)
{
    LensParametersDialog dialog(nullptr, doc());
    // Writing to lens directly reaches no control, so the test calls updateValueControls itself,
    // with updating raised around the call as in its later refreshes.
    dialog.lens.a = 0.0123;
    dialog.updating = true;
    dialog.updateValueControls();
    dialog.updating = false;
    EXPECT_EQ(dialog.distortionLabel->text(),
              QStringLiteral("<table><tr><td align=\"left\" style=\"color: #444444;\">Objektiv-Parameter [a, b, c, d, "
                             "x-Shift, y-Shift]:</td></tr><tr><td align=\"left\" style=\"color: #303030;\">0.0123, "
                             "0.0000, 0.0000, 0.0000, 0.0000, 0.0000</td></tr></table>"));
    // The greys are chosen at each refresh, so a dialog that is already open follows a change of
    // palette.
    cbl::globalConfig.darkPalette = true;
    dialog.updating = true;
    dialog.updateValueControls();
    dialog.updating = false;
    EXPECT_TRUE(dialog.vignettingLabel->text().contains("color: #bbbbbb;\">Vignettierung [v1, v2, v3]:"));
    EXPECT_TRUE(dialog.vignettingLabel->text().contains("color: #d0d0d0;\">0.0000, 0.0000, 0.0000"));

    // In French the decimal comma, as the spin boxes show it; values stand apart by "; ".
    const QLocale before;
    // The default locale is process-wide; the line above keeps a copy of it. With a comma as the
    // decimal sign, a comma between the values would be ambiguous.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    dialog.lens.v1 = -1.25;
    dialog.updating = true;
    dialog.updateValueControls();
    dialog.updating = false;
    EXPECT_TRUE(dialog.vignettingLabel->text().contains(">-1,2500; 0,0000; 0,0000<")) << dialog.vignettingLabel->text().toStdString();
    // A failed EXPECT does not end the test, so the locale is put back even after a mismatch and
    // later tests see the decimal point again.
    QLocale::setDefault(before);
}

TEST_F(LensParameters, SectionsOpenAndCloseToTheirHeights)
{
    LensParametersDialog dialog(nullptr, doc());
    struct Case {
        QGroupBox* box;
        QWidget* group;
        QLabel* summary;
        int open, closed, groupOpen, groupClosed;
    };
    // The outer group does not grow by as much as its section: the distortion box gains 138 and
    // its group 97, the vignetting box gains 54 and its group stays at 141.
    for (const Case& c : {Case{dialog.distortionBox, dialog.focalLengthBox, dialog.distortionLabel, 157, 19, 307, 210},
                          Case{dialog.vignettingParametersBox, dialog.vignettingBox, dialog.vignettingLabel, 73, 19, 141, 141}}) {
        EXPECT_EQ(c.box->height(), c.closed);
        EXPECT_EQ(c.group->minimumHeight(), c.groupClosed);
        // The dialog is not shown in this test, so isVisible would be false for every child;
        // isHidden tells whether the label itself was hidden.
        EXPECT_FALSE(c.summary->isHidden());
        c.box->setChecked(true);
        EXPECT_EQ(c.box->minimumHeight(), c.open);
        EXPECT_EQ(c.box->maximumHeight(), c.open);
        EXPECT_EQ(c.group->minimumHeight(), c.groupOpen);
        EXPECT_TRUE(c.summary->isHidden());
        c.box->setChecked(false);
        EXPECT_EQ(c.box->maximumHeight(), c.closed);
    }
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a fixed size on X11 too";
}

TEST_F(LensParameters, ADatabaseEntryIsTakenOverWhole)
{
    LensParametersDialog dialog(nullptr, doc());
    lensDBEntry stored;
    stored.name = L"Fish";
    stored.focalLength = 10.5;
    stored.lensType = 2;
    // No control is checked for the spare fields; they show that the entry is copied whole and not
    // rebuilt from the controls.
    stored.spare1 = 7;
    stored.spare2 = 9;
    stored.a = 0.05;
    stored.yShift = 0.01;
    stored.v3 = -0.25;
    std::wstring passedName = L"unset";
    // The hook stands in for running the database dialog: it sees what was passed in, fills the
    // list, picks a row and returns the result code. It holds references to locals of this test,
    // so it must not outlive it; TearDown clears it.
    LensDatabaseDialog::runHook = [&](LensDatabaseDialog& db) {
        passedName = db.current.name;
        // The default entry at index 0 makes a wrong row visible.
        db.entries = {lensDBEntry(), stored};
        db.selected = 1;
        return int(QDialog::Accepted);
    };
    // A name that is not empty, together with the "unset" above, tells a cleared name from one
    // passed on and from a hook that did not run.
    dialog.lens.name = L"old";
    // Filling the controls changes several coefficients, yet each estimation box may toggle just
    // once.
    QSignalSpy distortionToggles(dialog.distortionCheck, &QCheckBox::toggled);
    QSignalSpy vignettingToggles(dialog.vignettingCheck, &QCheckBox::toggled);
    dialog.databaseButton->click();
    EXPECT_TRUE(passedName.empty()) << "the name is emptied first";
    EXPECT_EQ(dialog.lens.name, L"Fish");
    EXPECT_EQ(dialog.lens.spare1, 7);
    EXPECT_EQ(dialog.lens.spare2, 9);
    EXPECT_DOUBLE_EQ(dialog.focalLength->value(), 10.5);
    EXPECT_EQ(dialog.lensCombo->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(dialog.aEdit->value(), 0.05);
    EXPECT_DOUBLE_EQ(dialog.v3Edit->value(), -0.25);
    EXPECT_TRUE(dialog.distortionLabel->text().contains("0.0500, 0.0000, 0.0000, 0.0000, 0.0000, 0.0100"));
    EXPECT_TRUE(dialog.vignettingLabel->text().contains("0.0000, 0.0000, -0.2500"));
    EXPECT_FALSE(dialog.distortionCheck->isChecked());
    EXPECT_FALSE(dialog.vignettingCheck->isChecked());
    EXPECT_EQ(distortionToggles.count(), 1);
    EXPECT_EQ(vignettingToggles.count(), 1);

    // Closed, or accepted without a row: nothing taken.
    LensDatabaseDialog::runHook = [](LensDatabaseDialog& db) {
        db.entries = {lensDBEntry()};
        db.selected = -1;
        return int(QDialog::Accepted);
    };
    // The name is emptied before the database dialog runs, so "Fish" is lost even though the other
    // values stay.
    dialog.databaseButton->click();
    EXPECT_DOUBLE_EQ(dialog.lens.focalLength, 10.5);
    EXPECT_TRUE(dialog.lens.name.empty());
}
