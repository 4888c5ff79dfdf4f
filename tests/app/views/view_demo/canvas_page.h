#pragma once
// The dialog canvases on their own: two weir photographs side by side with the control
// points of their pair (aligned on start), one point picked, some marked, an area drawn.
// Usage: view_demo -canvas [DATA_FOLDER]; runs its own application and returns its status.
int runCanvasPage(int argc, char** argv);
