// The main window's commands that are connected already and get their work with later
// steps: until then they do nothing.
#include "app/shell/mainwindow/vexoraqt.h"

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
