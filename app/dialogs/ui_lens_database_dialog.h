#pragma once
// The form of the lens database dialog: a heading, the name under which the current lens is
// stored, the summary of the shown lens, the list of stored lenses and the buttons.
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

class Ui_LensDatabaseDialog {
    Q_DECLARE_TR_FUNCTIONS(LensDatabaseDialog)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* settingName = nullptr;
    QPushButton* saveButton = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QLabel* parametersLabel = nullptr;
    QGroupBox* groupBox = nullptr;
    QListWidget* settingsList = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* loadButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class LensDatabaseDialog : public Ui_LensDatabaseDialog {};
} // namespace Ui
