#include "app/toolbox/toolbox_panels.h"

#include "common/hotspot_record.h"
#include "engine/document/global_config.h"

#include <algorithm>

void ToolboxHotspots::addLastUsed(cbl::hotSpotv3* hotspot)
{
    // Built-in graphics (":/...") are always offered; only files of the user are remembered.
    if (!hotspot || !hotspot->image || hotspot->file.empty() || hotspot->file[0] == L':')
        return;
    std::wstring* names = cbl::globalConfig.hotspotsLastUsed;
    if (std::find(names, names + 4, hotspot->file) != names + 4)
        return;
    std::move_backward(names, names + 3, names + 4);
    names[0] = hotspot->file;
}
