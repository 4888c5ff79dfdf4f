/*
 * Builds the form for importing an existing panorama image: a banner, a group of properties and
 * two rows with one button each. The outer parts sit in a vertical layout, while the controls
 * inside the group have fixed coordinates. setupUi creates and names everything, chains the tab
 * order, has retranslateUi set the texts and finally connects slots by object name. The names
 * given here are therefore part of the contract with the dialog class.
 */
#include "app/dialogs/pano_import_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Without rightAligned the label keeps the default of QLabel, left and vertically centred.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, bool rightAligned)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    if (rightAligned)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A field of view never reaches 0 here: the formulas divide by it.
QDoubleSpinBox* angleBox(QWidget* parent, const char* name, const QRect& geometry, double minimum, double maximum)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    // The caller chooses the limits: the two fields of view start at 0.1, while the tilt boxes run
    // from -90 to 90 and do allow 0. A new spin box holds 0, so a minimum of 0.1 raises its value
    // to 0.1 at once.
    box->setRange(minimum, maximum);
    box->setSuffix(QString::fromUtf8("°"));
    return box;
}

// Gives row a layout with a single button. isDefault sets both flags, so a button passed false
// does not take over the default role when it is focused.
QPushButton* buttonRow(QWidget* row, const char* name, bool isDefault)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 4, 0);
    auto* button = new QPushButton(row);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    layout->addWidget(button);
    return button;
}

} // namespace

