/*
 * Passes mouse moves made over a document on to its canvas, shows action tooltips inside a menu,
 * and gives small icons a scaled size.
 */
#include "app/toolbox/popup_menus.h"

#include "app/shell/docwindow/pano_scroll_canvas.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QToolTip>

#include <cmath>

void PopupMenu::mouseMoveEvent(QMouseEvent* event)
{
    auto* target = qobject_cast<PanoScrollCanvas*>(canvas);
    if (viewport && target) {
        const QPoint global = event->screenPos().toPoint();
        if (QApplication::widgetAt(global) == viewport) {
            // Remapped from the screen position, because the event's own coordinates are relative
            // to the menu.
            QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, event->button(),
                             event->buttons(), event->modifiers());
            target->forwardMouseMove(&move);
        }
    }
    QMenu::mouseMoveEvent(event);
}

bool TooltipMenu::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (QAction* action = activeAction())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), action->toolTip(), this);
    } else {
        // Empty text hides a tooltip, so the next event of any other kind takes it down.
        QToolTip::showText(QPoint(), QString());
    }
    return QMenu::event(event);
}

int MyIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Truncated: a scale of 1.3 gives 41.6 and so 41 pixels.
    if (metric == PM_SmallIconSize)
        return int(std::trunc(32.0 * scale));
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QStyle* freshApplicationBaseStyle()
{
    QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<QProxyStyle*>(style))
        style = proxy->baseStyle();
    // Created anew by name, since a proxy style owns and deletes its base; handing it the
    // application's own instance would destroy that one.
    return style ? QStyleFactory::create(style->objectName()) : nullptr;
}
