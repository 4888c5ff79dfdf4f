#include "app/toolbox/toolbox_panels.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// A page of the panel's own, hidden until the window makes the panel current.
QWidget* ownPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->hide();
    return page;
}

} // namespace

void ToolboxFocal::setupForm()
{
    exifButton = new QCheckBox(widget);
    exifButton->setObjectName(QStringLiteral("exifButton"));
    exifButton->setCheckable(true);
}

ToolboxGridAlign::ToolboxGridAlign(QWidget* parent) : ToolboxPanel(parent)
{
    widget = ownPage(parent);
}
ToolboxHotspots::ToolboxHotspots(QWidget* parent) : ToolboxPanel(parent)
{
    widget = ownPage(parent);
}
