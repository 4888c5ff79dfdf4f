#pragma once
// The lens of one image group: focal length, lens type, distortion and vignetting. For now the
// form objects and the values its caller fills and reads back; the conversions between focal
// length and field of view and the lens database come with the dialog.
// run() shows the dialog modally; a test replaces it through runHook.
#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QWidget;
namespace cbl {
class InputImage;
class PanoramaBase;
} // namespace cbl

struct lensDBEntry {
    std::wstring name;
    double focalLength = 35.0;
    int lensType = 0; // 0 rectilinear, 1 full-frame fisheye, 2 circular fisheye
    int spare1 = 0;
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    double xShift = 0.0, yShift = 0.0;
    int spare2 = 0;
    double v1 = 0.0, v2 = 0.0, v3 = 0.0;
};

class LensParametersDialog : public QDialog {
    Q_OBJECT
public:
    LensParametersDialog(QWidget* parent, cbl::PanoramaBase* document);

    QLabel* Desc = nullptr;
    QWidget* mainWidget = nullptr;
    QGroupBox* focalLengthBox = nullptr;
    QCheckBox* distortionCheck = nullptr;
    QDoubleSpinBox* focalLength = nullptr;
    QComboBox* lensCombo = nullptr;
    QGroupBox* distortionBox = nullptr;
    QDoubleSpinBox* aEdit = nullptr;
    QDoubleSpinBox* bEdit = nullptr;
    QDoubleSpinBox* cEdit = nullptr;
    QDoubleSpinBox* dEdit = nullptr;
    QDoubleSpinBox* xShiftEdit = nullptr;
    QDoubleSpinBox* yShiftEdit = nullptr;
    QGroupBox* vignettingBox = nullptr;
    QCheckBox* vignettingCheck = nullptr;
    QGroupBox* vignettingParametersBox = nullptr;
    QDoubleSpinBox* v1Edit = nullptr;
    QDoubleSpinBox* v2Edit = nullptr;
    QDoubleSpinBox* v3Edit = nullptr;

    cbl::PanoramaBase* document = nullptr;
    cbl::InputImage* groupImage = nullptr;
    int lensGroup = 0;
    bool updating = false;
    lensDBEntry lens; // the dialog's truth; the controls show it

    // Shows lens in the controls.
    void updateValueControls();
    int run();
    static inline std::function<int(LensParametersDialog&)> runHook;

public Q_SLOTS:
    void distortionBox_toggled(bool on);
    void vignettingParametersBox_toggled(bool on);
};
