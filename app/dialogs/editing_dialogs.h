#pragma once
// The editing dialogs the edit-mode commands set up and run: the control-point editor, the
// mask editor (mask_dialog.h) and the location dialog. For now the objects and fields the commands use and
// the results they read after running; their panels and drawing come with the dialogs.
// run() shows the dialog modally; a test replaces it through runHook.
#include "app/dialogs/location_dialog.h"
#include "app/dialogs/mask_dialog.h"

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

class KeypointEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeypointEditorDialog(QWidget* parent);
    ~KeypointEditorDialog() override;

    QLabel* infoLabel = nullptr;
    QLabel* keypointNumberLabel = nullptr;
    QTableView* kpView = nullptr;
    QTableView* linkView = nullptr;
    QWidget* leftPanel = nullptr;
    QWidget* rightPanel = nullptr;

    cbl::PanoramaMultiRow* document = nullptr;
    std::unique_ptr<cbl::KeypointEditorMgr> manager;
    int first = -1, second = -1;         // the pair asked for
    int nextFirst = -1, nextSecond = -1; // the pair to reopen with
    bool changed = false;                // control points were edited
    bool reopen = false;                 // open again with the next pair
    // The area tool stays chosen from one editor to the next.
    static inline bool areaButtonChecked = false;

    int run();
    static inline std::function<int(KeypointEditorDialog&)> runHook;
};


// The control-point editor while it is set up and run; the last one afterwards.
extern KeypointEditorDialog* kp_dlg;
