#pragma once
// The control-point editor on the three weir photographs with pairs made by hand. Usage:
// view_demo -kpeditor [points] (points: the point tab). Runs its own application and returns
// the dialog's result.
int runKeypointEditorDemo(int argc, char** argv);
