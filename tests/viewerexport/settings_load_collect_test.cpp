// Filling the settings pages from the settings and collecting them back.
#include "settings_dialog_fixture.h"

#include "common/ini_settings.h"

namespace {

using cbl::_contextMenuEntry;
using cbl::_FovSettings;
using cbl::_ViewerSettings;
using cbl::Settings;

class SettingsLoadCollect : public vxtest::SettingsDialogTest {
protected:
    Ui_interactivesettingswidget& ui() { return widget->ui; }

    _ViewerSettings collect()
    {
        // getValues() fills three targets: the fresh settings returned here, fov, which a test
        // reads afterwards, and the record, which receives the page size and the JPEG quality. It
        // needs a widget from makeWidget().
        _ViewerSettings out;
        widget->getValues(&out, &fov, &record);
        return out;
    }

    _FovSettings fov;
};

// Every field away from its default, and in range of its control.
_ViewerSettings unusualSettings()
{
    _ViewerSettings s;
    s.TextColor = 0x123456;
    s.ShadowColor = 0x654321;
    s.BackgroundColor = 0xABCDEF;
    s.ShowHotspots = true;
    s.MouseMode = 1;
    s.TouchMode = 0;
    s.ZoomMode = 1;
    s.AddToolbar = true;
    s.ShowToolbar = true;
    s.Position = cbl::toolbarRight;
    s.PlayButton = false;
    s.ShowToolbarFullscreen = true;
    s.TBDesign = 6;
    s.ShowArrowButtons = false;
    s.ShowZoomButtons = true;
    s.AddGyro = true;
    s.GyroEnabled = true;
    s.GyroButton = true;
    s.ShowInfoBox = true;
    s.AddAudioButton = true;
    s.HotspotsButton = true;
    s.Title = L"Wehr – \"am Abend\"";
    s.AutoPlay = true;
    s.PanRate = -3.25;
    s.TiltRate = 1.5;
    s.ZoomRate = 0.75;
    s.Restart = 42;
    s.LogoImage = L"/pictures/logo.png";
    s.LogoURL = L"https://example.org/?a=1&b=2";
    s.Sound = L"/music/wind.mp3";
    s.AudioAutoplay = false;
    s.AudioLoop = true;
    s.AudioGlobal = true;
    s.ShowWebGLWarning = true;
    s.ExtensionJSON = true;
    s.InfoGlobal = true;
    s.InfoHTML = L"<b>Zeile 1</b>\n<i>Zeile 2</i>";
    s.ShortDescription = L"Kurz";
    s.LittlePlanetIntro = true;
    s.AddVrMode = true;
    s.VrGamepadEnabled = false;
    s.VrDisplayType = 1;
    s.AddGallery = true;
    s.GalleryButtons = 2;
    s.GalleryPosition = 1;
    s.GalleryThumbnailVisible = false;
    s.AddMap = true;
    s.AddOrientation = true;
    s.PositionNorth = true;
    s.OrientationElement = 4;
    s.OrientationElementPosition = 2;
    s.MapPosition = 1;
    s.MapType = 2;
    s.MapZoom = 11;
    s.GmAPIKey = L"key-from-settings";
    s.MapVisible = true;
    s.MapHideOnMarker = false;
    s.MapRadar = false;
    s.MapZoomControls = false;
    s.MapTypeControls = true;
    s.outputScale = 57;
    s.contextMenu.AddContextMenu = true;
    // Loading turns this list into check boxes, so its order and the kind 6 do not survive a round
    // trip.
    s.contextMenu.entries = {{1, L"", L""}, {2, L"", L""}, {0, L"", L""}, {3, L"", L""}, {4, L"", L""},
                             {6, L"", L""}, {5, L"", L""}, {7, L"Über uns", L"alert('x');\nreturn;"}};
    return s;
}

TEST_F(SettingsLoadCollect, RoundTripKeepsEveryFieldButTheConversions)
{
    Settings::aconfig = unusualSettings();
    // The members come in the order HFovMin, HFovMax, Pan, Tilt, HFov, as the last checks of this
    // test show.
    Settings::fovconfig = {10.5, 120.25, 200.5, -12.75, 80};
    // The widget takes the page values from the record when it is built, so they must be set
    // before makeWidget().
    record.pageWidth = 1300;
    record.pageHeight = 700;
    record.pageWidthPct = 55;
    record.pageHeightPct = 65;
    record.pageUnit = 1;
    record.pageAdjust = 0;
    makeWidget();

    _ViewerSettings expected = unusualSettings();
    // The division is done in integers: 43 / 5 gives item 8, and item 8 collects as 100 - 8 * 5 =
    // 60.
    expected.outputScale = 60; // (100 - 57) / 5 is the 60 % item
    // Collecting builds the list anew in a fixed order of groups, with a 0 between two groups. The
    // stored kinds 1, 2, 0, 3, 4, 6, 5, 7 thus come back as 1, 0, 2, 3, 0, 7, 0, 4, 0, 5, and the
    // custom entry keeps its caption and action.
    expected.contextMenu.entries = {{1, L"", L""}, {0, L"", L""}, {2, L"", L""}, {3, L"", L""}, {0, L"", L""},
                                    {7, L"Über uns", L"alert('x');\nreturn;"}, {0, L"", L""}, {4, L"", L""},
                                    {0, L"", L""}, {5, L"", L""}};
    // Cleared, and pageAdjust turned over, so that the values checked below can only have come
    // from collecting.
    record.pageWidth = record.pageHeight = record.pageWidthPct = record.pageHeightPct = 0;
    record.pageUnit = 0;
    record.pageAdjust = 1;
    const _ViewerSettings collected = collect();
    EXPECT_TRUE(collected == expected);
    EXPECT_EQ(collected.contextMenu.entries.size(), expected.contextMenu.entries.size());
    EXPECT_EQ(collected.outputScale, 60);
    EXPECT_EQ(collected.Title, expected.Title);
    EXPECT_EQ(collected.InfoHTML, expected.InfoHTML);
    EXPECT_EQ(record.pageWidth, 1300);
    EXPECT_EQ(record.pageHeight, 700);
    EXPECT_EQ(record.pageWidthPct, 55);
    EXPECT_EQ(record.pageHeightPct, 65);
    EXPECT_EQ(record.pageUnit, 1);
    EXPECT_EQ(record.pageAdjust, 0);
    EXPECT_DOUBLE_EQ(fov.HFovMin, 10.5);
    EXPECT_DOUBLE_EQ(fov.HFovMax, 120.25);
    EXPECT_DOUBLE_EQ(fov.Pan, 200.5);
    EXPECT_DOUBLE_EQ(fov.Tilt, -12.75);
    EXPECT_DOUBLE_EQ(fov.HFov, 80);
}

TEST_F(SettingsLoadCollect, JpegQualityFallsIntoThreeSteps)
{
    // 71 and 80 share the middle item, so a stored 71 comes back as 80. The step up from the
    // lowest item lies between 70 and 71.
    const struct {
        int stored, item, collected;
    } cases[] = {{70, 0, 70}, {71, 1, 80}, {80, 1, 80}, {90, 2, 90}};
    for (const auto& c : cases) {
        record.jpegQuality = c.stored;
        makeWidget();
        EXPECT_EQ(ui().jpgQualityBox->currentIndex(), c.item) << c.stored;
        collect();
        EXPECT_EQ(record.jpegQuality, c.collected) << c.stored;
    }
}

TEST_F(SettingsLoadCollect, FullSphereNeedsBothExtentsAndNoZoomImage)
{
    // 359.99 by 179.99 still counts as a full sphere, a hundredth less in either direction does
    // not, and one of the two flat flags is enough to rule it out. setExtents() halves the height
    // for tiltMin and tiltMax, which is exact in a double, so their difference is 179.99 again.
    const struct {
        double h, v;
        int flatImage, flatZoomOutput;
        bool sphere;
    } cases[] = {
        {359.99, 179.99, 0, 0, true}, {359.98, 180, 0, 0, false}, {360, 179.98, 0, 0, false},
        {360, 180, 1, 0, false},      {360, 180, 0, 1, false},
    };
    for (const auto& c : cases) {
        setExtents(c.h, c.v);
        record.flatImage = c.flatImage;
        properties.flatZoomOutput = c.flatZoomOutput;
        // Set in each round, so that an unchecked box means the widget turned it off and not that
        // the setting was off.
        Settings::aconfig.LittlePlanetIntro = true;
        makeWidget();
        EXPECT_EQ(ui().littlePlanetIntroBox->isEnabled(), c.sphere) << c.h << " x " << c.v;
        EXPECT_EQ(ui().littlePlanetIntroBox->isChecked(), c.sphere) << c.h << " x " << c.v;
        EXPECT_EQ(ui().vrModeBox->isEnabled(), c.sphere) << c.h << " x " << c.v;
        EXPECT_EQ(ui().miViewItems->isEnabled(), c.sphere) << c.h << " x " << c.v;
        EXPECT_EQ(ui().vrModeBox->toolTip(),
                  c.sphere ? QString::fromUtf8("Darstellung für VR-Headsets anbieten.")
                           : QString::fromUtf8("Nur für 360x180°-Kugelpanoramen verfügbar."));
    }
}

TEST_F(SettingsLoadCollect, ZoomImageHidesPanoramaControlsAndGreysRows)
{
    record.flatImage = 1;
    makeWidget();
    // Showing the dialog does not bring back children that were hidden explicitly, so the checks
    // below hold on a visible dialog too.
    host->show();
    for (QWidget* w : std::initializer_list<QWidget*>{ui().addGyro, ui().gyroEnabled, ui().gyroButton,
                                                      ui().miViewItems, ui().miGyroControl,
                                                      ui().littlePlanetIntroBox, ui().mapRadarBox})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    for (int row = 0; row < ui().catList->count(); ++row) {
        // Greyed rows lose Qt::ItemIsEnabled. Row 12 is hidden instead and keeps the flag, which
        // is why it is missing here.
        const bool greyed = row == 2 || row == 10 || row == 13;
        EXPECT_EQ(ui().catList->item(row)->flags().testFlag(Qt::ItemIsEnabled), !greyed) << row;
    }
    EXPECT_TRUE(ui().catList->isRowHidden(12));
    EXPECT_EQ(ui().catList->currentRow(), 0);
    EXPECT_EQ(ui().tabWidget->currentIndex(), 0);
}

TEST_F(SettingsLoadCollect, ControlsFollowWhatTheSettingsHold)
{
    struct Case {
        const char* what;
        void (*change)(_ViewerSettings&);
        // Plain function pointers are enough, as none of the lambdas captures anything. They ask
        // isHidden(), which tells a child's own state; isVisible() would be false throughout,
        // since the dialog is not shown in this test.
        bool (*holds)(Ui_interactivesettingswidget&);
    };
    // In the last case a stored scale of 0 would give item (100 - 0) / 5 = 20; it is held at 18,
    // the 10 % item.
    const Case cases[] = {
        {"design 10 has no position", [](_ViewerSettings& s) { s.OrientationElement = 10; },
         [](Ui_interactivesettingswidget& u) { return u.orientationPositionBox->isHidden() && u.orientationPositionLabel->isHidden(); }},
        {"design 11 has no position", [](_ViewerSettings& s) { s.OrientationElement = 11; },
         [](Ui_interactivesettingswidget& u) { return u.orientationPositionBox->isHidden(); }},
        {"design 9 has one", [](_ViewerSettings& s) { s.OrientationElement = 9; },
         [](Ui_interactivesettingswidget& u) { return !u.orientationPositionBox->isHidden(); }},
        {"no info text", [](_ViewerSettings& s) { s.InfoHTML.clear(); s.ShowInfoBox = true; },
         [](Ui_interactivesettingswidget& u) { return !u.showInfoBox->isEnabled() && u.showInfoBox->isChecked(); }},
        {"an info text", [](_ViewerSettings& s) { s.InfoHTML = L"<p>x</p>"; },
         [](Ui_interactivesettingswidget& u) { return u.showInfoBox->isEnabled() && u.infoTextEdit->toPlainText() == "<p>x</p>"; }},
        {"no sound", [](_ViewerSettings& s) { s.Sound.clear(); },
         [](Ui_interactivesettingswidget& u) { return !u.audioButtonBox->isEnabled(); }},
        {"a sound", [](_ViewerSettings& s) { s.Sound = L"/a.mp3"; },
         [](Ui_interactivesettingswidget& u) { return u.audioButtonBox->isEnabled(); }},
        {"custom entry expands its box", [](_ViewerSettings& s) { s.contextMenu.entries = {{7, L"c", L"a"}}; },
         [](Ui_interactivesettingswidget& u) {
             // Equal minimum and maximum pin the open box at a height of 139; the folded one is
             // limited to 28.
             return u.miCustomItemBox->isChecked() && u.miCustomItemBox->minimumHeight() == 139
                    && u.miCustomItemBox->maximumHeight() == 139 && u.miCaptionEdit->text() == "c";
         }},
        {"no custom entry folds it", [](_ViewerSettings& s) { s.contextMenu.entries = {{1, L"", L""}}; },
         [](Ui_interactivesettingswidget& u) { return !u.miCustomItemBox->isChecked() && u.miCustomItemBox->maximumHeight() == 28; }},
        {"stored scale 0 stays inside the list", [](_ViewerSettings& s) { s.outputScale = 0; },
         [](Ui_interactivesettingswidget& u) { return u.scaleBox->currentIndex() == 18; }},
    };
    for (const Case& c : cases) {
        // The reset comes first because aconfig is static and would carry one case's change into
        // the next. makeWidget() comes last because it loads the settings as they then stand.
        Settings::initConfig();
        c.change(Settings::aconfig);
        makeWidget();
        EXPECT_TRUE(c.holds(ui())) << c.what;
    }
}

TEST_F(SettingsLoadCollect, StoredMapsKeyIsShownAndSurvivesAReset)
{
    const std::wstring ini = appData + L"Vexora.INI";
    // Written before the widget is built, which then shows this key in preference to the one in
    // the settings.
    ASSERT_TRUE(iniWriteString(L"Maps", L"GAPIKey", L"stored-key-123", ini.c_str()));
    Settings::aconfig.GmAPIKey = L"settings-key";
    makeWidget();
    EXPECT_EQ(ui().gmApiKeyBox->currentText(), "stored-key-123");

    Settings::initConfig();
    Settings::aconfig.GmAPIKey = L"after-reset";
    // init() fills the pages again from aconfig. This time the key from the settings is shown,
    // while the stored key stays in the list at index 0.
    widget->init();
    EXPECT_EQ(ui().gmApiKeyBox->currentText(), "after-reset");
    EXPECT_EQ(ui().gmApiKeyBox->findText("stored-key-123"), 0);
}

TEST_F(SettingsLoadCollect, PanelsAndStylesAreSetOnce)
{
    makeWidget();
    EXPECT_TRUE(ui().galleryInfoLabel->text().contains(QString::fromUtf8("Fügt Vorschaubilder")));
    EXPECT_TRUE(ui().fovInfoLabel->text().startsWith("<html><head/><body><table width=\"100%\">"));
    EXPECT_TRUE(ui().vrInfoLabel->styleSheet().contains("background-color: #c1dfff"));
    EXPECT_FALSE(ui().advancedBox->isChecked());
    EXPECT_TRUE(ui().catList->styleSheet().contains("QListWidget::item { background-color: transparent; height: "));
    EXPECT_TRUE(ui().orientationBox->itemData(3, Qt::ToolTipRole).toString().contains(
        "<img src=\":/compass/BMPS/compassDesigns/compact32.png\" />"));
    // -1 is Qt's index for no selection: a newly built widget has no entry chosen here.
    EXPECT_EQ(ui().settingsBox->currentIndex(), -1);
    EXPECT_FALSE(widget->updating);
}

TEST_F(SettingsLoadCollect, ContextMenuEntriesAreRebuiltFromTheBoxes)
{
    makeWidget();
    using Entries = std::vector<_contextMenuEntry>;
    // The cases share one widget, so each sets all the boxes. A 0 goes only between two groups:
    // views alone give 2, 3, and full screen with about gives 1, 0, 5. A checked custom box yields
    // its entry even when both texts are empty.
    const struct {
        const char* what;
        bool fullScreen, views, custom, gyro, about;
        Entries entries;
    } cases[] = {
        {"views only", false, true, false, false, false, {{2, L"", L""}, {3, L"", L""}}},
        {"none", false, false, false, false, false, {}},
        {"empty custom", false, false, true, false, false, {{7, L"", L""}}},
        {"about after full screen", true, false, false, false, true, {{1, L"", L""}, {0, L"", L""}, {5, L"", L""}}},
    };
    for (const auto& c : cases) {
        ui().miFullScreen->setChecked(c.fullScreen);
        ui().miViewItems->setChecked(c.views);
        ui().miCustomItemBox->setChecked(c.custom);
        ui().miCaptionEdit->clear();
        ui().miActionEdit->clear();
        ui().miGyroControl->setChecked(c.gyro);
        ui().miAbout->setChecked(c.about);
        EXPECT_TRUE(collect().contextMenu.entries == c.entries) << c.what;
    }
}

TEST_F(SettingsLoadCollect, CollectingConvertsIndexesAndFlags)
{
    makeWidget();
    // Item 0 means ExtensionJSON off, the checked hide box is the reverse of ShowToolbar, and
    // scale item 3 stands for 100 - 3 * 5 = 85.
    ui().extensionBox->setCurrentIndex(0);
    ui().hideToolbarBox->setChecked(true);
    ui().scaleBox->setCurrentIndex(3);
    _ViewerSettings s = collect();
    EXPECT_FALSE(s.ExtensionJSON);
    EXPECT_FALSE(s.ShowToolbar);
    EXPECT_EQ(s.outputScale, 85);

    // An empty box must not upscale the export to 105 %.
    ui().scaleBox->setCurrentIndex(-1);
    EXPECT_EQ(collect().outputScale, 100);
}

TEST_F(SettingsLoadCollect, GyroscopeCountsOnlyWhereTheUserCanReachIt)
{
    Settings::aconfig.AddGyro = true;
    Settings::aconfig.GyroButton = true;
    Settings::aconfig.PlayButton = true;
    makeWidget();
    // Confirms the starting point; otherwise the false further down could have another cause than
    // the missing toolbar.
    ASSERT_TRUE(collect().GyroButton);
    ui().addTBBox->setChecked(false);
    const _ViewerSettings s = collect();
    // Without a toolbar the gyro button is collected as off, but its box stays checked, so the
    // choice is not lost in the dialog. PlayButton and AddGyro keep their values regardless of the
    // toolbar.
    EXPECT_FALSE(s.GyroButton);
    EXPECT_TRUE(ui().gyroButton->isChecked());
    EXPECT_TRUE(s.PlayButton);
    EXPECT_TRUE(s.AddGyro);
}

TEST_F(SettingsLoadCollect, PageFieldsAreCopiedAsOneBlock)
{
    makeWidget();
    // Four different numbers, so that a swap would show. Pixels and percentages both reach the
    // record, although only one unit is selected.
    widget->pageWidthPx = 1111;
    widget->pageHeightPx = 666;
    widget->pageWidthPercent = 44;
    widget->pageHeightPercent = 33;
    ui().pageSizeUnit->setCurrentIndex(1);
    ui().pageSizeBox->setChecked(true);
    // The returned settings are not needed; the call is made for what it writes into the record.
    collect();
    EXPECT_EQ(record.pageUnit, 1);
    EXPECT_EQ(record.pageAdjust, 1);
    EXPECT_EQ(record.pageWidth, 1111);
    EXPECT_EQ(record.pageHeight, 666);
    EXPECT_EQ(record.pageWidthPct, 44);
    EXPECT_EQ(record.pageHeightPct, 33);
}

} // namespace
