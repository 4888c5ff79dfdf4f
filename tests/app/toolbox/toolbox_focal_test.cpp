// The focal-length panel: what a refresh shows of a document, the EXIF and camera lines, the
// lens, converter, horizon and camera-type controls, and OK with the fisheye conversion.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/dialogs/cam_edit_dialog.h"
#include "app/dialogs/crop_dialog.h"
#include "app/shell/commands/engine_recorder.h"
#include "app/shell/prompts.h"
#include "engine/document/input_image.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "support/test_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

#include <cmath>

namespace vxtest {
namespace {

// Title and text are kept apart so that a test can check them separately.
struct BoxCall {
    QString title, text;
};

// Shows the focal panel over documents of both kinds, works its controls and reads the options
// they write. Data runs both ways: onShow() and formUpdate() bring the document into the form, and
// the controls' signals write back, so several tests check that a mere refresh stores nothing.
// Lens kind is the field to watch, as it sits in options.lensKind for multi-row (type 2) and in
// panoConfig.lensKind for single-row (type 0).
class FocalPanel : public ToolboxTest {
protected:
    void SetUp() override
    {
        ToolboxTest::SetUp();
        savedLocale = QLocale();
        // The expected labels contain numbers such as 25.71 and 69.39; the C locale fixes the
        // point as separator whatever the machine is set to.
        QLocale::setDefault(QLocale::c());
        savedBox = cbl::prompts::box;
        savedNote = cbl::prompts::note;
        boxes.clear();
        notes = 0;
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            boxes.push_back({title, text});
            return boxAnswer;
        };
        cbl::prompts::note = [](QWidget*, const QString&, const QString&, const QString&) {
            ++notes;
            return noteTicked;
        };
        // No is the answer that leaves the EXIF preset off; the test about the question changes
        // it.
        boxAnswer = QMessageBox::No;
        noteTicked = false;
        cbl::globalConfig.stitch.autoStrongDistortion = false;
        cbl::globalConfig.useExifFocalLength = false;
        cbl::globalConfig.askForExifFL = true; // the question has its own test
    }
    void TearDown() override
    {
        cbl::prompts::box = savedBox;
        cbl::prompts::note = savedNote;
        CamEditDialog::runHook = nullptr;
        ToolboxFocal::execCropDialog = savedCrop;
        cbl::engineSteps::useRealEngine();
        // A test may have switched the default to German, so the saved locale is put back for
        // whatever runs next.
        QLocale::setDefault(savedLocale);
        ToolboxTest::TearDown();
    }

    ToolboxFocal& panel() { return *Toolbox->focalTool; }
    Ui_focalWidget& ui() { return Toolbox->focalTool->ui; }

    // A window of the kind in the presets mode with the focal panel current.
    MDIChildWin* presets(int type)
    {
        // The window must exist before SetMode, which brings up the panel for it.
        MDIChildWin* w = openWindow(type);
        w->project->editor->mode = cbl::editPresets;
        Toolbox->SetMode(cbl::editPresets, taStitch);
        return w;
    }
    // EXIF data of a camera the database does not know.
    static void exif(cbl::PanoramaProject* p, double focal, double focal35)
    {
        p->metadata.exifMake = "Maker";
        p->metadata.exifModel = "M1";
        // Empty camera names are what marks a camera as unknown to the database; the panel then
        // falls back to the EXIF names and writes "Unbekannte Kamera".
        p->metadata.cameraMake.clear();
        p->metadata.cameraModel.clear();
        p->metadata.focalLength = focal;
        p->metadata.focalLength35 = focal35;
    }
    static std::wstring sample(const char* set, int i)
    {
        // Pads to two digits: 2 gives view02.jpg, 12 gives view12.jpg.
        return QString::fromStdString(dataDir() + "/synthetic/" + set + "/view" + (i < 10 ? "0" : "") +
                                      std::to_string(i) + ".jpg")
            .toStdWString();
    }

