/*
 * Builds the colour-balance form: the shared helpers supply the preview above and the buttons
 * below, and the controls between them sit at fixed positions on widget_2. Texts are set once the
 * widgets exist, then fitted, and slots are connected last.
 */
#include "effects/dialogs/ui_balance_dialog.h"

#include "effects/dialogs/form_helpers.h"

#include <QCoreApplication>

using fx::placed;

namespace {

QSlider* shiftBar(QWidget* parent, const char* name, int y)
{
    QSlider* bar = placed(new QSlider(parent), name, 120, y, 149, 21);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(-100, 100);
    bar->setPageStep(20);
    bar->setTickPosition(QSlider::TicksBothSides);
    return bar;
}

QSpinBox* shiftEdit(QWidget* parent, const char* name, int y)
{
    QSpinBox* box = placed(new QSpinBox(parent), name, 277, y, 45, 21);
    // Same range as shiftBar, so a value passes between bar and box without being clamped.
    box->setRange(-100, 100);
    return box;
}

QLabel* rightLabel(QWidget* parent, const char* name, int x, int y)
{
    QLabel* l = placed(new QLabel(parent), name, x, y, 101, 20);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

void Ui_FXDialog3::setupUi(QDialog* dialog)
{
    verticalLayout = fx::beginEffectForm(dialog, "FXDialog3", 620, 501, previewBox);

    widget_2 = new QWidget(dialog);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    // Equal minimum and maximum heights fix the strip at 248 while its width may grow. The placed
    // groups must fit inside: the lower one ends at 124 + 117 = 241, the right edge is 8 + 337 =
    // 345 of 350.
    widget_2->setMinimumSize(350, 248);
    widget_2->setMaximumSize(QWIDGETSIZE_MAX, 248);
    verticalLayout->addWidget(widget_2);

    groupBox = placed(new QGroupBox(widget_2), "groupBox", 8, 4, 337, 117);
    label = rightLabel(groupBox, "label", 4, 24);
    label_2 = rightLabel(groupBox, "label_2", 3, 54);
    label_3 = rightLabel(groupBox, "label_3", 3, 84);
    redBar = shiftBar(groupBox, "redBar", 24);
    greenBar = shiftBar(groupBox, "greenBar", 54);
    blueBar = shiftBar(groupBox, "blueBar", 84);
    redEdit = shiftEdit(groupBox, "redEdit", 22);
    greenEdit = shiftEdit(groupBox, "greenEdit", 52);
    blueEdit = shiftEdit(groupBox, "blueEdit", 82);

    groupBox_2 = placed(new QGroupBox(widget_2), "groupBox_2", 8, 124, 337, 117);
    // The three radio buttons share groupBox_2 as parent, which makes them exclusive; the check
    // box beside them stays independent.
    shadowRadio = placed(new QRadioButton(groupBox_2), "shadowRadio", 25, 24, 177, 17);
    mediumRadio = placed(new QRadioButton(groupBox_2), "mediumRadio", 25, 44, 177, 17);
    lightRadio = placed(new QRadioButton(groupBox_2), "lightRadio", 25, 64, 185, 17);
    brightBox = placed(new QCheckBox(groupBox_2), "brightBox", 44, 88, 221, 17);

    buttonBox = fx::endEffectForm(dialog, verticalLayout);
    retranslateUi(dialog);
    fx::fitPlacedTexts(widget_2);
    // Finds slots named on_<object name>_<signal> by the children's object names, so a renamed or
    // later added widget would not be connected. Ranges set above reach no handler.
    QMetaObject::connectSlotsByName(dialog);
}

// Only sets texts, so it can be called again after a language change; fitting them is left to
// setupUi.
void Ui_FXDialog3::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FXDialog3", "Farbausgleich"));
    groupBox->setTitle(QCoreApplication::translate("FXDialog3", "Farbe"));
    label->setText(QCoreApplication::translate("FXDialog3", "Cyan - Rot:"));
    label_2->setText(QCoreApplication::translate("FXDialog3", "Magenta - Gr\u00fcn:"));
    label_3->setText(QCoreApplication::translate("FXDialog3", "Gelb - Blau:"));
    groupBox_2->setTitle(QCoreApplication::translate("FXDialog3", "Bereich"));
    shadowRadio->setText(QCoreApplication::translate("FXDialog3", "Schatten"));
    mediumRadio->setText(QCoreApplication::translate("FXDialog3", "Mittelt\u00f6ne"));
    lightRadio->setText(QCoreApplication::translate("FXDialog3", "Lichter"));
    brightBox->setText(QCoreApplication::translate("FXDialog3", "Helligkeit beibehalten"));
}
