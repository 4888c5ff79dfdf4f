/*
 * Gives a label a soft black shadow one pixel right and down; the label owns the effect.
 */
#include "common/widgets/drop_shadow.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>

void addDropShadow(QLabel* label)
{
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(3);
    shadow->setColor(QColor(QStringLiteral("#000000")));
    shadow->setOffset(1, 1);
    label->setGraphicsEffect(shadow);
}
