#include "app/toolbox/toolbox_dialog.h"

#include "app/shell/mainwindow/vexoraqt.h"

#include <QCheckBox>
#include <QPushButton>

ToolboxDialog* Toolbox = nullptr;

ToolboxDialog::ToolboxDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool), ReadyButton(new QPushButton(this)), OkButton(new QPushButton(this)),
      CancelButton(new QPushButton(this)), exposureNoBandBox(new QCheckBox(this)), details(new ToolboxDetails),
      hotspots(new ToolboxHotspots), focal(new ToolboxFocal)
{
    focal->exifButton = new QCheckBox(this);
    focal->exifButton->setObjectName(QStringLiteral("exifButton"));
    focal->exifButton->setCheckable(true);
    ReadyButton->setObjectName(QStringLiteral("ReadyButton"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    exposureNoBandBox->setObjectName(QStringLiteral("exposureNoBandBox"));
    ReadyButton->hide();
}

ToolboxDialog::~ToolboxDialog()
{
    delete details;
    delete hotspots;
    delete focal;
}

void ToolboxDialog::setCurrentTool(int tool) { mode = tool; }

void ToolboxDialog::SetMode(int m, int sub)
{
    mode = m;
    subMode = sub;
}

void ToolboxDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (PanoMain)
        PanoMain->DisableAll();
}

void ToolboxDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (PanoMain)
        PanoMain->EnableAll();
}
