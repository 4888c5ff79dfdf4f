// The view dialog's settings: the start view, the constraint step with its result size and
// quality hint, typed values, viewer mode, the preview's frame and geometry, panning with
// the held button, the wheel, and what the hidden dialog leaves in the document.
#include "rectilinear_fixture.h"

#include "app/shell/commands/pano_export.h"
#include "common/viewer_export_record.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_project.h"
#include "file_dialogs_fixture.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using vxtest::ViewDialog;

namespace {

// Builds the label text the dialog is expected to show. QLocale() is the default locale at the
// time of the call, so the decimal separator follows it: 70 degrees give "70,00" under a German
// default and "70.00" under an English one.
QString vfovText(double degrees)
{
    return QStringLiteral("Vert. Bildwinkel (VFOV): ") + QLocale().toString(degrees, 'f', 2);
}

} // namespace

TEST(RectilinearSettings, StartViewWithoutRememberedView)
{
    struct Case {
        const char* name;
        vxtest::ViewPano pano;
        double yaw, fov;
    };
    // With no remembered view the start view looks at the middle of the panorama: 180 is half of
    // 360 and 30 is half of 60. The field of view is 90 degrees for the full panorama, while the
    // partial one starts with its whole width of 60.
    const Case cases[] = {{"360 degrees", vxtest::fullPano(), 180.0, 90.0}, {"60 degrees", vxtest::cropPano(), 30.0, 60.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewDialog d(c.pano);
        EXPECT_DOUBLE_EQ(d.settings().yaw, c.yaw);
        EXPECT_DOUBLE_EQ(d.settings().pitch, 0.0);
        EXPECT_DOUBLE_EQ(d.settings().fov, c.fov);
        EXPECT_DOUBLE_EQ(d.settings().littlePlanetTilt, 90.0);
        EXPECT_EQ(d.settings().valid, 0);
        // The edit fields have to agree with the settings from the start, otherwise the first
        // typed value would be applied together with a stale neighbour.
        EXPECT_DOUBLE_EQ(d->hfovEdit->value(), c.fov);
        EXPECT_DOUBLE_EQ(d->panEdit->value(), c.yaw);
    }
}

TEST(RectilinearSettings, RememberedViewRestoredButInterpolationFromConfiguration)
{
    cbl::PanoramaProject project(L"view", 1, 2);
    // The reference points into the project's document, so the values written below are what the
    // dialog finds when it is given that document.
    cbl::ProjectionSettings& remembered = project.document->options->outputView;
    remembered.kind = cbl::transRectilinear;
    remembered.yaw = 100.0;
    remembered.pitch = 10.0;
    remembered.fov = 70.0;
    remembered.width = 1600;
    remembered.height = 900;
    // Differs on purpose from the mode configured below, so the last check can tell which of the
    // two sources the dialog took.
    remembered.interpolation = cbl::modeSinc256;
    remembered.valid = 1;
    vxtest::resetViewState();
    cbl::globalConfig.stitch.projectionInterpolation = cbl::modeBicubicSharper;
    RectilinearDialog dialog(nullptr);
    vxtest::givePano(dialog, vxtest::fullPano(), project.document);
    // The settings are a static member shared by the dialogs, which is why the view state is reset
    // before this dialog is created.
    const cbl::ProjectionSettings& s = RectilinearDialog::projectionSettings;
    EXPECT_DOUBLE_EQ(s.yaw, 100.0);
    EXPECT_DOUBLE_EQ(s.pitch, 10.0);
    EXPECT_DOUBLE_EQ(s.fov, 70.0);
    EXPECT_EQ(s.width, 1600);
    EXPECT_EQ(s.height, 900);
    EXPECT_EQ(s.interpolation, cbl::modeBicubicSharper);
}

// A stored mode that the list does not offer (a hand-edited or damaged settings file) renders
// as the entry the list then shows, and is stored back as that entry's mode.
TEST(RectilinearSettings, AStoredModeTheListLacksIsTheShownEntrysMode)
{
    // None of these four values occurs in the table of offered modes: 2 and 11 fall into its gaps,
    // 99 and -5 lie outside its range.
    for (int stored : {2, 11, 99, -5}) {
        SCOPED_TRACE(stored);
        vxtest::ViewDialog d(vxtest::fullPano());
        cbl::globalConfig.stitch.projectionInterpolation = stored;
        // The fixture has already set the dialog up by now, so the panorama is given again to make
        // the dialog take in the mode stored just above.
        vxtest::givePano(*d.dialog, vxtest::fullPano());
        d.dialog->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(d.settings().interpolation, cbl::modeBicubicNormal);
        EXPECT_EQ(d->interpolationBox->currentIndex(), 1);
        EXPECT_EQ(d->lastPreviewMode, cbl::modeBicubicNormal) << "the preview samples as the list says";
        // Hiding is what writes the mode back, so the configuration is checked after this call.
        d.dialog->hide();
        EXPECT_EQ(cbl::globalConfig.stitch.projectionInterpolation, cbl::modeBicubicNormal);
    }
}

TEST(RectilinearSettings, InterpolationIndexAndModeTable)
{
    // The position in this array is the list index. Mode numbers have gaps, so index 2 stands for
    // mode 3 and index 4 for mode 6; both directions are checked because neither can be had by
    // plain arithmetic.
    const int modes[] = {0, 1, 3, 4, 6, 7, 8, 12};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(RectilinearDialog::modeOfIndex(i), modes[i]);
        EXPECT_EQ(RectilinearDialog::indexOfMode(modes[i]), i);
    }
    // A mode without an entry maps to index 1, and an index without an entry maps to the bicubic
    // normal mode, so a failed lookup in either direction still gives something usable.
    for (int unknown : {2, 5, 9, 10, 11, -1, 13})
        EXPECT_EQ(RectilinearDialog::indexOfMode(unknown), 1) << unknown;
    for (int outside : {-1, 8, 100})
        EXPECT_EQ(RectilinearDialog::modeOfIndex(outside), cbl::modeBicubicNormal) << outside;
}

