#pragma once
// The capture grid extended by a cached check whether every image carries gimbal
// orientation metadata, so unmatched images can be placed from it instead.
#include "engine/document/multirow/grid_align.h"

#include <cstdint>
#include <string>

namespace cbl {

class MetadataOrGridAlign : public GridAlign {
public:
    int32_t metaDataKey = 0;   // hash of the image paths examined last
    bool metaDataFound = false;

    using GridAlign::GridAlign;
    void setMetaDataEnabled(bool on, PanoramaMultiRow*) override { metaDataOn = on; }

    // True when every image's XMP (the cached text, else the file's packet) has the gimbal
    // angles; checked again only when the list of paths changes.
    bool metaDataAvailable(InputImages& images);
    // The image's XMP packet: its stored text, else the packet of its working image's file.
    static std::string xmpText(const InputImage* image);
    // The gimbal yaw, pitch and roll of the image's XMP packet; false without them.
    static bool droneOrientation(const InputImage* image, double& yaw, double& pitch, double& roll);
    // The key of a list of images: a 32-bit hash of their paths in order.
    static int32_t pathKey(const InputImages& images);
    // Back to the settings of a new document, still attached to its lists; orientation
    // metadata as globalConfig says.
    void resetSettings();
};

} // namespace cbl
