#pragma once
// The editing dialogs the edit-mode commands set up and run: the control-point editor (in its
// own files), the mask editor and the location dialog. For now the objects and fields the commands use and
// the results they read after running; their panels and drawing come with the dialogs.
// run() shows the dialog modally; a test replaces it through runHook.
#include "app/dialogs/keypoint_editor_dialog.h"
#include "engine/imaging/metadata/location_information.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTableView;
class QWidget;
namespace cbl {
class ColorManagement;
class KeypointEditorMgr;
class PanoImage;
class PanoramaBase;
class PanoramaMultiRow;
} // namespace cbl

class MaskDialog : public QDialog {
    Q_OBJECT
public:
    explicit MaskDialog(QWidget* parent);

    QLabel* infoLabel = nullptr;
    QWidget* leftPanel = nullptr;
    QWidget* rightPanel = nullptr;
    QScrollBar* brushSizeBar = nullptr;
    QComboBox* brushShapeBox = nullptr;
    QCheckBox* controlPointsBox = nullptr;

    cbl::PanoramaBase* document = nullptr;
    int leftImage = 0;   // the image of the left panel
    int rightImage = -1; // none: the right panel is inactive
    bool controlPointsBefore = false;

    int run();
    static inline std::function<int(MaskDialog&)> runHook;

    // Paints image into thumb as a centred, nearest-sample thumbnail on the background colour
    // (0xAARRGGBB), through the display transform when colours is given. An image without
    // pixels leaves the plain background.
    static void createThumbImage(cbl::ColorManagement* colours, cbl::PanoImage* image, QImage& thumb,
                                 unsigned int background);
};

class LocationDialog : public QDialog {
    Q_OBJECT
public:
    explicit LocationDialog(QWidget* parent);

    QLabel* textLabel = nullptr;
    QLineEdit* longitudeEdit = nullptr;
    QLineEdit* latitudeEdit = nullptr;
    cbl::LocationInformation location;

    int run();
    static inline std::function<int(LocationDialog&)> runHook;
};