TEST(RectilinearConstraints, ValidAreaLimitsOnlyThePlainPlanarView)
{
    // The full sphere has pixels everywhere, so the limit shows on the partial panorama.
    ViewDialog d(vxtest::cropPano());
    d->planarValidBox->setChecked(true);
    // Written straight into the settings, past the edit fields, so no timer or signal is involved
    // and the constraint step has to be called by hand.
    d.settings().pitch = 80.0;
    d->testConstraints();
    EXPECT_LT(std::fabs(d.settings().pitch), 80.0) << "kept inside the 40 degrees of the panorama";
    EXPECT_LE(d.settings().fov, 60.0);
    int first = 0, last = 0, rows = 0;
    // Fills in the first row, the last row and the number of rows. The label is compared with that
    // number and not with the height in the settings, because rows without panorama content are
    // not part of the result.
    d->previewRender->getRenderHeight(first, last, rows);
    EXPECT_EQ(d->destLabel->text(),
              QStringLiteral("Ergebnis: %1 x %2 Pixel").arg(d.settings().width).arg(rows));

    // The same pitch of 80 degrees now has to survive the constraint step. isVisibleTo asks about
    // the box's own state relative to the dialog, so the dialog need not be on the screen.
    d->keystoningBox->setChecked(true);
    EXPECT_FALSE(d->planarValidBox->isVisibleTo(d.dialog.get()));
    d.settings().pitch = 80.0;
    d->testConstraints();
    EXPECT_DOUBLE_EQ(d.settings().pitch, 80.0);

    // Keystoning is switched off again first, so that the change of page is what lifts the limit
    // here.
    d->keystoningBox->setChecked(false);
    d->projectionWidget->setCurrentWidget(d->littlePlanetTab);
    d.settings().littlePlanetTilt = 80.0;
    d->testConstraints();
    EXPECT_DOUBLE_EQ(d.settings().littlePlanetTilt, 80.0);
}

// Sizes in pixels are plain numbers, also where the user's locale groups thousands.
TEST(RectilinearConstraints, ResultRowsFollowTheRenderHeight)
{
    const QLocale before;
    // German writes 1600 as "1.600" when grouping is on, so a size formatted through the locale
    // would fail the comparisons below. The default is process-wide: it is set before the dialog
    // is built and put back at the end of the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ViewDialog d(vxtest::cropPano());
    d->planarValidBox->setChecked(true);
    d.settings().width = 1600;
    d.settings().height = 1600;
    d->testConstraints();
    // The same view on a transform of its own, as the render sees it.
    cbl::_tFOVSection section{0, 60 * cbl::kDegToRad, -20 * cbl::kDegToRad, 20 * cbl::kDegToRad};
    // The section is given in radians and spans 0 to 60 degrees across and -20 to 20 degrees in
    // height, while the dialog's settings are in degrees.
    cbl::PanoramaTransform t(vxtest::cropPano().image, 0, section, cbl::transCylindrical, nullptr, nullptr, nullptr);
    t.width = t.height = 1600;
    // Takes the settings as the constraint step above left them. Applied earlier, the transform
    // would describe a view that the label does not belong to.
    applyPlanarView(t, d.settings());
    int first = 0, last = 0, rows = 0;
    t.getRenderHeight(first, last, rows);
    EXPECT_LT(rows, 1600) << "a square view of a 60 x 40 panorama has empty rows";
    EXPECT_EQ(d->destLabel->text(), QStringLiteral("Ergebnis: 1600 x %1 Pixel").arg(rows));
    d->show();
    EXPECT_EQ(d->panoramaLabel->text(), QStringLiteral("Ausgangsgröße: %1 x %2 Pixel")
                                            .arg(vxtest::cropPano().image->width)
                                            .arg(vxtest::cropPano().image->height));
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line and the
    // German default does not leak into later tests.
    QLocale::setDefault(before);
}