    static inline std::vector<BoxCall> boxes;
    static inline QMessageBox::StandardButton boxAnswer = QMessageBox::No;
    static inline int notes = 0;
    static inline bool noteTicked = false;
    QLocale savedLocale;
    decltype(cbl::prompts::box) savedBox = nullptr;
    decltype(cbl::prompts::note) savedNote = nullptr;
    int (*savedCrop)(CropDialog&) = ToolboxFocal::execCropDialog;
};

// Checks the form right after construction, then builds a second panel while a document is active,
// because filling a combo box changes its index and could write into that document.
TEST_F(FocalPanel, TheWindowFillsTheCombosAndFoldsTheAdvancedGroupOnce)
{
    const QStringList lenses = {"Regulär  (keine Verzeichnung)", "Regulär  (geringe Verzeichnung)",
                                "Regulär  (starke Verzeichnung)", "Vollbild-Fischauge  (fullframe)",
                                "Rundbild-Fischauge  (circular)"};
    const QStringList cameras = {"Digitalkamera", "Analog 35mm-Film", "APS Panorama", "APS HD", "APS Classic",
                                 "Andere Filmgröße"};
    const QStringList quality = {"Niedrig (schnell)", "Normal", "Hoch", "Sehr Hoch (langsam)"};
    auto items = [](QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    };
    EXPECT_EQ(items(ui().lensCombo), lenses);
    EXPECT_EQ(items(ui().camTypeBox), cameras);
    EXPECT_EQ(items(ui().detectionBox), quality);
    // The second entry is emphasised through its font role, while the first has no font of its
    // own.
    EXPECT_EQ(ui().lensCombo->itemData(1, Qt::FontRole).value<QFont>().weight(), 75);
    EXPECT_FALSE(ui().lensCombo->itemData(0, Qt::FontRole).isValid());
    EXPECT_FALSE(ui().advancedBox->isChecked());
    EXPECT_EQ(ui().advancedBox->styleSheet().split('\n').size(), 5);
    EXPECT_FALSE(panel().stitchPending);
    EXPECT_FALSE(panel().gridAlignMode);
    EXPECT_EQ(panel().exifButton, ui().exifButton);

    // A second panel built over an active document: its single toggle folded the group
    // (28, not the form's 24), and filling the combos stored nothing.
    MDIChildWin* w = openWindow(0);
    cbl::_panoconfig& c = w->project->options.panoConfig;
    // None of these three values is 0. The first item added to an empty combo box makes index 0
    // current, so a handler that stored it would show up here.
    c.sensorFormat = 3;
    c.lensKind = 2;
    c.detection = 2;
    ToolboxFocal second(Toolbox);
    // setupForm() works on the widget, so it has to be assigned first. The test made it and
    // deletes it at the end.
    second.widget = new QWidget(Toolbox);
    second.setupForm();
    EXPECT_EQ(second.ui.advancedBox->maximumHeight(), 28);
    EXPECT_EQ(c.sensorFormat, 3);
    EXPECT_EQ(c.lensKind, 2);
    EXPECT_EQ(c.detection, 2);
    delete second.widget;
}

TEST_F(FocalPanel, TheSphereShowsItsCameraAndTakesTheExifFocalLength)
{
    VX_REQUIRE_DATA("synthetic/sphere/view02.jpg");
    MDIChildWin* w = presets(2);
    std::vector<std::wstring> files = {sample("sphere", 0), sample("sphere", 1), sample("sphere", 2)};
    ASSERT_TRUE(w->project->document->loadImages(files, false, nullptr, -1, true));
    ASSERT_EQ(w->project->document->images.size(), 3u);
    // 0 leaves the search range open for the panel to fill in from the EXIF value.
    w->project->options.focalSearchChosen = 0;
    panel().onShow();
    const cbl::PanoramaOptions& o = w->project->options;
    EXPECT_TRUE(ui().camLabel1->text().startsWith("Unbekannte Kamera: Synthetic; ")) << ui().camLabel1->text().toStdString();
    // The files' EXIF focal length is 2571/100 mm, their 35 mm value 26.
    EXPECT_EQ(ui().camLabel2->text(), QString::fromUtf8("Brennweite: 25.71mm ( = 26.00mm im 35mm-Format)"));
    EXPECT_TRUE(ui().exifButton->isChecked());
    // The 35 mm equivalent is taken, not the real 25.71 mm, since film size and angle are reckoned
    // for that format.
    EXPECT_DOUBLE_EQ(o.panoConfig.manualFocalLength, 26.0);
    EXPECT_EQ(o.panoConfig.focalMode, 1);
    EXPECT_EQ(o.panoConfig.focalTolerance, 15);
    // With a film width of 36 mm the angle is 2 * atan(36 / (2 * 26)) = 69.39 degrees.
    EXPECT_EQ(ui().hfovLabel1->text(), QString::fromUtf8("( HFoV: 69.39° )"));
    // Camera names come from the files, so the label must not interpret them as rich text.
    EXPECT_EQ(ui().camLabel1->textFormat(), Qt::PlainText);
}

// The shorter the 35 mm value, the wider the search around it, and multi-row documents get more
// room: 24 gives 15 for both kinds, 18 gives 15 and 30, 12 gives 20 and 50.
TEST_F(FocalPanel, TheExifValueSetsTheSearchRangeByKind)
{
    struct Case {
        double focal35;
        int singleRow, multiRow;
    };
    for (const Case& k : {Case{18, 15, 30}, Case{12, 20, 50}, Case{24, 15, 15}}) {
        for (int type : {0, 2}) {
            SCOPED_TRACE(std::to_string(k.focal35) + " kind " + std::to_string(type));
            MDIChildWin* w = presets(type);
            // The real focal length stays at 10 throughout, which shows that the 35 mm value alone
            // picks the range.
            exif(w->project, 10.0, k.focal35);
            w->project->options.focalSearchChosen = 0;
            panel().onShow();
            const cbl::_panoconfig& c = w->project->options.panoConfig;
            EXPECT_TRUE(w->project->options.useExif);
            EXPECT_TRUE(ui().exifButton->isChecked());
            EXPECT_DOUBLE_EQ(c.manualFocalLength, k.focal35);
            EXPECT_EQ(c.focalMode, 1);
            EXPECT_EQ(ui().focalLengthMode->currentIndex(), 1);
            EXPECT_EQ(c.focalTolerance, type == 2 ? k.multiRow : k.singleRow);
            EXPECT_EQ(ui().camLabel1->text(), "Unbekannte Kamera: Maker; M1");
            delete w;
        }
    }
}

// Walks through the ways EXIF data can fall short: none at all, no real focal length, no 35 mm
// value. In each of them the panel must switch useExif off, or the stitch would rely on a value
// that is not there.
TEST_F(FocalPanel, MissingExifDataIsToldInTheCameraLines)
{
    MDIChildWin* w = presets(0);
    cbl::PanoramaProject* p = w->project;
    // Switched on beforehand so that the refresh has something to switch off.
    p->options.useExif = true;
    panel().onShow();
    EXPECT_EQ(ui().camLabel1->text(), "Keine EXIF-Information");
    EXPECT_EQ(ui().camLabel2->text(), "");
    EXPECT_FALSE(p->options.useExif);
    EXPECT_FALSE(ui().exifButton->isChecked());

    exif(p, 0.0, 30.0);
    p->options.useExif = true;
    panel().onShow();
    EXPECT_EQ(ui().camLabel2->text(), "Exif-Daten nicht ausreichend!");
    EXPECT_FALSE(p->options.useExif);

    exif(p, 8.0, 0.0);
    panel().onShow();
    EXPECT_EQ(ui().camLabel2->text(), "Brennweite: 8.00mm ( = ?? im 35mm-Format)");
    EXPECT_FALSE(p->options.useExif);
    EXPECT_TRUE(ui().exifButton->isHidden());

    // A camera the database knows: its names, the other wording.
    exif(p, 8.0, 40.0);
    p->metadata.cameraMake = "Known";
    // The tags in the name must appear literally, which the plain text format ensures.
    p->metadata.cameraModel = "K <b>2</b>";
    p->options.useExif = true;
    panel().onShow();
    EXPECT_EQ(ui().camLabel1->text(), "Kamera: Known K <b>2</b>");
    EXPECT_EQ(ui().camLabel2->text(), "Brennweite: 8.00mm ( = 40.00mm im KB-Format)");
    EXPECT_EQ(ui().camLabel2->textFormat(), Qt::PlainText);
}

// The converter factor is stored in thousandths, 1000 being 1.0. Setting 1.5 stores 1500 and turns
// the EXIF value 20 into 20 * 1.5 = 30. Writing that 30 into the focal length field also fires the
// field's signal, which must not be taken for a value typed by the user.
TEST_F(FocalPanel, TheConverterMultipliesTheExifValueWithoutEndingExifUse)
{
    MDIChildWin* w = presets(0);
    cbl::PanoramaOptions& o = w->project->options;
    exif(w->project, 12.0, 20.0);
    o.cropFactorSet = true;
    o.cropFactor = 1000;
    panel().onShow();
    ASSERT_TRUE(o.useExif);
    ASSERT_TRUE(ui().converterEdit->isEnabled());
    ui().converterEdit->setValue(1.5);
    EXPECT_EQ(o.cropFactor, 1500);
    EXPECT_DOUBLE_EQ(o.panoConfig.manualFocalLength, 30.0);
    EXPECT_DOUBLE_EQ(ui().focalLength->value(), 30.0);
    EXPECT_TRUE(o.useExif) << "the converter's own write is no typed focal length";
    EXPECT_TRUE(ui().converterEdit->isEnabled());

    // A factor of 0 counts as none.
    o.cropFactor = 0;
    panel().converterBoxClicked();
    EXPECT_DOUBLE_EQ(o.panoConfig.manualFocalLength, 20.0);

    // A fisheye has no converter.
    o.panoConfig.lensKind = 3;
    panel().formUpdate(w->project);
    EXPECT_TRUE(ui().converterEdit->isHidden());
    EXPECT_TRUE(ui().converterBox->isHidden());
    EXPECT_FALSE(o.cropFactorSet);
}

// A name that fits comes back unchanged; a longer one loses characters at its end until it fits in
// 140 pixels together with the two dots.
TEST_F(FocalPanel, LongCameraNamesAreCutToFitTheLabel)
{
    QLabel label;
    EXPECT_EQ(ToolboxFocal::shortenString(&label, "WWWW", 0), "WWWW");
    const QString longName = QString(60, QChar('W'));
    const QString cut = ToolboxFocal::shortenString(&label, longName, 0);
    EXPECT_TRUE(cut.endsWith("..")) << cut.toStdString();
    // Measured with the label's own font, so the check holds whichever font the machine provides.
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(cut), 140);
    EXPECT_LT(cut.size(), longName.size());
    EXPECT_EQ(ToolboxFocal::shortenString(&label, "Short", 0), "Short");
}

