#include "app/shell/vexoraqt.h"

// The control-point editor and the image alignment come with their own commands.
void VexoraQT::OpenKeyPointEditor(MDIChildWin*, int, int) {}

void VexoraQT::openImageAlign(MDIChildWin*, int, int) {}
