/*
 * Loads a picture in two steps that share one ImageReader: the probe stores path, options and
 * pixel type in it, and the pixel step builds its image from that same reader, so a successful
 * probe has to come first.
 */
#include "engine/document/layers/picture_load.h"

#include "common/string_utils.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/formats/io_progress.h"
#include "engine/imaging/host/user_feedback.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace cbl {

bool probePicture(const std::wstring& path, ImageReader& reader, bool silent)
{
    reader.fileName = path;
    if (Formats && Formats->loadImage(path, nullptr, nullptr, nullptr, &reader.options, nullptr, nullptr, true, 0,
                                      nullptr, false)) {
        reader.pixelType = static_cast<tPixelType>(reader.options.pixelType);
        return true;
    }
    if (silent)
        return false;
    // The path is an argument, never part of the format.
    const std::wstring format =
        QCoreApplication::translate("PanoramaBase", "Fehler beim Laden als Bild von %ls !").toStdWString();
    wchar_t text[1024] = {};
    locale_swprintf(text, 1024, format.c_str(), path.c_str());
    showErrorBox(QString::fromWCharArray(text), QCoreApplication::translate("PanoramaBase", "Fehler"));
    return false;
}

PanoImage* readPicturePixels(ImageReader& reader)
{
    // Frees the image on the early return after a failed read; on success release() passes
    // ownership to the caller.
    std::unique_ptr<PanoImage> image;
    try {
        image = std::make_unique<PanoImage>(reader);
    } catch (...) {
        return nullptr;
    }
    // These counters are shared, so they are reset before the read starts.
    IOProgress::totalWork = 1.0f;
    IOProgress::done = 0.0f;
    if (!image->readFromFile(nullptr, &image->profile, true))
        return nullptr;
    return image.release();
}

} // namespace cbl
