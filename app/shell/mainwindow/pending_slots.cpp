// The main window's commands that are connected already and get their work with later
// steps: until then they do nothing.
#include "app/shell/mainwindow/vexoraqt.h"

// QMetaObject::connectSlotsByName() in setupUi() finds these slots by their names: "on_", the
// object name of the action, "_triggered". Renaming a slot or an object name alone still compiles,
// but the command is then no longer connected. When a body is filled in, the name and the empty
// parameter list can stay.
void VexoraQT::on_actionOpenProject_triggered() {}
void VexoraQT::on_actionSaveProject_triggered() {}
void VexoraQT::on_actionSaveProjectAs_triggered() {}
void VexoraQT::on_actionCloseProject_triggered() {}
void VexoraQT::on_actionSaveAsImage_triggered() {}
void VexoraQT::on_actionSaveAsFlash_triggered() {}
// The object name here is "action_exportPSDLayers" with an underscore of its own, which has to
// stay in the slot name too.
void VexoraQT::on_action_exportPSDLayers_triggered() {}
void VexoraQT::on_actionExportTIFFSeries_triggered() {}
void VexoraQT::on_actionExportMultipageTIFF_triggered() {}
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
void VexoraQT::on_actionScalePano_triggered() {}
void VexoraQT::on_actionHotspots_triggered() {}
void VexoraQT::on_actionPerspectiveProjection_triggered() {}
void VexoraQT::on_actionResetPano_triggered() {}
void VexoraQT::on_actionGeotag_triggered() {}
void VexoraQT::on_actionPanoProps_triggered() {}
void VexoraQT::on_actionEditFocal_triggered() {}
void VexoraQT::on_actionEditMask_triggered() {}
void VexoraQT::on_actionEditKeyPoints_triggered() {}
void VexoraQT::on_actionEditImgAlignment_triggered() {}
void VexoraQT::on_actionEditDetails_triggered() {}
void VexoraQT::on_actionEditBlendings_triggered() {}
void VexoraQT::on_actionEditExposure_triggered() {}
void VexoraQT::on_actionInsertGraphics_triggered() {}
void VexoraQT::on_actionImportImages2_triggered() {}

// Unlike the empty slots above, this one leaves a trace: the counter goes up by one with each
// call.
void VexoraQT::on_actionImageProperties2_triggered()
{
    ++imagePropertiesRequests;
}
