#include "app/toolbox/toolbox_hotspots.h"

#include <QWidget>

ToolboxHotspots::ToolboxHotspots(QWidget* parent) : ToolboxBase(parent)
{
    // Hidden until the window makes the panel current.
    widget = new QWidget(parent);
    widget->hide();
}
