/*
 * Saves a panorama as JPEG at the requested size, reduced where a side exceeds the limit.
 * WriteJPEG saves the source itself when its size already fits and otherwise a scaled copy, freed
 * on return.
 */
#include "app/shell/write_jpeg.h"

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
    const auto shrink = [&](double factor) {
        height = static_cast<int>(height * factor + 0.5);
        width = static_cast<int>(width * factor + 0.5);
    };
    if (width > limit) {
        shrink(limit / width);
        // A taller image can still be too high after the first step: 70000 x 140000 becomes 65500
        // x 131000, then 32750 x 65500.
        if (height > limit)
            shrink(limit / height);
    } else if (height > limit) {
        shrink(limit / height);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

} // namespace cbl

bool WriteJPEG(void* image, const wchar_t* path, int width, int height, void* colorManagement)
{
    auto* source = static_cast<cbl::PanoImage*>(image);
    if (!source || !path || !::Formats)
        return false;
    const auto* cm = static_cast<const cbl::ColorManagement*>(colorManagement);
    // Null, without colour management or with it switched off, means that no conversion is handed
    // on.
    void* transform = cm && cbl::ColorManagement::cmsEnabled ? cm->workingToSrgb : nullptr;
    const auto [w, h] = cbl::jpegWriteSize(width, height);
    ImageSaving saving;
    try {
        if (w == source->width && h == source->height)
            return saving.saveAsJPEG(*::Formats, source, path, transform);
        std::unique_ptr<cbl::PanoImage> copy(source->scale(w, h, false, nullptr, source->pixelType));
        // Thrown so that a failed scaling gets the same message as memory running out.
        if (!copy)
            throw std::bad_alloc();
        // A false result from saving is passed on without a message box; the box below is for
        // exceptions.
        return saving.saveAsJPEG(*::Formats, copy.get(), path, transform);
    } catch (const std::exception&) {
        cbl::showErrorBox(QCoreApplication::translate("QObject", "Nicht ausreichend Speicher im System verfügbar!\n"
                                                                 "Versuchen Sie das Panorama mit verkleinerten "
                                                                 "Ausgangsbildern neu zu erzeugen!"),
                          QCoreApplication::translate("QObject", "Fehler"));
        return false;
    }
}
