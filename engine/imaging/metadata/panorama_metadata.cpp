/*
 * Fills in camera names and focal lengths from an image's EXIF tags, preferring the camera
 * database's 35 mm equivalent to the one in the tags.
 */
#include "engine/imaging/metadata/panorama_metadata.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/imaging/metadata/exif_info.h"

namespace cbl {

// Clears all fields first, so that nothing from an earlier image survives an early return.
void PanoramaMetadata::checkDigicam(ExifInfo* exif)
{
    cameraMake.clear();
    cameraModel.clear();
    exifMake.clear();
    exifModel.clear();
    focalLength = 0.0;
    focalLength35 = 0.0;
    if (!exif)
        return;

    exif->getExifMakeModel(&exifMake, &exifModel);
    exif->getFocalLength(&focalLength);
    double exif35 = 0.0;
    const bool haveExif35 = exif->get35mmFilmFocalLength(&exif35);

    double answer = 0.0;
    double value = 0.0;
    if (Digicams && Digicams->get35mmFL(exifMake, exifModel, &focalLength, &answer, exif35))
        value = answer;
    else if (haveExif35)
        value = exif35;
    // Without a 35 mm value the database names stay empty, even though exifMake and exifModel may
    // be set.
    if (value == 0.0)
        return;

    focalLength35 = value;
    if (focalLength != 0.0 && !exifMake.empty() && !exifModel.empty() && Digicams) {
        const int i = Digicams->getDigicam(exifMake, exifModel);
        if (i >= 0) {
            cameraMake = Digicams->cameras[std::size_t(i)].make;
            cameraModel = Digicams->cameras[std::size_t(i)].model;
        }
    }
}

void PanoramaMetadata::getExifFocalLength(double& focal, double& focal35, ExifInfo* exif)
{
    if (!exif)
        return;
    std::string make;
    std::string model;
    exif->getExifMakeModel(&make, &model);
    exif->getFocalLength(&focal);
    // The getter leaves this at 0 on a miss, so focal35 becomes 0 when the database gives no
    // answer either.
    double exif35 = 0.0;
    exif->get35mmFilmFocalLength(&exif35);

    double answer = 0.0;
    if (focal > 0.0 && Digicams && Digicams->get35mmFL(make, model, &focal, &answer, exif35))
        focal35 = answer;
    else
        focal35 = exif35;
}

} // namespace cbl
