/*
 * Declares the widgets of the page, which stay null until setupUi creates them as children of the
 * widget it is given.
 */
#pragma once
// The form of the details panel's page.
#include <QCoreApplication>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

class Ui_detailsWidget {
    // Gives this class, which is no QObject, a static tr() with the context "detailsWidget", the
    // same one retranslateUi passes to translate. Both have to match the context in the
    // translation files.
    Q_DECLARE_TR_FUNCTIONS(detailsWidget)

public:
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* detailsBox = nullptr;
    QLabel* label = nullptr;
    QLabel* tileLabel2 = nullptr;
    QPushButton* tilePrevButton = nullptr;
    QPushButton* tileNextButton = nullptr;
    QLabel* tileLabel = nullptr;
    QPushButton* tilesNullButton = nullptr;
    QPushButton* tilesResetButton = nullptr;
    QCheckBox* tileDiffBox = nullptr;
    QPushButton* tileUpButton = nullptr;
    QPushButton* tileResetButton = nullptr;
    QPushButton* tileDownButton = nullptr;
    QPushButton* tileRightButton = nullptr;
    QPushButton* tileLeftButton = nullptr;

    void setupUi(QWidget* detailsWidget);
    void retranslateUi(QWidget* detailsWidget);
};
