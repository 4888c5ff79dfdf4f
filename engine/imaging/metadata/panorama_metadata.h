#pragma once
// What a panorama project keeps besides its images: where it was taken, which camera took
// it, and the XMP packet that marks a rendered output as a panorama.
#include "engine/imaging/metadata/location_information.h"
#include "common/geometry_types.h"
#include <string>

namespace cbl {

class ExifInfo;

// Namespace of the program's own XMP properties (prefix "VexoXMP").
extern const char* const kVexoXmpNamespace;

class PanoramaMetadata {
public:
    LocationInformation location;
    std::string cameraMake;  // as the camera database names it; empty when not recognised
    std::string cameraModel;
    std::string exifMake;    // of the first image
    std::string exifModel;
    double focalLength = 0.0;   // mm, 0 when the image has none
    double focalLength35 = 0.0; // mm, 0 when neither the database nor the image gives one
    double resolution = 72.0;   // output resolution in pixels per inch

    // Sets the camera fields from one EXIF record; null only clears them.
    void checkDigicam(ExifInfo* exif);

    // focal receives the EXIF focal length when there is one (else keeps its value);
    // focal35 the database's 35 mm answer, else the EXIF 35 mm value (possibly 0).
    static void getExifFocalLength(double& focal, double& focal35, ExifInfo* exif);

    // The 1024-byte XMP packet for a spherical or cylindrical output; empty for other
    // kinds. section is in the render's row sense (tilt minimum at the first row).
    static std::string createXMPVexoProperties(bool full, tTransformType kind, int width,
                                               int height, const _tFOVSection& section,
                                               double heading);
};

} // namespace cbl
