// The viewer settings pages: the form's rows, ranges, wiring and focus order, and how the pages
// react, through a fake export record and the library's hooks.
#include "viewerexport/export_applet.h"
#include "viewerexport/export_hooks.h"
#include "viewerexport/interactive_settings_widget.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstring>
#include <memory>
#include <vector>

// The design pictures are the program's resources.
static void loadPictures() { Q_INIT_RESOURCE(vexora); }

namespace {

using cbl::InteractiveSettingsWidget;

// What the program's callbacks were asked and answer.
struct FakeProgram {
    // hasLocation reports these two, and tests change them between calls to let location data
    // appear or vanish while the widget is open.
    bool hasPosition = false, hasHeading = false;
    // What the location dialog leaves behind.
    bool positionAfterEdit = false, headingAfterEdit = false;
    // editLocation fills both lists together, so entry i of one belongs to the same call as entry
    // i of the other.
    std::vector<QWidget*> editParents;
    std::vector<void*> editContexts;
    // Zero acts as a cancelled preview and leaves the caller's view untouched. Any other value
    // writes pan 120, tilt -10 and hfov 75 before returning.
    int previewResult = 0;
    // The arguments of one preview call as they arrived. The incoming pan, tilt and hfov are not
    // kept, so a test sees these three just through what the form shows afterwards.
    struct Preview {
        cbl::_VXAQTVRRecord* record;
        int width, height;
        double minFov, maxFov;
        void* colorManagement;
    };
    std::vector<Preview> previews;
};
// The callbacks are plain functions and cannot reach the fixture, so they go through this pointer.
// SetUp points it at the fixture's fake and TearDown clears it. A callback that ran outside that
// span would dereference null.
FakeProgram* program = nullptr;

// FoldingGroupsScaleWithTheInterface expects heights of 28, 124 and 139 under this factor, so
// changing it means working those numbers out again.
double pagesDpiScale() { return 1.2; }

// Answers from the fake's current flags at each call. The widget therefore has to ask again,
// through updateOrientationTab or updateMapTab, before a changed flag shows on its pages.
void hasLocation(void*, bool& hasPosition, bool& hasHeading)
{
    hasPosition = program->hasPosition;
    hasHeading = program->hasHeading;
}

// Overwrites both flags with the after-edit values before returning, as a dialog would have done
// by the time it closes. A caller that asks hasLocation afterwards sees the new state. A test that
// clicks twice must set its starting flags again in between.
void editLocation(void* context, QWidget* parent)
{
    program->editContexts.push_back(context);
    program->editParents.push_back(parent);
    program->hasPosition = program->positionAfterEdit;
    program->hasHeading = program->headingAfterEdit;
}

// The call is recorded even when it is then cancelled, so tests can check the arguments without
// accepting a view.
int preview(cbl::_VXAQTVRRecord* record, double* pan, double* tilt, double* hfov, int width, int height, double minFov,
            double maxFov, void* colorManagement)
{
    program->previews.push_back({record, width, height, minFov, maxFov, colorManagement});
    if (program->previewResult) {
        *pan = 120;
        *tilt = -10;
        *hfov = 75;
    }
    return program->previewResult;
}

// One message box the widget wanted to show. The hook in SetUp stores it here and drops the parent
// widget.
struct Message {
    cbl::MessageKind kind;
    QString title, text;
};

// Puts a fake export record in the place of cbl::parcd, builds the widget inside a dialog that is
// never shown unless a test does so, and undoes the global changes afterwards. Tests drive the
// controls directly and read the results from the form, from fake or from messages.
class SettingsPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Widgets need a QApplication. The cast also turns away a plain QCoreApplication, which
        // would pass a mere null check.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            GTEST_SKIP() << "needs a QApplication";
        loadPictures();
        program = &fake;
        // Must come before the assignments below, which it would otherwise wipe. Members that are
        // not set afterwards stay zero or null.
        std::memset(&record, 0, sizeof record);
        record.getDpiScale = pagesDpiScale;
        record.hasLocationData = hasLocation;
        record.editLocationData = editLocation;
        record.fovPreview = preview;
        // Just the addresses of these two ints matter. Tests compare the pointers that come back
        // through the callbacks and never read the ints.
        record.context = &document;
        record.colorManagement = &colourManagement;
        const wchar_t path[] = L"/home/user/tour/pano.html";
        // The count equals the size of pathBuffer, and the short path leaves the rest filled with
        // zeros, so the text is terminated. Its folder, /home/user/tour, is where the file
        // choosers are expected to start.
        std::wcsncpy(pathBuffer, path, 1024);
        record.initPath = pathBuffer;
        // The global record is kept here so that TearDown can put it back.
        savedRecord = cbl::parcd;
        cbl::parcd = &record;
        // The size labels are derived from these numbers: at 10% they give 1000x500, which is
        // 500,000 pixels or 0.50 megapixels, and at 100% 50 megapixels.
        properties.panoWidth = 10000;
        properties.panoHeight = 5000;
        // Answers at once in place of a modal box, which would block the test. The lambda holds
        // the fixture's address, so it must be removed before the fixture goes.
        cbl::setMessageHook([this](cbl::MessageKind kind, QWidget*, const QString& title, const QString& text) {
            messages.push_back({kind, title, text});
            return int(QMessageBox::Ok);
        });
        // The widget loads the current settings when it is made.
        cbl::Settings::initConfig();
        // The settings are static and outlive a test. Resetting them before the widget is
        // constructed keeps one test's values out of the next one's form.
        cbl::Settings::initFov();
        host = std::make_unique<QDialog>();
        // The dialog is the widget's parent and deletes it, so the raw pointer is just for access
        // and becomes invalid when host is reset.
        widget = new InteractiveSettingsWidget(host.get(), host.get(), properties);
        (new QVBoxLayout(host.get()))->addWidget(widget);
    }

    void TearDown() override
    {
        // The widget goes first, while the hooks, the record and program are still in place for
        // anything it calls during destruction.
        host.reset();
        cbl::setMessageHook({});
        // Some tests install lambdas that capture their own locals by reference. Those locals are
        // gone by now, so the hooks have to be emptied before another test can trigger them.
        cbl::setOpenFileHook({});
        cbl::setColorHook({});
        cbl::parcd = savedRecord;
        program = nullptr;
    }

    Ui_interactivesettingswidget& ui() { return widget->ui; }

    // This and the members below up to messages are declared before host, so they are destroyed
    // after the widget that works with them.
    FakeProgram fake;
    cbl::_VXAQTVRRecord record;
    cbl::_VXAQTVRRecord* savedRecord = nullptr;
    wchar_t pathBuffer[1024] = {};
    int document = 0, colourManagement = 0;
    // The widget has to notice later changes to this object:
    // ZoomImageHidesAndRelabelsPanoramaControls sets flatZoomOutput after construction and expects
    // the context menu page to react.
    cbl::ViewerProperties properties;
    std::vector<Message> messages;
    std::unique_ptr<QDialog> host;
    InteractiveSettingsWidget* widget = nullptr;
};

