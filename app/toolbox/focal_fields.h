#pragma once
// The document fields of the focal presets that depend on the document's kind:
// a multi-row document keeps its lens and vignetting switch in its own options
// fields, the single-row kinds in the single-row parameter block.
class MDIChildWin;

namespace cbl {
class PanoramaProject;
}

namespace vxfocal {

// The main window's active document window; null without one.
MDIChildWin* activeWindow();
// Its project when it has a document; null otherwise.
cbl::PanoramaProject* activeProject();

bool isMultiRow(const cbl::PanoramaProject* project);
// 0, 1, 2 regular (128 regular with the stored distortion), 3 full-frame, 4 circular fisheye.
int& lensCode(cbl::PanoramaProject* project);
int& vignettingMode(cbl::PanoramaProject* project);
inline bool isFisheye(int code)
{
    return code == 3 || code == 4;
}
// The multi-row document's switch for placing images by their metadata; false for other kinds.
bool metaDataSwitch(cbl::PanoramaProject* project);
bool metaDataAvailable(cbl::PanoramaProject* project);

} // namespace vxfocal
