// The pages back into the settings, the start view and the record's page fields.
#include "viewerexport/interactive_settings_widget.h"

#include "viewerexport/viewer_settings.h"

namespace cbl {

namespace {

// Only what the user can reach counts: a box inside a switched-off group is not taken.
bool checkedAndEnabled(const QCheckBox* box) { return box->isChecked() && box->isEnabled(); }

std::wstring wide(const QString& text) { return text.toStdWString(); }

} // namespace

// Copies the pages into whichever of the three targets is given; a null pointer skips that part,
// so a caller can ask for one alone. The pages themselves stay unchanged. The fields take the same
// values that writePreset stores, but here text is plain instead of base64 and the gyro boxes
// count only while enabled.
void InteractiveSettingsWidget::getValues(_ViewerSettings* settings, _FovSettings* fov, _VXAQTVRRecord* record)
{
    if (settings) {
        _ViewerSettings& s = *settings;
        s.TBDesign = ui.designBox->currentIndex();
        // The index is cast directly, so the order of the box's items has to follow the values of
        // tToolbarPosition.
        s.Position = static_cast<tToolbarPosition>(ui.positionBox->currentIndex());
        s.PlayButton = ui.playButtonBox->isChecked();
        s.ShowToolbarFullscreen = ui.toolbarFullscreenBox->isChecked();
        s.ShowArrowButtons = ui.arrowButtonBox->isChecked();
        s.ShowZoomButtons = ui.zoomButtonBox->isChecked();
        // A gyro box that is ticked but disabled gives false here, while a preset saved at the
        // same moment still stores it as ticked.
        s.AddGyro = checkedAndEnabled(ui.addGyro);
        s.GyroEnabled = checkedAndEnabled(ui.gyroEnabled);
        s.GyroButton = checkedAndEnabled(ui.gyroButton);
        s.ShowInfoBox = ui.showInfoBox->isChecked();
        s.AddAudioButton = ui.audioButtonBox->isChecked();
        s.HotspotsButton = ui.hotspotsButton->isChecked();
        s.InfoHTML = wide(ui.infoTextEdit->toPlainText());
        s.InfoGlobal = ui.infoGlobalBox->isChecked();
        s.Title = wide(ui.titleEdit->text());
        s.ShortDescription = wide(ui.descriptionEdit->text());
        s.ShowHotspots = ui.hotspotsBox->isChecked();
        s.ShowWebGLWarning = ui.showWebGLWarning->isChecked();
        s.ExtensionJSON = ui.extensionBox->currentIndex() == 1;
        s.MouseMode = ui.mouseModeBox->currentIndex();
        s.TouchMode = ui.touchModeBox->currentIndex();
        s.ZoomMode = ui.zoomToBox->currentIndex();
        // getScale takes an empty box as 100 %: an export is never upscaled by accident.
        s.outputScale = getScale();
    }
    if (record) {
        record->jpegQuality = getJpegQuality();
        // Reduced to two values: index 0 gives 0 and every other index gives 1.
        record->pageUnit = ui.pageSizeUnit->currentIndex() != 0 ? 1 : 0;
        // Both pairs of sizes are handed over whichever unit is set; pageUnit tells them apart.
        record->pageWidth = pageWidthPx;
        record->pageHeight = pageHeightPx;
        record->pageWidthPct = pageWidthPercent;
        record->pageHeightPct = pageHeightPercent;
        record->pageAdjust = ui.pageSizeBox->isChecked() ? 1 : 0;
    }
    if (settings) {
        _ViewerSettings& s = *settings;
        s.AddToolbar = ui.addTBBox->isChecked();
        // The box says "hide" and the field says "show", hence the inversion.
        s.ShowToolbar = !ui.hideToolbarBox->isChecked();
        s.AutoPlay = ui.autoPlayBox->isChecked();
        s.Restart = ui.restartEdit->value();
        s.PanRate = ui.autoPanEdit->value();
        s.TiltRate = ui.autoTiltEdit->value();
        s.ZoomRate = ui.autoZoomEdit->value();
        s.LittlePlanetIntro = ui.littlePlanetIntroBox->isChecked();
        s.LogoImage = wide(ui.logoImage->text());
        s.LogoURL = wide(ui.logoUrlEdit->text());
        s.Sound = wide(ui.soundFile->text());
        s.AudioAutoplay = ui.audioAutoPlay->isChecked();
        s.AudioLoop = ui.audioLoop->isChecked();
        s.AudioGlobal = ui.audioGlobalBox->isChecked();
        // The colours are plain 0xRRGGBB numbers without alpha; opaque adds that only for the
        // colour buttons.
        s.TextColor = static_cast<int>(textColor);
        s.ShadowColor = static_cast<int>(shadowColor);
        s.BackgroundColor = static_cast<int>(backgroundColor);
        s.contextMenu.AddContextMenu = ui.contextMenuBox->isChecked();

        std::vector<_contextMenuEntry>& entries = s.contextMenu.entries;
        // The caller's settings may already hold a menu; without the clear, a second call would
        // append the same entries again.
        entries.clear();
        // Adds one group and puts a separator before it unless it is the first, so no separator
        // starts or ends the menu and skipped groups leave no doubles. With full screen, views and
        // about ticked, the list is full screen, separator, normal view, little planet, separator,
        // about: six entries.
        auto group = [&entries](std::initializer_list<_contextMenuEntry> items) {
            if (!entries.empty())
                entries.push_back({menuSeparator, {}, {}});
            entries.insert(entries.end(), items);
        };
        if (ui.miFullScreen->isChecked())
            group({{menuFullscreen, {}, {}}});
        // One box stands for two entries, which share a group and so have no separator between
        // them.
        if (ui.miViewItems->isChecked())
            group({{menuNormalView, {}, {}}, {menuLittlePlanet, {}, {}}});
        // The order of these checks is the order of the entries, so the custom item comes after
        // the views and before the gyroscope. Its caption and action are taken as typed, even if
        // empty.
        if (ui.miCustomItemBox->isChecked())
            group({{menuCustom, wide(ui.miCaptionEdit->text()), wide(ui.miActionEdit->toPlainText())}});
        if (ui.miGyroControl->isChecked())
            group({{menuGyroscope, {}, {}}});
        // The entries are filled from their own boxes even when AddContextMenu is off; that flag
        // travels separately.
        if (ui.miAbout->isChecked())
            group({{menuAbout, {}, {}}});

        s.AddVrMode = ui.vrModeBox->isChecked();
        s.VrGamepadEnabled = ui.vrGamepadBox->isChecked();
        s.VrDisplayType = ui.vrDisplayType->currentIndex();
        s.AddGallery = ui.addGalleryBox->isChecked();
        s.GalleryButtons = ui.galleryNavBox->currentIndex();
        s.GalleryPosition = ui.thumbnailPositionBox->currentIndex();
        s.GalleryThumbnailVisible = ui.galleryThumbsVisible->isChecked();
        s.AddOrientation = ui.addOrientationBox->isChecked();
        s.PositionNorth = ui.positionNorthBox->isChecked();
        s.OrientationElement = ui.orientationBox->currentIndex();
        s.OrientationElementPosition = ui.orientationPositionBox->currentIndex();
        s.AddMap = ui.addMapBox->isChecked();
        s.MapPosition = ui.mapPositionBox->currentIndex();
        s.MapType = ui.mapTypeBox->currentIndex();
        // Plain text here; only the preset file holds the key as base64.
        s.GmAPIKey = wide(ui.gmApiKeyBox->currentText());
        s.MapZoom = ui.gmZoomBox->value();
        s.MapVisible = ui.mapVisibleBox->isChecked();
        s.MapHideOnMarker = ui.mapHideBox->isChecked();
        s.MapRadar = ui.mapRadarBox->isChecked();
        s.MapZoomControls = ui.mapZoomControlBox->isChecked();
        s.MapTypeControls = ui.mapTypeControlBox->isChecked();
    }
    // The start view has its own target, so it can be fetched without the settings or the record.
    if (fov) {
        fov->HFovMin = ui.hfovMin->value();
        fov->HFovMax = ui.hfovMax->value();
        fov->Pan = ui.pan->value();
        fov->Tilt = ui.tilt->value();
        fov->HFov = ui.hfov->value();
    }
}

} // namespace cbl
