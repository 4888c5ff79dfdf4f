#pragma once
// Edits one camera of the camera database: the names shown, the EXIF make and
// model that identify it, and the focal data that give an image's 35 mm
// equivalent. The dialog works on its own copy of the record; the caller writes
// the fields before running it and reads them back after OK.
#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace cbl {
struct _digicam;
}

class Ui_CamEditDialog {
    Q_DECLARE_TR_FUNCTIONS(CamEditDialog)

public:
    QLabel* label = nullptr;
    QLabel* textLabel = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* makeEdit = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* modelEdit = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* label_6 = nullptr;
    QComboBox* inputBox = nullptr;
    QFrame* line = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_10 = nullptr;
    QDoubleSpinBox* min35Edit = nullptr;
    QLabel* label_14 = nullptr;
    QLabel* label_11 = nullptr;
    QDoubleSpinBox* max35Edit = nullptr;
    QLabel* label_15 = nullptr;
    QFrame* line_2 = nullptr;
    QLabel* label_18 = nullptr;
    QLabel* label_12 = nullptr;
    QDoubleSpinBox* minEdit = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* label_13 = nullptr;
    QDoubleSpinBox* maxEdit = nullptr;
    QLabel* label_17 = nullptr;
    QWidget* page_2 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_9 = nullptr;
    QDoubleSpinBox* factorEdit = nullptr;
    QWidget* page_3 = nullptr;
    QLabel* label_19 = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* eMakeEdit = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* eModelEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
using CamEditDialog = Ui_CamEditDialog;
}

class CamEditDialog : public QDialog, private Ui::CamEditDialog {
    Q_OBJECT
public:
    explicit CamEditDialog(QWidget* parent);

    // The record, in the order of the database entry's fields. Texts are Latin-1 bytes.
    std::string make;
    std::string model;
    std::string eMake;
    std::string eModel;
    double minFocal = 0.0;
    double maxFocal = 0.0;
    double min35 = 0.0;
    double max35 = 0.0;
    double factor = 1.0;
    int inputMode = 0;

    void setRecord(const cbl::_digicam& camera);
    void getRecord(cbl::_digicam& camera) const;

    // Shows the dialog modally; a test replaces it through runHook.
    int run();
    static inline std::function<int(CamEditDialog&)> runHook;

public Q_SLOTS:
    void inputBoxIndexChanged(int index);
    void okQuery();

protected:
    void showEvent(QShowEvent* event) override;
};
