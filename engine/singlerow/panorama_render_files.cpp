// Every image of a rendered single-row document as a layer of its own. Not built yet: the
// layer exports find nothing to export.
#include "engine/singlerow/panorama_single_row.h"

namespace cbl::singlerow {

bool PanoramaSingleRow::InitRenderToFiles(_SimpleImage*, int*, int*, bool, bool) { return false; }

bool PanoramaSingleRow::RenderToFile(int, _SimpleImage*) { return false; }

void PanoramaSingleRow::ExitRenderToFiles() {}

} // namespace cbl::singlerow
