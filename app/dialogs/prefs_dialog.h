#pragma once
// The preferences dialog. Stand-in: the form's objects the main window sets up before running
// it, the camera table's model and an OK and a Cancel button; its pages, the reading of the
// settings and their writing back come with the dialog itself.
// run() shows it modally (unattended: rejected at once); a test replaces it through runHook.
#include <QDialog>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
namespace cbl {
class CamDB;
}

class Ui_PrefsDialog {
public:
    QListWidget* catList = nullptr;
    QStackedWidget* tabWidget = nullptr;
    QWidget* generalSheet = nullptr;
    QWidget* tempSheet = nullptr;
    QComboBox* langBox = nullptr;
    QLabel* themeLabel = nullptr;
    QComboBox* themeBox = nullptr;
    QGroupBox* showDialogsBox = nullptr;
    QWidget* showDialogsContents = nullptr;
    QComboBox* blendingBox = nullptr;
    QComboBox* detectionBox = nullptr;
    QComboBox* srPreviewSizeBox = nullptr;
    QLabel* autoStrongDistortionLabel = nullptr;
    QTableView* camGrid = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class PrefsDialog : public QDialog, public Ui_PrefsDialog {
    Q_OBJECT
public:
    explicit PrefsDialog(QWidget* parent);

    cbl::CamDB* camDB = nullptr;          // the dialog's copy of the camera database; null until shown
    QStandardItemModel* camModel = nullptr; // of camGrid, owned by the dialog

    int run();
    static inline std::function<int(PrefsDialog&)> runHook;

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    // Folds (off) or unfolds the group of dialogs that may be shown again.
    void showDialogsBox_toggled(bool on);
    // The hint labels' colours for the light or dark theme.
    void updateStyle();
};
