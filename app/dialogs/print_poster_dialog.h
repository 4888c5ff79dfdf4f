#pragma once
// The poster print preview: one panorama image laid over a grid of printer pages, the pages
// to print chosen by their boxes, printed with cut marks, glue strips and an overlap.
// run() shows it modally (unattended: rejected at once); a test replaces it through runHook.
#include "app/dialogs/poster_layout.h"
#include "app/dialogs/ui_print_poster_dialog.h"
#include "app/views/render_host.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QMainWindow;
class QMenu;
class QPainter;
class QPrinter;
class ProgressDialog;

namespace cbl {
class PanoImage;
}

class PrintPosterDialog : public QDialog, public Ui::PrintPosterDialog, public cbl::PRenderHost {
    Q_OBJECT
public:
    // value: pages across for the first layout (0 or less keeps the placeholder placement).
    // icc: the image's colour profile (iccLength bytes, copied), or null.
    PrintPosterDialog(QWidget* parent, cbl::PanoImage* image, int value, void* displayTransform,
                      unsigned char* icc, int iccLength);
    ~PrintPosterDialog() override;

    cbl::PanoImage* image = nullptr;
    int value = 0; // the initial pages across
    void* displayTransform = nullptr;
    QByteArray iccProfile;

    PosterImageInfo* imageInfo = nullptr; // owned
    PosterLayout layout;
    QMenu* contextMenu = nullptr;
    QMainWindow* toolBarHost = nullptr;
    std::vector<QCheckBox*> pageBoxes; // row-major
    ProgressDialog* progressDialog = nullptr;
    QPrinter* printer = nullptr; // owned
    int zoom = 100;
    int canvasLeft = 0, canvasTop = 0, canvasRight = 0, canvasBottom = 0; // one page, canvas pixels
    int canvasOffsetX = 4, canvasOffsetY = 4;
    bool cutMarks = true;
    bool glueStrips = true;

    // The printer last used for posters in this run (its name), and whether it is to be used.
    static inline QString current_printerinfo;
    static inline bool qprinter_valid = false;
    static QPrinter* GetCurrentPrinter(const QString& name);

    int run();
    static inline std::function<int(PrintPosterDialog&)> runHook;

    void UpdatePageCount();
    void UpdatePageLabel();
    void UpdateImageControls();
    void UpdateBorderControls();
    void relayout(bool repaintNow);
    int checkedPages() const;

    void renderCanvas(QImage& canvas, const QRect& rect) override;
    void updateScrollBars() override;

    // Runs the printer setup on printer; a test answers it in place of Qt's dialog. Returns
    // the printer chosen (printer itself, or another one the caller then owns), null when
    // cancelled.
    static inline std::function<QPrinter*(QPrinter* printer, QWidget* parent)> setupHook;

public slots:
    void on_unitBox_currentIndexChanged(int index);
    void on_borderUnitBox_currentIndexChanged(int index);
    void on_leftBorderEdit_valueChanged(double value);
    void on_rightBorderEdit_valueChanged(double value);
    void on_topBorderEdit_valueChanged(double value);
    void on_bottomBorderEdit_valueChanged(double value);
    void on_widthEdit_valueChanged(double value);
    void on_heightEdit_valueChanged(double value);
    void on_bigger10Button_clicked();
    void on_smaller10Button_clicked();
    void on_pageWidthButton_clicked();
    void on_pageHeightButton_clicked();
    void on_positionBox_currentIndexChanged(int index);
    void on_cutMarkersBox_stateChanged(int state);
    void on_glueStripsBox_stateChanged(int state);
    void on_cancelAction_triggered();
    void on_zoomInAction_triggered();
    void on_zoomOutAction_triggered();
    void on_pageSizeAction_triggered();
    void on_printAction_triggered();
    void on_printerSetupAction_triggered();
    void on_selectAllPagesAction_triggered();
    void on_deselectPagesAction_triggered();
    void on_fillEdit_valueChanged(double value);
    void on_previewArea_customContextMenuRequested(const QPoint& point);
    void checkBox_stateChanged(int state);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildToolBar();
    void readSettings();
    void writeSettings();
    void rebuildPageBoxes();
    void borderChanged();
    void afterSizeChange();
    void afterStepChange();
    void afterFit();
    void borderChangedFields(int reduced);
    bool printPage(QPainter& painter, int column, int row);
    void sendShare(QPainter& painter, const cbl::_trect& source, const cbl::_trect& destination);
    void replacePrinter();
};