// The cases are chosen for the example panorama's width, not the stand-in checker's.
TEST(RectilinearConstraints, QualityHintWords)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    struct Case {
        double fov;
        int width, height;
        const char* word;
    };
    const Case cases[] = {
        {90.0, 320, 200, "Sehr gut"},
        {150.0, 1024, 768, "Gut"},
        {20.0, 256, 256, "Ausreichend (leicht interpoliert)"},
        {10.0, 7680, 4320, "Schlecht (stark interpoliert bzw. vergrößert)"},
    };
    ViewDialog d(vxtest::fullPano());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        d.settings().fov = c.fov;
        d.settings().width = c.width;
        d.settings().height = c.height;
        d->testConstraints();
        // S and E as one output pixel spans the panorama at the centre and the corner.
        cbl::PanoramaTransform& t = *d->previewRender;
        // Read after the constraint step, which may have changed the requested values; the
        // transform wants radians.
        const double yaw = d.settings().yaw * cbl::kDegToRad, v = d.settings().pitch * cbl::kDegToRad,
                     fov = d.settings().fov * cbl::kDegToRad;
        // Sends two horizontally neighbouring output pixels through the transform, which
        // overwrites the points in place, and returns their distance in panorama columns. A span
        // of 2 means two source columns per output pixel, a span of 0.5 means each source column
        // is stretched over two pixels.
        const auto span = [&](int x, int y) {
            cbl::_t2DR a{double(x), double(y), 0}, b{double(x + 1), double(y), 0};
            t.transform(a, yaw, v, fov, c.width, c.height);
            t.transform(b, yaw, v, fov, c.width, c.height);
            return std::fabs(b.x - a.x);
        };
        const double S = span(c.width / 2, c.height / 2), E = span(0, 0);
        // The order of the tests matters. S 1.2 with E 1.1 is the best grade, S 1.2 with E 0.8 the
        // second. Once S is below 1 the corner alone decides: E 0.7 is still sufficient, E 0.5 is
        // poor, and so is exactly 0.6.
        const char* expected = S >= 1 && E >= 1 ? "Sehr gut" : S >= 1 ? "Gut" : E > 0.6 ? "Ausreichend (leicht interpoliert)"
                                                                                       : "Schlecht (stark interpoliert bzw. vergrößert)";
        // Checks the table itself: the word picked by hand has to match the word computed from the
        // spans. If the panorama's width changes, this fails and shows that the cases need
        // choosing anew.
        EXPECT_STREQ(expected, c.word) << "S " << S << " E " << E;
        EXPECT_EQ(d->qualityLabel->text(),
                  QStringLiteral("Qualität der Bildauflösung für\ndiese Ausschnittsgröße: ") + QString::fromUtf8(c.word));
    }
}

TEST(RectilinearConstraints, QualityHintAcrossTheSeam)
{
    // The centre pixel's right neighbour lies past the seam of the 360 degree panorama: a
    // turn apart in panorama columns, yet a small step on the sphere.
    ViewDialog d(vxtest::fullPano());
    // At 10 degrees over 7680 pixels one pixel at the centre covers about 0.0013 degrees. The
    // centre lies 0.0001 degrees before the seam, so its neighbour lands just behind it. A plain
    // difference of columns would be almost the panorama's width and would pass for the best
    // quality.
    d.settings().yaw = 360.0 - 1e-4;
    d.settings().fov = 10.0;
    d.settings().width = 7680;
    d.settings().height = 4320;
    d->testConstraints();
    EXPECT_TRUE(d->qualityLabel->text().endsWith(QStringLiteral("Schlecht (stark interpoliert bzw. vergrößert)")))
        << d->qualityLabel->text().toStdString();
}

