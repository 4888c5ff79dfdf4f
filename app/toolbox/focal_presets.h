#pragma once
// Focal-length presets: the focal panel's settings of one document kept as a small INI file
// (section "Settings") in AppDataDir + "focalSettings", named after the preset.
#include <QString>

#include <string>

class QWidget;

namespace cbl {
class PanoramaProject;
}

namespace vxpresets {

// AppDataDir + "focalSettings" + "/" + name + ".ini"; the INI functions keep it with "q" appended.
std::wstring presetFile(const QString& name);
// Writes the fifteen keys in one save; false when the file could not be written (the old one
// then stays as it was).
bool savePreset(const cbl::PanoramaProject& project, const std::wstring& file);
// Reads the keys with their rules into the project; a missing file or key gives the defaults.
// "UseExif" is applied through applyExif(on) when the document has an EXIF 35 mm value; true
// when it was, and "FocalLength" is then not read.
bool loadPreset(cbl::PanoramaProject& project, const std::wstring& file, void (*applyExif)(bool on));

// The name question of the save button; "" when cancelled. Tests replace it.
extern QString (*askName)(QWidget* parent);

} // namespace vxpresets
