#pragma once
// The common base of the panorama documents. Minimal for now: what saving a render needs
// (colour manager, geotag and the render into a format writer); the document model fills it in.
#include "engine/imaging/formats/format_record.h"
#include "engine/imaging/metadata/location_information.h"

#include <cstdint>

namespace cbl {

class ColorManagement;

class PanoramaBase {
public:
    // Called with the rendered image and 1 once a render has succeeded.
    using AfterRender = void (*)(void* renderedImage, int flag);

    ColorManagement* colorManagement = nullptr; // the document's, null when it has none
    LocationInformation location;

    virtual ~PanoramaBase() = default;

    // Renders into a disk-backed image and, for a non-empty record path, fills the record's
    // size, pixel types, resolution, line getter and XMP and calls entry(4, record, result);
    // with an empty path it writes nothing and sets the result to 1. Reports its own failures.
    virtual void renderToDisk(FormatEntry entry, _FormatRecord* record, int64_t* result, AfterRender afterRender,
                              bool quiet) = 0;
};

} // namespace cbl