TEST(RectilinearConstraints, QualityHintHiddenOnTheLittlePlanetPage)
{
    ViewDialog d(vxtest::fullPano());
    // Changing the page also changes the projection kind in the settings, so both are checked
    // together, there and back.
    d->projectionWidget->setCurrentWidget(d->littlePlanetTab);
    EXPECT_FALSE(d->qualityLabel->isVisibleTo(d.dialog.get()));
    EXPECT_EQ(d.settings().kind, cbl::transLittlePlanet);
    d->projectionWidget->setCurrentWidget(d->planarTab);
    EXPECT_TRUE(d->qualityLabel->isVisibleTo(d.dialog.get()));
    EXPECT_EQ(d.settings().kind, cbl::transRectilinear);
}

TEST(RectilinearTimer, TypedValuesApplyOnceAfterHalfASecond)
{
    ViewDialog d(vxtest::fullPano());
    // The counters are taken after construction, since setting up the dialog may itself have
    // rendered; the checks below compare differences.
    const int renders = d->previewRenders, steps = d->constraintSteps;
    d->hfovEdit->setValue(45.0);
    d->panEdit->setValue(30.0);
    EXPECT_TRUE(d->editTimer->isActive());
    EXPECT_EQ(d->previewRenders, renders) << "nothing applied while typing";
    // The wait ends as soon as the timer has stopped, and the minute is just an upper bound for a
    // slow machine. A single-shot timer stops and runs its handler in the same event, so the
    // values are applied when the wait returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d->editTimer->isActive(); }, 60000));
    // Two edited fields lead to one constraint step and one render, because both fall into the
    // same delay.
    EXPECT_EQ(d->previewRenders - renders, 1);
    EXPECT_EQ(d->constraintSteps - steps, 1);
    EXPECT_DOUBLE_EQ(d.settings().fov, 45.0);
    EXPECT_DOUBLE_EQ(d.settings().yaw, 30.0);
}