TEST_F(FocalPanel, AShortFocalLengthChoosesAFisheyeOnce)
{
    cbl::globalConfig.stitch.autoStrongDistortion = true;
    for (const auto& [focal, lens] : {std::pair{15.99, 3}, std::pair{13.5, 4}}) {
        SCOPED_TRACE(focal);
        MDIChildWin* w = presets(2);
        cbl::PanoramaProject* p = w->project;
        p->options.panoConfig.manualFocalLength = focal;
        panel().onShow();
        EXPECT_EQ(p->options.lensKind, lens);
        // This mark is what makes the choice happen once; a later show sees it and leaves the lens
        // alone.
        EXPECT_TRUE(p->status.autoLensChosen);
        EXPECT_EQ(ui().lensCombo->currentIndex(), lens);
        // The user's later choice stands through another show.
        p->options.lensKind = 0;
        panel().onShow();
        EXPECT_EQ(p->options.lensKind, 0);
        // Typing a longer focal length brings the regular lens back.
        ui().focalLength->setValue(16.0);
        EXPECT_EQ(p->options.lensKind, 1);
        EXPECT_DOUBLE_EQ(p->options.panoConfig.manualFocalLength, 16.0);
        delete w;
    }
}

// The stored code and the combo index are not the same thing: 128 is shown as entry 1 and must
// survive the refresh. A code is written when the user chooses an entry.
TEST_F(FocalPanel, LensCodesChooseTheEntryAndTheBoxesShown)
{
    MDIChildWin* w = presets(0);
    cbl::PanoramaProject* p = w->project;
    p->options.panoConfig.lensKind = 128;
    panel().formUpdate(p);
    EXPECT_EQ(ui().lensCombo->currentIndex(), 1);
    EXPECT_FALSE(ui().projectionBox->isHidden());
    EXPECT_FALSE(ui().horBox->isHidden());
    EXPECT_TRUE(ui().advancedBox->isHidden());
    EXPECT_EQ(p->options.panoConfig.lensKind, 128) << "a refresh changes no code";

    p->options.cropFactor = 1500;
    // Going from a regular lens to a fisheye resets the converter to 1000, which is a factor of
    // 1.0, and marks the lens as chosen so that the automatic choice does not override it.
    ui().lensCombo->setCurrentIndex(4);
    EXPECT_EQ(p->options.panoConfig.lensKind, 4);
    EXPECT_EQ(p->options.cropFactor, 1000);
    EXPECT_TRUE(p->status.autoLensChosen);
    EXPECT_TRUE(ui().projectionBox->isHidden()) << "the refresh ran";
    EXPECT_FALSE(ui().advancedBox->isHidden());
    EXPECT_FALSE(ui().cropImgButton->isHidden());

    // Within the regular lenses nothing else changes.
    MDIChildWin* m = presets(2);
    m->project->options.lensKind = 0;
    m->project->options.cropFactor = 1500;
    // The refresh brings the combo to the new document's entry 0, so the next line is a change
    // from one regular lens to another and not away from the fisheye left over from above.
    panel().formUpdate(m->project);
    ui().lensCombo->setCurrentIndex(2);
    EXPECT_EQ(m->project->options.lensKind, 2);
    EXPECT_EQ(m->project->options.cropFactor, 1500);
    EXPECT_FALSE(m->project->status.autoLensChosen);
}

