#pragma once
// Options the user picks in the options dialog, kept in an INI file in the
// application data folder.
#include <string>

namespace vxfmt {

enum class TiffCompression { none = 0, lzw = 1, deflate = 2 };

struct FormatSettings {
    int jpegQuality = 90; // 1..100
    TiffCompression tiffCompression = TiffCompression::lzw;
};

FormatSettings currentSettings();
void setCurrentSettings(const FormatSettings& s);

// "<appDataDir>/stdformats.ini"
std::string settingsFile(const wchar_t* appDataDir);
void loadSettings(const wchar_t* appDataDir);
void saveSettings(const wchar_t* appDataDir);

// Shows the dialog for "jpeg" or "tiff" options; true when accepted.
bool showOptionsDialog(void* parentWidget, const wchar_t* appDataDir, bool jpeg);

} // namespace vxfmt
