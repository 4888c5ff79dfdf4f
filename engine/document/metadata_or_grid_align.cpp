/*
 * Holds the grid settings and lists the run of images that the grid covers as connected.
 */
#include "engine/document/metadata_or_grid_align.h"

#include "engine/document/global_config.h"

#include <algorithm>

namespace cbl {

void GridAlign::updateGridImages(InputImages& images, std::vector<InputImage*>* connected, double hFov,
                                 double vFov, bool)
{
    hStep = hFov;
    vStep = vFov;
    if (!connected)
        return;
    connected->clear();
    const long first = std::max(0, startImage);
    // With startImage 2, 2 rows, 3 columns and 6 images the limit is min(6, 2 + 6), so indices 2
    // to 5 are listed.
    const long last = std::min<long>(static_cast<long>(images.size()),
                                     first + static_cast<long>(std::max(1, rows)) * std::max(1, columns));
    for (long i = first; i < last; ++i)
        connected->push_back(images[static_cast<size_t>(i)]);
}

void MetadataOrGridAlign::resetSettings()
{
    // The assignment below sets both list pointers to null, so they are saved first and attached
    // again.
    InputImages* images = imageList;
    std::vector<InputImage*>* connected = connectedList;
    static_cast<GridAlign&>(*this) = GridAlign();
    attach(images, connected);
    metaDataOn = globalConfig.stitch.useOrientationMetadata;
}

} // namespace cbl
