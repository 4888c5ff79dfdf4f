// Conversion of an image from its embedded profile to the document's working profile.
#include "engine/imaging/color/color_management.h"

#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/destinations/render_in_img_data.h"

#include <cstring>

namespace cbl {

namespace {

bool hasBytes(const unsigned char* data, int length) { return data && length > 0; }

// Counts as equal only byte for byte. When either side has no bytes, the answer is true only if
// both have none, so an image without a profile is left alone under a manager without profile
// bytes.
bool sameProfile(const ColorProfile& profile, const ColorManagement& manager)
{
    const bool imageHas = hasBytes(profile.data, profile.length);
    const bool managerHas = hasBytes(manager.profileBytes, manager.profileLength);
    if (!imageHas || !managerHas)
        return imageHas == managerHas;
    // The length test comes first, so memcmp stays inside both buffers.
    return profile.length == manager.profileLength &&
        std::memcmp(profile.data, manager.profileBytes, static_cast<size_t>(profile.length)) == 0;
}

} // namespace

cmsUInt32Number ColorManagement::formatFor(tPixelType type)
{
    // By pixel type, not size: half and 16-bit pixels are both 8 bytes.
    switch (type) {
    case tPixelType::pixRGBA8:
        return TYPE_BGRA_8;
    case tPixelType::pixRGBA16:
        return TYPE_BGRA_16;
    case tPixelType::pixRGBAHalf:
        return TYPE_BGRA_HALF_FLT;
    case tPixelType::pixRGBAFloat:
        return TYPE_BGRA_FLT;
    default:
        // 0 marks a layout without a matching transform format; applyColorProfileTo then skips the
        // conversion.
        return 0;
    }
}

void ColorManagement::applyColorProfileTo(ColorProfile& profile, RenderDestination* view, ColorManagement* manager)
{
    if (!manager || !cmsEnabled)
        return;
    const cmsUInt32Number format = view ? formatFor(view->pixelType()) : 0;
    if (format && manager->workingProfile && !sameProfile(profile, *manager)) {
        // Pixels without embedded bytes are taken as sRGB and still converted to the working
        // profile.
        const bool embedded = hasBytes(profile.data, profile.length);
        cmsHPROFILE source = embedded
            ? cmsOpenProfileFromMem(profile.data, static_cast<cmsUInt32Number>(profile.length))
            : manager->srgbProfile;
        if (source) {
            cmsHTRANSFORM t = cmsCreateTransform(source, format, manager->workingProfile, format, INTENT_PERCEPTUAL, 0);
            // Only a profile opened here is closed; the sRGB one belongs to the manager. A
            // finished transform no longer needs its source profile.
            if (source != manager->srgbProfile)
                cmsCloseProfile(source);
            if (t) {
                applyTransform(t, view, view->width(), view->height(), 0, 0, view->width(), view->height(), true);
                cmsDeleteTransform(t);
            }
        }
    }
    // Past the first return the bytes are dropped whether or not a transform ran.
    profile.clear();
}

void ColorManagement::applyColorProfile(ColorProfile& profile, tbaseImageData* image, ColorManagement* manager)
{
    RenderInImgData view(image);
    // A null image yields no format, so the call then only clears the profile.
    applyColorProfileTo(profile, image ? &view : nullptr, manager);
}

} // namespace cbl
