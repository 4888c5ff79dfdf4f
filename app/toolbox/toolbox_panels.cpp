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

void ToolboxExposure::setupForm()
{
    auto* layout = new QVBoxLayout(widget);
    tabWidget = new QTabWidget(widget);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabWidget);
    auto* exposurePage = new QWidget;
    new QVBoxLayout(exposurePage);
    exposureNoBandBox = new QCheckBox(exposurePage);
    exposureNoBandBox->setObjectName(QStringLiteral("exposureNoBandBox"));
    exposurePage->layout()->addWidget(exposureNoBandBox);
    expMatchBrightBox = spinBox(exposurePage, "expMatchBrightBox");
    auto* balancePage = new QWidget;
    new QVBoxLayout(balancePage);
    wbImgRedBox = spinBox(balancePage, "wbImgRedBox");
    wbImgBlueBox = spinBox(balancePage, "wbImgBlueBox");
    tabWidget->addTab(exposurePage, QString());
    tabWidget->addTab(balancePage, QString());
}