// The document stores the horizon as a fraction from the top, the field shows percent from the
// bottom: typing 30 stores 1 - 0.30 = 0.7.
TEST_F(FocalPanel, TheHorizonIsShownAndStoredAsShareOfTheHeight)
{
    MDIChildWin* w = presets(0);
    cbl::_panoconfig& c = w->project->options.panoConfig;
    c.horizonEnabled = true;
    c.horizonPos = 0.5;
    panel().formUpdate(w->project);
    EXPECT_EQ(ui().horizonEdit->value(), 50);
    EXPECT_TRUE(ui().horizonEdit->isEnabled());
    ui().horizonEdit->setValue(30);
    EXPECT_DOUBLE_EQ(c.horizonPos, 0.7);

    c.horizonEnabled = false;
    c.horizonPos = 0.2;
    panel().formUpdate(w->project);
    // A disabled horizon is shown in the middle. The stored 0.2 would read as 80, and writing the
    // displayed 50 back would lose it.
    EXPECT_EQ(ui().horizonEdit->value(), 50);
    EXPECT_FALSE(ui().horizonEdit->isEnabled());
    EXPECT_DOUBLE_EQ(c.horizonPos, 0.2) << "the refresh stored nothing";
}

// A regular lens gives 2 * atan(36 / (2 * 24)) = 73.74 degrees. A fisheye maps the angle evenly,
// so the same film gives 36 / 24 = 1.5 radians, which is 85.94 degrees.
TEST_F(FocalPanel, TheFieldOfViewFollowsFilmFocalLengthAndLens)
{
    MDIChildWin* w = presets(2);
    cbl::PanoramaProject* p = w->project;
    cbl::_panoconfig& c = p->options.panoConfig;
    // A marker text: if it is still there afterwards, the update returned without writing.
    ui().hfovLabel1->setText("kept");
    panel().updateHFovLabel();
    EXPECT_EQ(ui().hfovLabel1->text(), "kept") << "no images";

    // 6000 x 4000 scaled by ten: the angle depends only on the proportions.
    addImage(p->document, 600, 400);
    c.sensorWidth = 36;
    c.sensorHeight = 24;
    c.manualFocalLength = 24;
    panel().updateHFovLabel();
    EXPECT_EQ(ui().hfovLabel1->text(), QString::fromUtf8("( HFoV: 73.74° )"));
    p->options.lensKind = 3;
    panel().updateHFovLabel();
    EXPECT_EQ(ui().hfovLabel1->text(), QString::fromUtf8("( HFoV: 85.94° )"));

    // A film of no size counts as 1 mm and a zero focal length as one pixel: no division by zero.
    c.sensorWidth = c.sensorHeight = 0;
    c.manualFocalLength = 0;
    p->options.lensKind = 1;
    panel().updateHFovLabel();
    EXPECT_FALSE(ui().hfovLabel1->text().contains("nan"));
}

