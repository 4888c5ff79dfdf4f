#pragma once
// The mask editor: one or two panels, each showing a working copy of an input image whose
// transparency holds the mask while it is painted. A panel hands the mask back to its image
// whenever it leaves that image and when the dialog closes; the first mask an image had is
// kept so that anything but OK puts it back. The caller sets document, the start images,
// controlPointsBefore and the brush controls before run().
#include "app/dialogs/ui_mask_dialog.h"
#include "engine/imaging/buffers/mask.h"

#include <QDialog>
#include <QFont>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QTableWidgetItem;
class QWheelEvent;
namespace cbl {
class ColorManagement;
class InputImage;
class MaskRenderer;
class PanoImage;
class PanoramaBase;
} // namespace cbl

class MaskDialog : public QDialog, public Ui::MaskDialog {
    Q_OBJECT
public:
    struct MaskPanel {
        bool isLeft = false;
        cbl::MaskRenderer* renderer = nullptr; // owned by the dialog
        cbl::PanoImage* image = nullptr;       // working copy; shared when both panels show one image
        cbl::InputImage* inputImage = nullptr;
        int index = -1;
        ScrollCanvasWidget* canvas = nullptr;
    };
    struct MaskBackup {
        bool saved = false;
        std::unique_ptr<cbl::BinaryImage> mask; // the mask before the dialog replaced it
    };

    MaskPanel leftSide, rightSide;
    cbl::PanoramaBase* document = nullptr; // not owned
    int leftImage = 0;                     // start image of the left panel
    int rightImage = -1;                   // start image of the right panel; -1 none
    bool controlPointsBefore = false;      // the document's option when the dialog opened
    int zoomStep = 15;                     // 15 = 100 %
    bool fitView = false;
    int wheelDelta = 0;
    std::vector<MaskBackup> backups;
    std::vector<std::wstring> names;
    std::vector<bool> modified;
    QFont thumbFont;

    // Shared by every mask editor of the run.
    static inline cbl::Mask maskClipboard;
    // Re-aligns the document after the closing question's Yes; tests record it.
    static std::function<void()> realign;

    explicit MaskDialog(QWidget* parent);
    ~MaskDialog() override;

    int run();
    static inline std::function<int(MaskDialog&)> runHook;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void ChangeImage(int index, MaskPanel& panel);
    void UpdateZoom();
    // Both brushes from the slider and the left image's diagonal.
    void updateBrushSize();
    QTableWidgetItem* createThumbItem(cbl::PanoImage* image, const QString& name, QTableWidget* table, int number,
                                      bool hasMask);

    // Paints image into thumb as a centred, nearest-sample thumbnail on the background colour
    // (0xAARRGGBB), through the display transform when colours is given. An image without
    // pixels leaves the plain background.
    static void createThumbImage(cbl::ColorManagement* colours, cbl::PanoImage* image, QImage& thumb,
                                 unsigned int background);
    // Magnification of a zoom step (1 .. 30; 15 is 1:1).
    static double magnification(int step);
    // Brush size for a slider value on an image (none: null).
    static int brushSizeFor(int value, const cbl::PanoImage* image);

    void maskDlgKeyPressed(QKeyEvent* event, bool right);
    void copyMask(MaskPanel& panel);
    void pasteMask(MaskPanel& panel);
    void deleteMask(MaskPanel& panel);
    void fillMask(MaskPanel& panel);
    void loadMask(MaskPanel& panel);
    void saveMask(MaskPanel& panel);

public slots:
    void on_leftImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_rightImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_colorMaskBox_currentIndexChanged(int index);
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_zoomInButton_clicked();
    void on_zoomOutButton_clicked();
    void on_rSizeButton_clicked();
    void on_fitButton_clicked();
    void on_leftCopyButton_clicked();
    void on_leftPasteButton_clicked();
    void on_leftLoadButton_clicked();
    void on_leftSaveButton_clicked();
    void on_leftFillButton_clicked();
    void on_leftDeleteButton_clicked();
    void on_rightCopyButton_clicked();
    void on_rightPasteButton_clicked();
    void on_rightLoadButton_clicked();
    void on_rightSaveButton_clicked();
    void on_rightFillButton_clicked();
    void on_rightDeleteButton_clicked();
    void on_singleViewButton_clicked();
    void on_dualViewButton_clicked();
    void on_splitter_splitterMoved(int pos, int index);
    void on_brushSizeBar_valueChanged(int value);
    void on_brushShapeBox_currentIndexChanged(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool closed_ = false;

    MaskPanel& other(MaskPanel& panel) { return &panel == &leftSide ? rightSide : leftSide; }
    bool rightShown() const { return !rightPanel->isHidden(); }
    void repaintCanvases();
    void setModified(const MaskPanel& panel);
    // Sets every transparency value of the panel's copy: masked or not.
    void setAllMask(MaskPanel& panel, bool masked);
    void fitOff();
    cbl::PanoImage* workingCopyOf(int index);
    void canvasMouse(MaskPanel& panel, QMouseEvent* event);
    void pointerFeedback(MaskPanel& panel, const QPoint& position);
    void mirrorCross(MaskPanel& panel, double x, double y);
    void canvasLeave(MaskPanel& panel);
    bool canvasWheel(QWheelEvent* event);
    void settleControlPoints();
};
