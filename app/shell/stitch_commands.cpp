// The main window's stitching commands.
#include "app/shell/vexoraqt.h"

void VexoraQT::on_actionRender_triggered()
{
    ++renderRequests;
}
