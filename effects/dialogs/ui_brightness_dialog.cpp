/*
 * Builds the brightness form from three rows of label, slider and spin box on a strip of fixed
 * height between the preview and the buttons. Widgets come first, then their texts, then the
 * fitting, and the slot connection last.
 */
#include "effects/dialogs/ui_brightness_dialog.h"

#include "effects/dialogs/form_helpers.h"

#include <QCoreApplication>

using fx::placed;

namespace {

// The rows differ only in position, range and page step; each range must agree with that of the
// spin box in the same row.
QSlider* bar(QWidget* parent, const char* name, int y, int low, int high, int page)
{
    QSlider* s = placed(new QSlider(parent), name, 120, y, 193, 21);
    s->setOrientation(Qt::Horizontal);
    s->setRange(low, high);
    s->setPageStep(page);
    s->setTickPosition(QSlider::TicksBothSides);
    return s;
}

QLabel* rightLabel(QWidget* parent, const char* name, int y)
{
    QLabel* l = placed(new QLabel(parent), name, 16, y, 89, 16);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

void Ui_FXDialog7::setupUi(QDialog* dialog)
{
    verticalLayout = fx::beginEffectForm(dialog, "FXDialog7", 615, 437, previewBox);

    widget_2 = new QWidget(dialog);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumSize(406, 113);
    widget_2->setMaximumSize(QWIDGETSIZE_MAX, 113);
    verticalLayout->addWidget(widget_2);

    groupBox = placed(new QGroupBox(widget_2), "groupBox", 4, 0, 401, 113);
    label = rightLabel(groupBox, "label", 12);
    label_2 = rightLabel(groupBox, "label_2", 44);
    label_3 = rightLabel(groupBox, "label_3", 76);
    brightBar = bar(groupBox, "brightBar", 12, -255, 255, 32);
    contrastBar = bar(groupBox, "contrastBar", 44, -128, 127, 16);
    // Whole numbers at a hundred times the scale of gammaEdit: 25 stands against 0.25 and 250
    // against 2.5.
    gammaBar = bar(groupBox, "gammaBar", 76, 25, 250, 16);
    brightEdit = placed(new QSpinBox(groupBox), "brightEdit", 323, 10, 53, 21);
    brightEdit->setRange(-255, 255);
    contrastEdit = placed(new QSpinBox(groupBox), "contrastEdit", 323, 42, 53, 21);
    contrastEdit->setRange(-128, 127);
    gammaEdit = placed(new QDoubleSpinBox(groupBox), "gammaEdit", 323, 74, 53, 21);
    gammaEdit->setDecimals(2);
    gammaEdit->setRange(0.25, 2.5);
    gammaEdit->setSingleStep(0.1);
    // Set before the slots are connected, so this start value triggers no handler.
    gammaEdit->setValue(1.0);

    buttonBox = fx::endEffectForm(dialog, verticalLayout);
    retranslateUi(dialog);
    fx::fitPlacedTexts(widget_2);
    // Matches on_<object name>_<signal> slots with the children existing now, so the names given
    // above are part of the contract with the dialog class.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_FXDialog7::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FXDialog7", "Helligkeit/Kontrast"));
    groupBox->setTitle(QString());
    label->setText(QCoreApplication::translate("FXDialog7", "Helligkeit:"));
    label_2->setText(QCoreApplication::translate("FXDialog7", "Kontrast:"));
    label_3->setText(QCoreApplication::translate("FXDialog7", "Gamma:"));
}
