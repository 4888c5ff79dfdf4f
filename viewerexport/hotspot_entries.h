#pragma once
// The node's "hotspot" and "lensflare" arrays built from the document's hotspot list.
#include "common/viewer_export_record.h"

#include <QJsonArray>
#include <QString>

#include <vector>

namespace cbl {

class HotspotImageNames;

// How positions are converted: normalised when flat, else degrees by JsonParameters::unitToDeg.
struct HotspotPlacement {
    bool flat = false;
    bool linear = true;
    double extent = 360;
    double minTilt = -90;
    double maxTilt = 90;
    double width = 0;
};

// Bitmap and animated hotspots; their images go into folder (ending in '/'): resource paths
// (':') through the program's resource callback, image files copied. design: TBDesign.
QJsonArray hotspotArray(const std::vector<hotSpotv3*>* list, const HotspotPlacement& place,
                        int design, const QString& folder,
                        vexlet::ExportResourceHotspotProc exportResource,
                        HotspotImageNames& names);
// Empty when flat.
QJsonArray lensFlareArray(const std::vector<hotSpotv3*>* list, const HotspotPlacement& place);

} // namespace cbl