TEST_F(FocalPanel, TheFieldOfViewUsesTheUsersDecimalSeparator)
{
    // Without locale data Qt falls back to another locale, and the comma could not be expected.
    if (QLocale("de_DE").decimalPoint() != ',')
        GTEST_SKIP() << "no German locale data";
    // Replaces the C locale from SetUp; the label must follow the current default locale, and
    // TearDown restores the earlier one.
    QLocale::setDefault(QLocale("de_DE"));
    MDIChildWin* w = presets(2);
    cbl::_panoconfig& c = w->project->options.panoConfig;
    addImage(w->project->document, 600, 400);
    c.sensorWidth = 36;
    c.sensorHeight = 24;
    c.manualFocalLength = 24;
    panel().updateHFovLabel();
    EXPECT_EQ(ui().hfovLabel1->text(), QString::fromUtf8("( HFoV: 73,74° )"));
}

// Choosing a type writes its standard film size, while showing a document must not. The size
// fields are visible for film types and can be edited just for the last entry, the one of free
// size.
TEST_F(FocalPanel, ACameraTypeChoiceSetsItsFilmSize)
{
    MDIChildWin* w = presets(0);
    cbl::PanoramaOptions& o = w->project->options;
    cbl::_panoconfig& c = o.panoConfig;
    exif(w->project, 10.0, 30.0);
    panel().onShow();
    // Entry 3 is APS HD with a fixed 30.2 x 16.7 mm, so the width is shown but locked.
    ui().camTypeBox->setCurrentIndex(3);
    EXPECT_EQ(c.sensorFormat, 3);
    EXPECT_DOUBLE_EQ(c.sensorWidth, 30.2);
    EXPECT_DOUBLE_EQ(c.sensorHeight, 16.7);
    EXPECT_FALSE(ui().filmWidth->isHidden());
    EXPECT_FALSE(ui().filmWidth->isEnabled());

    // With EXIF use on, returning to the digital camera brings the 36 x 24 film, the 35 mm value
    // 30 as focal length and a tolerance of 10.
    o.useExif = true;
    ui().camTypeBox->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(c.sensorWidth, 36.0);
    EXPECT_DOUBLE_EQ(c.sensorHeight, 24.0);
    EXPECT_EQ(c.focalTolerance, 10);
    EXPECT_DOUBLE_EQ(c.manualFocalLength, 30.0);
    EXPECT_TRUE(ui().filmWidth->isHidden());

    // A stored other film size survives any refresh; only a choice sets a type's standard size.
    c.sensorFormat = 5;
    c.sensorWidth = 20;
    c.sensorHeight = 15;
    panel().formUpdate(w->project);
    // Refreshed three times by two routes, because selecting entry 5 in the combo must not be
    // mistaken for a choice that sets a standard size.
    panel().onShow();
    panel().formUpdate(w->project);
    EXPECT_EQ(ui().camTypeBox->currentIndex(), 5);
    EXPECT_DOUBLE_EQ(c.sensorWidth, 20.0);
    EXPECT_DOUBLE_EQ(c.sensorHeight, 15.0);
    EXPECT_TRUE(ui().filmWidth->isEnabled());
    // For the free size, typing into the field goes straight into the document.
    ui().filmWidth->setValue(22.5);
    EXPECT_DOUBLE_EQ(c.sensorWidth, 22.5);
}

