#include "app/toolbox/toolbox_panels.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* spinBox(QWidget* page, const char* name)
{
    auto* box = new QDoubleSpinBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(-1000.0, 1000.0);
    if (page->layout())
        page->layout()->addWidget(box);
    return box;
}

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
ToolboxRender::ToolboxRender(QWidget* parent) : ToolboxPanel(parent)
{
    widget = ownPage(parent);
}
ToolboxHotspots::ToolboxHotspots(QWidget* parent) : ToolboxPanel(parent)
{
    widget = ownPage(parent);
}

void ToolboxAlign::setupForm()
{
    new QVBoxLayout(widget);
    ovXEdit = spinBox(widget, "ovXEdit");
    ovYEdit = spinBox(widget, "ovYEdit");
}

void ToolboxAlignMr::setupForm()
{
    auto* layout = new QVBoxLayout(widget);
    mrYawEdit = spinBox(widget, "mrYawEdit");
    mrPitchEdit = spinBox(widget, "mrPitchEdit");
    mrRollEdit = spinBox(widget, "mrRollEdit");
    displacementBox = new QGroupBox(widget);
    displacementBox->setObjectName(QStringLiteral("displacementBox"));
    displacementBox->setCheckable(true);
    displacementBox->setChecked(false);
    layout->addWidget(displacementBox);
    new QVBoxLayout(displacementBox);
    vpYawEdit = spinBox(displacementBox, "vpYawEdit");
    vpPitchEdit = spinBox(displacementBox, "vpPitchEdit");
    vpXEdit = spinBox(displacementBox, "vpXEdit");
    vpYEdit = spinBox(displacementBox, "vpYEdit");
    vpZEdit = spinBox(displacementBox, "vpZEdit");
}
