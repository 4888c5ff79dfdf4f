/*
 * Builds the widgets of the tone-curve dialog and fills in their texts. The preview box and the
 * dialog buttons are rows of a vertical layout; between them lies a strip of fixed height whose
 * contents stand at fixed pixel positions. Widgets are children of the dialog, directly or through
 * a container, so Qt deletes them with it. The member pointers are null until setupUi has run,
 * which calls retranslateUi itself once the labelled widgets exist.
 */
#include "effects/dialogs/ui_tone_curve_dialog.h"

#include "effects/dialogs/curve_edit.h"
#include "effects/dialogs/form_helpers.h"
#include "effects/dialogs/level_bars.h"
#include "effects/preview/preview_box_filter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStyle>

using fx::placed;

void Ui_FXDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("FXDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setSizeGripEnabled(true);
    dialog->resize(615, 613);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(8);
    const int side = dialog->style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    const int bottom = dialog->style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
    verticalLayout->setContentsMargins(6, 4, side, bottom);

    previewBox = new PreviewBoxFilter(dialog);
    previewBox->setObjectName(QStringLiteral("previewBox"));
    verticalLayout->addWidget(previewBox);

    widget_2 = new QWidget(dialog);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumSize(441, 289);
    // Minimum and maximum height are both 289, so resizing the dialog changes just the strip's
    // width.
    widget_2->setMaximumSize(QWIDGETSIZE_MAX, 289);
    verticalLayout->addWidget(widget_2);

    widget_3 = placed(new QWidget(widget_2), "widget_3", 8, 4, 280, 280);
    widget_3->setFixedSize(280, 280);
    // Ramps and editor are one pixel apart: the vertical ramp covers columns 0 to 17 and the
    // editor starts at 19; the editor ends at row 257 and the horizontal ramp starts at 259.
    vertGradient = placed(new TGradientBar(widget_3), "vertGradient", 0, 0, 18, 258);
    vertGradient->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    curveEdit = placed(new TCurveEdit(widget_3), "curveEdit", 19, 0, 258, 258);
    curveEdit->setFixedSize(258, 258);
    horzGradient = placed(new TGradientBar(widget_3), "horzGradient", 19, 259, 258, 18);
    horzGradient->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    groupBox = placed(new QGroupBox(widget_2), "groupBox", 296, 0, 133, 177);
    label = placed(new QLabel(groupBox), "label", 12, 20, 97, 16);
    channelBox = placed(new QComboBox(groupBox), "channelBox", 12, 40, 109, 22);
    label_2 = placed(new QLabel(groupBox), "label_2", 12, 68, 101, 16);
    modeBox = placed(new QComboBox(groupBox), "modeBox", 12, 86, 109, 22);
    delButton = placed(new QPushButton(groupBox), "delButton", 12, 120, 89, 23);
    smButton = placed(new QPushButton(groupBox), "smButton", 12, 148, 89, 23);

    groupBox_2 = placed(new QGroupBox(widget_2), "groupBox_2", 296, 184, 133, 93);
    openButton = placed(new QPushButton(groupBox_2), "openButton", 12, 24, 89, 23);
    saveButton = placed(new QPushButton(groupBox_2), "saveButton", 12, 52, 89, 23);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset);
    verticalLayout->addWidget(buttonBox);

    // The texts must be in place before fitPlacedTexts runs on the strip.
    retranslateUi(dialog);
    fx::fitPlacedTexts(widget_2);
    // Reset has neither the accept nor the reject role, so a click on it triggers neither
    // connection.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Qt finds the senders of on_... slots by object name, so the widgets must be created and
    // named before this call.
    QMetaObject::connectSlotsByName(dialog);
}

// The context "FXDialog" and the source text together form the lookup key: changing either one
// here loses an existing translation.
void Ui_FXDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FXDialog", "Tonkurve"));
    groupBox->setTitle(QCoreApplication::translate("FXDialog", "Kurve"));
    label->setText(QCoreApplication::translate("FXDialog", "Kanal:"));
    label_2->setText(QCoreApplication::translate("FXDialog", "Modus:"));
    delButton->setText(QCoreApplication::translate("FXDialog", "L\u00f6schen"));
    smButton->setText(QCoreApplication::translate("FXDialog", "Gl\u00e4tten"));
    groupBox_2->setTitle(QCoreApplication::translate("FXDialog", "Datei"));
    openButton->setText(QCoreApplication::translate("FXDialog", "Laden..."));
    saveButton->setText(QCoreApplication::translate("FXDialog", "Speichern..."));
}
