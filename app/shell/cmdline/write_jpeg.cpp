/*
 * Brings a picture to the size a JPEG may have and saves it, through two steps that can be
 * replaced by function pointers. WriteJPEG settles size and colour transform first, makes a scaled
 * copy only when the size differs, and turns standard exceptions from either step into an error
 * box and false.
 */
#include "app/shell/cmdline/write_jpeg.h"

#include "engine/document/image_saving.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/user_feedback.h"

#include <QCoreApplication>
#include <memory>
#include <new>

namespace cbl {

std::pair<int, int> jpegWriteSize(int w, int h)
{
    constexpr double limit = 65500.0;
    double width = w, height = h;
    // Both sides take the same factor and are rounded to the nearest whole number: 60000 x 70000
    // becomes 56143 x 65500.
    const auto shrink = [&](double factor) {
        height = static_cast<int>(height * factor + 0.5);
        width = static_cast<int>(width * factor + 0.5);
    };
    if (width > limit) {
        shrink(limit / width);
        // One pass may not be enough when both sides are too large: 131000 x 262000 first becomes
        // 65500 x 131000, then 32750 x 65500.
        if (height > limit)
            shrink(limit / height);
    } else if (height > limit) {
        shrink(limit / height);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

JpegWriteSteps jpegWriteSteps;

namespace {

// The caller owns the returned image and must delete it.
PanoImage* scaledCopy(PanoImage& source, int width, int height)
{
    if (jpegWriteSteps.scale)
        return jpegWriteSteps.scale(source, width, height);
    return source.scale(width, height, false, nullptr, source.pixelType);
}

bool saveImage(PanoImage& image, const wchar_t* path, void* transform)
{
    if (jpegWriteSteps.save)
        return jpegWriteSteps.save(image, path, transform);
    ImageSaving saving;
    return saving.saveAsJPEG(*::Formats, &image, path, transform);
}

} // namespace

} // namespace cbl

bool WriteJPEG(void* image, const wchar_t* path, int width, int height, void* colorManagement)
{
    auto* source = static_cast<cbl::PanoImage*>(image);
    // The format host may be missing only when the save step is replaced, since the real one
    // dereferences it.
    if (!source || !path || (!::Formats && !cbl::jpegWriteSteps.save))
        return false;
    const auto* cm = static_cast<const cbl::ColorManagement*>(colorManagement);
    void* transform = cm && cbl::ColorManagement::cmsEnabled ? cm->workingToSrgb : nullptr;
    const auto [w, h] = cbl::jpegWriteSize(width, height);
    try {
        // Compared with the picture's real size, so an image that already fits is saved without
        // the memory for a second copy.
        if (w == source->width && h == source->height)
            return cbl::saveImage(*source, path, transform);
        std::unique_ptr<cbl::PanoImage> copy(cbl::scaledCopy(*source, w, h));
        // A null copy takes the same way out as a failed allocation.
        if (!copy)
            throw std::bad_alloc();
        return cbl::saveImage(*copy, path, transform);
    } catch (const std::exception&) {
        cbl::showErrorBox(QCoreApplication::translate("QObject", "Nicht ausreichend Speicher im System verfügbar!\n"
                                                                 "Versuchen Sie das Panorama mit verkleinerten "
                                                                 "Ausgangsbildern neu zu erzeugen!"),
                          QCoreApplication::translate("QObject", "Fehler"));
        return false;
    }
}
