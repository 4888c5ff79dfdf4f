/*
 * Builds a fixed-size modal dialog with two group boxes, one for the new size and one for the
 * print size, above the Ok and Cancel buttons. Two local helpers create the spin boxes and labels,
 * and grids inside the boxes arrange them. setupUi calls retranslateUi last, since that method
 * uses the finished widgets without checking them. Only Cancel is connected here; the fields have
 * no links to each other in this code.
 */
#include "app/dialogs/ui_size_dialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// The lower bound of 1 rules out a zero size, percentage or resolution, and lifts the 0 a new box
// starts with to 1. The parent owns the box.
QSpinBox* spinBox(QWidget* parent, const char* name, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, maximum);
    return box;
}

// Returns the label without text; captions come from retranslateUi. Without rightAligned the label
// keeps Qt's default, left and vertically centred.
QLabel* label(QWidget* parent, const char* name, bool rightAligned)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    if (rightAligned)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

void Ui_SizeDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SizeDialog"));
    dialog->setFixedSize(320, 244);
    dialog->setModal(true);
    dialog->setWindowModality(Qt::ApplicationModal);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(4, 4, 4, 4);

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    // Passing the box to the constructor installs the grid as the layout of that box, so no
    // setLayout call is needed.
    auto* sizeGrid = new QGridLayout(groupBox);
    label_4 = label(groupBox, "label_4", true);
    pixelXEdit = spinBox(groupBox, "pixelXEdit", 300000);
    label_6 = label(groupBox, "label_6", false);
    pixelYEdit = spinBox(groupBox, "pixelYEdit", 300000);
    label_8 = label(groupBox, "label_8", false);
    label_5 = label(groupBox, "label_5", true);
    // Whole percentages up to ten times the size. The pixel boxes can reach their limit first:
    // 1000 percent of a width of 40000 would be 400000, above their maximum of 300000.
    prozXEdit = spinBox(groupBox, "prozXEdit", 1000);
    label_7 = label(groupBox, "label_7", false);
    prozYEdit = spinBox(groupBox, "prozYEdit", 1000);
    ratioBox = new QCheckBox(groupBox);
    ratioBox->setObjectName(QStringLiteral("ratioBox"));
    sizeGrid->addWidget(label_4, 0, 0);
    sizeGrid->addWidget(pixelXEdit, 0, 1);
    sizeGrid->addWidget(label_6, 0, 2);
    sizeGrid->addWidget(pixelYEdit, 0, 3);
    sizeGrid->addWidget(label_8, 0, 4);
    sizeGrid->addWidget(label_5, 1, 0);
    sizeGrid->addWidget(prozXEdit, 1, 1);
    sizeGrid->addWidget(label_7, 1, 2);
    sizeGrid->addWidget(prozYEdit, 1, 3);
    // One row high and four columns wide, so the long caption can run under both fields instead of
    // widening a single column.
    sizeGrid->addWidget(ratioBox, 2, 1, 1, 4);
    verticalLayout->addWidget(groupBox);

    groupBox2 = new QGroupBox(dialog);
    groupBox2->setObjectName(QStringLiteral("groupBox2"));
    groupBox2->setFixedHeight(88);
    auto* printGrid = new QGridLayout(groupBox2);
    // A framed label serves as a read-only field; it gets its text neither here nor in
    // retranslateUi.
    sizeLabel = label(groupBox2, "sizeLabel", true);
    sizeLabel->setFixedSize(169, 22);
    sizeLabel->setFrameShape(QFrame::StyledPanel);
    mBox = new QComboBox(groupBox2);
    mBox->setObjectName(QStringLiteral("mBox"));
    label_3 = label(groupBox2, "label_3", true);
    dpiEdit = spinBox(groupBox2, "dpiEdit", 10000);
    label_2 = label(groupBox2, "label_2", false);
    // Spans the caption and resolution columns of the row below, which leaves column 2 for mBox.
    printGrid->addWidget(sizeLabel, 0, 0, 1, 2);
    printGrid->addWidget(mBox, 0, 2);
    printGrid->addWidget(label_3, 1, 0);
    printGrid->addWidget(dpiEdit, 1, 1);
    printGrid->addWidget(label_2, 1, 2);
    verticalLayout->addWidget(groupBox2);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(true);
    verticalLayout->addWidget(buttonBox);

    // The order runs through the pixel fields, the percentages, the ratio box and then the print
    // fields. Each call relies on the one before it.
    QWidget::setTabOrder(pixelXEdit, pixelYEdit);
    QWidget::setTabOrder(pixelYEdit, prozXEdit);
    QWidget::setTabOrder(prozXEdit, prozYEdit);
    QWidget::setTabOrder(prozYEdit, ratioBox);
    QWidget::setTabOrder(ratioBox, mBox);
    QWidget::setTabOrder(mBox, dpiEdit);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

// Can be called again after a language change. It leaves sizeLabel, the entries of mBox and all
// the numbers alone, so what they show survives.
void Ui_SizeDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("SizeDialog", "Panorama skalieren"));
    groupBox->setTitle(QCoreApplication::translate("SizeDialog", "Neue Größe"));
    label_4->setText(QCoreApplication::translate("SizeDialog", "Breite"));
    label_6->setText(QCoreApplication::translate("SizeDialog", "x  Höhe"));
    label_8->setText(QCoreApplication::translate("SizeDialog", "Pixel"));
    label_5->setText(QCoreApplication::translate("SizeDialog", "Breite"));
    label_7->setText(QCoreApplication::translate("SizeDialog", "x  Höhe"));
    prozXEdit->setSuffix(QCoreApplication::translate("SizeDialog", "%"));
    prozYEdit->setSuffix(QCoreApplication::translate("SizeDialog", "%"));
    ratioBox->setText(QCoreApplication::translate("SizeDialog", "Seitenverhältnis beibehalten"));
    groupBox2->setTitle(QCoreApplication::translate("SizeDialog", "Reale Abmessungen"));
    label_3->setText(QCoreApplication::translate("SizeDialog", "Bei Auflösung von"));
    label_2->setText(QCoreApplication::translate("SizeDialog", "Dpi"));
}
