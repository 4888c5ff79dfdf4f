/*
 * Turns document, picture and EXIF values into the short strings from which the image tree's texts
 * are put together. The functions keep no state apart from two style attributes, each built once.
 * Numbers go through the locale formatter into fixed buffers, and a value that cannot be told
 * comes back as an empty string.
 */
#include "app/imagemanager/im_text_pieces.h"

#include "app/imagemanager/im_props_delegate.h"
#include "common/string_utils.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/metadata/panorama_metadata.h"

#include <QCoreApplication>

#include <cstdio>

namespace imtext {

std::string translate(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toUtf8().toStdString();
}

int documentLensCode(const cbl::PanoramaBase* document)
{
    const cbl::PanoramaOptions& options = *document->options;
    const int code = document->panoramaType == 2 ? options.lensKind : options.panoConfig.lensKind;
    // Every code but 128 passes through unchanged.
    return code == 128 ? 1 : code;
}

const std::string& labelStyle()
{
    // Built on the first call and not at program start, because the delegate's static colour
    // string lives in another source file and might not be constructed yet at that point.
    static const std::string style = " style=\"color: " + IMPropsDelegate::labelColour.toStdString() + "\"";
    return style;
}

const std::string& valueStyle()
{
    static const std::string style = " style=\"color: " + IMPropsDelegate::valueColour.toStdString() + "\"";
    return style;
}

std::string localeNumber(const char* format, double value)
{
    char buffer[64];
    cbl::locale_sprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string oneLine(std::string text)
{
    const size_t feed = text.find('\n');
    if (feed != std::string::npos)
        text[feed] = ' ';
    return text;
}

cbl::PanoImage* sizeImage(cbl::PanoramaBase* document, const cbl::InputImage* image)
{
    // The working image may be null here even when the loaded one exists; there is no fallback
    // from one to the other.
    if (document->panoramaType != 2 && document->importedPano())
        return image->workImage;
    return image->fullImage;
}

std::string sizeText(const cbl::PanoImage& picture)
{
    return std::to_string(picture.width) + " x " + std::to_string(picture.height);
}

std::string depthText(const cbl::PanoImage& picture)
{
    // Guards the division below against a picture without channels.
    if (picture.channels <= 0)
        return std::string();
    // Bytes per pixel cover all channels together: 6 bytes and 3 channels give 48 / 3 = 16 bits.
    // The division is an integer one and drops any remainder.
    return std::to_string(picture.bytesPerPixel * 8 / picture.channels);
}

std::string exifFocalText(cbl::ExifInfo* exif)
{
    double focal = 0.0;
    double focal35 = 0.0;
    cbl::PanoramaMetadata::getExifFocalLength(focal, focal35, exif);
    char buffer[96];
    // With 50 as the 35 mm value and 33.3 as the focal length, the text is "50.00mm", a line feed
    // and "(33.30mm)". The line feed is also written when the second value is missing, so the
    // first line keeps its meaning.
    if (focal35 > 0.0 && focal > 0.0)
        cbl::locale_sprintf(buffer, sizeof buffer, "%.2fmm\n(%.2fmm)", focal35, focal);
    else if (focal35 > 0.0)
        cbl::locale_sprintf(buffer, sizeof buffer, "%.2fmm\n", focal35);
    else if (focal > 0.0)
        cbl::locale_sprintf(buffer, sizeof buffer, "??\n(%.2fmm)", focal);
    else
        return std::string();
    return buffer;
}

} // namespace imtext
