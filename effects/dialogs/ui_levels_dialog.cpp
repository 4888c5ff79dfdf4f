/*
 * Builds the levels form: channel choice, input and output boxes, the pointer bars around
 * histogram and gradient, and the gamma pair, at fixed positions in one group. The shared helpers
 * add preview and buttons; the slots are connected when all widgets exist.
 */
#include "effects/dialogs/ui_levels_dialog.h"

#include "effects/dialogs/form_helpers.h"
#include "effects/dialogs/histogram.h"
#include "effects/dialogs/level_bars.h"

#include <QCoreApplication>

using fx::placed;

namespace {

// The four level boxes share this range, one step for each 8-bit level.
QSpinBox* byteBox(QWidget* parent, const char* name, int x, int y)
{
    QSpinBox* box = placed(new QSpinBox(parent), name, x, y, 49, 21);
    box->setRange(0, 255);
    return box;
}

} // namespace

void Ui_FXDialog4::setupUi(QDialog* dialog)
{
    verticalLayout = fx::beginEffectForm(dialog, "FXDialog4", 635, 622, previewBox);

    widget_2 = new QWidget(dialog);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    // The height is held at 282, just enough for the group of 281; a control added below needs
    // both values raised.
    widget_2->setMinimumSize(298, 282);
    widget_2->setMaximumSize(QWIDGETSIZE_MAX, 282);
    verticalLayout->addWidget(widget_2);

    groupBox = placed(new QGroupBox(widget_2), "groupBox", 4, 0, 293, 281);
    groupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label = placed(new QLabel(groupBox), "label", 40, 16, 65, 13);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    channelBox = placed(new QComboBox(groupBox), "channelBox", 116, 12, 105, 22);
    label_3 = placed(new QLabel(groupBox), "label_3", 96, 52, 105, 16);
    label_3->setAlignment(Qt::AlignCenter);
    inLowEdit = byteBox(groupBox, "inLowEdit", 20, 52);
    inHiEdit = byteBox(groupBox, "inHiEdit", 224, 52);
    line = placed(new QFrame(groupBox), "line", 24, 36, 245, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Both pointer bars overhang the histogram and gradient: they run from 12 to 277, the others
    // from 16 to 274. Moving or resizing one alone would shift the pointers against the levels.
    inBar = placed(new THiLoBar(groupBox), "inBar", 12, 84, 265, 12);
    inBar->setFixedSize(265, 12);
    histogram = placed(new THistogram(groupBox), "histogram", 16, 96, 258, 64);
    histogram->setFixedSize(258, 64);
    gradientBar = placed(new TGradientBar(groupBox), "gradientBar", 16, 160, 258, 18);
    gradientBar->setFixedSize(258, 18);
    gradientBar->vertical = 0;
    outBar = placed(new THiLoBar(groupBox), "outBar", 12, 176, 265, 12);
    outBar->setFixedSize(265, 12);
    label_4 = placed(new QLabel(groupBox), "label_4", 96, 208, 113, 16);
    label_4->setAlignment(Qt::AlignCenter);
    outLowEdit = byteBox(groupBox, "outLowEdit", 20, 204);
    outHiEdit = byteBox(groupBox, "outHiEdit", 224, 204);
    label_2 = placed(new QLabel(groupBox), "label_2", 4, 248, 61, 13);
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gammaBar = placed(new QSlider(groupBox), "gammaBar", 72, 244, 141, 21);
    gammaBar->setOrientation(Qt::Horizontal);
    // Steps on the logarithmic scale of levelsSliderToGamma: the ends 0 and 200 are the 0.1 and
    // 10.0 of gammaEdit, the middle 100 is 1.0, and 150 is about 3.16.
    gammaBar->setRange(0, 200);
    gammaBar->setTickPosition(QSlider::TicksBothSides);
    // As wide as the whole range, so ticks stand only at the two ends.
    gammaBar->setTickInterval(200);
    gammaEdit = placed(new QDoubleSpinBox(groupBox), "gammaEdit", 220, 244, 62, 21);
    gammaEdit->setDecimals(2);
    gammaEdit->setRange(0.1, 10.0);
    gammaEdit->setSingleStep(0.1);
    gammaEdit->setValue(1.0);

    buttonBox = fx::endEffectForm(dialog, verticalLayout);
    retranslateUi(dialog);
    fx::fitPlacedTexts(widget_2);
    // Connects by object name, so the names given above must match the on_..._... slots of the
    // dialog. Coming last, it keeps the start values above from reaching a handler.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_FXDialog4::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("FXDialog4", "Ebenenausgleich"));
    groupBox->setTitle(QString());
    label->setText(QCoreApplication::translate("FXDialog4", "Kanal:"));
    label_3->setText(QCoreApplication::translate("FXDialog4", "Eingabewerte"));
    label_4->setText(QCoreApplication::translate("FXDialog4", "Ausgabewerte"));
    label_2->setText(QCoreApplication::translate("FXDialog4", "Gamma:"));
}
