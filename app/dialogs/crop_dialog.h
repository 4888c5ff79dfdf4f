#pragma once
// Edits the crop circles of circular-fisheye images in place: a strip of thumbnails, one image
// on a zoomable canvas with its circle, dragged or typed, for one image or all of its size.
// On show the missing circles are detected and the circles remembered in savedCrops; after a
// cancel the caller writes savedCrops back.
#include "app/dialogs/ui_crop_dialog.h"
#include "engine/imaging/buffers/circular_crop.h"

#include <QDialog>
#include <QFont>

#include <string>
#include <vector>

class QTableWidgetItem;

namespace cbl {
class CropRenderer;
class InputImage;
class InputImages;
class PanoImage;
class PanoramaBase;
} // namespace cbl

class CropDialog : public QDialog, public Ui::CropDialog {
    Q_OBJECT
public:
    cbl::PanoramaBase* document = nullptr; // not owned
    std::vector<cbl::_CircularCrop> savedCrops;
    cbl::CropRenderer* renderer = nullptr; // owned
    int zoomStep = 15;                     // 15 = 100 %
    bool fitView = false;
    int wheelDelta = 0;
    int startImage = 0;
    std::vector<std::wstring> imageTitles;
    cbl::PanoImage* workImage = nullptr; // owned full-size copy of the shown image
    int currentImage = -1;
    QFont thumbFont;

    // The circle detection run on show; tests count or replace it.
    static void (*detectCrops)(cbl::InputImages& images);
    // Fills a copy whose full-size source holds no pixels: reload and history replay.
    static void (*loadFullPixels)(cbl::PanoImage* copy, cbl::InputImage* image, cbl::PanoramaBase* document);

    CropDialog(QWidget* parent, cbl::PanoramaBase* document);
    ~CropDialog() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void ChangeImage(int index);
    void UpdateZoom();
    void UpdateControls();
    QTableWidgetItem* createThumbItem(cbl::PanoImage* image, const QString& title, QTableWidget* table, int number);

    // Image pixels per canvas pixel at a zoom step (1 .. 30; 15 is 1:1).
    static double zoomFactor(int step);

public slots:
    void on_imgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_resetAllButton_clicked();
    void on_removeButton_clicked();
    void on_zoomInButton_clicked();
    void on_zoomOutButton_clicked();
    void on_rSizeButton_clicked();
    void on_fitButton_clicked();
    void on_cxEdit_valueChanged(double value);
    void on_cyEdit_valueChanged(double value);
    void on_radiusEdit_valueChanged(double value);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // The shown image when its index is valid, else null.
    cbl::InputImage* shownInput() const;
    // The shown image's crop to every image whose preview has the shown one's size, unless
    // only this image is to change.
    void propagateCrop();
    void setShownCrop(const cbl::_CircularCrop& crop);
    void fitOff();
    void updateCanvas(bool repaintNow);
    // Drag handling of the canvas viewport.
    void canvasPress(QMouseEvent* event);
    void canvasMove(QMouseEvent* event);
    void canvasWheel(QWheelEvent* event);
};
