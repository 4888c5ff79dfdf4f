/*
 * Defines four global wide strings, all empty until code assigns them.
 */
#include "engine/render/render_globals.h"

namespace cbl {
std::wstring renderFilename;
}

std::wstring path_w;
std::wstring temp;
std::wstring appdatadirw;
