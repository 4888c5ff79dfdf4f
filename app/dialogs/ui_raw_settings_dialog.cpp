/*
 * Builds a modal dialog with a stretching canvas column on the left and a settings column 280
 * pixels wide on the right. Layouts arrange the columns and the bands inside them, while the
 * controls in the right column's bands sit at set coordinates. setupUi creates the widgets and the
 * tab order, calls retranslateUi for the German texts, then connects Cancel and the slots found by
 * name. The entries of colorModeBox tie the two methods together: one creates them, the other
 * labels them by index.
 */
#include "app/dialogs/ui_raw_settings_dialog.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

// The object name is what connectSlotsByName matches, so renaming a widget cuts off slots bound
// through the old name.
template <class W>
W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Makes a band of constant height: the vertical layout can neither stretch nor squeeze it, so
// changes in height go to its neighbours.
QWidget* fixedHeight(QWidget* parent, const char* name, int height)
{
    auto* w = named<QWidget>(parent, name);
    w->setFixedHeight(height);
    return w;
}

} // namespace

void Ui_RawSettingsDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("RawSettingsDialog"));
    dialog->resize(802, 504);
    dialog->setMinimumSize(556, 337);
    dialog->setSizeGripEnabled(true);
    dialog->setModal(true);
    dialog->setWindowModality(Qt::ApplicationModal);

    horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    leftWidget = named<QWidget>(dialog, "leftWidget");
    verticalLayout_2 = new QVBoxLayout(leftWidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    tbWidget = fixedHeight(leftWidget, "tbWidget", 32);
    preview = named<ScrollCanvasWidget>(leftWidget, "preview");
    preview->setLineWidth(0);
    verticalLayout_2->addWidget(tbWidget);
    verticalLayout_2->addWidget(preview);
    horizontalLayout->addWidget(leftWidget);

    widget = named<QWidget>(dialog, "widget");
    // The right column keeps its width, so changes in width go to the canvas: 802 - 280 = 522
    // pixels at the starting size and 556 - 280 = 276 at the minimum.
    widget->setFixedWidth(280);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(4, 0, 4, 0);

    widget_4 = fixedHeight(widget, "widget_4", 39);
    label = named<QLabel>(widget_4, "label");
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSize(10);
    label->setFont(bold);
    label->setGeometry(8, 6, 256, 28);

    // The group box has no layout, so its children keep their coordinates. It takes the height
    // left by the two bands, 504 - 39 - 101 = 364 at the starting size.
    groupBox = named<QGroupBox>(widget, "groupBox");
    label_2 = named<QLabel>(groupBox, "label_2");
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_2->setGeometry(8, 16, 88, 24);
    depthBox = named<QComboBox>(groupBox, "depthBox");
    depthBox->setGeometry(104, 16, 150, 24);
    cameraWBBox = named<QCheckBox>(groupBox, "cameraWBBox");
    cameraWBBox->setGeometry(12, 56, 250, 22);
    autoWBBox = named<QCheckBox>(groupBox, "autoWBBox");
    autoWBBox->setGeometry(12, 84, 250, 22);
    label_3 = named<QLabel>(groupBox, "label_3");
    label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_3->setGeometry(8, 122, 72, 24);
    brightBar = named<QSlider>(groupBox, "brightBar");
    brightBar->setOrientation(Qt::Horizontal);
    // The slider counts whole steps and brightEdit runs from 0.0 to 2.0, so the ranges match at
    // 100 steps to 1.0: 150 on the slider corresponds to 1.50. The two are not linked here, and
    // code that couples them has to convert.
    brightBar->setRange(0, 200);
    brightBar->setPageStep(20);
    brightBar->setTickPosition(QSlider::TicksAbove);
    brightBar->setTracking(true);
    brightBar->setValue(0);
    brightBar->setGeometry(86, 120, 100, 28);
    brightEdit = named<QDoubleSpinBox>(groupBox, "brightEdit");
    brightEdit->setRange(0.0, 2.0);
    brightEdit->setSingleStep(0.1);
    brightEdit->setDecimals(2);
    brightEdit->setGeometry(192, 122, 64, 24);
    colorModeLabel = named<QLabel>(groupBox, "colorModeLabel");
    colorModeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colorModeLabel->setGeometry(12, 160, 240, 22);
    colorModeBox = named<QComboBox>(groupBox, "colorModeBox");
    // The entries are created first because setItemText ignores an index that does not exist.
    // Their number has to match the calls in retranslateUi.
    colorModeBox->addItems({QString(), QString(), QString()});
    colorModeBox->setGeometry(12, 186, 244, 24);

    widget_5 = fixedHeight(widget, "widget_5", 101);
    previewButton = named<QPushButton>(widget_5, "previewButton");
    previewButton->setGeometry(4, 8, 264, 26);
    resetButton = named<QPushButton>(widget_5, "resetButton");
    resetButton->setGeometry(4, 38, 264, 26);
    cancelButton = named<QPushButton>(widget_5, "cancelButton");
    cancelButton->setGeometry(4, 70, 128, 26);
    okButton = named<QPushButton>(widget_5, "okButton");
    okButton->setGeometry(140, 70, 128, 26);
    okButton->setDefault(true);

    verticalLayout->addWidget(widget_4);
    verticalLayout->addWidget(groupBox);
    verticalLayout->addWidget(widget_5);
    horizontalLayout->addWidget(widget);

    QWidget::setTabOrder(depthBox, cameraWBBox);
    QWidget::setTabOrder(cameraWBBox, autoWBBox);
    QWidget::setTabOrder(autoWBBox, brightBar);
    QWidget::setTabOrder(brightBar, brightEdit);
    QWidget::setTabOrder(brightEdit, colorModeBox);
    QWidget::setTabOrder(colorModeBox, previewButton);
    QWidget::setTabOrder(previewButton, resetButton);
    // OK precedes Cancel in the tab order, although it stands to the right of it.
    QWidget::setTabOrder(resetButton, okButton);
    QWidget::setTabOrder(okButton, cancelButton);

    retranslateUi(dialog);
    // Cancel is wired directly, so a slot named on_cancelButton_clicked would run in addition to
    // reject. OK gets no such connection here; accepting is up to the dialog's own slot.
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

// Repeating the call after a language change keeps the chosen colour space, since setItemText
// changes a label and not the current index.
void Ui_RawSettingsDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(
        QCoreApplication::translate("RawSettingsDialog", "Einstellungen für das Importieren von RAW-Bildern"));
    label->setText(QCoreApplication::translate("RawSettingsDialog", "Einstellungen:"));
    label_2->setText(QCoreApplication::translate("RawSettingsDialog", "Farbtiefe:"));
    cameraWBBox->setText(QCoreApplication::translate("RawSettingsDialog", "Kamera-Weißabgleich, falls möglich"));
    autoWBBox->setText(QCoreApplication::translate("RawSettingsDialog", "Automatischer Weißabgleich"));
    label_3->setText(QCoreApplication::translate("RawSettingsDialog", "Helligkeit"));
    colorModeLabel->setText(QCoreApplication::translate("RawSettingsDialog", "Farbraum:"));
    colorModeBox->setItemText(0, QCoreApplication::translate("RawSettingsDialog", "sRGB"));
    colorModeBox->setItemText(1, QCoreApplication::translate("RawSettingsDialog", "kompatibel zu AdobeRGB (1998)"));
    colorModeBox->setItemText(2, QCoreApplication::translate("RawSettingsDialog", "ProPhoto RGB"));
    previewButton->setText(QCoreApplication::translate("RawSettingsDialog", "Vorschau aktualisieren"));
    resetButton->setText(QCoreApplication::translate("RawSettingsDialog", "Zurücksetzen"));
    cancelButton->setText(QCoreApplication::translate("RawSettingsDialog", "Abbrechen"));
    okButton->setText(QCoreApplication::translate("RawSettingsDialog", "Ok"));
}