TEST(RectilinearTimer, OtherControlsApplyAtOnce)
{
    ViewDialog d(vxtest::fullPano());
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The order matters: the valid area box is used before keystoning hides it, and the zoom
    // controls come after the change to their page. The box is toggled instead of set, because
    // setChecked with the current value emits no signal and would render nothing.
    const Step steps[] = {
        {"interpolation", [&] { d->interpolationBox->setCurrentIndex(6); }},
        {"valid area", [&] { d->planarValidBox->setChecked(!d->planarValidBox->isChecked()); }},
        {"keystone", [&] { d->keystoningBox->setChecked(true); }},
        {"preset", [&] { d->presetsMenu->actions().at(3)->trigger(); }},
        {"planet page", [&] { d->projectionWidget->setCurrentWidget(d->littlePlanetTab); }},
        {"zoom slider", [&] { d->planetZoom->setValue(40); }},
        {"zoom box", [&] { d->lpZoomEdit->setValue(12.5); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Counted anew for each step. More than one render per change is accepted, since one
        // control may set off another.
        const int renders = d->previewRenders;
        s.change();
        EXPECT_GT(d->previewRenders, renders);
        EXPECT_FALSE(d->editTimer->isActive());
    }
    EXPECT_EQ(d.settings().interpolation, cbl::modeSinc256);
    // The preset at index 3 sets both width and height, and the later steps leave them alone.
    EXPECT_EQ(d.settings().width, 3200);
    EXPECT_EQ(d.settings().height, 1800);
    EXPECT_DOUBLE_EQ(d.settings().zoom, 12.5);
    // The slider holds whole numbers, so 12.5 shows as 13. The settings keep 12.5, which means
    // that moving the slider along must not write its rounded value back.
    EXPECT_EQ(d->planetZoom->value(), 13);
}

TEST(RectilinearTimer, PresetsMenuHoldsTheTwelveSizes)
{
    ViewDialog d(vxtest::fullPano());
    const QList<QAction*> actions = d->presetsMenu->actions();
    // Asserted, because front() and back() below must not be called on an empty list.
    ASSERT_EQ(actions.size(), 12);
    EXPECT_EQ(actions.front()->text(), QStringLiteral("2400x1500 Pixel"));
    EXPECT_EQ(actions.back()->text(), QStringLiteral("7680x4320 Pixel"));
    // Each action carries its preset's index as data; for the last of the twelve that is 11.
    EXPECT_EQ(actions.back()->data().toInt(), 11);
}

// The viewer export's start-view chooser, answered by OK or Cancel once it shows.
struct ViewerRequest {
    // The braces set all fields to zero, so those the constructor does not fill have a defined
    // value.
    cbl::_VXAQTVRRecord record{};
    // Handed over by address: they are the view the caller asks for and also the place where the
    // chosen view is returned.
    double pan = 200.0, tilt = 10.0, hfov = 70.0;

    ViewerRequest()
    {
        vxtest::resetViewState();
        const vxtest::ViewPano p = vxtest::fullPano();
        record.image = p.image;
        record.imageKind = 0;
        // Describes a full sphere: 360 degrees around and 90 degrees up and down.
        record.panMax = 360.0;
        record.tiltMin = -90.0;
        record.tiltMax = 90.0;
        record.spherical = 1;
        record.full360 = 1;
    }
    int run(int width, int height, double minFov, double maxFov, std::function<void(RectilinearDialog*)> look,
            bool accept)
    {
        // Has to be arranged before the call below, which does not return until the dialog is
        // closed. The inspection runs while the dialog is still open, so its widgets can be read,
        // and after that the dialog is accepted or rejected.
        vxtest::whenModal<RectilinearDialog>([look, accept](RectilinearDialog* d) {
            look(d);
            if (accept)
                d->accept();
            else
                d->reject();
        });
        // Returns the chooser's answer, 1 for OK and 0 for Cancel.
        return fovPreview(&record, &pan, &tilt, &hfov, width, height, minFov, maxFov, nullptr);
    }
};

TEST(RectilinearViewer, VerticalFieldOfViewLabel)
{
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{3000, 1000}, Case{800, 800}}) {
        ViewerRequest request;
        QString text, expected;
        request.run(c.width, c.height, 10.0, 120.0, [&](RectilinearDialog* d) {
            text = d->vertFOVLabel->text();
            const double fov = RectilinearDialog::projectionSettings.fov;
            // The vertical angle follows from the half-angle tangent scaled by height over width,
            // not from the angle itself. For 70 degrees at 3000 x 1000: tan 35 is 0.700, a third
            // of it is 0.233, and twice the arc tangent is about 26.28 degrees, not 23.33.
            const double v = 2.0 * std::atan(std::tan(fov * cbl::kDegToRad / 2.0) * c.height / c.width) * cbl::kRadToDeg;
            expected = vfovText(v);
            EXPECT_TRUE(d->vertFOVLabel->isVisible());
            EXPECT_FALSE(d->renderButton->isVisible());
            EXPECT_FALSE(d->lastUsedGroup->isVisible());
            EXPECT_TRUE(d->okCancelBox->isVisible());
            // The page is taken out of the tab widget altogether, so its index is -1.
            EXPECT_EQ(d->projectionWidget->indexOf(d->littlePlanetTab), -1);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Sichtfeld einstellen..."));
        }, false);
        EXPECT_EQ(text, expected) << c.width << " x " << c.height;
        if (c.width == c.height) {
            EXPECT_EQ(text, vfovText(70.0)) << "a square view shows the horizontal field of view";
        }
    }
}

TEST(RectilinearViewer, OkReturnsTheConstrainedViewCancelLeavesTheCallers)
{
    {
        ViewerRequest request;
        // All three values lie beyond their limits: pan above 360, tilt above 90 and field of view
        // above the maximum of 100 passed below.
        request.pan = 400.0;
        request.tilt = 100.0;
        request.hfov = 150.0;
        double shownYaw = 0, shownPitch = 0, shownFov = 0;
        const int answer = request.run(1000, 600, 20.0, 100.0, [&](RectilinearDialog* d) {
            // The camera is read while the dialog is open, because the preview's transform belongs
            // to the dialog.
            shownYaw = d->previewRender->camera.yaw;
            shownPitch = d->previewRender->camera.pitch;
            shownFov = d->previewRender->camera.fov;
        }, true);
        EXPECT_EQ(answer, 1);
        EXPECT_DOUBLE_EQ(shownYaw, 360.0);
        // The camera's pitch has the opposite sign of the tilt: 100 is limited to 90 and then
        // appears as -90.
        EXPECT_DOUBLE_EQ(shownPitch, -90.0);
        EXPECT_DOUBLE_EQ(shownFov, 100.0);
        const cbl::ProjectionSettings& s = RectilinearDialog::projectionSettings;
        // The caller receives the view from the settings, so the tilt comes back without the
        // camera's change of sign.
        EXPECT_DOUBLE_EQ(request.pan, s.yaw);
        EXPECT_DOUBLE_EQ(request.tilt, s.pitch);
        EXPECT_DOUBLE_EQ(request.hfov, s.fov);
        EXPECT_LE(request.hfov, 100.0);
        EXPECT_LE(request.tilt, 90.0);
    }
    {
        ViewerRequest request;
        EXPECT_EQ(request.run(1000, 600, 20.0, 100.0, [](RectilinearDialog*) {}, false), 0);
        // Compared exactly, since on Cancel the caller's numbers must stay untouched and not
        // merely close.
        EXPECT_EQ(request.pan, 200.0);
        EXPECT_EQ(request.tilt, 10.0);
        EXPECT_EQ(request.hfov, 70.0);
    }
}

