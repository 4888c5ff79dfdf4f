#pragma once
// The camera-RAW decoding settings with a zoomable preview of one RAW file decoded with them.
// It edits the program-wide RAW settings directly; the caller puts them back when the dialog
// is not accepted.
#include "app/dialogs/ui_raw_settings_dialog.h"
#include "app/views/render_host.h"

#include <QDialog>
#include <string>

class QAction;
class QLabel;

namespace cbl {
class ColorManagement;
class PanoImage;
} // namespace cbl

class RawSettingsDialog : public QDialog, public Ui::RawSettingsDialog, public cbl::PRenderHost {
    Q_OBJECT
public:
    static constexpr int kNoPosition = 2147483647;

    RawSettingsDialog(QWidget* parent, std::wstring fileName);
    ~RawSettingsDialog() override;

    // Decodes the preview again with the current settings; no preview when that fails.
    void OpenPreview();

    void renderCanvas(QImage& canvas, const QRect& dirty) override;
    void updateScrollBars() override;

    QLabel* zoomLabel = nullptr;
    QAction* fitAction = nullptr;
    QAction* rSizeAction = nullptr;
    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;
    cbl::PanoImage* previewImage = nullptr;
    cbl::ColorManagement* displayCms = nullptr;
    std::wstring fileName;
    double zoom = 1.0;
    int wheelDelta = 0;
    int lastMouseX = kNoPosition;
    int lastMouseY = kNoPosition;

public slots:
    void on_previewButton_clicked();
    void on_brightBar_valueChanged(int value);
    void on_brightEdit_valueChanged(double value);
    void on_resetButton_clicked();
    void on_okButton_clicked();
    void rSizeAction_triggered();
    void zoomOutAction_triggered();
    void zoomInAction_triggered();
    void fitAction_triggered();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolBar();
    void controlsFromSettings();
    void settingsFromControls();
    void fit();
    void redraw();
    void deletePreview();
};

// The keeps-the-edit-from-feeding-back flag of the brightness controls.
extern bool no_modify;
