#pragma once
// The viewer settings pages of the export dialog: a category list beside one page per category.
// The form holds the controls; this class keeps what they stand for and reacts to them.
#include "ui_interactive_settings_widget.h"

#include <QPalette>
#include <QWidget>

#include <cstdint>
#include <string>

class QDialog;
class QEvent;
class QPushButton;
class QShowEvent;

namespace cbl {

struct ViewerProperties;
struct _ViewerSettings;
struct _FovSettings;
struct _VXAQTVRRecord;

class InteractiveSettingsWidget : public QWidget {
    Q_OBJECT
public:
    InteractiveSettingsWidget(QDialog* dialog, QWidget* parent, ViewerProperties& properties);
    ~InteractiveSettingsWidget() override;

    // Every control from Settings::aconfig, Settings::fovconfig and the record; also after a reset.
    void init();
    // The reverse of init: the pages into the settings, the start view and the record's page fields.
    void getValues(_ViewerSettings* settings, _FovSettings* fov, _VXAQTVRRecord* record);

    // Presets: one INI file each in the presets folder of the record's appDataDir.
    void initPresets();
    bool loadSetting(std::wstring name);
    bool saveSetting(std::wstring name);
    QString base64Encode(const QString& text);
    QString base64Decode(const QString& text);
    // A file or a folder.
    static bool FileExists(const QString& path);

    void updateStyle();
    void enableCatListItem(int row, bool enable);
    void updateButtonsForZoomImage(bool zoom);
    void updateAutoplayForZoomImage(bool zoom);
    void UpdateColorButton(QPushButton* button, const QColor& colour);
    void setScale(int percent);
    int getScale() const;
    void setJpegQuality(int quality);
    int getJpegQuality() const;
    void updateScaleLabels(int, int);
    void updateOrientationTab();
    void updateMapTab();
    void apiKeyWarning();

    Ui_interactivesettingswidget ui;
    QDialog* dialog;
    ViewerProperties& properties;
    uint32_t textColor = 0;
    uint32_t shadowColor = 0;
    uint32_t backgroundColor = 0;
    int32_t pageWidthPx = 0;
    int32_t pageHeightPx = 0;
    int32_t pageWidthPercent = 0;
    int32_t pageHeightPercent = 0;
    bool updating = false;
    QPalette noDataPalette;
    QPalette normalPalette;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_catList_currentRowChanged(int row);
    void on_tabWidget_currentChanged(int);
    void on_advancedBox_toggled(bool);
    void on_miCustomItemBox_toggled(bool);
    void on_titleEdit_textChanged(const QString&);
    void on_txtClrButton_clicked();
    void on_shadowClrButton_clicked();
    void on_bgClrButton_clicked();
    void on_logoImageButton_clicked();
    void on_soundFileButton_clicked();
    void on_soundFile_textChanged(const QString&);
    void on_pageSizeBox_stateChanged(int);
    void on_pageSizeUnit_currentIndexChanged(int);
    void on_pageWidthEdit_valueChanged(int);
    void on_pageHeightEdit_valueChanged(int);
    void on_scaleBox_currentIndexChanged(int);
    void on_previewButton_clicked();
    void on_addTBBox_toggled(bool);
    void on_hideToolbarBox_stateChanged(int);
    void on_addGyro_stateChanged(int);
    void on_contextMenuBox_toggled(bool);
    void on_galleryThumbsVisible_stateChanged(int);
    void on_mapVisibleBox_stateChanged(int);
    void on_orientationBox_currentIndexChanged(int);
    void on_editLocationButton_clicked();
    void on_editLocationButton_2_clicked();
    void on_addMapBox_toggled(bool);
    void on_mapTypeBox_currentIndexChanged(int);
    void on_gmApiKeyInfoButton_clicked();
    void on_settingsBox_currentIndexChanged(int);
    void on_saveSettingButton_clicked();
    void on_deleteSettingButton_clicked();

private:
    double dpiScale() const;
    bool zoomImage() const;
    bool fullSphere() const;
    void styleParts();
    void styleCategoryList();
    void addStoredMapsKey();
    void loadContextMenu(const _ViewerSettings& s);
    void setOrientationTips();
    QString presetsFolder() const;
    void readPreset(const std::wstring& file);
    void writePreset(const std::wstring& file);
    void chooseColor(uint32_t& member, QPushButton* button);
    void chooseFile(QLineEdit* target, const QString& caption, const QString& filter);
    void locationData(bool& hasPosition, bool& hasHeading) const;
    void editLocation();
};

} // namespace cbl