TEST_F(FocalPanel, TheExifQuestionIsAskedOnce)
{
    // False means the question has not been put yet. Either answer sets it to true; Yes also
    // switches the preset on.
    cbl::globalConfig.askForExifFL = false;
    MDIChildWin* w = presets(0);
    exif(w->project, 10.0, 30.0);
    boxAnswer = QMessageBox::Yes;
    panel().onShow();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Frage");
    EXPECT_EQ(boxes[0].text, "Soll diese Auswahl künftig immer voreingestellt sein?");
    EXPECT_TRUE(cbl::globalConfig.askForExifFL);
    EXPECT_TRUE(cbl::globalConfig.useExifFocalLength);
    panel().onShow();
    // Clicked twice, so the button goes over and back; a user's click must not bring the question
    // up again.
    ui().exifButton->click();
    ui().exifButton->click();
    EXPECT_EQ(boxes.size(), 1u);

    // No keeps the preset off.
    cbl::globalConfig.askForExifFL = false;
    cbl::globalConfig.useExifFocalLength = false;
    boxAnswer = QMessageBox::No;
    panel().onShow();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(cbl::globalConfig.useExifFocalLength);
    EXPECT_TRUE(cbl::globalConfig.askForExifFL);
}

// The panel exists even when no document window is open, so its handlers must cope with that.
// Setting the spin box and the combo box runs them through their signals, and the null window goes
// to OK and Cancel directly.
TEST_F(FocalPanel, WithoutADocumentWindowNothingHappens)
{
    ui().hfovLabel1->setText("kept");
    panel().onShow();
    panel().exifButtonClicked();
    panel().updateCamBox();
    ui().focalLength->setValue(50);
    ui().lensCombo->setCurrentIndex(4);
    panel().okClicked(nullptr);
    panel().cancelClicked(nullptr);
    EXPECT_EQ(ui().hfovLabel1->text(), "kept");
}

} // namespace
} // namespace vxtest

