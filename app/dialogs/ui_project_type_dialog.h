#pragma once
// The form of the project type dialog (the strip, the texts over it, five task buttons and
// the check box), hand-written as Designer would have it.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class Ui_ProjectTypeDialog {
public:
    QLabel* label = nullptr;
    QLabel* headLabel2 = nullptr;
    QLabel* Desc = nullptr;
    QGroupBox* groupBox = nullptr;
    QPushButton* multiRowButton = nullptr;
    QPushButton* singleRowButton = nullptr;
    QPushButton* documentButton = nullptr;
    QPushButton* importPanoImageButton = nullptr;
    QPushButton* projectButton = nullptr;
    QCheckBox* dontShowBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class ProjectTypeDialog : public Ui_ProjectTypeDialog {};
} // namespace Ui
