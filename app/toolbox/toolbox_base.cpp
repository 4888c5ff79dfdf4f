/*
 * Ties a panel to its toolbox window; refresh requests do nothing under another parent.
 */
#include "app/toolbox/toolbox_base.h"

#include "app/toolbox/toolbox_dialog.h"

ToolboxBase::ToolboxBase(QWidget* parent) : QObject(nullptr), parentWidget(parent) {}

void ToolboxBase::parentFormUpdate()
{
    if (auto* window = qobject_cast<ToolboxDialog*>(parentWidget))
        window->FormUpdate();
}
