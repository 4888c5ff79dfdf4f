#pragma once
// The hotspot panel's form: the buttons that create, replace, configure and delete hotspots
// and lens flares, and the selected hotspot's link or info texts, colours and projection.
#include <QCoreApplication>
#include <QtGlobal>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

class Ui_hotspotsWidget {
    Q_DECLARE_TR_FUNCTIONS(hotspotsWidget)

public:
    QAction* actionHotspotFromFile;
    QAction* actionLastUsed1;
    QAction* actionLastUsed2;
    QAction* actionLastUsed3;
    QAction* actionLastUsed4;
    QGroupBox* hotspotsBox;
    QPushButton* newHSButton;
    QPushButton* newLFButton;
    QPushButton* delHSButton;
    QPushButton* lfFormButton;
    QPushButton* hsConfigButton;
    QPushButton* hsFormButton;
    QGroupBox* hotspotPropBox;
    QRadioButton* hsTypeLink;
    QRadioButton* hsTypeInfo;
    QStackedWidget* stackedHsTypes;
    QWidget* page;
    QWidget* page_2;
    QLabel* hsUrlLabel;
    QLineEdit* hsUrlEdit;
    QLabel* hsTargetLabel;
    QComboBox* hsTargetEdit;
    QLabel* hsEffectLabel;
    QComboBox* hsEffectBox;
    QLabel* hsInfoBoxLabel;
    QPlainTextEdit* hsInfoBoxEdit;
    QLabel* hsBorderLabel;
    QPushButton* hsBorderButton;
    QLabel* hsColorLabel;
    QPushButton* hsColorButton;
    QLabel* hsProjectionLabel;
    QComboBox* hsProjectionBox;
    QLabel* hsTooltipLabel;
    QPlainTextEdit* hsTooltipEdit;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

namespace Ui {
class hotspotsWidget : public Ui_hotspotsWidget {};
} // namespace Ui