// Checks the state straight after construction, before any control has been touched. Other tests
// use row numbers such as 9 for the gallery and 11 for the map, and this table is where those
// numbers are pinned down.
TEST_F(SettingsPages, FormStartsOnTheFirstOfFourteenPages)
{
    // A list row and the page it opens share one index, so both names are checked side by side.
    struct Row {
        const char* text;
        const char* page;
    };
    const Row rows[] = {{"Allgemein", "commonPage"},          {"Größe und Qualität", "sizeQualityPage"},
                        {"Sichtfeld", "fovPage"},             {"Bedienelemente", "toolbarPage"},
                        {"Audio", "audioPage"},               {"Info-Box", "infoBoxPage"},
                        {"Auto-Play", "autoPlayPage"},        {"Steuerung", "controlPage"},
                        {"Kontextmenü", "contextMenuPage"},   {"Tour-Galerie", "galleryPage"},
                        {"Kompass/Radar", "compassPage"},     {"Karte", "mapPage"},
                        {"Grundriss", "floorplanPage"},       {"VR-Modus (beta)", "vrPage"}};
    // Fatal checks, because the loop dereferences item(i) and widget(i), which are null beyond the
    // end.
    ASSERT_EQ(ui().catList->count(), 14);
    ASSERT_EQ(ui().tabWidget->count(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(ui().catList->item(i)->text(), QString::fromUtf8(rows[i].text)) << i;
        EXPECT_EQ(ui().tabWidget->widget(i)->objectName(), QLatin1String(rows[i].page)) << i;
    }
    EXPECT_EQ(ui().tabWidget->currentWidget(), ui().commonPage);
    EXPECT_EQ(ui().orientationBox->currentIndex(), 0);
    EXPECT_EQ(ui().orientationBox->currentText(), QStringLiteral("Kompass, mittel"));
    // Indexes run from 0 to 11, so the icon check on item 11 below looks at the last design.
    EXPECT_EQ(ui().orientationBox->count(), 12);
    EXPECT_EQ(ui().designBox->count(), 8);
    EXPECT_FALSE(ui().designBox->itemIcon(7).isNull()); // the drawn design pictures are there
    EXPECT_FALSE(ui().orientationBox->itemIcon(11).isNull());
    // Steps of 5 from 100 down to 10 make (100 - 10) / 5 + 1 = 19 entries, so index i stands for
    // 100 - 5 * i percent. The two ends are checked here.
    ASSERT_EQ(ui().scaleBox->count(), 19);
    EXPECT_EQ(ui().scaleBox->itemText(0), QStringLiteral("100%"));
    EXPECT_EQ(ui().scaleBox->itemText(18), QStringLiteral("10%"));
    EXPECT_EQ(widget->windowTitle(), QStringLiteral("Form"));
    // The constructor loads the default settings: "Erweitert" folded, the context menu on.
    EXPECT_FALSE(ui().advancedBox->isChecked());
    EXPECT_TRUE(ui().contextMenuBox->isChecked());
    EXPECT_TRUE(ui().miCustomItemBox->isEnabled());
}

// Builds a second widget, since the fixture's own was made before the translator was installed and
// already carries its texts.
TEST_F(SettingsPages, FrenchPagesAndSizeLabel)
{
    QTranslator french;
    // Fatal and placed before anything global is changed, so a failed load leaves neither a
    // translator nor a locale behind.
    ASSERT_TRUE(french.load(QStringLiteral(VX_BIN_DIR "/vexora_fr.qm")));
    QCoreApplication::installTranslator(&french);
    // A default-constructed QLocale copies the current default, which is put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InteractiveSettingsWidget translated(nullptr, nullptr, properties);
    translated.ui.scaleBox->setCurrentIndex(18);
    EXPECT_EQ(translated.ui.catList->item(0)->text(), QStringLiteral("Général"));
    // Two sources meet in this text: the words come from the translator, the decimal comma from
    // the default locale.
    EXPECT_EQ(translated.ui.pixelSizeLabel->text(), QString::fromUtf8("1000x500 pixels ≈ 0,50 mégapixels"));
    QLocale::setDefault(saved);
    QCoreApplication::removeTranslator(&french);
}

// Pushes each box one past both ends of its range and expects it to stop at the limit, for example
// 49 becomes 50 and 4097 becomes 4096.
TEST_F(SettingsPages, RangesRefuseOutsideValues)
{
    struct Spin {
        QSpinBox* box;
        int min, max;
    };
    // The limits 50 and 4096 belong to the pixel unit. With percent selected the width box ends at
    // 100, so this relies on the form starting in pixels.
    for (const Spin& s : {Spin{ui().pageWidthEdit, 50, 4096}, Spin{ui().pageHeightEdit, 50, 4096},
                          Spin{ui().gmZoomBox, 0, 20}, Spin{ui().restartEdit, 0, 1000}}) {
        SCOPED_TRACE(s.box->objectName().toStdString());
        s.box->setValue(s.min - 1);
        EXPECT_EQ(s.box->value(), s.min);
        s.box->setValue(s.max + 1);
        EXPECT_EQ(s.box->value(), s.max);
    }
    struct Double {
        QDoubleSpinBox* box;
        double min, max, step;
    };
    // The step past the limit is 1 here too, even where the box moves by 0.1: autoZoomEdit is
    // given -0.9 and 3.0 and must show 0.1 and 2.0.
    for (const Double& d : {Double{ui().autoZoomEdit, 0.1, 2.0, 0.1}, Double{ui().hfovMin, 0.1, 165, 1},
                            Double{ui().hfov, 0.1, 165, 1}, Double{ui().hfovMax, 0.1, 165, 1},
                            Double{ui().tilt, -90, 90, 1}, Double{ui().pan, 0, 360, 1}}) {
        SCOPED_TRACE(d.box->objectName().toStdString());
        d.box->setValue(d.min - 1);
        EXPECT_DOUBLE_EQ(d.box->value(), d.min);
        d.box->setValue(d.max + 1);
        EXPECT_DOUBLE_EQ(d.box->value(), d.max);
        EXPECT_DOUBLE_EQ(d.box->singleStep(), d.step);
        EXPECT_EQ(d.box->decimals(), 2);
    }
    // These four show the limits of the panorama and are not for input, so they must be both
    // read-only and disabled.
    for (QDoubleSpinBox* extent : {ui().panMin, ui().panMax, ui().tiltMin, ui().tiltMax}) {
        EXPECT_TRUE(extent->isReadOnly()) << extent->objectName().toStdString();
        EXPECT_FALSE(extent->isEnabled()) << extent->objectName().toStdString();
    }
}

// The test moves nothing but the scale box and reads the label. There is no connection made here,
// so if the link between the two is lost inside the widget, this is where it shows.
TEST_F(SettingsPages, SlotNamedAfterObjectAndSignalRunsUnconnected)
{
    struct Case {
        QLocale locale;
        const char* label;
    };
    const QLocale saved;
    // The same number must follow the default locale at the moment of the change: a point in the C
    // locale, a comma in the German one.
    for (const Case& c : {Case{QLocale::c(), "1000x500 Pixel ≈ 0.50 Megapixel"},
                          Case{QLocale(QLocale::German, QLocale::Germany), "1000x500 Pixel ≈ 0,50 Megapixel"}}) {
        QLocale::setDefault(c.locale);
        // A combo box signals just real changes. Going to 18 and back to 0 gives two changes per
        // round, and ending at 0 lets the next round start with one. Without that the label would
        // keep the text of the old locale.
        ui().scaleBox->setCurrentIndex(18);
        EXPECT_EQ(ui().pixelSizeLabel->text(), QString::fromUtf8(c.label));
        ui().scaleBox->setCurrentIndex(0);
        // The expected text for 100% is derived from the one for 10%. One of the last two
        // replacements matches, depending on the decimal sign, and the other finds nothing.
        EXPECT_EQ(ui().pixelSizeLabel->text(), QString::fromUtf8(c.label).replace("1000x500", "10000x5000")
                                                   .replace("0.50", "50.00").replace("0,50", "50,00"));
    }
    QLocale::setDefault(saved);
}

// Walks the real focus chain of the window and compares it with the order a user should meet when
// pressing Tab.
TEST_F(SettingsPages, FocusFollowsTheControlsInPageOrder)
{
    // A control added to the form is not noticed until its name is added here, because the walk
    // drops names that are not in this list.
    const char* order[] = {
        "catList", "titleEdit", "txtClrButton", "shadowClrButton", "bgClrButton", "logoImage", "logoImageButton",
        "logoUrlEdit", "descriptionEdit", "advancedBox", "extensionBox", "showWebGLWarning", "hotspotsBox", "panMin",
        "pan", "panMax", "tiltMin", "tilt", "tiltMax", "hfovMin", "hfov", "hfovMax", "previewButton", "addTBBox",
        "hideToolbarBox", "designBox", "positionBox", "playButtonBox", "toolbarFullscreenBox", "showInfoBox",
        "arrowButtonBox", "zoomButtonBox", "audioButtonBox", "gyroButton", "hotspotsButton", "soundFile",
        "soundFileButton", "audioAutoPlay", "audioLoop", "audioGlobalBox", "infoTextEdit", "infoGlobalBox",
        "autoPlayBox", "restartEdit", "autoPanEdit", "autoTiltEdit", "autoZoomEdit", "littlePlanetIntroBox",
        "mouseModeBox", "touchModeBox", "zoomToBox", "addGyro", "gyroEnabled", "contextMenuBox", "scrollArea",
        "miFullScreen", "miViewItems", "miGyroControl", "miCustomItemBox", "miCaptionEdit", "miActionEdit", "miAbout",
        "addGalleryBox", "galleryNavBox", "thumbnailPositionBox", "galleryThumbsVisible", "editLocationButton",
        "addOrientationBox", "orientationBox", "orientationPositionBox", "positionNorthBox", "editLocationButton_2",
        "addMapBox", "mapPositionBox", "mapTypeBox", "gmApiKeyBox", "gmApiKeyInfoButton", "gmZoomBox",
        "mapVisibleBox", "mapHideBox", "mapRadarBox", "mapZoomControlBox", "mapTypeControlBox", "vrModeBox",
        "vrGamepadBox", "vrDisplayType", "settingsBox", "saveSettingButton", "deleteSettingButton"};
    QStringList expected;
    for (const char* name : order)
        expected << QLatin1String(name);
    // The chain also passes containers and labels: keep the named controls, each once.
    QStringList chain;
    // The focus chain is a ring, so the walk can start at the first control and is complete when
    // it comes back to it.
    QWidget* w = ui().catList;
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != ui().catList);
    // The comparison covers order and completeness: a control that is missing from the chain makes
    // the lists differ just as a swapped pair does.
    EXPECT_EQ(chain, expected);
}

