/*
 * Functions the host lends to the image plug-ins for memory, EXIF tags, layers and colour
 * conversion. Host objects travel through the plug-in as void pointers and are cast back here, and
 * a request that cannot be met is answered with 0 or null.
 */
#include "engine/imaging/formats/image_formats.h"

#include "common/palloc.h"
#include "common/version.h"
#include "engine/imaging/metadata/exif_info.h"

#include <lcms2.h>
#include <cstring>

using namespace cbl;

namespace {

constexpr int kTagSoftware = 305;

} // namespace

// Exceptions must not unwind through the plug-ins' C frames: every callback catches.

int ImageFormats::NewImageProc()
{
    return 1;
}

// Clears the line getter, which tells the plug-in that there is no layer to fetch; name and size
// stay as they were.
void ImageFormats::NewLayerProc(_FormatLayerRecord* layer)
{
    if (!layer)
        return;
    layer->reserved40 = nullptr;
    layer->layerGetLine = nullptr;
}

// No layer follows either, so the answer is the same as for the first one.
void ImageFormats::NextLayerProc(_FormatLayerRecord* layer)
{
    NewLayerProc(layer);
}

void ImageFormats::ThemeMgr(void*) {}

int ImageFormats::AddExifTagProc(void* exif, int tag, const char* name, const char* value, const uint32_t* raw)
{
    if (!exif)
        return 0;
    try {
        static_cast<ExifInfo*>(exif)->addExifTag(tag, name, value, raw);
        return 1;
    } catch (...) {
        return 0;
    }
}

int ImageFormats::NumExifTagsProc(void* exif)
{
    return exif ? static_cast<int>(static_cast<ExifInfo*>(exif)->tags.size()) : 0;
}

int ImageFormats::GetExifTagProc(void* exif, int tag, char* buf, int bufLen, uint32_t* raw)
{
    if (!exif || !buf || bufLen <= 0)
        return 0;
    // The software tag is answered with the program's own text, even if the image's tags hold
    // another; raw is not written in this case.
    if (tag == kTagSoftware) {
        if (static_cast<int>(sizeof version::software) > bufLen)
            return 0;
        std::memcpy(buf, version::software, sizeof version::software);
        return 1;
    }
    for (const _exif_tag_info& t : static_cast<ExifInfo*>(exif)->tags) {
        if (t.tag != tag)
            continue;
        // The size leaves out the terminating zero: a value of 20 characters needs a bufLen of at
        // least 21. A longer text is refused, not cut.
        if (t.value.size() >= static_cast<size_t>(bufLen))
            return 0;
        std::memcpy(buf, t.value.c_str(), t.value.size() + 1);
        if (raw)
            std::memcpy(raw, t.raw, sizeof t.raw);
        return 1;
    }
    return 0;
}

void ImageFormats::CmsBGRALineProc(void* transform, void* line, int pixels)
{
    if (!transform || !line || pixels <= 0)
        return;
    // Input and output are the same line, so the transform must use equal pixel sizes on both
    // sides.
    cmsDoTransform(static_cast<cmsHTRANSFORM>(transform), line, line, static_cast<cmsUInt32Number>(pixels));
}

unsigned char* ImageFormats::AllocProc(int bytes)
{
    try {
        return palloc(bytes);
    } catch (...) {
        return nullptr;
    }
}

unsigned char* ImageFormats::ReallocProc(unsigned char* block, int bytes)
{
    try {
        return prealloc(block, bytes);
    } catch (...) {
        return nullptr; // prealloc released block before it failed
    }
}

void ImageFormats::FreeProc(unsigned char* block)
{
    pfree(block);
}
