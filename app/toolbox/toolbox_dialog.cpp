#include "app/toolbox/toolbox_dialog.h"

#include "app/shell/vexoraqt.h"

ToolboxDialog* Toolbox = nullptr;

ToolboxDialog::ToolboxDialog(QWidget* parent) : QDialog(parent, Qt::Tool) {}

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
