/*
 * Builds a fixed-width panel for stepping through tiles and shifting a pair of them. setupUi
 * stacks a heading, a row with step buttons, offset text and a cross of arrow buttons, two buttons
 * for many tiles at once and a check box, then chains the tab order and calls retranslateUi for
 * texts and tips. No clicks are connected and no offsets are calculated here; the labels hold
 * placeholder texts until other code sets them.
 */
#include "app/toolbox/ui_details_widget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is the handle for style sheets, findChild and Qt's automatic connection of slots
// by name, so renaming a button can break such users without a compile error.
QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The fixed size keeps the cross symmetrical whatever the style's usual button size is. The icon
// path begins with ":/", so it is looked up in the compiled-in Qt resources; a wrong path gives a
// blank button and no error.
QPushButton* crossButton(QWidget* parent, const char* name, const char* icon)
{
    QPushButton* b = button(parent, name);
    b->setFixedSize(24, 24);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    return b;
}

// Uses one text for both places: the tool tip at the mouse pointer and the status tip, which a
// main window shows in its status bar.
void setTips(QPushButton* b, const QString& tip)
{
    b->setToolTip(tip);
    b->setStatusTip(tip);
}

} // namespace

void Ui_detailsWidget::setupUi(QWidget* detailsWidget)
{
    if (detailsWidget->objectName().isEmpty())
        detailsWidget->setObjectName(QStringLiteral("detailsWidget"));
    detailsWidget->resize(306, 209);
    detailsWidget->setFixedWidth(306);
    detailsWidget->setMinimumHeight(209);
    verticalLayout = new QVBoxLayout(detailsWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(4, 2, 4, 4);

    detailsBox = new QGroupBox(detailsWidget);
    detailsBox->setObjectName(QStringLiteral("detailsBox"));
    // With the outer margins of 2 above and 4 below, 203 makes exactly the panel's minimum height
    // of 209. Change these numbers together.
    detailsBox->setFixedHeight(203);
    auto* boxLayout = new QVBoxLayout(detailsBox);
    boxLayout->setSpacing(2);
    boxLayout->setContentsMargins(6, 4, 6, 4);

    tileLabel2 = new QLabel(detailsBox);
    tileLabel2->setObjectName(QStringLiteral("tileLabel2"));
    QFont bold = tileLabel2->font();
    bold.setBold(true);
    tileLabel2->setFont(bold);
    boxLayout->addWidget(tileLabel2);

    // On the left the step buttons, the move label and the offset; on the right the cross
    // of small buttons.
    auto* moveRow = new QHBoxLayout;
    auto* moveTexts = new QVBoxLayout;
    moveTexts->setSpacing(2);
    auto* steps = new QHBoxLayout;
    tilePrevButton = button(detailsBox, "tilePrevButton");
    tileNextButton = button(detailsBox, "tileNextButton");
    steps->addWidget(tilePrevButton);
    steps->addWidget(tileNextButton);
    moveTexts->addLayout(steps);
    label = new QLabel(detailsBox);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tileLabel = new QLabel(detailsBox);
    tileLabel->setObjectName(QStringLiteral("tileLabel"));
    tileLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // This stretch and the one after tileLabel share the spare height, which keeps the two labels
    // together and centred in the space below the step buttons.
    moveTexts->addStretch();
    moveTexts->addWidget(label);
    moveTexts->addWidget(tileLabel);
    moveTexts->addStretch();
    // The stretch factor of 1 gives all spare width to the texts, so the cross stays compact at
    // the right edge.
    moveRow->addLayout(moveTexts, 1);
    auto* cross = new QGridLayout;
    cross->setSpacing(2);
    // The icon numbers run clockwise from the top: 1 up, 2 right, 3 down, 4 left. The order of
    // creation differs, so match icon and button by direction.
    tileUpButton = crossButton(detailsBox, "tileUpButton", ":/details/BMPS/png/DETAIL1.png");
    tileResetButton = crossButton(detailsBox, "tileResetButton", ":/details/BMPS/png/NULL.png");
    tileDownButton = crossButton(detailsBox, "tileDownButton", ":/details/BMPS/png/DETAIL3.png");
    tileRightButton = crossButton(detailsBox, "tileRightButton", ":/details/BMPS/png/DETAIL2.png");
    tileLeftButton = crossButton(detailsBox, "tileLeftButton", ":/details/BMPS/png/DETAIL4.png");
    // The cross fills the middle row and middle column of a 3 by 3 grid with the reset button at
    // the centre (1, 1); the corners stay empty.
    cross->addWidget(tileUpButton, 0, 1);
    cross->addWidget(tileLeftButton, 1, 0);
    cross->addWidget(tileResetButton, 1, 1);
    cross->addWidget(tileRightButton, 1, 2);
    cross->addWidget(tileDownButton, 2, 1);
    moveRow->addLayout(cross);
    boxLayout->addLayout(moveRow);

    tilesNullButton = button(detailsBox, "tilesNullButton");
    tilesResetButton = button(detailsBox, "tilesResetButton");
    boxLayout->addWidget(tilesNullButton);
    boxLayout->addWidget(tilesResetButton);
    tileDiffBox = new QCheckBox(detailsBox);
    tileDiffBox->setObjectName(QStringLiteral("tileDiffBox"));
    boxLayout->addWidget(tileDiffBox);
    verticalLayout->addWidget(detailsBox);

    // Within the cross the focus starts at the reset button in the centre and then goes clockwise
    // from the top: up, right, down, left. Without the chain it would follow the order of
    // creation, which begins with the up button.
    QWidget::setTabOrder(tilePrevButton, tileNextButton);
    QWidget::setTabOrder(tileNextButton, tileResetButton);
    QWidget::setTabOrder(tileResetButton, tileUpButton);
    QWidget::setTabOrder(tileUpButton, tileRightButton);
    QWidget::setTabOrder(tileRightButton, tileDownButton);
    QWidget::setTabOrder(tileDownButton, tileLeftButton);
    QWidget::setTabOrder(tileLeftButton, tilesNullButton);
    QWidget::setTabOrder(tilesNullButton, tilesResetButton);
    QWidget::setTabOrder(tilesResetButton, tileDiffBox);

    // Needs every widget to exist, as each pointer is used unchecked.
    retranslateUi(detailsWidget);
}

// Can run again after a change of language. The heading and the offset text then fall back to
// their placeholders, tile 1 and offset 0/0, whatever tile is current, so the caller has to
// refresh both afterwards.
void Ui_detailsWidget::retranslateUi(QWidget* detailsWidget)
{
    detailsWidget->setWindowTitle(QCoreApplication::translate("detailsWidget", "Form"));
    detailsBox->setTitle(QCoreApplication::translate("detailsWidget", "Details bearbeiten"));
    label->setText(QCoreApplication::translate("detailsWidget", "Kachel verschieben:"));
    tileLabel2->setText(QCoreApplication::translate("detailsWidget", "Bild 1 und 2, Kachel 1"));
    setTips(tilePrevButton, QCoreApplication::translate("detailsWidget", "Vorherige Kachel"));
    tilePrevButton->setText(QCoreApplication::translate("detailsWidget", "Vorherige"));
    setTips(tileNextButton, QCoreApplication::translate("detailsWidget", "Nächste Kachel"));
    tileNextButton->setText(QCoreApplication::translate("detailsWidget", "Nächste"));
    tileLabel->setText(QCoreApplication::translate("detailsWidget", "Offset X: 0 Y: 0 Pixel"));
    setTips(tilesNullButton, QCoreApplication::translate("detailsWidget", "Alle Kacheln auf Nullstellung setzen"));
    tilesNullButton->setText(QCoreApplication::translate("detailsWidget", "Alle Kacheln auf 0/0"));
    setTips(tilesResetButton, QCoreApplication::translate("detailsWidget", "Alle Kacheln in aktueller Überlappung auf Ausgangsposition zurücksetzen"));
    tilesResetButton->setText(QCoreApplication::translate("detailsWidget", "Kacheln zurücksetzen"));
    tileDiffBox->setText(QCoreApplication::translate("detailsWidget", "Differenz-Ansicht zeigen"));
    // Opposite buttons share a tip, as the text names the axis and not the direction.
    const QString vertical = QCoreApplication::translate("detailsWidget", "Kachelpaar vertikal zueinander verschieben");
    const QString horizontal = QCoreApplication::translate("detailsWidget", "Kachelpaar horizontal zueinander verschieben");
    setTips(tileUpButton, vertical);
    setTips(tileDownButton, vertical);
    setTips(tileRightButton, horizontal);
    setTips(tileLeftButton, horizontal);
    setTips(tileResetButton, QCoreApplication::translate("detailsWidget", "Position des aktuellen Kachelpaares zurücksetzen"));
    // The cross buttons show their icons alone, because at 24 by 24 pixels there is no room for a
    // caption; their meaning is given by the tips.
    for (QPushButton* b : {tileUpButton, tileResetButton, tileDownButton, tileRightButton, tileLeftButton})
        b->setText(QString());
}
