#pragma once
// The program's own format plug-in and the data folder's photographs, for tests on real files.
#include "engine/imaging/formats/image_formats.h"

#include <QImage>

#include <string>
#include <vector>

namespace vxtest {

// The built stdformats plug-in, registered once and kept until the process ends, as the
// program keeps its plug-ins.
::ImageFormats* realFormats();

// <data>/<folder>/<pattern % i> for i = first .. first + count - 1.
std::vector<std::wstring> dataFiles(const std::string& folder, const char* pattern, int first, int count);

} // namespace vxtest

namespace cbl {
class PanoramaBase;
}

namespace vxtest {

// The document's render saved through the JPEG plug-in into the test output folder as name
// (with a PNG copy beside it for a person to look at), read back; null when the save failed.
QImage savedRenderJpeg(cbl::PanoramaBase* doc, const std::string& name);

} // namespace vxtest
