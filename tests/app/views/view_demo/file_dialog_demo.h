#pragma once
// Opens the RAW settings dialog on a photograph, or the save-as-image form, for screenshots.
#include <string>

// kind: "raw" or "save"; file: the photograph (raw) or the proposed name (save). Runs until
// the dialog is closed; 2 for an unknown kind.
int showFileDialogDemo(const std::string& kind, const std::wstring& file);