// Light header text is expected on a dark base and dark text on a light one. The first two cases
// sit on both sides of the border, where the channels add up to 383 and 384.
TEST_F(SettingsPages, HeaderColourFollowsThePaletteOfTheStyleChange)
{
    struct Case {
        QColor base;
        const char* sheet;
    };
    // The palette belongs to the whole application, so it is copied here and restored after the
    // loop.
    const QPalette saved = QApplication::palette();
    for (const Case& c : {Case{QColor(128, 128, 127), "QLabel { color: #AAAAAA; }"}, // 383: dark
                          Case{QColor(128, 128, 128), "QLabel { color: #555555; }"},  // 384: light
                          Case{QColor(10, 10, 10), "QLabel { color: #AAAAAA; }"}}) {
        QPalette palette = saved;
        palette.setColor(QPalette::Base, c.base);
        QApplication::setPalette(palette);
        // The event is sent after the palette is set, so the handler finds the new base colour.
        // sendEvent delivers it before returning and does not take ownership, so an event on the
        // stack will do and the sheets can be read on the next lines.
        QEvent styleChange(QEvent::StyleChange);
        QApplication::sendEvent(widget, &styleChange);
        EXPECT_EQ(ui().headerLabelCommon->styleSheet(), QLatin1String(c.sheet));
        EXPECT_EQ(ui().headerLabelVR->styleSheet(), QLatin1String(c.sheet));
    }
    QApplication::setPalette(saved);
}

