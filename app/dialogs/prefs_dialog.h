/*
 * Holds the form and the dialog built on it. Ui_PrefsDialog keeps the pointers to the controls:
 * setupUi creates and connects them, and retranslateUi gives them their texts. PrefsDialog
 * inherits the form next to QDialog, so its methods and slots reach the controls as plain members,
 * and the same object is what setupUi expects as its argument. setupUi has to run once, before a
 * method or slot touches a control. Slots are tied to controls by name at run time, so renaming
 * either side alone cuts the link without a compile error.
 */
#pragma once
// The preferences: program-wide settings held in memory (globalConfig and its stitch defaults,
// the single-row detail search, colour management, the language) and the camera database.
// The dialog loads the controls on every show and writes them back on OK; the camera list is
// edited on a copy that OK saves. The main window builds the form and runs the dialog.
#include <QCoreApplication>
#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

// Forward declarations are enough because only pointers to these types occur here. A source file
// that calls into the controls has to include their Qt headers itself.
class ClickableLabel;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class QTreeView;
class QVBoxLayout;
namespace cbl {
class CamDB;
}

class Ui_PrefsDialog {
    // Gives the form a static tr() with the context "PrefsDialog". The context must match the one
    // in the translate() calls of retranslateUi, or the lookup finds nothing and the German source
    // text appears. The macro ends in a private section, so the public label after it is needed.
    Q_DECLARE_TR_FUNCTIONS(PrefsDialog)

public:
    // The pointers are null until setupUi has run. They own nothing: the Qt parent of each widget
    // deletes it, down from the dialog.
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget_6 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widget_8 = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    QLabel* headerLabel = nullptr;
    QListWidget* catList = nullptr;
    QGroupBox* groupBox_8 = nullptr;
    QVBoxLayout* verticalLayout_10 = nullptr;
    // A stack without tabs of its own. Its page index follows the order of the rows in catList.
    QStackedWidget* tabWidget = nullptr;

    QWidget* tempSheet = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* widget_7 = nullptr;
    QLabel* headerLabel1 = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* winTempRadio = nullptr;
    QRadioButton* userTempRadio = nullptr;
    QLineEdit* dirEdit = nullptr;
    QPushButton* dirButton = nullptr;
    QLabel* memLabel = nullptr;
    QGroupBox* groupBox_7 = nullptr;
    QLabel* themeLabel = nullptr;
    QComboBox* themeBox = nullptr;
    QCheckBox* projectDialogBox = nullptr;
    QLabel* label_12 = nullptr;
    QComboBox* langBox = nullptr;
    QGroupBox* showDialogsBox = nullptr;
    QCheckBox* viewpointNotice = nullptr;
    QCheckBox* polygonNotice = nullptr;
    QCheckBox* imageSizeNotice = nullptr;
    QCheckBox* fisheyeNotice = nullptr;
    QCheckBox* updateNotice = nullptr;

    QWidget* importExportSheet = nullptr;
    QLabel* headerLabel1_2 = nullptr;
    QCheckBox* exifRotateBox = nullptr;
    QCheckBox* keepExifBox = nullptr;
    QCheckBox* exportAsImportDirBox = nullptr;
    QCheckBox* saveImportNameBox = nullptr;
    QCheckBox* photosphereBox = nullptr;

    QWidget* renderSheet = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QWidget* widget_9 = nullptr;
    QLabel* headerLabel1_3 = nullptr;
    QTabWidget* stitchTab = nullptr;
    QWidget* multiRowSheet = nullptr;
    QLabel* detectionLabel = nullptr;
    QComboBox* detectionBox = nullptr;
    QCheckBox* autoOptimizeBox = nullptr;
    QLabel* label_9 = nullptr;
    QComboBox* optimizeBoxRegular = nullptr;
    QLabel* label_10 = nullptr;
    QComboBox* optimizeBoxFisheye = nullptr;
    QCheckBox* autoStrongDistortionBox = nullptr;
    ClickableLabel* autoStrongDistortionLabel = nullptr;
    QLabel* label_11 = nullptr;
    QRadioButton* mrBlendAdaptiveBox = nullptr;
    QRadioButton* mrBlendAdaptiveMPBox = nullptr;
    QSpinBox* blendMPEdit = nullptr;
    QLabel* blendPixelLabel = nullptr;
    QRadioButton* mrBlendStaticBox = nullptr;
    QWidget* singleRowSheet = nullptr;
    QGroupBox* groupBox_5 = nullptr;
    QLabel* label_4 = nullptr;
    QSlider* minOverlapBar = nullptr;
    QLabel* minOverlapLabel = nullptr;
    QLabel* label_5 = nullptr;
    QSlider* maxOverlapBar = nullptr;
    QLabel* maxOverlapLabel = nullptr;
    QLabel* label_6 = nullptr;
    QSlider* vertOffsetBar = nullptr;
    QLabel* vertOffsetLabel = nullptr;
    QGroupBox* groupBox_6 = nullptr;
    QLabel* label_7 = nullptr;
    QSlider* iterBar = nullptr;
    QLabel* iterLabel = nullptr;
    QLabel* label_8 = nullptr;
    QSlider* minTileBar = nullptr;
    QLabel* minTileLabel = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* blendingBox = nullptr;
    QLabel* label_3 = nullptr;
    QComboBox* srPreviewSizeBox = nullptr;
    QGroupBox* exposureBox = nullptr;
    QCheckBox* expCorrectBox = nullptr;
    QCheckBox* expMatchBox = nullptr;
    QCheckBox* wbMatchBox = nullptr;
    QWidget* widget_4 = nullptr;
    QCheckBox* useExifBox = nullptr;

