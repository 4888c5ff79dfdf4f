#pragma once
// The poster print preview on the example panorama over three pages across, printing to a
// PDF file in the temporary folder. Usage: view_demo -posterdialog [PAGES] [settings] (the settings tab); runs its own
// application and returns the dialog's result.
int runPosterDialogDemo(int argc, char** argv);
