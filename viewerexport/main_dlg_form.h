#pragma once
// The export dialog's form: the output row above the hosted settings widget and the buttons.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QComboBox>
#include <QVBoxLayout>
#include <QWidget>

class QDialog;

class Ui_MainDlg {
public:
    QVBoxLayout* verticalLayout;
    QWidget* outputWidget;
    QLabel* label;
    QLineEdit* filenameEdit;
    QLabel* label_2;
    QComboBox* typeBox;
    QPushButton* saveFileButton;
    QLabel* headerLabel1_4;
    QVBoxLayout* settingsFrameLayout;
    // Holds the settings pages; they scroll where the screen is lower than the dialog.
    QScrollArea* settingsScroll;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class MainDlg : public Ui_MainDlg {};
} // namespace Ui