    QWidget* dbSheet = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QWidget* widget_10 = nullptr;
    QLabel* headerLabel1_4 = nullptr;
    QTreeView* camGrid = nullptr;
    QWidget* widget_2 = nullptr;
    QPushButton* addCamButton = nullptr;
    QPushButton* editCamButton = nullptr;
    QPushButton* deleteCamButton = nullptr;
    QWidget* trademarkWidget = nullptr;
    QLabel* label = nullptr;

    QWidget* cmsSheet = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QWidget* widget_11 = nullptr;
    QLabel* headerLabel1_5 = nullptr;
    QCheckBox* CMSBox = nullptr;
    QLabel* monitorCMSLabel = nullptr;
    QComboBox* monitorCMSBox = nullptr;
    QLabel* monitorProfileLabel = nullptr;
    QLabel* monitorProfileLabel_2 = nullptr;

    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout_8 = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// QDialog has to stay the first base class, as moc expects the QObject branch first.
class PrefsDialog : public QDialog, public Ui_PrefsDialog {
    Q_OBJECT
public:
    explicit PrefsDialog(QWidget* parent);
    ~PrefsDialog() override;

    cbl::CamDB* camDB = nullptr;            // the dialog's copy of the camera database; null until shown
    QStandardItemModel* camModel = nullptr; // of camGrid, owned by the dialog

    int run();
    // Static, so one hook serves every dialog in the program and stays set until it is cleared.
    // Calling an empty std::function throws, so test it first.
    static inline std::function<int(PrefsDialog&)> runHook;
    // Seams for the tests: the switch to the configured temporary folder (VexoraQT::UpdateTempDir)
    // and the free bytes on a folder's drive (cbl::freeSpaceOnDrive). Null: the real ones.
    static inline std::function<bool(int* fellBack)> updateTempDir;
    static inline std::function<int64_t(const std::wstring& folder)> freeSpace;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void FormInit();
    void UpdateMemLabel();
    void UpdateCamGrid(int row);
    // The header's colour for the light or dark theme.
    void updateStyle();

public Q_SLOTS:
    // OK is also connected to QDialog::accept, and that connection is made first. The dialog is
    // therefore already hidden, with its result set, when this slot runs.
    void on_buttonBox_accepted();
    // Called for OK and Cancel as well as for RestoreDefaults, so the button has to be checked.
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_CMSBox_stateChanged(int);
    void on_monitorCMSBox_currentIndexChanged(int);
    void on_themeBox_currentIndexChanged(int);
    void on_langBox_currentIndexChanged(int);
    // The three blend buttons exclude each other, so one change of choice emits toggled twice:
    // false from the button left and true from the one chosen.
    void on_mrBlendAdaptiveBox_toggled(bool);
    void on_mrBlendAdaptiveMPBox_toggled(bool);
    void on_mrBlendStaticBox_toggled(bool);
    void on_addCamButton_clicked();
    void on_editCamButton_clicked();
    void on_deleteCamButton_clicked();
    void on_winTempRadio_clicked();
    void on_userTempRadio_clicked();
    void on_dirButton_clicked();
    // Qt emits valueChanged for a real change only. Setting a slider to the value it already has
    // does not reach these slots, so a label that depends on them stays as it was.
    void on_minOverlapBar_valueChanged(int value);
    void on_maxOverlapBar_valueChanged(int value);
    void on_vertOffsetBar_valueChanged(int value);
    void on_minTileBar_valueChanged(int value);
    void on_iterBar_valueChanged(int value);
    // Fires on Return and also when the field loses the focus, for example because the user clicks
    // another control that takes it.
    void on_dirEdit_editingFinished();
    void on_tabWidget_currentChanged(int);
    void on_autoStrongDistortionLabel_clicked();
    // currentRow is -1 when the list has no current row.
    void on_catList_currentRowChanged(int currentRow);
    // Folds (off) or unfolds the group of notices that may be shown again.
    void showDialogsBox_toggled(bool on);
    void on_stitchTab_currentChanged(int);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateTempControls();
    void updateCmsControls();
    void factoryReset();
    void applyCameras();
    // The program folder's camera file follows the list when that keeps all its entries.
    static void updateProgramCameras(cbl::CamDB& db);
};
