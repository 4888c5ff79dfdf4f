#pragma once
// The panorama properties the program writes into a rendered image's XMP ("-minpan 0 -maxpan
// 360 -mintilt -90 -maxtilt 90 -projection spherical"), read back when the image is imported.
#include <string>

namespace cbl {

struct PanoProperties {
    double minPan = 0.0, maxPan = 0.0;   // 0 to 360
    double minTilt = 0.0, maxTilt = 0.0; // -90 to 90
    bool spherical = false;              // else cylindrical
};

// True with all five keywords and their values found, in the element form
// "<VexoXMP:properties>...</VexoXMP:properties>" or the attribute form
// VexoXMP:properties="...". Numbers are read with "C" rules.
bool readPanoProperties(const std::string& xmp, PanoProperties& out);

} // namespace cbl
