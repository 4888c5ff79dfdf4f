#pragma once
// The modeless dialog of a panorama import, where the user gives projection, field of view,
// vertical range and horizon of an image that carries no panorama properties. Every change goes
// into the document at once; closing the dialog finishes the import.
#include <QCoreApplication>
#include <QDialog>

class MDIChildWin;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
namespace cbl {
class PanoramaBase;
}

class Ui_PanoImportDialog {
    Q_DECLARE_TR_FUNCTIONS(PanoImportDialog)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QLabel* label = nullptr;
    QLabel* textLabel = nullptr;
    QWidget* propertiesWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QGroupBox* propertiesBox = nullptr;
    QLabel* label_3 = nullptr;
    QRadioButton* typeButton1 = nullptr;
    QRadioButton* typeButton2 = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* projectionBox = nullptr;
    QLabel* label_4 = nullptr;
    QDoubleSpinBox* hfovEdit = nullptr;
    QLabel* label_5 = nullptr;
    QDoubleSpinBox* vfovEdit = nullptr;
    QFrame* line = nullptr;
    QLabel* label_6 = nullptr;
    QDoubleSpinBox* minTiltEdit = nullptr;
    QLabel* label_10 = nullptr;
    QDoubleSpinBox* maxTiltEdit = nullptr;
    QLabel* horizonLabel = nullptr;
    QSpinBox* horizonEdit = nullptr;
    QWidget* widget_4 = nullptr;
    QPushButton* horizonButton = nullptr;
    QWidget* widget_3 = nullptr;
    QPushButton* closeButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class PanoImportDialog : public QDialog, public Ui_PanoImportDialog {
    Q_OBJECT
public:
    explicit PanoImportDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    ~PanoImportDialog() override = default;

    void setDocument(MDIChildWin* window, cbl::PanoramaBase* document);
    // The controls from the document; the sender's own value is left as the user typed it.
    void FormUpdate(QObject* sender);

    MDIChildWin* window = nullptr;
    cbl::PanoramaBase* document = nullptr;
    bool horizonFlag = false; // continue with horizon straightening rather than cropping

public slots:
    void on_closeButton_clicked();
    void on_typeButton1_clicked();
    void on_typeButton2_clicked();
    void on_projectionBox_currentIndexChanged(int index);
    void on_hfovEdit_valueChanged(double value);
    void on_vfovEdit_valueChanged(double value);
    void on_minTiltEdit_valueChanged(double value);
    void on_maxTiltEdit_valueChanged(double value);
    void on_horizonEdit_valueChanged(int value);
    void on_modeWidget_currentChanged(int index);
    void on_horizonButton_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs the document's field of view, the form and the view after a change.
    void finishChange(QObject* sender);
    // Both tilt slots: the edited tilt is set, the other kept a degree away.
    void tiltChanged(bool minimum, double value);
};
