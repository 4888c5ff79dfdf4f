/*
 * Tells whether a set of images can be oriented from gimbal angles in their XMP packets, and
 * remembers the answer. metaDataAvailable hashes the image paths and returns the stored result
 * while that key is unchanged; otherwise it asks droneOrientation, which reads its text through
 * xmpText, image by image until one fails. resetSettings discards the stored answer along with the
 * grid's settings.
 */
#include "engine/document/multirow/metadata_align.h"

#include "engine/document/global_config.h"

#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/metadata/xmp_parse.h"

#include <string>

namespace cbl {

namespace {

// The image must not be null. The result refers to a string inside the image or to the static
// empty one, so it lives only as long as that image's file information.
const std::wstring& pathOf(const InputImage* image)
{
    static const std::wstring none;
    if (image->workImage)
        return image->workImage->fileInfo.fileName;
    return image->fullImage ? image->fullImage->fileInfo.fileName : none;
}

} // namespace

int32_t MetadataOrGridAlign::pathKey(const InputImages& images)
{
    // FNV-1a over the code units; a 0 unit after each path keeps ("ab", "c") apart from ("a", "bc").
    uint32_t h = 2166136261u;
    const auto add = [&h](uint32_t unit) {
        for (int b = 0; b < 4; ++b) {
            h ^= (unit >> (8 * b)) & 0xffu;
            h *= 16777619u;
        }
    };
    for (const InputImage* image : images) {
        if (image)
            for (wchar_t c : pathOf(image))
                add(static_cast<uint32_t>(c));
        add(0);
    }
    return static_cast<int32_t>(h);
}

std::string MetadataOrGridAlign::xmpText(const InputImage* image)
{
    if (!image)
        return {};
    if (!image->metadata.text.empty())
        return image->metadata.text;
    // Without a format registry the text is empty, which droneOrientation reports as no
    // orientation.
    return Formats ? Formats->readXMPData(pathOf(image)) : std::string();
}

bool MetadataOrGridAlign::droneOrientation(const InputImage* image, double& yaw, double& pitch, double& roll)
{
    const std::string xmp = xmpText(image);
    return !xmp.empty() && XmpParse::getDJIDroneOrientation(xmp, yaw, pitch, roll);
}

bool MetadataOrGridAlign::metaDataAvailable(InputImages& images)
{
    const int32_t key = pathKey(images);
    if (key == metaDataKey)
        return metaDataFound;
    metaDataKey = key;
    // Availability holds until an image fails, so an empty list counts as available.
    metaDataFound = true;
    for (const InputImage* image : images) {
        double yaw, pitch, roll;
        if (!image || !droneOrientation(image, yaw, pitch, roll)) {
            metaDataFound = false;
            break;
        }
    }
    return metaDataFound;
}

void MetadataOrGridAlign::resetSettings()
{
    enabled = false;
    rows = columns = 1;
    hStepType = vStepType = 0;
    hOverlap = vOverlap = 50.0;
    hDistance = vDistance = 1.0;
    hCenter = 180.0;
    vCenter = 0.0;
    rotation = 0.0;
    startImage = order = direction = startCorner = 0;
    metaDataApplied = false;
    hStep = vStep = 0.0;
    referenceImage = nullptr;
    lowerBounds.clear();
    upperBounds.clear();
    scales.clear();
    // Clearing key and result together forgets the last list, so its images are examined afresh.
    metaDataKey = 0;
    metaDataFound = false;
    metaDataOn = globalConfig.stitch.useOrientationMetadata;
}

} // namespace cbl
