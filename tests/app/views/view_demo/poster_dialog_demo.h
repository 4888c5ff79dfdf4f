#pragma once
// The poster print preview on the example panorama over three pages across, printing to a
// PDF file in the temporary folder. Usage: view_demo -posterdialog [PAGES] [settings] [print]
// (settings: the settings tab; print: print at once with a 2 mm overlap and close). Runs its
// own application and returns the dialog's result.
int runPosterDialogDemo(int argc, char** argv);