// An open group and a folded one both get a fixed height, by setting minimum and maximum to the
// same value. Folding must bring both down to the same 28, whatever the open height was.
TEST_F(SettingsPages, FoldingGroupsScaleWithTheInterface)
{
    ui().advancedBox->setChecked(true);
    ui().miCustomItemBox->setChecked(true);
    // The groups are checked before the dialog is shown, so the open heights must also hold after
    // the first show.
    host->show();
    EXPECT_EQ(ui().advancedBox->minimumHeight(), 124);
    EXPECT_EQ(ui().advancedBox->maximumHeight(), 124);
    EXPECT_EQ(ui().miCustomItemBox->maximumHeight(), 139);
    ui().advancedBox->setChecked(false);
    ui().miCustomItemBox->setChecked(false);
    EXPECT_EQ(ui().advancedBox->maximumHeight(), 28);
    EXPECT_EQ(ui().miCustomItemBox->minimumHeight(), 28);
    EXPECT_EQ(ui().miCustomItemBox->maximumHeight(), 28);
}

// The two edit boxes serve two pairs of values, pixels at unit index 0 and percent at index 1.
// Switching must load the other pair without writing clipped values back into the stored one.
TEST_F(SettingsPages, PageSizeUnitShowsTheOtherPairAndKeepsBoth)
{
    widget->pageWidthPx = 1024;
    widget->pageHeightPx = 30; // below the range: shown as 50, kept as it is
    widget->pageWidthPercent = 80;
    widget->pageHeightPercent = 70;
    ui().pageSizeUnit->setCurrentIndex(1);
    EXPECT_EQ(ui().pageWidthEdit->value(), 80);
    EXPECT_EQ(ui().pageHeightEdit->value(), 70);
    // The range goes with the unit: 100 in percent, 4096 in pixels. It has to be widened again on
    // the way back, or 1024 would be cut to 100.
    EXPECT_EQ(ui().pageWidthEdit->maximum(), 100);
    ui().pageSizeUnit->setCurrentIndex(0);
    EXPECT_EQ(ui().pageWidthEdit->value(), 1024);
    EXPECT_EQ(ui().pageHeightEdit->value(), 50);
    EXPECT_EQ(widget->pageWidthPx, 1024);
    // The box shows 50 because its minimum stops it there, yet the stored 30 survives. If the
    // switch were treated as a user's edit, 50 would land here.
    EXPECT_EQ(widget->pageHeightPx, 30);
    EXPECT_EQ(widget->pageWidthPercent, 80);

    ui().pageHeightEdit->setValue(600); // the user's change goes to the pair shown
    // An edit in pixels reaches the pixel pair alone, so the stored percentage stays at 70. The
    // lines below check the same in the other direction.
    EXPECT_EQ(widget->pageHeightPx, 600);
    EXPECT_EQ(widget->pageHeightPercent, 70);
    ui().pageSizeUnit->setCurrentIndex(1);
    ui().pageWidthEdit->setValue(55);
    EXPECT_EQ(widget->pageWidthPercent, 55);
    EXPECT_EQ(widget->pageWidthPx, 1024);

    // A fill under way stays guarded after the unit changed.
    widget->updating = true;
    ui().pageSizeUnit->setCurrentIndex(0);
    // The switch changes the boxes itself and so guards itself with this flag. It must put back
    // the value it found: simply clearing the flag at the end would let the rest of the outer fill
    // count as user edits.
    EXPECT_TRUE(widget->updating);
    widget->updating = false;

    // With this box checked the size is not chosen by hand, so both edits, their labels and the
    // unit are greyed together.
    ui().pageSizeBox->setChecked(true);
    // The casts give the braced list one common element type, without which the loop could not
    // deduce it.
    for (QWidget* w : {static_cast<QWidget*>(ui().pageWidthEdit), static_cast<QWidget*>(ui().pageHeightEdit),
                       static_cast<QWidget*>(ui().widthLabel), static_cast<QWidget*>(ui().heightLabel),
                       static_cast<QWidget*>(ui().pageSizeUnit)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ui().pageSizeBox->setChecked(false);
    EXPECT_TRUE(ui().pageSizeUnit->isEnabled());
}

// Both setters snap a free number to a list entry, so reading back can give a different number
// from the one set.
TEST_F(SettingsPages, ScaleAndJpegQualitySteps)
{
    widget->setScale(12);
    // 12 lies between 15% at index 17 and 10% at index 18, and the larger step is taken: (100 -
    // 12) / 5 = 17.6, cut to 17, which stands for 100 - 17 * 5 = 15.
    EXPECT_EQ(ui().scaleBox->currentIndex(), 17);
    EXPECT_EQ(widget->getScale(), 15);
    widget->setScale(100);
    EXPECT_EQ(widget->getScale(), 100);
    // The first ten characters are just the pixel size, which keeps the decimal sign of the
    // current locale out of the comparison.
    EXPECT_EQ(ui().pixelSizeLabel->text().left(10), QStringLiteral("10000x5000"));
    widget->setScale(0); // beyond the list: its last item
    EXPECT_EQ(widget->getScale(), 10);

    struct Quality {
        int set, index, get;
    };
    // Up to 70 gives 70, 71 to 89 gives 80, and from 90 on gives 90. The pairs 70 and 71, 89 and
    // 90 sit on the borders, and 85 comes back as 80.
    for (const Quality& q : {Quality{10, 0, 70}, Quality{70, 0, 70}, Quality{71, 1, 80}, Quality{85, 1, 80},
                             Quality{89, 1, 80}, Quality{90, 2, 90}, Quality{100, 2, 90}}) {
        widget->setJpegQuality(q.set);
        EXPECT_EQ(ui().jpgQualityBox->currentIndex(), q.index) << q.set;
        EXPECT_EQ(widget->getJpegQuality(), q.get) << q.set;
    }
    EXPECT_EQ(ui().jpgQualityBox->itemText(1), QStringLiteral("normale Qualität (empfohlen)"));
}

// At most one of the gallery strip, the map and a hidden toolbar may be chosen for the start. The
// choice made last wins and clears what stood against it.
TEST_F(SettingsPages, GalleryMapAndHiddenToolbarStartStatesExcludeEachOther)
{
    // Gallery and map added, for a panorama with a position.
    fake.hasPosition = true;
    // The widget was built while the fake had no position, so the map group must be refreshed
    // before it can be used.
    widget->updateMapTab();
    ui().addGalleryBox->setChecked(true);
    ui().addMapBox->setChecked(true);
    ui().galleryThumbsVisible->setChecked(true);
    ui().mapVisibleBox->setChecked(true);
    EXPECT_FALSE(ui().galleryThumbsVisible->isChecked());
    ui().galleryThumbsVisible->setChecked(true);
    EXPECT_FALSE(ui().mapVisibleBox->isChecked());

    // Hiding the toolbar clears the start state of both panels, including the gallery choice made
    // just before.
    ui().hideToolbarBox->setChecked(true);
    EXPECT_FALSE(ui().galleryThumbsVisible->isChecked());
    EXPECT_FALSE(ui().mapVisibleBox->isChecked());

    // The pages refresh their enabled states when shown.
    EXPECT_TRUE(ui().galleryThumbsVisible->isEnabled());
    // The box was still enabled one line earlier: the clearing takes effect at once, the greying
    // when the page is next selected. The same applies to the map page, row 11.
    ui().catList->setCurrentRow(9);
    EXPECT_FALSE(ui().galleryThumbsVisible->isEnabled());
    ui().catList->setCurrentRow(11);
    EXPECT_FALSE(ui().mapVisibleBox->isEnabled());
    ui().hideToolbarBox->setChecked(false);
    ui().catList->setCurrentRow(9);
    EXPECT_TRUE(ui().galleryThumbsVisible->isEnabled());
    // The gallery page is current at this point, so selecting row 11 is a real change and triggers
    // the refresh. Without a map there is no start state to choose.
    ui().addMapBox->setChecked(false);
    ui().catList->setCurrentRow(11);
    EXPECT_FALSE(ui().mapVisibleBox->isEnabled());
    ui().addMapBox->setChecked(true); // checking gives the key box the focus and frees the start state
    EXPECT_TRUE(ui().mapVisibleBox->isEnabled());

    // The toolbar page follows its group and the other pages' contents.
    ui().addTBBox->setChecked(false);
    // The toolbar group was switched off before its page was selected, so the refresh must grey
    // what the group contains.
    ui().catList->setCurrentRow(3);
    EXPECT_FALSE(ui().designBox->isEnabled());
    EXPECT_FALSE(ui().showInfoBox->isEnabled());
    EXPECT_FALSE(ui().audioButtonBox->isEnabled());
    // The audio button needs a sound file as well as the toolbar, so the file is entered before
    // the group is checked again.
    ui().soundFile->setText(QStringLiteral("music.mp3"));
    ui().addTBBox->setChecked(true);
    EXPECT_TRUE(ui().designBox->isEnabled());
    EXPECT_TRUE(ui().audioButtonBox->isEnabled());
}

// The compass needs a heading and the map a position. Each is tested with the other one missing,
// so mixing up the two flags would show.
TEST_F(SettingsPages, LocationDataDecidesTheCompassAndMapGroups)
{
    fake.hasPosition = true;
    fake.hasHeading = false;
    ui().addMapBox->setChecked(true); // kept while the position is there
    widget->updateOrientationTab();
    widget->updateMapTab();
    // Missing data do three things to a group: uncheck it, disable it and add the reason to its
    // title. The map group shows the opposite in the same step.
    EXPECT_FALSE(ui().addOrientationBox->isChecked());
    EXPECT_FALSE(ui().addOrientationBox->isEnabled());
    EXPECT_EQ(ui().addOrientationBox->title(), QStringLiteral("Orientierung ausgeben (keine Daten vorhanden)"));
    EXPECT_TRUE(ui().addMapBox->isEnabled());
    EXPECT_TRUE(ui().addMapBox->isChecked());
    EXPECT_EQ(ui().addMapBox->title(), QStringLiteral("Standort in Karte anzeigen"));

    // The location dialog adds a heading and takes the position: both pages follow at once.
    fake.positionAfterEdit = false;
    fake.headingAfterEdit = true;
    for (QPushButton* button : {ui().editLocationButton, ui().editLocationButton_2}) {
        // The first click ends with the position taken away, so it is put back here. The second
        // button then starts from the same data as the first.
        fake.hasPosition = true;
        button->click();
        EXPECT_TRUE(ui().addOrientationBox->isEnabled());
        EXPECT_EQ(ui().addOrientationBox->title(), QStringLiteral("Orientierung ausgeben"));
        EXPECT_FALSE(ui().addMapBox->isEnabled());
        EXPECT_FALSE(ui().addMapBox->isChecked());
        EXPECT_EQ(ui().addMapBox->title(), QStringLiteral("Standort in Karte anzeigen (keine Daten vorhanden)"));
    }
    ASSERT_EQ(fake.editParents.size(), 2u);
    // The location dialog must open over the widget and be given the record's own context, not
    // some other pointer.
    EXPECT_EQ(fake.editParents[0], widget);
    EXPECT_EQ(fake.editParents[1], widget);
    EXPECT_EQ(fake.editContexts[1], &document);

    // Without a program to ask there are no data.
    record.hasLocationData = nullptr;
    // The fake still holds a heading, so the group is disabled here purely because the callback is
    // null.
    widget->updateOrientationTab();
    EXPECT_FALSE(ui().addOrientationBox->isEnabled());
}

// The dialog is not shown in this test, so isVisible would be false for each child. isHidden tells
// whether the control itself was hidden.
TEST_F(SettingsPages, MapTypeControlsOnlyForGoogleMaps)
{
    ui().mapTypeBox->setCurrentIndex(3);
    EXPECT_TRUE(ui().mapTypeControlBox->isHidden());
    ui().mapTypeBox->setCurrentIndex(1);
    EXPECT_FALSE(ui().mapTypeControlBox->isHidden());
}

// The check runs when the map page is left. It needs an added map and a key that is too short, and
// it warns without holding the user on the page.
TEST_F(SettingsPages, LeavingTheMapPageWarnsAboutAMissingKey)
{
    struct Case {
        bool mapAdded;
        const char* key;
        int mapType;
        size_t warnings;
    };
    // Nine characters warn and ten do not, which fixes the shortest accepted length.
    const Case cases[] = {
        {true, "", 0, 1},           {true, "123456789", 0, 1}, {true, "1234567890", 0, 0},
        {false, "", 0, 0},          {true, "", 3, 1}, // the map type is not looked at
    };
    // A panorama with a position: the map group and its key button can be used.
    fake.hasPosition = true;
    widget->updateMapTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The previous case ended on row 5. Moving to row 0 before clearing the messages gives
        // each case the same start and keeps strays out of its count.
        ui().catList->setCurrentRow(0);
        messages.clear();
        ui().addMapBox->setChecked(c.mapAdded);
        ui().gmApiKeyBox->setEditText(QString::fromLatin1(c.key));
        ui().mapTypeBox->setCurrentIndex(c.mapType);
        ui().catList->setCurrentRow(11); // selecting the map page never warns
        EXPECT_TRUE(messages.empty());
        ui().catList->setCurrentRow(5);
        ASSERT_EQ(messages.size(), c.warnings);
        // The new page must be open with or without a warning.
        EXPECT_EQ(ui().tabWidget->currentIndex(), 5);
        if (c.warnings) {
            EXPECT_EQ(messages[0].kind, cbl::MessageKind::warning);
            EXPECT_EQ(messages[0].title, QStringLiteral("Warnung"));
        }
    }
    messages.clear();
    ui().gmApiKeyInfoButton->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, cbl::MessageKind::information);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("<a href=\"https://")));
}

