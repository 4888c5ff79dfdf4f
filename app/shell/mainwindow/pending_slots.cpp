// The main window's commands that are connected already and get their work with later
// steps: until then they do nothing.
#include "app/shell/mainwindow/vexoraqt.h"

void VexoraQT::on_actionRotate90_triggered() {}
void VexoraQT::on_actionRotate180_triggered() {}
void VexoraQT::on_actionRotate270_triggered() {}
void VexoraQT::on_actionRotateArb_triggered() {}
void VexoraQT::on_actionImageCrop_triggered() {}
void VexoraQT::on_actionOpenContainingFolder_triggered() {}
void VexoraQT::on_actionImageProperties_triggered() {}
void VexoraQT::on_actionRestoreOriginals_triggered() {}
void VexoraQT::on_actionReplaceImages_triggered() {}
void VexoraQT::on_actionRemoveSelectedImages_triggered() {}
void VexoraQT::on_windowCascadeAction_triggered() {}
void VexoraQT::on_windowTileAction_triggered() {}
void VexoraQT::on_windowMinimizeAction_triggered() {}
void VexoraQT::on_actionOpenManual_triggered() {}
void VexoraQT::on_actionOpenViewerDocu_triggered() {}
void VexoraQT::on_actionCheckForUpdates_triggered() {}
void VexoraQT::on_actionAbout_triggered() {}
void VexoraQT::on_menuBearbeiten_aboutToShow() {}
void VexoraQT::stitchPopup_aboutToShow() {}
void VexoraQT::stitchTBAction_triggered() {}
void VexoraQT::savePopup_aboutToShow() {}
void VexoraQT::viewBoxIndexChanged(int) {}
void VexoraQT::viewSliderValueChanged(int) {}

void VexoraQT::on_actionImageProperties2_triggered()
{
    ++imagePropertiesRequests;
}
