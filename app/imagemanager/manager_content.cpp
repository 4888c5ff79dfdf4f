/*
 * A stored width or height above zero replaces the laid-out one; otherwise that side keeps Qt's
 * own hint.
 */
#include "app/imagemanager/manager_content.h"

#include "engine/document/global_config.h"

QSize ManagerContent::sizeHint() const
{
    const QSize laidOut = QWidget::sizeHint();
    const int w = cbl::globalConfig.imageManagerWidth;
    const int h = cbl::globalConfig.imageManagerHeight;
    return QSize(w > 0 ? w : laidOut.width(), h > 0 ? h : laidOut.height());
}
