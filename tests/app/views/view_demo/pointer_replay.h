#pragma once
// Replays a pointer script on a document window's canvas, so that the state a handler leaves
// (selection, drop marker, horizon) can be looked at. Script: steps apart by spaces, each
// KIND:X,Y[,KEYS] with KIND d (left press), m (move), u (left release), w (wait X milliseconds)
// and KEYS 1 Shift, 2 Control.
#include <QString>

class MDIChildWin;

// false when the script has a step it cannot read; nothing is replayed then.
bool replayPointer(MDIChildWin* window, const QString& script);
// One line of what the handlers left: current image, selection, drop place, horizon.
QString handlerStateLine(MDIChildWin* window);
