/*
 * Builds a modal dialog of fixed size in which a vertical layout stacks a group box over the Ok
 * and Cancel buttons. setupUi creates and places the widgets, then calls retranslateUi, which
 * needs them to exist, for their texts. Of the button box's signals only rejected is connected
 * here, and nothing here ties the dial to the spin box.
 */
#include "app/dialogs/ui_rotate_dialog.h"

#include <QCoreApplication>

void Ui_RotateDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RotateDialog"));
    dialog->resize(530, 460);
    // Equal minimum and maximum sizes stop the user from resizing, which the fixed coordinates
    // below depend on.
    dialog->setMinimumSize(530, 460);
    dialog->setMaximumSize(530, 460);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A new policy starts without the height-for-width flag, so it is carried over from the
    // dialog's present policy.
    policy.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(policy);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(4, 4, 4, 8);

    // This box gets no layout, so its children stay where setGeometry puts them, in coordinates
    // relative to the box.
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));

    degControl = new QDial(groupBox);
    degControl->setObjectName(QStringLiteral("degControl"));
    degControl->setGeometry(420, 56, 89, 77);
    // A dial holds whole numbers only. Against the spin box's 0 to 360 with two decimals this
    // range counts hundredths of a degree: 90.25 matches 9025.
    degControl->setRange(0, 36000);
    degControl->setOrientation(Qt::Vertical);
    degControl->setWrapping(true);
    // The target is the wanted distance between notches in pixels, not in degrees.
    degControl->setNotchTarget(45.0);
    degControl->setNotchesVisible(true);

    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(420, 8, 93, 16);

    degEdit = new QDoubleSpinBox(groupBox);
    degEdit->setObjectName(QStringLiteral("degEdit"));
    degEdit->setGeometry(420, 28, 77, 21);
    // Stepping up past 360 continues at 0, and stepping down past 0 at 360, like the dial.
    degEdit->setWrapping(true);
    degEdit->setDecimals(2);
    degEdit->setRange(0.0, 360.0);
    degEdit->setSingleStep(0.1);

    cropBox = new QCheckBox(groupBox);
    cropBox->setObjectName(QStringLiteral("cropBox"));
    cropBox->setGeometry(12, 380, 271, 20);

    rasterBox = new QCheckBox(groupBox);
    rasterBox->setObjectName(QStringLiteral("rasterBox"));
    rasterBox->setGeometry(300, 380, 211, 20);

    verticalLayout->addWidget(groupBox);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(true);
    verticalLayout->addWidget(buttonBox);

    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from front to back.
    QWidget::setTabOrder(degEdit, degControl);
    QWidget::setTabOrder(degControl, cropBox);
    QWidget::setTabOrder(cropBox, rasterBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_RotateDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RotateDialog", "Bild drehen"));
    groupBox->setTitle(QString());
    label->setText(QCoreApplication::translate("RotateDialog", "Winkel:"));
    degEdit->setSuffix(QCoreApplication::translate("RotateDialog", "°"));
    cropBox->setText(QCoreApplication::translate("RotateDialog", "Ränder automatisch beschneiden"));
    rasterBox->setText(QCoreApplication::translate("RotateDialog", "Raster einblenden"));
}
