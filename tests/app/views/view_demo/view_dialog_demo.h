#pragma once
// The view dialog on the example panorama. Usage: view_demo -viewdialog [planet] [result]
// [save FILE] (planet: the little-planet page; result: render 1600 x 1000 and show the result
// page; save: also write the result as a JPEG to FILE). Runs its own application.
int runViewDialogDemo(int argc, char** argv);
