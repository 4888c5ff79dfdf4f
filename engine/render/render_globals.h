#pragma once
// Render globals set before main runs and destroyed at exit.
#include <string>

namespace cbl {
extern std::wstring renderFilename; // layer export: the file being rendered
}

// Viewer export bridge folders.
extern std::wstring path_w;
extern std::wstring temp;
extern std::wstring appdatadirw;