void Ui_PanoImportDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("PanoImportDialog"));
    // The parts must fit into 424 pixels: banner 81, two button rows of 36 and three gaps of 4
    // make 165, leaving 259. The properties need 250, that is 246 plus margins of 2 and 2, so 9
    // pixels are spare.
    dialog->setFixedSize(354, 424);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedHeight(81);
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 0, 354, 81);
    label->setPixmap(QPixmap(QStringLiteral(":/background/BMPS/png/VERLAUF6.png")));
    label->setScaledContents(true);
    // Created after the picture label, so it is stacked above it and the text appears on the
    // background.
    textLabel = new QLabel(widget);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setGeometry(5, 5, 344, 72);
    textLabel->setFixedSize(344, 72);
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // palette() yields a copy, so the colours take effect only through setPalette below.
    QPalette text = textLabel->palette();
    text.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    text.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    text.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    textLabel->setPalette(text);
    verticalLayout->addWidget(widget);

    propertiesWidget = new QWidget(dialog);
    propertiesWidget->setObjectName(QStringLiteral("propertiesWidget"));
    horizontalLayout = new QHBoxLayout(propertiesWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(4, 2, 4, 2);
    propertiesBox = new QGroupBox(propertiesWidget);
    propertiesBox->setObjectName(QStringLiteral("propertiesBox"));
    horizontalLayout->addWidget(propertiesBox);

    QWidget* box = propertiesBox;
    label_3 = makeLabel(box, "label_3", QRect(8, 20, 112, 20), true);
    // Radio buttons with the same parent exclude each other, so no button group is needed. Neither
    // is checked here.
    typeButton1 = new QRadioButton(box);
    typeButton1->setObjectName(QStringLiteral("typeButton1"));
    typeButton1->setGeometry(128, 20, 206, 20);
    typeButton2 = new QRadioButton(box);
    typeButton2->setObjectName(QStringLiteral("typeButton2"));
    typeButton2->setGeometry(128, 40, 206, 20);
    label_2 = makeLabel(box, "label_2", QRect(8, 66, 112, 20), false);
    projectionBox = new QComboBox(box);
    projectionBox->setObjectName(QStringLiteral("projectionBox"));
    projectionBox->setGeometry(128, 64, 150, 24);
    label_4 = makeLabel(box, "label_4", QRect(4, 96, 226, 20), true);
    // The edit starts 2 pixels above its label because it is 4 pixels taller: 96 + 10 and 94 + 12
    // both put the centre at 106.
    hfovEdit = angleBox(box, "hfovEdit", QRect(236, 94, 94, 24), 0.1, 360.0);
    label_5 = makeLabel(box, "label_5", QRect(4, 122, 226, 20), true);
    vfovEdit = angleBox(box, "vfovEdit", QRect(236, 120, 94, 24), 0.1, 180.0);
    line = new QFrame(box);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(8, 150, 322, 4);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    label_6 = makeLabel(box, "label_6", QRect(4, 158, 326, 20), true);
    // The range line is seamless: this box covers 106 to 200, the label 200 to 236 and the second
    // box 236 to 330.
    minTiltEdit = angleBox(box, "minTiltEdit", QRect(106, 180, 94, 24), -90.0, 90.0);
    minTiltEdit->setValue(0.0);
    label_10 = makeLabel(box, "label_10", QRect(200, 182, 36, 20), false);
    label_10->setAlignment(Qt::AlignCenter);
    maxTiltEdit = angleBox(box, "maxTiltEdit", QRect(236, 180, 94, 24), -90.0, 90.0);
    maxTiltEdit->setValue(0.0);
    horizonLabel = makeLabel(box, "horizonLabel", QRect(4, 214, 226, 20), true);
    horizonEdit = new QSpinBox(box);
    horizonEdit->setObjectName(QStringLiteral("horizonEdit"));
    horizonEdit->setGeometry(236, 212, 94, 24);
    // Controls placed by coordinates do not add to the size the group box asks for, so the height
    // is set by hand. The lowest one ends at 212 + 24 = 236; a further row needs a larger value
    // here and in the dialog size.
    propertiesBox->setMinimumHeight(246);
    horizonEdit->setRange(0, 100);
    horizonEdit->setSuffix(QStringLiteral("%"));
    verticalLayout->addWidget(propertiesWidget);

    widget_4 = new QWidget(dialog);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    widget_4->setMinimumHeight(36);
    horizonButton = buttonRow(widget_4, "horizonButton", false);
    verticalLayout->addWidget(widget_4);
    widget_3 = new QWidget(dialog);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    widget_3->setFixedHeight(36);
    closeButton = buttonRow(widget_3, "closeButton", true);
    verticalLayout->addWidget(widget_3);

    // Every call starts with the widget that ended the previous one; a gap would break the chain.
    QWidget::setTabOrder(typeButton1, typeButton2);
    QWidget::setTabOrder(typeButton2, projectionBox);
    QWidget::setTabOrder(projectionBox, hfovEdit);
    QWidget::setTabOrder(hfovEdit, vfovEdit);
    QWidget::setTabOrder(vfovEdit, minTiltEdit);
    QWidget::setTabOrder(minTiltEdit, maxTiltEdit);
    QWidget::setTabOrder(maxTiltEdit, horizonEdit);
    QWidget::setTabOrder(horizonEdit, horizonButton);
    QWidget::setTabOrder(horizonButton, closeButton);

    retranslateUi(dialog);
    // Connects slots of the dialog named on_<object name>_<signal>. It has to come after all
    // children are created and named, and the values set above cannot trigger those slots yet.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only; the degree and percent suffixes are fixed in setupUi. The labels inside the
// group do not grow with their text, so a longer translation has to fit the given width.
void Ui_PanoImportDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("PanoImportDialog", "Bestehendes Panoramabild importieren"));
    // Running this method again puts this text back in place of whatever the banner showed.
    textLabel->setText(QCoreApplication::translate("PanoImportDialog", "TextLabel"));
    propertiesBox->setTitle(QCoreApplication::translate("PanoImportDialog", "Panorama-Eigenschaften"));
    label_3->setText(QCoreApplication::translate("PanoImportDialog", "Typ:"));
    typeButton1->setText(QCoreApplication::translate("PanoImportDialog", "360°-Rundum-Panorama"));
    typeButton2->setText(QCoreApplication::translate("PanoImportDialog", "Weitwinkel-Panorama (nicht-360°)"));
    label_2->setText(QCoreApplication::translate("PanoImportDialog", "Projektion:"));
    label_4->setText(QCoreApplication::translate("PanoImportDialog", "Horizontaler Bildwinkel (HFOV):"));
    label_5->setText(QCoreApplication::translate("PanoImportDialog", "Vertikaler Bildwinkel (VFOV):"));
    label_6->setText(QCoreApplication::translate("PanoImportDialog", "Bereich vertikales Sichtfeld:"));
    label_10->setText(QCoreApplication::translate("PanoImportDialog", "bis"));
    horizonLabel->setText(QCoreApplication::translate("PanoImportDialog", "Lage des Horizonts:"));
    horizonButton->setText(QCoreApplication::translate("PanoImportDialog", "Fortfahren mit Horizont begradigen"));
    closeButton->setText(QCoreApplication::translate("PanoImportDialog", "Fortfahren mit Zuschneiden"));
}
