#pragma once
// Per-document colour manager: working profile, monitor profile and the transforms
// between them, plus the row conversion of images, Qt images and render destinations.
#include "common/pixel_types.h"
#include "engine/imaging/color/color_profile.h"

#include <lcms2.h>
#include <cstdint>
#include <string>

class QImage;
class QString;

namespace cbl {

class RenderDestination;
class tbaseImageData;

// Language and country codes handed to lcms2 for a profile description.
struct ProfileLocale {
    char language[3];
    char country[3];
};

class ColorManagement {
public:
    cmsHTRANSFORM displayTransform = nullptr; // working -> monitor
    cmsHTRANSFORM srgbToWorking = nullptr;
    cmsHTRANSFORM workingToSrgb = nullptr;
    cmsHPROFILE workingProfile = nullptr;
    cmsHPROFILE monitorProfile = nullptr; // hMonitorProfile, or an own sRGB profile
    cmsHPROFILE srgbProfile = nullptr;    // owned
    unsigned char* profileBytes = nullptr; // copy the working profile was set from (new[])
    int32_t profileLength = 0;

    static bool cmsEnabled;
    static bool displayTransformEnabled;
    static cmsHPROFILE hMonitorProfile; // opened and closed by the application, never by a manager
    static std::wstring monitorProfileDescription;

    ColorManagement();
    ~ColorManagement();
    ColorManagement(const ColorManagement&) = delete;
    ColorManagement& operator=(const ColorManagement&) = delete;

    // Rebuilds the three transforms; one whose profiles are not both there stays null.
    void initTransform();
    // Null bytes or a length of 0 or less: sRGB without a copy. Unreadable bytes: sRGB,
    // the copy is kept.
    void setMemoryInputProfile(const unsigned char* bytes, int length);

    // Description of a profile in the system locale's language; "keines (sRGB)" for null.
    static std::wstring getProfileInfo(void* profile, cmsInfoType type);
    static std::wstring getProfileInfo(void* profile, const QString& localeName);
    static ProfileLocale profileLocale(const QString& localeName);
    static std::wstring noProfileText();

    // Converts [x0, x1) x [y0, y1) in place. The Qt form converts only 32-bit images.
    static void applyDisplayTransform(void* transform, QImage* image, int x0, int y0, int x1, int y1, bool parallel);
    void applyDisplayTransform(RenderDestination* destination, int width, int height, int x0, int y0, int x1, int y1,
                               bool parallel);
    static void applyTransform(void* transform, RenderDestination* destination, int width, int height, int x0, int y0,
                               int x1, int y1, bool parallel);

    // Converts an image from its embedded profile to the manager's working profile, then
    // frees the embedded bytes (kept when colour management is off).
    static void applyColorProfile(ColorProfile& profile, tbaseImageData* image, ColorManagement* manager);
    // The same over any view of the image's rows; the format follows the view's pixel type.
    static void applyColorProfileTo(ColorProfile& profile, RenderDestination* view, ColorManagement* manager);
    // lcms2 format of a working pixel type; 0 for the others.
    static cmsUInt32Number formatFor(tPixelType type);
};

// Row body of the rectangle conversions.
void mt_display_transform_interleaved(int row, void* context);

} // namespace cbl
