/*
 * Lays out the unsharp-mask form, where each of the two values has a row with a label, a slider
 * and a spin box. beginEffectForm supplies the layout and the preview box, endEffectForm the
 * buttons, and setupUi puts the value rows between them. Texts follow once the labels exist.
 */
#include "effects/dialogs/ui_unsharp_dialog.h"

#include "effects/dialogs/form_helpers.h"

#include <QCoreApplication>

using fx::placed;

namespace {

QSlider* bar(QWidget* parent, const char* name, int y, int high, int page)
{
    QSlider* s = placed(new QSlider(parent), name, 100, y, 117, 21);
    s->setOrientation(Qt::Horizontal);
    // The lower end follows from the upper one: 16 gives 1 to 16, 255 gives 0 to 255.
    s->setRange(high == 16 ? 1 : 0, high);
    s->setPageStep(page);
    s->setTickPosition(QSlider::TicksBothSides);
    return s;
}

QLabel* rightLabel(QWidget* parent, const char* name, int y)
{
    QLabel* l = placed(new QLabel(parent), name, 8, y, 81, 16);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

void Ui_FXDialog8::setupUi(QDialog* dialog)
{
    verticalLayout = fx::beginEffectForm(dialog, "FXDialog8", 615, 414, previewBox, 9, 9);

    widget_2 = new QWidget(dialog);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setMinimumSize(321, 90);
    widget_2->setMaximumSize(QWIDGETSIZE_MAX, 90);
    verticalLayout->addWidget(widget_2);

    groupBox = placed(new QGroupBox(widget_2), "groupBox", 4, 0, 317, 89);
    label = rightLabel(groupBox, "label", 14);
    label_2 = rightLabel(groupBox, "label_2", 46);
    valueBar = bar(groupBox, "valueBar", 14, 16, 1);
    thresBar = bar(groupBox, "thresBar", 46, 255, 16);
    valueEdit = placed(new QSpinBox(groupBox), "valueEdit", 225, 12, 45, 21);
    // Same range as valueBar, so a value copied between slider and spin box is not clamped on the
    // way.
    valueEdit->setRange(1, 16);
    thresEdit = placed(new QSpinBox(groupBox), "thresEdit", 224, 44, 45, 21);
    thresEdit->setRange(0, 255);

    buttonBox = fx::endEffectForm(dialog, verticalLayout);
    retranslateUi(dialog);
    fx::fitPlacedTexts(widget_2);
    // Comes last, so that setRange(1, 16) moving a new slider from 0 to 1 calls no slot yet.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_FXDialog8::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FXDialog8", "Unscharfmaske"));
    groupBox->setTitle(QString());
    label->setText(QCoreApplication::translate("FXDialog8", "Radius:"));
    label_2->setText(QCoreApplication::translate("FXDialog8", "Grenzwert:"));
}
