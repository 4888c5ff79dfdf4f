#pragma once
// The mask editor on the weir photographs with a painted stroke, the brush under the pointer
// and the mirror cross on the other panel (view_demo -maskdialog), and the lens parameters
// dialog (view_demo -lensdialog [open] [dark] [database]). Each runs its own application.
int runMaskDialogDemo(int argc, char** argv);
int runLensDialogDemo(int argc, char** argv);