// The first half switches the flat-image state directly through the update methods. The second
// half reaches it through the record and the properties, as seen on the context menu page.
TEST_F(SettingsPages, ZoomImageHidesAndRelabelsPanoramaControls)
{
    QWidget* panoramaOnly[] = {ui().addGyro, ui().gyroEnabled, ui().gyroButton, ui().miViewItems,
                               ui().miGyroControl, ui().littlePlanetIntroBox, ui().mapRadarBox};
    widget->updateButtonsForZoomImage(true);
    for (QWidget* w : panoramaOnly)
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    widget->updateButtonsForZoomImage(false);
    for (QWidget* w : panoramaOnly)
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();

    widget->updateAutoplayForZoomImage(true);
    EXPECT_EQ(ui().autoPanLabel->text(), QStringLiteral("Horizontal scrollen (%/sek):"));
    EXPECT_EQ(ui().autoTiltLabel->text(), QStringLiteral("Vertikal scrollen (%/sek):"));
    // Scrolling in percent per second accepts 95. Back in degrees the limit is 90, so the value
    // must be cut to that.
    ui().autoPanEdit->setValue(95);
    EXPECT_DOUBLE_EQ(ui().autoPanEdit->value(), 95);
    widget->updateAutoplayForZoomImage(false);
    EXPECT_DOUBLE_EQ(ui().autoPanEdit->value(), 90);
    EXPECT_EQ(ui().autoPanLabel->text(), QStringLiteral("Auto-Pan-Rate (°/sek):"));

    // Either flag alone, flatImage in the record or flatZoomOutput in the properties, marks a flat
    // image. It then disables the gyro entry even though the gyro control is on, and leaves no
    // tip. With neither flag set, addGyro decides and the tip gives the reason.
    struct Case {
        int flatImage, flatOutput;
        bool gyro, enabled;
        const char* tip;
    };
    ui().contextMenuBox->setChecked(true);
    const Case cases[] = {
        {0, 0, true, true, "Steuerung mittels Bewegungssensor ein/aus"},
        {0, 0, false, false, "Unter \"Steuerung\" zunächst die Gyroskop-Steuerung aktivieren"},
        {1, 0, true, false, ""},
        {0, 1, true, false, ""},
    };
    for (const Case& c : cases) {
        record.flatImage = c.flatImage;
        properties.flatZoomOutput = c.flatOutput;
        ui().addGyro->setChecked(c.gyro);
        EXPECT_EQ(ui().gyroEnabled->isEnabled(), c.gyro);
        // The page refreshes when it is selected, and selecting the row that is already current
        // signals nothing. Going through row 0 forces a refresh in each round.
        ui().catList->setCurrentRow(0);
        ui().catList->setCurrentRow(8);
        EXPECT_EQ(ui().miGyroControl->isEnabled(), c.enabled) << c.tip;
        EXPECT_EQ(ui().miGyroControl->toolTip(), QString::fromUtf8(c.tip));
    }
}

