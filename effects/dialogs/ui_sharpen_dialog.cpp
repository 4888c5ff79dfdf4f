/*
 * Builds the sharpen form: a three-step slider with a label under each step, between the shared
 * preview and button parts. Slots are connected by object name at the end, when the widgets exist.
 */
#include "effects/dialogs/ui_sharpen_dialog.h"

#include "effects/dialogs/form_helpers.h"

#include <QCoreApplication>

using fx::placed;

void Ui_FXDialog2::setupUi(QDialog* dialog)
{
    verticalLayout = fx::beginEffectForm(dialog, "FXDialog2", 615, 419, previewBox);

    // Goes into the layout itself, with no carrier widget around it; its height stays at 95 and
    // its width may grow.
    groupBox_2 = new QGroupBox(dialog);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setMinimumSize(281, 95);
    groupBox_2->setMaximumSize(QWIDGETSIZE_MAX, 95);
    verticalLayout->addWidget(groupBox_2);

    sharpenBar = placed(new QSlider(groupBox_2), "sharpenBar", 44, 24, 197, 25);
    // Three positions, named by the labels below from left to right: 0 is label, 1 is label_2, 2
    // is label_3. Another step would need its own label.
    sharpenBar->setRange(0, 2);
    sharpenBar->setPageStep(1);
    sharpenBar->setOrientation(Qt::Horizontal);
    sharpenBar->setInvertedControls(false);
    sharpenBar->setTickPosition(QSlider::TicksBothSides);
    sharpenBar->setTickInterval(1);
    label = placed(new QLabel(groupBox_2), "label", 13, 52, 73, 16);
    label_2 = placed(new QLabel(groupBox_2), "label_2", 104, 52, 73, 16);
    label_3 = placed(new QLabel(groupBox_2), "label_3", 200, 52, 73, 16);
    for (QLabel* l : {label, label_2, label_3})
        l->setAlignment(Qt::AlignCenter);

    buttonBox = fx::endEffectForm(dialog, verticalLayout);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_FXDialog2::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FXDialog2", "Sch\u00e4rfen"));
    groupBox_2->setTitle(QCoreApplication::translate("FXDialog2", "Sch\u00e4rfen"));
    label->setText(QCoreApplication::translate("FXDialog2", "leicht"));
    label_2->setText(QCoreApplication::translate("FXDialog2", "mittel"));
    label_3->setText(QCoreApplication::translate("FXDialog2", "stark"));
}
