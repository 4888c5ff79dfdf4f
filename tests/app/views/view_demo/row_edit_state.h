#pragma once
// One line of what the details, blend and crop handlers left in a single-row document: the
// edited overlap's selected tiles and their offsets, its blend band, the crop's corners.
#include <QString>

class MDIChildWin;

// Empty for documents that are not single-row.
QString rowEditStateLine(MDIChildWin* window);
