#pragma once
// The view dialog on the example panorama. Usage: view_demo -viewdialog [planet] [result]
// [save FILE] [viewer] (planet: the little-planet page; result: render 1600 x 1000 and show the
// result page; save: also write the result as a JPEG to FILE; viewer: the viewer export's
// start-view chooser). Runs its own application.
int runViewDialogDemo(int argc, char** argv);
