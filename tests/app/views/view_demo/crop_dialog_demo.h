#pragma once
// The fisheye crop dialog on three synthetic circular-fisheye images and one ordinary one,
// the circles detected on opening. Usage: view_demo -cropdialog [en|fr]; runs its own
// application and returns the dialog's result.
int runCropDialogDemo(int argc, char** argv);