// Disabling must take away the enabled flag and leave the others, so the row remains selectable as
// far as its flags go. Enabling has to remove the tip again, or a usable row would still claim to
// be unavailable.
TEST_F(SettingsPages, CategoryRowsGreyWithAReason)
{
    widget->enableCatListItem(2, false);
    QListWidgetItem* row = ui().catList->item(2);
    EXPECT_FALSE(row->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(row->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(row->toolTip(), QStringLiteral("nicht verfügbar bei einem 2D-Zoom-Bild"));
    widget->enableCatListItem(2, true);
    EXPECT_TRUE(row->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(row->toolTip().isEmpty());
    // Rows run from 0 to 13, so 14 and -1 have no item behind them. Both calls must return without
    // dereferencing one.
    widget->enableCatListItem(14, false); // no such row
    widget->enableCatListItem(-1, true);
}

// Checks what the form passes to the preview and that the returned view is taken over just when
// the result is not zero.
TEST_F(SettingsPages, PreviewTakesOnlyAnAcceptedView)
{
    ui().hfovMin->setValue(20);
    ui().hfovMax->setValue(120);
    ui().pan->setValue(10);
    ui().tilt->setValue(5);
    ui().hfov->setValue(90);
    widget->pageWidthPx = 1024;
    widget->pageHeightPx = 540;

    struct Case {
        bool fullWindow;
        int unit, width, height;
    };
    // The stored 1024 and 540 are used just when the page does not fill the window and the unit is
    // pixels. Full window and percent both fall back to 1600 by 900, since neither gives a pixel
    // size.
    for (const Case& c : {Case{true, 0, 1600, 900}, Case{false, 1, 1600, 900}, Case{false, 0, 1024, 540}}) {
        // Cleared in each round so that a size of 1 proves that this click called the preview
        // once.
        fake.previews.clear();
        ui().pageSizeBox->setChecked(c.fullWindow);
        ui().pageSizeUnit->setCurrentIndex(c.unit);
        ui().previewButton->click();
        ASSERT_EQ(fake.previews.size(), 1u);
        const FakeProgram::Preview& p = fake.previews[0];
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_DOUBLE_EQ(p.minFov, 20);
        EXPECT_DOUBLE_EQ(p.maxFov, 120);
        EXPECT_EQ(p.record, &record);
        EXPECT_EQ(p.colorManagement, &colourManagement);
    }
    EXPECT_DOUBLE_EQ(ui().pan->value(), 10); // cancelled so far
    EXPECT_DOUBLE_EQ(ui().hfov->value(), 90);
    // From here the fake writes 120, -10 and 75 through the pointers, and the form must show them.
    // The loop above returned 0, so 10 and 90 were still there.
    fake.previewResult = 1;
    ui().previewButton->click();
    EXPECT_DOUBLE_EQ(ui().pan->value(), 120);
    EXPECT_DOUBLE_EQ(ui().tilt->value(), -10);
    EXPECT_DOUBLE_EQ(ui().hfov->value(), 75);
}

// The swatch is 21 by 15 pixels with a border one pixel wide, which leaves 19 by 13 pixels for the
// colour.
TEST_F(SettingsPages, ColourSwatchHasADarkBorder)
{
    const QColor colour(200, 100, 50);
    widget->UpdateColorButton(ui().txtClrButton, colour);
    // The pixmap is requested at the size it was drawn in, so no scaling can blur the border.
    const QImage swatch = ui().txtClrButton->icon().pixmap(QSize(21, 15)).toImage();
    ASSERT_EQ(swatch.size(), QSize(21, 15));
    const QRgb border = qRgb(48, 48, 48);
    for (int x = 0; x < 21; ++x) {
        // The mask removes the alpha byte, so just red, green and blue are compared.
        EXPECT_EQ(swatch.pixel(x, 0) & 0xFFFFFF, border & 0xFFFFFF) << x;
        EXPECT_EQ(swatch.pixel(x, 14) & 0xFFFFFF, border & 0xFFFFFF) << x;
    }
    for (int y = 0; y < 15; ++y) {
        EXPECT_EQ(swatch.pixel(0, y) & 0xFFFFFF, border & 0xFFFFFF) << y;
        EXPECT_EQ(swatch.pixel(20, y) & 0xFFFFFF, border & 0xFFFFFF) << y;
    }
    // Fatal, so a wrong fill stops at its first pixel instead of reporting all 247.
    for (int y = 1; y < 14; ++y)
        for (int x = 1; x < 20; ++x)
            ASSERT_EQ(swatch.pixel(x, y) & 0xFFFFFF, colour.rgb() & 0xFFFFFF) << x << "," << y;
}

// The hook stands in for the colour dialog and an invalid QColor stands for Cancel.
TEST_F(SettingsPages, ColourDialogCancelChangesNothing)
{
    std::vector<QColor> asked;
    QString title;
    QColor answer;
    // Captures by reference, so assigning to answer later changes what the next click gets back.
    cbl::setColorHook([&](const QColor& initial, QWidget* parent, const QString& caption) {
        asked.push_back(initial);
        title = caption;
        EXPECT_EQ(parent, widget);
        return answer;
    });
    // Colours are stored as 0xRRGGBB: 0x102030 must reach the dialog as red 0x10, green 0x20 and
    // blue 0x30.
    widget->shadowColor = 0x102030;
    // The key identifies the icon's content, so an equal key after Cancel shows that the swatch
    // was not replaced.
    const qint64 swatch = ui().shadowClrButton->icon().cacheKey();
    answer = QColor(); // cancelled
    ui().shadowClrButton->click();
    EXPECT_EQ(widget->shadowColor, 0x102030u);
    EXPECT_EQ(ui().shadowClrButton->icon().cacheKey(), swatch);
    answer = QColor(1, 2, 3, 40); // the alpha is dropped
    ui().shadowClrButton->click();
    EXPECT_EQ(widget->shadowColor, 0x010203u);
    EXPECT_FALSE(ui().shadowClrButton->icon().isNull());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(title, QStringLiteral("Farbauswahl"));

    answer = QColor(255, 255, 255);
    // The shadow colour is checked again afterwards, so a button that writes to another one's
    // field would be found.
    ui().txtClrButton->click();
    ui().bgClrButton->click();
    EXPECT_EQ(widget->textColor, 0xFFFFFFu);
    EXPECT_EQ(widget->backgroundColor, 0xFFFFFFu);
    EXPECT_EQ(widget->shadowColor, 0x010203u);
}

// Covers both file buttons, Cancel, the start folder, and the handlers that must ignore changes
// while the widget is being filled.
TEST_F(SettingsPages, FileChoosersStartBesideTheProposedPage)
{
    struct Ask {
        QString caption, folder, filter;
    };
    std::vector<Ask> asked;
    QString answer;
    cbl::setOpenFileHook([&](QWidget*, const QString& caption, const QString& folder, const QString& filter,
                             QString* selected) {
        asked.push_back({caption, folder, filter});
        // The widget has to pass a place for the chosen filter, and it must be empty when the
        // chooser opens.
        EXPECT_TRUE(selected && selected->isEmpty());
        return answer;
    });
    answer = QStringLiteral("/pictures/logo.png");
    ui().logoImageButton->click();
    EXPECT_EQ(ui().logoImage->text(), answer);
    answer.clear(); // cancelled
    ui().logoImageButton->click();
    EXPECT_EQ(ui().logoImage->text(), QStringLiteral("/pictures/logo.png"));

    // Selecting the audio page refreshes it while no file is set, so the playing options start out
    // disabled.
    ui().catList->setCurrentRow(4);
    EXPECT_FALSE(ui().audioLoop->isEnabled());
    answer = QStringLiteral("/music/sea.mp3");
    ui().soundFileButton->click();
    EXPECT_EQ(ui().soundFile->text(), answer);
    EXPECT_TRUE(ui().audioAutoPlay->isEnabled());
    EXPECT_TRUE(ui().audioLoop->isEnabled());

    // The cancelled logo request was recorded too, so the sound request is the third one, at index
    // 2.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Bilddatei einfügen"));
    EXPECT_EQ(asked[0].folder, QStringLiteral("/home/user/tour"));
    EXPECT_EQ(asked[0].filter, QStringLiteral("Bilddateien (*.jpg *.gif *.png *.webp);;Alle Dateien (*)"));
    EXPECT_EQ(asked[2].caption, QStringLiteral("Audiodatei einfügen"));
    EXPECT_EQ(asked[2].filter, QStringLiteral("Audiodateien (*.mp3);;Alle Dateien (*)"));

    // While the widget fills itself, the sound and title handlers keep still.
    ui().settingsBox->addItem(QStringLiteral("Tour"));
    // Selects an entry, so that losing the selection after an edit can be seen as a change from 0
    // to -1.
    ui().settingsBox->setCurrentIndex(0);
    widget->updating = true;
    ui().soundFile->clear();
    ui().titleEdit->setText(QStringLiteral("Loaded"));
    // The sound file was emptied under the guard, so the option keeps the state it had before.
    EXPECT_TRUE(ui().audioLoop->isEnabled());
    EXPECT_EQ(ui().settingsBox->currentIndex(), 0);
    widget->updating = false;
    ui().titleEdit->setText(QStringLiteral("Edited"));
    // An edited title no longer matches the chosen preset, so the list must show none.
    EXPECT_EQ(ui().settingsBox->currentIndex(), -1);
    // The field is already empty after the guarded clear. It needs some text first, or the second
    // clear would change nothing and send no signal.
    ui().soundFile->setText(QStringLiteral("x"));
    ui().soundFile->clear();
    EXPECT_FALSE(ui().audioLoop->isEnabled());
}

// Designs 10 and 11 offer no position of their own, so the position box and its label are hidden
// together for them.
TEST_F(SettingsPages, CompassPositionOnlyForFreeStandingDesigns)
{
    for (int design = 0; design < 12; ++design) {
        ui().orientationBox->setCurrentIndex(design);
        const bool inControls = design == 10 || design == 11;
        EXPECT_EQ(ui().orientationPositionBox->isHidden(), inControls) << design;
        EXPECT_EQ(ui().orientationPositionLabel->isHidden(), inControls) << design;
    }
    ui().contextMenuBox->setChecked(true);
    EXPECT_TRUE(ui().miCustomItemBox->isEnabled());
    EXPECT_TRUE(ui().contextMenuEntriesBox->isEnabled());
    ui().contextMenuBox->setChecked(false);
    EXPECT_FALSE(ui().miCustomItemBox->isEnabled());
}

} // namespace
