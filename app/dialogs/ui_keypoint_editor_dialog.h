#pragma once
// The form of the control-point editor: the help text on top, the two image sides (a
// thumbnail row over a canvas each) with the zoom and tool bar under them, the tab widget
// with the link and point lists on the right and the buttons at the bottom.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

class ScrollCanvasWidget;

class Ui_KeypointEditorDialog {
    Q_DECLARE_TR_FUNCTIONS(KeypointEditorDialog)

public:
    QLabel* infoLabel = nullptr;
    QSplitter* splitter_2 = nullptr;
    QWidget* leftPanel = nullptr;
    QWidget* rightPanel = nullptr;
    QTableWidget* leftImgRow = nullptr;
    QTableWidget* rightImgRow = nullptr;
    ScrollCanvasWidget* leftImgPanel = nullptr;
    ScrollCanvasWidget* rightImgPanel = nullptr;
    QPushButton* fitButton = nullptr;
    QPushButton* rSizeButton = nullptr;
    QPushButton* zoomInButton = nullptr;
    QPushButton* zoomOutButton = nullptr;
    QLabel* zoomLabel = nullptr;
    QPushButton* pointButton = nullptr;
    QPushButton* areaButton = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* linkSheet = nullptr;
    QWidget* keypointSheet = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QTableView* linkView = nullptr;
    QPushButton* delLinkButton = nullptr;
    QPushButton* removeBadButton = nullptr;
    QPushButton* newControlPointsButton = nullptr;
    QPushButton* addImgLinksButton = nullptr;
    QLabel* cpInfoLabel = nullptr;
    QLabel* keypointNumberLabel = nullptr;
    QTableView* kpView = nullptr;
    QPushButton* delCPButton = nullptr;
    QPushButton* alignButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