TEST(RectilinearViewer, WithoutAPanoramaNothingIsChosen)
{
    ViewerRequest request;
    request.record.image = nullptr;
    // Called directly and not through run(), because no dialog is to open here that could be
    // answered.
    EXPECT_EQ(fovPreview(&request.record, &request.pan, &request.tilt, &request.hfov, 800, 600, 10, 120, nullptr), 0);
    EXPECT_EQ(request.pan, 200.0);
}

TEST(RectilinearPreview, TinyCanvasIsNotRenderedInto)
{
    // The frame takes one pixel on either side, so a canvas 2 pixels wide has no column left for
    // the picture. The count of 0 also covers the construction of the dialog.
    ViewDialog d(vxtest::fullPano(), QSize(2, 50));
    d->renderPreview();
    EXPECT_EQ(d->previewRenders, 0);
}

TEST(RectilinearPreview, WideOutputCentredInItsFrame)
{
    ViewDialog d(vxtest::fullPano(), QSize(402, 402));
    d.settings().width = 3200;
    d.settings().height = 1800;
    d->testConstraints();
    const int renders = d->previewRenders;
    d->renderPreview();
    // The canvas of 402 less the two frame lines leaves 400, and 400 x 1800 / 3200 gives 225 rows.
    EXPECT_EQ(d->previewRender->width, 400);
    EXPECT_EQ(d->previewRender->height, 225);
    const QImage& image = d->preview->image;
    // top is (402 - 225 - 1) / 2 = 88. The frame runs along rows 88 and 314 and columns 0 and 401,
    // and the picture fills rows 89 to 313 between them.
    const int left = 0, top = (402 - 225 - 1) / 2, w = 400, n = 225;
    // QImage::pixel returns the alpha value in the top byte; the mask drops it so that just the
    // colours are compared.
    const QRgb frame = RectilinearDialog::shadowColor.rgb() & 0xffffff;
    for (int y = top; y <= top + n + 1; ++y) {
        EXPECT_EQ(image.pixel(left, y) & 0xffffff, frame) << y;
        EXPECT_EQ(image.pixel(left + w + 1, y) & 0xffffff, frame) << y;
    }
    for (int x = left + 1; x <= left + w; ++x) {
        EXPECT_EQ(image.pixel(x, top) & 0xffffff, frame) << x;
        EXPECT_EQ(image.pixel(x, top + n + 1) & 0xffffff, frame) << x;
    }
    // Rows 0, 87, 315 and 401 lie outside the frame, two of them directly next to it, so a frame
    // that is too thick or one row off shows up here.
    for (int y : {0, top - 1, top + n + 2, 401})
        for (int x : {0, 200, 401})
            EXPECT_EQ(image.pixel(x, y) & 0xffffff, 0xffffffu) << x << "," << y;
    // A flat area has a deviation of 0, so this shows that the panorama was really drawn inside
    // the frame.
    EXPECT_GT(vxtest::greyDeviation(image, QRect(left + 1, top + 1, w, n)), 10.0);
    EXPECT_EQ(d->previewRenders - renders, 1);
}

TEST(RectilinearPreview, InsideOnlyViewFramesOnlyTheRowsWithContent)
{
    ViewDialog d(vxtest::cropPano(), QSize(402, 402));
    d.settings().width = d.settings().height = 1000;
    d.settings().fov = 40.0;
    d->planarValidBox->setChecked(true);
    // A view turned towards the lower edge without the constraint step: rows leave the panorama.
    d.settings().pitch = 15.0;
    d->renderPreview();
    int first = 0, last = 0, n = 0;
    d->previewRender->getRenderHeight(first, last, n);
    // Asserted, because with all 400 rows filled the frame would sit at the full fitted height and
    // the checks below would say nothing.
    ASSERT_LT(n, 400);
    const QImage& image = d->preview->image;
    // Centred by the rows with content, n, and not by the fitted height of 400.
    const int top = (402 - n - 1) / 2;
    const QRgb frame = RectilinearDialog::shadowColor.rgb() & 0xffffff;
    EXPECT_EQ(image.pixel(100, top) & 0xffffff, frame);
    EXPECT_EQ(image.pixel(100, top + n + 1) & 0xffffff, frame);
    EXPECT_EQ(image.pixel(100, top - 1) & 0xffffff, 0xffffffu);
    // The mouse still acts over the whole fitted height.
    const QRect area = RectilinearDialog::previewAreaOf(402, 402, 400, 400);
    // The point lies above the narrowed frame, yet inside the fitted square of 400 x 400.
    EXPECT_TRUE(RectilinearDialog::inPreviewArea(area, 402, 402, QPointF(200, top - 5)));
}