namespace vxtest {
namespace {

// With VX_SHOT_DIR set: pictures of the panel over the sphere, folded and unfolded, and of a
// fisheye single-row document, for a look.
TEST_F(FocalPanel, PicturesForALook)
{
    // Runs on request: the pictures are meant for the eye and are not compared with anything.
    const QByteArray shots = qgetenv("VX_SHOT_DIR");
    if (shots.isEmpty())
        GTEST_SKIP() << "VX_SHOT_DIR not set";
    VX_REQUIRE_DATA("synthetic/sphere/view02.jpg");
    // The form is refreshed and pending events are handled first, so that hidden or unfolded boxes
    // have been laid out before the picture is taken. Saving creates no folder, so the directory
    // has to exist.
    auto grab = [&](const char* name) {
        Toolbox->FormUpdate();
        QCoreApplication::processEvents();
        Toolbox->grab().save(QString::fromUtf8(shots) + "/" + name);
    };
    MDIChildWin* w = presets(2);
    std::vector<std::wstring> files = {sample("sphere", 0), sample("sphere", 1), sample("sphere", 2)};
    ASSERT_TRUE(w->project->document->loadImages(files, false, nullptr, -1, true));
    Toolbox->show();
    panel().onShow();
    grab("focal_multirow.png");
    ui().advancedBox->setChecked(true);
    grab("focal_multirow_advanced.png");
    MDIChildWin* s = presets(0);
    std::vector<std::wstring> row = {sample("row", 0), sample("row", 1)};
    ASSERT_TRUE(s->project->document->loadImages(row, false, nullptr, -1, true));
    s->project->options.panoConfig.lensKind = 4;
    panel().onShow();
    grab("focal_singlerow_fisheye.png");
    // Back to a regular lens, since a fisheye hides the projection controls. Film format 5 brings
    // up the editable size fields, and the horizon at 0.4 appears as 60.
    s->project->options.panoConfig.lensKind = 1;
    s->project->options.panoConfig.sensorFormat = 5;
    s->project->options.panoConfig.horizonEnabled = true;
    s->project->options.panoConfig.horizonPos = 0.4;
    panel().onShow();
    grab("focal_singlerow_film.png");
}

} // namespace
} // namespace vxtest
