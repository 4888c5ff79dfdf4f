#pragma once
// What the help panel says for a project in its current stage, view page and edit mode:
// translated texts, empty where the panel has nothing to say.
#include <QString>

namespace cbl {

class PanoramaProject;

QString helpHeadline(const PanoramaProject* project);
QString helpInfoText(const PanoramaProject* project);
QString helpRemark(const PanoramaProject* project);
// Whether the panel shows the mouse pictogram (the 3-D and 2-D views of a multi-row panorama
// being edited), which the info texts of those views refer to.
bool helpShowsMouse(const PanoramaProject* project);

} // namespace cbl
