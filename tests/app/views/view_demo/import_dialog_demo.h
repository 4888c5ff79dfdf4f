#pragma once
// Imports a finished panorama image into a main window as the import command does, then
// shows the import dialog over it, the picture or panorama information dialog of it, or the
// save forms of the file menu.
#include <string>

// kind: "import", "picinfo", "panoinfo", "saveimage" (the save-as-image form) or
// "savelayers" (the layer-export form); runs until the main window or dialog is closed;
// 2 for an unknown kind or an image that did not load.
int showImportDemo(const std::string& kind, const std::wstring& file);
