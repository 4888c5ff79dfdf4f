/*
 * Builds the widgets of a fixed-width panel with two group boxes: one for an image's yaw, pitch
 * and roll, and a checkable one for a viewpoint correction. setupUi creates and lays out the
 * widgets, has retranslateUi fill in the texts and then chains the tab order. The helpers in the
 * unnamed namespace give spin boxes and captions their shared settings. No signals are connected
 * and no values are set, so every spin box starts at Qt's default of 0, which lies inside all the
 * ranges used.
 */
#include "app/toolbox/ui_align_mr_widget.h"

#include "app/toolbox/slider_popup_label.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Works on a copy of the widget's current font, so family and size stay as they are and only the
// weight changes. The caller has to pass the result to setFont.
QFont boldFont(const QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    return f;
}

// Sets the decimals before the range because QDoubleSpinBox rounds its limits to the decimals in
// force. Three decimals are finer than both steps used, so a typed 12.345 is kept although the
// arrows move by 0.1. Wrapping stays off: a box at 360 stops there and does not go on to 0.
QDoubleSpinBox* angleBox(QWidget* parent, const char* name, double minimum, double maximum, double step,
                         bool degrees)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(3);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    if (degrees)
        box->setSuffix(QStringLiteral("°"));
    return box;
}

// Makes a right-aligned caption that sits close to its spin box. The pointing hand shows that the
// caption can be clicked; its link comes from retranslateUi.
SliderPopupLabel* popupLabel(QWidget* parent, const char* name)
{
    auto* label = new SliderPopupLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

void Ui_alignMrWidget::setupUi(QWidget* alignMrWidget)
{
    // A name the caller has already given the widget is kept, since style sheets and findChild may
    // depend on it.
    if (alignMrWidget->objectName().isEmpty())
        alignMrWidget->setObjectName(QStringLiteral("alignMrWidget"));
    alignMrWidget->setFixedWidth(306);
    alignMrWidget->setMinimumHeight(349);
    verticalLayout = new QVBoxLayout(alignMrWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(4, 2, 4, 4);

    alignMrBox = new QGroupBox(alignMrWidget);
    alignMrBox->setObjectName(QStringLiteral("alignMrBox"));
    alignMrBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(alignMrBox);
    alignMRLabel = new QLabel(alignMrBox);
    alignMRLabel->setObjectName(QStringLiteral("alignMRLabel"));
    alignMRLabel->setFont(boldFont(alignMRLabel));
    // A file name is no markup.
    alignMRLabel->setTextFormat(Qt::PlainText);
    positionLabel = new QLabel(alignMrBox);
    positionLabel->setObjectName(QStringLiteral("positionLabel"));
    positionLabel->setFont(boldFont(positionLabel));
    positionLabel->setAlignment(Qt::AlignCenter);
    mrYawLabel = popupLabel(alignMrBox, "mrYawLabel");
    mrPitchLabel = popupLabel(alignMrBox, "mrPitchLabel");
    mrRollLabel = popupLabel(alignMrBox, "mrRollLabel");
    // With AutoText QLabel detects the anchor tag in the caption and shows it as a link, not as
    // raw markup.
    mrRollLabel->setTextFormat(Qt::AutoText);
    mrYawEdit = angleBox(alignMrBox, "mrYawEdit", 0.0, 360.0, 0.1, true);
    mrYawEdit->setFrame(true);
    mrYawEdit->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    mrYawEdit->setGroupSeparatorShown(false);
    mrPitchEdit = angleBox(alignMrBox, "mrPitchEdit", -90.0, 90.0, 0.1, true);
    mrRollEdit = angleBox(alignMrBox, "mrRollEdit", 0.0, 360.0, 0.1, true);
    // The two headings span both columns; below them captions go in column 0 and boxes in column
    // 1, from row 2 on.
    grid->addWidget(alignMRLabel, 0, 0, 1, 2);
    grid->addWidget(positionLabel, 1, 0, 1, 2);
    grid->addWidget(mrYawLabel, 2, 0);
    grid->addWidget(mrYawEdit, 2, 1);
    grid->addWidget(mrPitchLabel, 3, 0);
    grid->addWidget(mrPitchEdit, 3, 1);
    grid->addWidget(mrRollLabel, 4, 0);
    grid->addWidget(mrRollEdit, 4, 1);
    verticalLayout->addWidget(alignMrBox);

    displacementBox = new QGroupBox(alignMrWidget);
    displacementBox->setObjectName(QStringLiteral("displacementBox"));
    displacementBox->setFlat(true);
    // A checkable QGroupBox starts checked, and unchecking it disables all its children. The
    // viewpoint boxes can therefore be edited only while the check mark is set.
    displacementBox->setCheckable(true);
    // Children inherit this font, so the captions and boxes inside are not bold even if the
    // surroundings are. The heading further down has to ask for bold itself.
    QFont normal = displacementBox->font();
    normal.setBold(false);
    displacementBox->setFont(normal);
    displacementBox->setFixedHeight(225);
    vpYLabel = popupLabel(displacementBox, "vpYLabel");
    vpXLabel = popupLabel(displacementBox, "vpXLabel");
    vpYawEdit = angleBox(displacementBox, "vpYawEdit", -180.0, 180.0, 0.1, true);
    vpYawLabel = popupLabel(displacementBox, "vpYawLabel");
    vpZLabel = popupLabel(displacementBox, "vpZLabel");
    vpXEdit = angleBox(displacementBox, "vpXEdit", -2.0, 2.0, 0.01, false);
    vpYEdit = angleBox(displacementBox, "vpYEdit", -2.0, 2.0, 0.01, false);
    vpZEdit = angleBox(displacementBox, "vpZEdit", -2.0, 2.0, 0.01, false);
    vpPitchEdit = angleBox(displacementBox, "vpPitchEdit", -180.0, 180.0, 0.1, true);
    vpPitchLabel = popupLabel(displacementBox, "vpPitchLabel");
    label = new QLabel(displacementBox);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(boldFont(label));
    label->setAlignment(Qt::AlignCenter);
    auto* vpGrid = new QGridLayout(displacementBox);
    vpGrid->addWidget(label, 0, 0, 1, 2);
    // Fixes the order on screen independently of the order of creation above. The captions convert
    // to QLabel pointers, which needs the full definition of SliderPopupLabel and so its header.
    const struct {
        QLabel* caption;
        QDoubleSpinBox* box;
    } rows[] = {{vpYawLabel, vpYawEdit},
                {vpPitchLabel, vpPitchEdit},
                {vpXLabel, vpXEdit},
                {vpYLabel, vpYEdit},
                {vpZLabel, vpZEdit}};
    // Row 0 holds the heading, so vpYaw lands in row 1 and vpZ in row 5. A new entry in the table
    // gets its row by itself, but the box's fixed height has to leave room for it.
    int row = 1;
    for (const auto& r : rows) {
        vpGrid->addWidget(r.caption, row, 0);
        vpGrid->addWidget(r.box, row, 1);
        ++row;
    }
    verticalLayout->addWidget(displacementBox);
    // Takes up the spare height, so both boxes stay at the top when the panel is taller than they
    // need.
    verticalLayout->addStretch(1);

    // Must come after the last widget is created, because retranslateUi uses the member pointers
    // without checking them.
    retranslateUi(alignMrWidget);

    // Each call puts the second widget directly behind the first, so the pairs have to run from
    // front to back. Left to the order of creation, vpPitchEdit would come after vpZEdit instead
    // of second in its group. The group box is in the chain because its check box takes the focus
    // itself.
    QWidget::setTabOrder(mrYawEdit, mrPitchEdit);
    QWidget::setTabOrder(mrPitchEdit, mrRollEdit);
    QWidget::setTabOrder(mrRollEdit, displacementBox);
    QWidget::setTabOrder(displacementBox, vpYawEdit);
    QWidget::setTabOrder(vpYawEdit, vpPitchEdit);
    QWidget::setTabOrder(vpPitchEdit, vpXEdit);
    QWidget::setTabOrder(vpXEdit, vpYEdit);
    QWidget::setTabOrder(vpYEdit, vpZEdit);
}

// Can be called again when the language changes, but only after setupUi. It also puts the
// placeholder texts of alignMRLabel and positionLabel back, so an image name shown there has to be
// set again afterwards.
void Ui_alignMrWidget::retranslateUi(QWidget* alignMrWidget)
{
    alignMrWidget->setWindowTitle(QCoreApplication::translate("alignMrWidget", "Form"));
    alignMrBox->setTitle(QCoreApplication::translate("alignMrWidget", "Aktuelles Bild"));
    alignMRLabel->setText(QCoreApplication::translate("alignMrWidget", "Bild x:"));
    // QLabel hands the href to linkActivated on a click, so a translation may change the visible
    // word but must keep "#yaw"; the same holds for the other captions. The inline colour replaces
    // the palette's link colour.
    mrYawLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#yaw\">Yaw:</a>"));
    mrPitchLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#pitch\">Pitch:</a>"));
    mrRollLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#roll\">Roll:</a>"));
    positionLabel->setText(QCoreApplication::translate("alignMrWidget", "Position:"));
    displacementBox->setTitle(QCoreApplication::translate("alignMrWidget", "Erweitert"));
    vpYLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpy\">VP-Y:</a>"));
    vpXLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpx\">VP-X:</a>"));
    vpYawLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpyaw\">VP-Yaw:</a>"));
    vpZLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vpz\">VP-Z:</a>"));
    vpPitchLabel->setText(QCoreApplication::translate("alignMrWidget", "<a style=\"color: #303030;\" href=\"#vppitch\">VP-Pitch:</a>"));
    label->setText(QCoreApplication::translate("alignMrWidget", "Viewpoint-Korrektur:"));
}
