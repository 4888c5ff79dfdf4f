// The exposure panel: what it shows of a document, that showing stores nothing, and what each
// control stores with the refresh that follows.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/shell/commands/engine_recorder.h"
#include "app/shell/progress.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>

#include <cmath>
#include <cstring>

namespace vxtest {
namespace {

using Exposure = cbl::VXRegistration::ExposureCorrection;

// Returns the image's own record, not a copy, so a test can write through it. The image must
// already have a record, as the pointer is followed unchecked.
Exposure& recordOf(cbl::InputImage* image)
{
    return *image->projection.exposure;
}

// The bytes of an object, to tell that nothing in it changed.
template <class T> std::vector<char> bytesOf(const T& value)
{
    // The copy is shallow. Contents reached through a pointer or held in a container's heap
    // storage are not compared, just the bytes inside the object. Two copies are comparable when
    // taken from the same object, as padding bytes count too.
    std::vector<char> bytes(sizeof(T));
    std::memcpy(bytes.data(), static_cast<const void*>(&value), sizeof(T));
    return bytes;
}

// Windows are built with recording documents, so a test can see which refresh calls a control
// caused. Controls are set by code; Qt sends their change signals for that just as for user input.
class ExposurePanel : public ToolboxTest {
protected:
    // The labels and spin boxes format numbers by the default locale. The C locale fixes the
    // decimal point, so expected texts such as "+1.00" hold on any machine.
    void SetUp() override
    {
        ToolboxTest::SetUp();
        savedLocale = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    // Undoes what single tests replace: the engine steps and the default locale. Both are global
    // and would otherwise leak into the tests that follow, also after a failed assertion.
    void TearDown() override
    {
        cbl::engineSteps::useRealEngine();
        QLocale::setDefault(savedLocale);
        ToolboxTest::TearDown();
    }

    ToolboxExposure& panel() { return *Toolbox->exposureTool; }
    Ui_exposureWidget& ui() { return Toolbox->exposureTool->ui; }

    // The window in the exposure mode with image `current` selected.
    static void enter(MDIChildWin* w, int current)
    {
        w->project->editor->mode = cbl::editExposure;
        w->project->editor->current = current;
        Toolbox->SetMode(cbl::editExposure, taStitch);
        Toolbox->FormUpdate();
    }
    // A recording multi-row document of n connected images in the exposure mode.
    RecordingMultiRow* multiRowWindow(int n, int current, MDIChildWin** window = nullptr)
    {
        MDIChildWin* w = openWindow(2);
        RecordingMultiRow* doc = useRecordingMultiRow(w);
        for (int i = 0; i < n; ++i) {
            addImage(doc, 100, 80);
            doc->connectedImages.push_back(doc->images.back());
        }
        enter(w, current);
        doc->calls.clear();
        if (window)
            *window = w;
        return doc;
    }
    // Counterpart for the single-row kind, which has no list of connected images to fill.
    RecordingSingleRow* singleRowWindow(int n, int current, MDIChildWin** window = nullptr)
    {
        MDIChildWin* w = openWindow(0);
        RecordingSingleRow* doc = useRecordingSingleRow(w);
        for (int i = 0; i < n; ++i)
            addImage(doc, 100, 80, 90 * i);
        enter(w, current);
        doc->calls.clear();
        if (window)
            *window = w;
        return doc;
    }
    // Values the controls cannot show exactly.
    static void storeOddValues(cbl::PanoramaProject& p)
    {
        cbl::_panoconfig& c = p.options.panoConfig;
        c.exposureAutoCorrect = true;
        c.exposureAutoMatch = true;
        // 41/80 is 0.5125 EV, which the box rounds to 0.51. Written back, that would become 0.51 *
        // 80 = 40.8.
        c.exposureOffset = 41;
        c.exposureCorrectionAmount = 33.3;
        c.exposureGain = 1.37;
        c.full360 = true;
        // Shown as 34 percent; stored back from the control it would be 0.34 instead of 0.337.
        p.options.exposureMatchAmount = 0.337;
        p.options.exposureValues[0] = 0.83;
        p.options.exposureValues[2] = 0.83;
        p.options.whiteBalanceAutoCorrect = true;
        for (size_t k = 0; k < p.document->images.size(); ++k) {
            Exposure& e = recordOf(p.document->images[k]);
            // The last image differs from the others, 0.9 against 1.37. As the circle is closed, a
            // write that links the first and last image would make them equal and be seen.
            e.imageExposure = k + 1 == p.document->images.size() ? 0.9 : 1.37;
            e.imageWB[0] = 0.83;
            e.imageWB[2] = 1.21;
        }
    }

    QLocale savedLocale;
};

// Showing the panel writes nothing back: not the options, not the images' records, no tables.
TEST_F(ExposurePanel, ShowingTheDocumentStoresNothing)
{
    for (bool multi : {true, false}) {
        SCOPED_TRACE(multi ? "multi-row" : "single-row");
        MDIChildWin* w = nullptr;
        std::vector<std::string>* calls = nullptr;
        if (multi)
            calls = &multiRowWindow(3, 0, &w)->calls;
        else
            calls = &singleRowWindow(3, 0, &w)->calls;
        cbl::PanoramaProject& p = *w->project;
        storeOddValues(p);
        // Taken after the odd values are stored and before the refreshes under test, so any
        // difference later comes from showing.
        const std::vector<char> options = bytesOf(p.options);
        std::vector<std::vector<char>> records;
        for (cbl::InputImage* image : p.document->images)
            records.push_back(bytesOf(recordOf(image)));
        const bool hideFrames = cbl::globalConfig.hideImageFrame;
        const int events = sink.count(1711);

        // The second refresh starts from controls that already hold the rounded values, a
        // different starting point from the first.
        panel().formUpdate(&p);
        panel().formUpdate(&p);
        // Switching between images moves the per-image controls from one value to another, which
        // sends their change signals. That is the moment at which a value could be stored in the
        // wrong image.
        for (int current : {1, 2, 0}) {
            p.editor->current = current;
            Toolbox->FormUpdate();
        }

        EXPECT_EQ(bytesOf(p.options), options);
        for (size_t k = 0; k < records.size(); ++k)
            EXPECT_EQ(bytesOf(recordOf(p.document->images[k])), records[k]) << "image " << k;
        EXPECT_EQ(cbl::globalConfig.hideImageFrame, hideFrames);
        // The text after << is evaluated on failure alone, so front() is not called on an empty
        // list.
        EXPECT_TRUE(calls->empty()) << calls->front();
        EXPECT_EQ(sink.count(1711), events);
        // And it did show them.
        EXPECT_EQ(ui().manualOverallEVBar->value(), 41);
        // These four checks make the test meaningful: a panel that showed nothing would pass all
        // the comparisons above.
        EXPECT_DOUBLE_EQ(ui().manualOverallEVBox->value(), 0.51);
        EXPECT_EQ(ui().expMatchAmBox->value(), 34);
        EXPECT_EQ(ui().expCorrAmBar->value(), 33);
    }
}

TEST_F(ExposurePanel, OverallBrightnessIsShownInEightiethsAndInEV)
{
    struct Case {
        double stored;
        int bar;
        double box;
        const char* prefix;
    };
    // Bar steps are eightieths of an EV: 40 gives 0.50, and 41 gives 0.5125, shown as 0.51. The
    // plus sign is a prefix set for positive values; a minus belongs to the number itself, and
    // zero has neither.
    const Case cases[] = {{40, 40, 0.50, "+"}, {-40, -40, -0.50, ""}, {41, 41, 0.51, "+"}, {0, 0, 0.0, ""}};
    MDIChildWin* w = nullptr;
    multiRowWindow(1, 0, &w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        w->project->options.panoConfig.exposureOffset = c.stored;
        Toolbox->FormUpdate();
        EXPECT_EQ(ui().manualOverallEVBar->value(), c.bar);
        EXPECT_DOUBLE_EQ(ui().manualOverallEVBox->value(), c.box);
        EXPECT_EQ(ui().manualOverallEVBox->prefix(), c.prefix);
        // Refreshing must leave the stored number as it was, also for 41, which the box cannot
        // show exactly.
        EXPECT_DOUBLE_EQ(w->project->options.panoConfig.exposureOffset, c.stored);
    }
}

// The label of the selected image shows how much brighter the engine makes it.
TEST_F(ExposurePanel, ImageLabelShowsTheTotalFactorOfBothKinds)
{
    // The function in store puts the values into the options and into the record of the selected
    // first image before the refresh.
    struct Case {
        const char* name;
        bool multi;
        std::function<void(cbl::PanoramaProject&, cbl::InputImage&)> store;
        const char* text;
    };
    // The label is minus the base-2 logarithm of the combined factor. A matched 3 at weight 0.5
    // acts as 1 + (3 - 1) * 0.5 = 2, hence -1.00; the gain 0.25 times the overall 2 is 0.5, hence
    // +1.00. An overall brightness of 80 steps is 80/80, one full stop up. A zero is shown without
    // a sign.
    const std::vector<Case> cases = {
        {"multi-row, matched factor 3 at half weight", true,
         [](cbl::PanoramaProject&, cbl::InputImage& i) {
             recordOf(&i).fitWeight = 0.5;
             recordOf(&i).gain = 3.0;
         },
         "Bild 1: -1.00 EV"},
        {"multi-row, gain a quarter, overall factor 2", true,
         [](cbl::PanoramaProject&, cbl::InputImage& i) {
             recordOf(&i).fitWeight = 0.0;
             recordOf(&i).imageExposure = 0.25;
             recordOf(&i).panoExposure = 2.0;
         },
         "Bild 1: +1.00 EV"},
        {"single-row, automatic correction doubles", false,
         [](cbl::PanoramaProject& p, cbl::InputImage&) {
             p.options.panoConfig.exposureAutoCorrect = true;
             p.options.panoConfig.exposureCorrectionAmount = 50;
             p.options.panoConfig.exposureGain = 3.0;
         },
         "Bild 1: -1.00 EV"},
        {"single-row, matched by its histogram table", false,
         [](cbl::PanoramaProject& p, cbl::InputImage& i) {
             p.options.panoConfig.exposureAutoMatch = true;
             p.options.exposureMatchAmount = 1.0;
             recordOf(&i).gain = 0.5;
             i.workImage->matchLutValid = true;
         },
         "Bild 1: +1.00 EV"},
        {"single-row, no histogram table: the match counts for nothing", false,
         [](cbl::PanoramaProject& p, cbl::InputImage& i) {
             p.options.panoConfig.exposureAutoMatch = true;
             p.options.exposureMatchAmount = 1.0;
             recordOf(&i).gain = 0.5;
         },
         "Bild 1: 0.00 EV"},
        {"single-row, overall brightness one stop up", false,
         [](cbl::PanoramaProject& p, cbl::InputImage&) { p.options.panoConfig.exposureOffset = 80; },
         "Bild 1: +1.00 EV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh window, so options and records set by an earlier row cannot add to
        // its factor.
        MDIChildWin* w = nullptr;
        if (c.multi)
            multiRowWindow(2, 0, &w);
        else
            singleRowWindow(2, 0, &w);
        c.store(*w->project, *w->project->document->images[0]);
        Toolbox->FormUpdate();
        EXPECT_EQ(ui().expImageLabel->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(ExposurePanel, SwitchedOffOrUnselectedControlsAreDisabled)
{
    MDIChildWin* w = nullptr;
    multiRowWindow(2, 0, &w);
    cbl::PanoramaOptions& o = w->project->options;
    // Correction off and matching on at once: the two groups of controls must follow their own
    // switch and not each other's.
    o.panoConfig.exposureAutoCorrect = false;
    o.panoConfig.exposureCorrectionAmount = 70;
    o.panoConfig.exposureAutoMatch = true;
    Toolbox->FormUpdate();
    EXPECT_FALSE(ui().expCorrAmBar->isEnabled());
    EXPECT_FALSE(ui().expCorrAmBox->isEnabled());
    EXPECT_FALSE(ui().expAmLabel2->isEnabled());
    // A disabled control still shows the stored strength, so the user sees what switching it on
    // would apply.
    EXPECT_EQ(ui().expCorrAmBar->value(), 70);
    EXPECT_EQ(ui().expCorrAmBox->value(), 70);
    EXPECT_TRUE(ui().expMatchAmBar->isEnabled());
    EXPECT_TRUE(ui().expMatchBrightBar->isEnabled());
    EXPECT_TRUE(ui().wbImgRedBar->isEnabled());

    // This factor would put the brightness bar at 80. The zeros expected below therefore show that
    // no image's record is displayed, not that the record happens to be neutral.
    recordOf(w->project->document->images[0]).imageExposure = 0.5;
    // No selection is tried both as -1 and as a number beyond the two images.
    for (int none : {-1, 7}) {
        SCOPED_TRACE(none);
        w->project->editor->current = none;
        Toolbox->FormUpdate();
        EXPECT_EQ(ui().expMatchBrightBar->value(), 0);
        EXPECT_FALSE(ui().expMatchBrightBar->isEnabled());
        EXPECT_DOUBLE_EQ(ui().expMatchBrightBox->value(), 0.0);
        EXPECT_EQ(ui().expMatchBrightBox->prefix(), "");
        EXPECT_FALSE(ui().Label2->isEnabled());
        // The list type is spelled out because sliders and spin boxes have different pointer
        // types, from which no common element type is deduced.
        for (QWidget* c : std::initializer_list<QWidget*>{ui().wbImgRedBar, ui().wbImgRedBox, ui().wbImgBlueBar,
                                                           ui().wbImgBlueBox})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_EQ(ui().wbImgRedBar->value(), 0);
        EXPECT_DOUBLE_EQ(ui().wbImgBlueBox->value(), 0.0);
        EXPECT_EQ(ui().expImageLabel->text(), "");
        EXPECT_EQ(ui().wbImageLabel->text(), "");
    }
}

TEST_F(ExposurePanel, WhiteBalanceLabelShowsTheImageAgainstThePanorama)
{
    struct Case {
        double imageRed, panoInverseRed, imageBlue;
        bool estimated;
        double estimatedRed;
        const char* text;
    };
    // Each number is the base-2 logarithm of panorama value times applied estimate divided by
    // image value. In the first row 1.0 / 0.5 is 2, giving +1.00; in the third an estimate of 4
    // gives +2.00. A ratio of 0 has no logarithm and appears as 0.00.
    const Case cases[] = {
        {0.5, 1.0, 1.0, false, 1.0, "Bild 1: R/B +1.00/ 0.00 EV"},
        {1.0, 1.0, 2.0, false, 4.0, "Bild 1: R/B 0.00/ -1.00 EV"},    // not applied: no estimate
        {1.0, 1.0, 1.0, true, 4.0, "Bild 1: R/B +2.00/ 0.00 EV"},     // applied estimate
        {1.0, 0.0, 1.0, false, 1.0, "Bild 1: R/B 0.00/ 0.00 EV"},     // ratio 0: shown raw
        {1.0, 0.5, 1.0, false, 1.0, "Bild 1: R/B -1.00/ 0.00 EV"},
    };
    MDIChildWin* w = nullptr;
    multiRowWindow(2, 0, &w);
    Exposure& e = recordOf(w->project->document->images[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Index 0 is red and 2 is blue. All five inputs are written in every row, so nothing
        // carries over from the row before in the shared window.
        e.imageWB[0] = c.imageRed;
        e.imageWB[2] = c.imageBlue;
        e.panoWB[0] = c.panoInverseRed;
        e.useFitWB = c.estimated;
        e.fitWB[0] = c.estimatedRed;
        Toolbox->FormUpdate();
        EXPECT_EQ(ui().wbImageLabel->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(ExposurePanel, WhiteBalanceTabOnlyForMultiRowProjects)
{
    // The single-row window comes first, so the test sees the tab missing and then put back when a
    // multi-row project is shown.
    singleRowWindow(2, 0);
    EXPECT_EQ(ui().tabWidget->count(), 1);
    EXPECT_EQ(ui().wbImageLabel->text(), "");
    multiRowWindow(2, 0);
    ASSERT_EQ(ui().tabWidget->count(), 2);
    // It must be the very page that the panel keeps a pointer to, not a new one, as the controls
    // on it belong to that page.
    EXPECT_EQ(ui().tabWidget->widget(1), panel().whiteBalanceTab);
    EXPECT_EQ(ui().tabWidget->tabText(1), QString::fromUtf8("Weißabgleich"));
    EXPECT_FALSE(ui().wbImageLabel->text().isEmpty());
    // A further refresh must not insert the page a second time.
    Toolbox->FormUpdate();
    EXPECT_EQ(ui().tabWidget->count(), 2);

    // Opening the panel goes back to the first tab, even if the second was in front before.
    ui().tabWidget->setCurrentIndex(1);
    panel().onShow();
    EXPECT_EQ(ui().tabWidget->currentIndex(), 0);
}

// Each control stores its value at its scale and has the tables rebuilt as wide as it reaches.
TEST_F(ExposurePanel, EachControlStoresItsValue)
{
    using Project = cbl::PanoramaProject;
    // The field tables is the number expected in the UpdateImgLUTs call: -2 for strengths and
    // panorama-wide values, the image's index for its own values, and -1 for the two check boxes.
    struct Case {
        const char* name;
        std::function<void(Ui_exposureWidget&)> act;
        std::function<double(Project&)> stored;
        double expected;
        int tables;
        QDoubleSpinBox* Ui_exposureWidget::*box; // whose prefix to check, or none
        const char* prefix;
    };
    auto image = [](Project& p) -> Exposure& { return recordOf(p.document->images[1]); };
    // Scales differ by control. The overall box stores EV times 80, so 1.25 becomes 100, and a
    // matching strength of 50 percent becomes 0.5. Image brightness is stored inverted, with +1 EV
    // as 1/2, whereas white balance is stored directly: +1 EV as 2 and +0.5 EV as the square root
    // of 2.
    const std::vector<Case> cases = {
        {"overall box up", [](Ui_exposureWidget& u) { u.manualOverallEVBox->setValue(1.25); },
         [](Project& p) { return p.options.panoConfig.exposureOffset; }, 100, -2,
         &Ui_exposureWidget::manualOverallEVBox, "+"},
        {"overall box down", [](Ui_exposureWidget& u) { u.manualOverallEVBox->setValue(-1.25); },
         [](Project& p) { return p.options.panoConfig.exposureOffset; }, -100, -2,
         &Ui_exposureWidget::manualOverallEVBox, ""},
        {"overall bar", [](Ui_exposureWidget& u) { u.manualOverallEVBar->setValue(40); },
         [](Project& p) { return p.options.panoConfig.exposureOffset; }, 40, -2, nullptr, ""},
        {"matching strength box", [](Ui_exposureWidget& u) { u.expMatchAmBox->setValue(50); },
         [](Project& p) { return p.options.exposureMatchAmount; }, 0.5, -2, nullptr, ""},
        {"correction strength bar", [](Ui_exposureWidget& u) { u.expCorrAmBar->setValue(30); },
         [](Project& p) { return p.options.panoConfig.exposureCorrectionAmount; }, 30, -2, nullptr, ""},
        {"image brightness bar", [](Ui_exposureWidget& u) { u.expMatchBrightBar->setValue(80); },
         [&](Project& p) { return image(p).imageExposure; }, 0.5, 1, nullptr, ""},
        {"image brightness box", [](Ui_exposureWidget& u) { u.expMatchBrightBox->setValue(1.0); },
         [&](Project& p) { return image(p).imageExposure; }, 0.5, 1, &Ui_exposureWidget::expMatchBrightBox, "+"},
        {"panorama red bar", [](Ui_exposureWidget& u) { u.wbGlobalRedBar->setValue(80); },
         [](Project& p) { return p.options.exposureValues[0]; }, 2.0, -2, nullptr, ""},
        {"panorama blue box", [](Ui_exposureWidget& u) { u.wbGlobalBlueBox->setValue(-1.0); },
         [](Project& p) { return p.options.exposureValues[2]; }, 0.5, -2, &Ui_exposureWidget::wbGlobalBlueBox, ""},
        {"image red bar", [](Ui_exposureWidget& u) { u.wbImgRedBar->setValue(-80); },
         [&](Project& p) { return image(p).imageWB[0]; }, 0.5, 1, nullptr, ""},
        {"image blue box", [](Ui_exposureWidget& u) { u.wbImgBlueBox->setValue(0.5); },
         [&](Project& p) { return image(p).imageWB[2]; }, std::sqrt(2.0), 1, &Ui_exposureWidget::wbImgBlueBox, "+"},
        {"automatic correction", [](Ui_exposureWidget& u) { u.expCorrCheck->click(); },
         [](Project& p) { return double(p.options.panoConfig.exposureAutoCorrect); }, 1, -1, nullptr, ""},
        {"automatic matching", [](Ui_exposureWidget& u) { u.expMatchCheck->click(); },
         [](Project& p) { return double(p.options.panoConfig.exposureAutoMatch); }, 1, -1, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MDIChildWin* w = nullptr;
        // Image 1 is selected, so the expected index 1 can be told from a fixed 0.
        RecordingMultiRow* doc = multiRowWindow(3, 1, &w);
        RecordingRenderer* renderer = useRecordingRenderer(w);
        // Cleared beforehand, so that finding it set afterwards proves the control caused it.
        renderer->invalid = false;
        // Both switches start off and the panel is refreshed to match; the click() in the last two
        // rows then turns them on, giving the expected 1.
        w->project->options.panoConfig.exposureAutoCorrect = false;
        w->project->options.panoConfig.exposureAutoMatch = false;
        Toolbox->FormUpdate();
        doc->calls.clear();
        const int events = sink.count(1711);
        c.act(ui());
        EXPECT_NEAR(c.stored(*w->project), c.expected, 1e-12);
        // Exactly one call is expected, although the refresh also moves the partner of the
        // control. A second entry would mean that the partner had stored its value as well.
        EXPECT_EQ(doc->calls, (std::vector<std::string>{"UpdateImgLUTs(" + std::to_string(c.tables) + ")"}));
        EXPECT_TRUE(renderer->invalid);
        EXPECT_EQ(sink.count(1711), events + 1);
        // A null member pointer marks the rows whose prefix is not checked.
        if (c.box) {
            EXPECT_EQ((ui().*c.box)->prefix(), c.prefix);
        }
    }
}

// The refresh after a box change brings its slider along without the slider storing its own,
// coarser value.
TEST_F(ExposurePanel, SliderFollowsItsBoxWithoutStoring)
{
    using Project = cbl::PanoramaProject;
    struct Case {
        const char* name;
        QDoubleSpinBox* Ui_exposureWidget::*box;
        QSlider* Ui_exposureWidget::*bar;
        std::function<double(Project&)> stored;
        double expected;
    };
    auto image = [](Project& p) -> Exposure& { return recordOf(p.document->images[0]); };
    // All rows enter 0.51 EV, which is 40.8 steps, a value between two slider positions. Had the
    // slider stored its own 40, the results would be those of 0.50 EV.
    const std::vector<Case> cases = {
        {"overall", &Ui_exposureWidget::manualOverallEVBox, &Ui_exposureWidget::manualOverallEVBar,
         [](Project& p) { return p.options.panoConfig.exposureOffset; }, 40.8},
        {"image brightness", &Ui_exposureWidget::expMatchBrightBox, &Ui_exposureWidget::expMatchBrightBar,
         [&](Project& p) { return image(p).imageExposure; }, 1.0 / std::pow(2.0, 0.51)},
        {"panorama red", &Ui_exposureWidget::wbGlobalRedBox, &Ui_exposureWidget::wbGlobalRedBar,
         [](Project& p) { return p.options.exposureValues[0]; }, std::pow(2.0, 0.51)},
        {"image red", &Ui_exposureWidget::wbImgRedBox, &Ui_exposureWidget::wbImgRedBar,
         [&](Project& p) { return image(p).imageWB[0]; }, std::pow(2.0, 0.51)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MDIChildWin* w = nullptr;
        RecordingMultiRow* doc = multiRowWindow(2, 0, &w);
        (ui().*c.box)->setValue(0.51);
        // The slider shows the whole step below, 40 for 40.8, and does not round up to 41.
        EXPECT_EQ((ui().*c.bar)->value(), 40);
        EXPECT_NEAR(c.stored(*w->project), c.expected, 1e-12);
        // A single table update, so the slider's move to its new position did not start another
        // refresh.
        EXPECT_EQ(doc->calls.size(), 1u);
    }
}

TEST_F(ExposurePanel, ClosedCircleLinksFirstAndLastBrightness)
{
    struct Case {
        int selected;
        bool imported;
        int twin; // -1: none changes with it
    };
    // With three images in a closed circle, 0 and 2 are twins in both directions and the middle
    // one has none. In an imported document the ends stay independent.
    const Case cases[] = {{0, false, 2}, {2, false, 0}, {1, false, -1}, {0, true, -1}, {2, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + (c.imported ? " imported" : ""));
        MDIChildWin* w = nullptr;
        RecordingSingleRow* doc = singleRowWindow(3, c.selected, &w);
        w->project->options.panoConfig.full360 = true;
        doc->imported = c.imported;
        ui().expMatchBrightBar->setValue(80);
        // The condition reads as (selected or twin) ? 0.5 : 1.0. Step 80 is +1 EV, stored as 0.5,
        // and a twin of -1 matches no index.
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(recordOf(doc->images[size_t(k)]).imageExposure,
                             k == c.selected || k == c.twin ? 0.5 : 1.0)
                << "image " << k;
    }
    // Without the closed circle nothing is linked.
    MDIChildWin* w = nullptr;
    // The new window leaves full360 at its initial value, so a change of image 0 must not reach
    // image 2.
    RecordingSingleRow* open = singleRowWindow(3, 0, &w);
    ui().expMatchBrightBar->setValue(80);
    EXPECT_DOUBLE_EQ(recordOf(open->images[2]).imageExposure, 1.0);
}

TEST_F(ExposurePanel, WhiteBalanceMatchingEstimatesOnceByStitchingAgain)
{
    MDIChildWin* w = nullptr;
    RecordingMultiRow* doc = multiRowWindow(2, 0, &w);
    // Replaces the engine steps with recording ones, so it has to come before the stitch step is
    // overridden below. TearDown puts the real engine back.
    Engine::install();
    // The lambda captures nothing; what it sees during the stitch leaves it through these statics.
    // They keep their values between runs, so they are set anew before use.
    static bool progressOpen;
    static bool cancelEnabled;
    progressOpen = cancelEnabled = true;
    cbl::engineSteps::steps.stitchMultirow = [](cbl::PanoramaMultiRow& d, bool a, bool b, bool c, bool e) {
        Engine::add("stitchMultirow" + Engine::flags({a, b, c, e}));
        progressOpen = Progress::open;
        cancelEnabled = progdlg && progdlg->cancelButton->isEnabled();
        // Marks the estimate as done, as the check box handler relies on this flag to decide
        // whether a stitch is needed.
        d.options->whiteBalanceMatched = true;
    };
    cbl::PanoramaOptions& o = w->project->options;
    // Switched off and not yet estimated is the one state from which the click below has to
    // stitch.
    o.whiteBalanceAutoCorrect = false;
    o.whiteBalanceMatched = false;
    Toolbox->FormUpdate();

    ui().wbMatchCheck->click();
    EXPECT_TRUE(o.whiteBalanceAutoCorrect);
    EXPECT_EQ(Engine::calls, (std::vector<std::string>{"stitchMultirow(0,0,0,0)"}));
    // The alignment is restored before the tables of all images are rebuilt. The stitch itself is
    // recorded in the engine's own list.
    EXPECT_EQ(doc->calls, (std::vector<std::string>{"restoreGAligned", "UpdateImgLUTs(-1)"}));
    // Observed from inside the stitch: the progress window was open and its cancel button could
    // not be used. After the click it must be closed again.
    EXPECT_TRUE(progressOpen);
    EXPECT_FALSE(cancelEnabled);
    EXPECT_FALSE(Progress::open);

    // Off and on again once estimated: no stitch.
    ui().wbMatchCheck->click();
    ui().wbMatchCheck->click();
    EXPECT_TRUE(o.whiteBalanceAutoCorrect);
    EXPECT_EQ(Engine::calls.size(), 1u);
    // One table update for each of the three clicks, while the alignment was restored just the
    // first time.
    EXPECT_EQ(doc->calls, (std::vector<std::string>{"restoreGAligned", "UpdateImgLUTs(-1)", "UpdateImgLUTs(-1)",
                                                    "UpdateImgLUTs(-1)"}));
}

TEST_F(ExposurePanel, NothingIsStoredWithoutWindowOrSelectedImage)
{
    MDIChildWin* w = nullptr;
    RecordingMultiRow* doc = multiRowWindow(2, 0, &w);
    Exposure& e = recordOf(doc->images[0]);
    const std::vector<char> record = bytesOf(e);
    // One value below the list and one beyond its two images. Setting a value by code sends the
    // change signal even from a disabled control, so the handlers do run and must check the
    // selection themselves.
    for (int none : {-1, 5}) {
        SCOPED_TRACE(none);
        w->project->editor->current = none;
        ui().expMatchBrightBar->setValue(120);
        ui().expMatchBrightBox->setValue(-2.0);
        ui().wbImgRedBar->setValue(33);
        ui().wbImgBlueBox->setValue(1.5);
        EXPECT_EQ(bytesOf(e), record);
        EXPECT_TRUE(doc->calls.empty());
    }

    // A valid selection again, so from here on the missing window is the single reason for storing
    // nothing.
    w->project->editor->current = 0;
    const std::vector<char> options = bytesOf(w->project->options);
    // Taking the window out of the area leaves it alive but no longer active, so its options and
    // records can still be read below.
    main->mdiArea->removeSubWindow(w);
    ASSERT_EQ(active(), nullptr);
    ui().manualOverallEVBox->setValue(2.0);
    ui().expCorrAmBar->setValue(5);
    ui().wbGlobalRedBox->setValue(-1.5);
    ui().expMatchBrightBar->setValue(-120);
    ui().expCorrCheck->click();
    ui().wbMatchCheck->click();
    EXPECT_EQ(bytesOf(w->project->options), options);
    EXPECT_EQ(bytesOf(e), record);
    EXPECT_TRUE(doc->calls.empty());
    // Puts the window back under the area as its Qt parent, as it was before the test removed it.
    main->mdiArea->addSubWindow(w);
}

TEST_F(ExposurePanel, NumbersFollowTheUserLocale)
{
    struct Case {
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {{QLocale::c(), "Bild 1: +1.00 EV"}, {QLocale(QLocale::German, QLocale::Germany), "Bild 1: +1,00 EV"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set before the refresh, because the label's text is formatted then and keeps its decimal
        // sign until the next one. TearDown restores the earlier locale.
        QLocale::setDefault(c.locale);
        MDIChildWin* w = nullptr;
        multiRowWindow(1, 0, &w);
        recordOf(w->project->document->images[0]).imageExposure = 0.5;
        Toolbox->FormUpdate();
        EXPECT_EQ(ui().expImageLabel->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(ExposurePanel, FrenchTextsWhenFrenchIsLoaded)
{
    QTranslator french;
    // Nothing has been installed yet if this fails, so leaving the test here has nothing to undo.
    ASSERT_TRUE(french.load(QString::fromUtf8(VX_BIN_DIR "/vexora_fr.qm")));
    QCoreApplication::installTranslator(&french);
    {
        // Form texts are set while the dialog is built, so a new one is created after the
        // translator is installed. It is gone again before the shared toolbox is used below.
        ToolboxDialog t;
        Ui_exposureWidget& u = t.exposureTool->ui;
        EXPECT_EQ(u.tabWidget->tabText(0), QString::fromUtf8("Exposition"));
        EXPECT_EQ(u.tabWidget->tabText(1), QString::fromUtf8("Balance des blancs"));
        EXPECT_EQ(u.exposureNoBandBox->text(), QString::fromUtf8("Masquer le cadre de l'image"));
    }
    MDIChildWin* w = nullptr;
    multiRowWindow(1, 0, &w);
    recordOf(w->project->document->images[0]).imageExposure = 0.5;
    Toolbox->FormUpdate();
    // This label is composed at each refresh, so the existing toolbox shows it in French as well.
    // The decimal point stays, since the number follows the locale and not the translator.
    EXPECT_EQ(ui().expImageLabel->text(), QString::fromUtf8("Image 1 : +1.00 EV"));
    // Translators belong to the whole application; removed here, it cannot change the texts that
    // later tests compare.
    QCoreApplication::removeTranslator(&french);
}

// A slider step stays where the user put it. Were the refresh's box writes stored back,
// 41/80 EV would show as 0.51 EV, be stored as 40.8 and pull the slider back to 40; a step
// kept as a factor comes back from its logarithm as 40.99999..., which is still step 41.
TEST_F(ExposurePanel, SlidersKeepTheStepTheUserChose)
{
    MDIChildWin* w = nullptr;
    multiRowWindow(3, 1, &w);
    ui().manualOverallEVBar->setValue(41);
    // Exactly 41 and not 40.8, so the overall slider stores its step as it is, without going
    // through the rounded box.
    EXPECT_EQ(w->project->options.panoConfig.exposureOffset, 41);
    EXPECT_EQ(ui().manualOverallEVBar->value(), 41);
    const Exposure& e = recordOf(w->project->document->images[1]);
    // Positive and negative steps are tried, and none of them is a multiple of 80, so each factor
    // has a logarithm that may come back slightly off the whole step.
    for (int step : {41, -123, 399, 7}) {
        SCOPED_TRACE(step);
        ui().expMatchBrightBar->setValue(step);
        EXPECT_EQ(ui().expMatchBrightBar->value(), step);
        EXPECT_DOUBLE_EQ(e.imageExposure, 1.0 / std::pow(2.0, step / 80.0));
        // Integer division drops the half: 41 becomes 20 and -123 becomes -61. The image's blue
        // slider gets the opposite sign, -20 and 61, so the two white balance sliders cannot be
        // confused.
        ui().wbGlobalRedBar->setValue(step / 2);
        EXPECT_EQ(ui().wbGlobalRedBar->value(), step / 2);
        ui().wbImgBlueBar->setValue(-step / 2);
        EXPECT_EQ(ui().wbImgBlueBar->value(), -step / 2);
    }
}

} // namespace
} // namespace vxtest