TEST(RectilinearPanning, SpeedFollowsTheOffsetUpTo200Pixels)
{
    for (int offset : {200, 300}) {
        SCOPED_TRACE(offset);
        ViewDialog d(vxtest::fullPano(), QSize(402, 302));
        d->renderPreview();
        qint64 now = 1000;
        // The replaced clock and pointer functions hold references to locals of this pass, so they
        // must not be called once it has ended; the next pass installs its own before it presses
        // the button.
        RectilinearDialog::clock = [&now] { return now; };
        const QPoint centre(201, 151);
        RectilinearDialog::pointerPosition = [&] { return d->preview->mapToGlobal(centre + QPoint(offset, 0)); };
        RectilinearDialog::mouseButtons = [] { return Qt::MouseButtons(Qt::LeftButton); };
        const double yaw = d.settings().yaw, fov = d.settings().fov;
        vxtest::sendMouse(d->preview, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        ASSERT_TRUE(d->mousePressed);
        EXPECT_TRUE(d->refreshTimer->isActive());
        now += 2000;
        d->previewPanAction();
        // At 200 pixels the view turns by one field of view per second, so two seconds add twice
        // the field of view; 300 pixels give the same, which shows the cap. From yaw 180 with 90
        // degrees this is 180 + 180 = 360, which wraps to 0.
        EXPECT_NEAR(d.settings().yaw, std::fmod(yaw + 2 * fov, 360.0), 1e-9);
        EXPECT_EQ(d->previewCursor, RectilinearDialog::cursorRight);
        EXPECT_EQ(d->lastPreviewMode, cbl::modeNearest) << "panning samples the nearest pixel";
    }
}

TEST(RectilinearPanning, ReleaseOutsideEndsAtTheNextTick)
{
    ViewDialog d(vxtest::fullPano(), QSize(402, 302));
    d->interpolationBox->setCurrentIndex(6);
    qint64 now = 0;
    RectilinearDialog::clock = [&now] { return now; };
    Qt::MouseButtons held = Qt::LeftButton;
    RectilinearDialog::mouseButtons = [&held] { return held; };
    RectilinearDialog::pointerPosition = [&] { return d->preview->mapToGlobal(QPoint(-40, -40)); };
    vxtest::sendMouse(d->preview, QEvent::MouseButtonPress, QPoint(201, 151), Qt::LeftButton, Qt::LeftButton);
    now += 33;
    // The tick is called directly, so the test does not depend on real time. With the button still
    // held, panning goes on although the pointer is outside the canvas.
    d->refreshTimerTimer();
    EXPECT_TRUE(d->refreshTimer->isActive());
    held = Qt::NoButton; // released outside the canvas: the canvas never heard of it
    const int renders = d->previewRenders;
    // This tick asks for the button state, finds nothing held and ends the panning. It renders
    // once more with the chosen interpolation, as the pictures during panning are sampled
    // coarsely.
    d->refreshTimerTimer();
    EXPECT_FALSE(d->refreshTimer->isActive());
    EXPECT_FALSE(d->mousePressed);
    EXPECT_EQ(d->previewRenders - renders, 1);
    EXPECT_EQ(d->lastPreviewMode, cbl::modeSinc256);
    EXPECT_EQ(d->previewCursor, RectilinearDialog::cursorArrow);
}

TEST(RectilinearPanning, CursorTable)
{
    using C = RectilinearDialog;
    struct Case {
        int dx, dy;
        C::PreviewCursor cursor;
    };
    // y grows downwards, as on the screen. A small share of the other axis is ignored, so (10, 1)
    // is plainly right, while (10, 5) counts as diagonal; no offset at all shows the cursor for
    // all directions.
    const Case cases[] = {{0, 0, C::cursorSizeAll},  {10, 1, C::cursorRight},  {10, 5, C::cursorRightDown},
                          {-10, 5, C::cursorLeftDown}, {1, 10, C::cursorDown}, {1, -10, C::cursorUp},
                          {-10, -1, C::cursorLeft},   {10, -5, C::cursorRightUp}, {-10, -5, C::cursorLeftUp}};
    for (const Case& c : cases)
        EXPECT_EQ(C::panCursor(c.dx, c.dy), c.cursor) << c.dx << "," << c.dy;
}

TEST(RectilinearWheel, FieldOfViewAndZoomSteps)
{
    ViewDialog d(vxtest::fullPano(), QSize(402, 302));
    const QPoint centre(201, 151);
    d.settings().fov = 90.0;
    // 120 is one notch of a usual wheel. Each notch forward narrows the view by 2 degrees, so two
    // of them lead from 90 to 86.
    vxtest::sendWheel(d->preview, centre, 120);
    vxtest::sendWheel(d->preview, centre, 120);
    EXPECT_DOUBLE_EQ(d.settings().fov, 86.0);
    d.settings().fov = 160.0;
    // One notch back would widen the view to 162, but 160 is the upper limit.
    vxtest::sendWheel(d->preview, centre, -120);
    EXPECT_DOUBLE_EQ(d.settings().fov, 160.0);
    vxtest::sendWheel(d->preview, QPoint(0, 0), 120);
    EXPECT_DOUBLE_EQ(d.settings().fov, 160.0) << "outside the preview area";

    d->projectionWidget->setCurrentWidget(d->littlePlanetTab);
    // On this page the wheel changes the zoom instead. The first notch reaches the limit of 100
    // and the second must not go past it.
    d.settings().zoom = 99.0;
    vxtest::sendWheel(d->preview, centre, 120);
    EXPECT_DOUBLE_EQ(d.settings().zoom, 100.0);
    vxtest::sendWheel(d->preview, centre, 120);
    EXPECT_DOUBLE_EQ(d.settings().zoom, 100.0);
}

TEST(RectilinearShowHide, HideStoresTheViewAndTheStitchFields)
{
    for (bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "viewer mode" : "document");
        cbl::PanoramaProject project(L"view", 1, 2);
        ViewDialog d(vxtest::fullPano(), QSize(402, 302), viewer ? nullptr : project.document);
        d->viewerMode = viewer;
        d->show();
        d->interpolationBox->setCurrentIndex(4);
        d->planarValidBox->setChecked(false);
        d->keystoningBox->setChecked(true);
        // Cleared after the box was checked, so a 1 found later can come from nothing but the
        // hiding of the dialog.
        cbl::globalConfig.stitch.convergingVerticals = 0;
        d->hide();
        EXPECT_EQ(cbl::globalConfig.stitch.projectionInterpolation, cbl::modeSinc36);
        EXPECT_EQ(cbl::globalConfig.stitch.checkConstraints, 0);
        // In viewer mode the keystone choice stays out of the configuration, while interpolation
        // and the valid area choice are stored in both modes.
        EXPECT_EQ(cbl::globalConfig.stitch.convergingVerticals, viewer ? 0 : 1);
        const cbl::ProjectionSettings& stored = project.document->options->outputView;
        if (viewer) {
            // The viewer dialog was given no document, so the project's remembered view stays
            // marked as not set.
            EXPECT_EQ(stored.valid, 0);
        } else {
            EXPECT_EQ(stored.valid, 1);
            EXPECT_DOUBLE_EQ(stored.yaw, d.settings().yaw);
            EXPECT_EQ(stored.kind, cbl::transRectilinearKeystone);
        }
    }
}

TEST(RectilinearTexts, FrenchForm)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QString::fromUtf8(VX_BIN_DIR "/vexora_fr.qm")));
    // Installed before the dialog is built, because its texts are looked up while it is set up.
    // The inner block destroys the dialog before the translator is removed, and the removal gives
    // later tests the German texts again.
    QCoreApplication::installTranslator(&french);
    {
        ViewDialog d(vxtest::fullPano());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Créer une projection"));
        EXPECT_EQ(d->planarValidBox->text(), QStringLiteral("Seulement dans la zone valide"));
        EXPECT_EQ(d->interpolationBox->itemText(7), QStringLiteral("Aucune (NN)"));
        EXPECT_EQ(d->presetsMenu->actions().at(0)->text(), QStringLiteral("2400x1500 pixels"));
        EXPECT_TRUE(d->destLabel->text().startsWith(QStringLiteral("Résultat : "))) << d->destLabel->text().toStdString();
        EXPECT_TRUE(d->qualityLabel->text().startsWith(QStringLiteral("Qualité de résolution pour\ncette taille de vue : ")));
    }
    QCoreApplication::removeTranslator(&french);
}
