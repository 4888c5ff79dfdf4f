/*
 * Checks the look of the shadow that a label is given, and that it disappears together with the
 * label.
 */
#include "common/widgets/drop_shadow.h"

#include <gtest/gtest.h>

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPointer>

TEST(DropShadow, LabelGetsOwnedBlackShadow)
{
    // A QPointer turns null when its object is deleted, which makes the deletion visible after the
    // scope.
    QPointer<QGraphicsDropShadowEffect> shadow;
    {
        QLabel label("text");
        addDropShadow(&label);
        shadow = qobject_cast<QGraphicsDropShadowEffect*>(label.graphicsEffect());
        ASSERT_TRUE(shadow);
        EXPECT_EQ(shadow->blurRadius(), 3.0);
        EXPECT_EQ(shadow->color(), QColor(0, 0, 0));
        EXPECT_EQ(shadow->offset(), QPointF(1, 1));
    }
    EXPECT_TRUE(shadow.isNull()) << "the label should own and delete its shadow";
}
