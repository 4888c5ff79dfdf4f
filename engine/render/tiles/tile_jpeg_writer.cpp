// One baseline JPEG from a line provider, one source row at a time.
#include "engine/render/tiles/tiled_export.h"
#include "common/pixel_convert.h"
#include "common/safe_file.h"
#include "engine/imaging/color/color_management.h"

#include <QString>
#include <lcms2.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace cbl {

namespace {

struct JumpingError {
    jpeg_error_mgr standard;
    jmp_buf back;
};

void jumpBack(j_common_ptr info)
{
    // A failed write (a full disk) fails the export, which says so once; the library's own
    // line would come again for every tile still being written.
    if (info->err->msg_code != JERR_FILE_WRITE)
        (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<JumpingError*>(info->err)->back, 1);
}

struct RowJob {
    FILE* file;
    unsigned width, height, quality;
    void* image;
    ttiledImageExport::GetLine getLine;
    ttiledImageExport::UnlockLine unlockLine;
    tPixelType type;
    int xOffset, yOffset;
    cmsHTRANSFORM transform;
    unsigned char* bgra;
    unsigned char* rgb;
};

// Only plain C data lives in this frame, so the JPEG library's error exit may jump back here.
bool compressRows(const RowJob& job)
{
    jpeg_compress_struct cinfo;
    JumpingError err;
    cinfo.err = jpeg_std_error(&err.standard);
    err.standard.error_exit = jumpBack;
    if (setjmp(err.back)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, job.file);
    cinfo.image_width = job.width;
    cinfo.image_height = job.height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, int(job.quality > 100 ? 100 : job.quality), TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 1;
    cinfo.X_density = 72;
    cinfo.Y_density = 72;
    jpeg_start_compress(&cinfo, TRUE);

    const size_t skip = size_t(job.xOffset);
    int bytesPerPixel = 0, channels = 0;
    getPixelProperties(job.type, bytesPerPixel, channels);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int row = int(cinfo.next_scanline) + job.yOffset;
        const unsigned char* line = nullptr;
        try {
            line = job.getLine(job.image, row); // a stream image throws when it cannot swap in
        } catch (...) {
            line = nullptr;
        }
        if (!line) { // nothing obtained, nothing to release
            jpeg_destroy_compress(&cinfo);
            return false;
        }
        ttiledImageExport::reduceRow(line + skip * size_t(bytesPerPixel), job.type, int(job.width), job.bgra);
        // The source row is released before the slow part, the compression.
        job.unlockLine(job.image, row);
        if (job.transform && ColorManagement::cmsEnabled)
            cmsDoTransform(job.transform, job.bgra, job.bgra, job.width);
        const unsigned char* in = job.bgra;
        unsigned char* out = job.rgb;
        for (unsigned i = 0; i < job.width; ++i, in += 4, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
        JSAMPROW rows[1] = {job.rgb};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool ttiledImageExport::canReduce(tPixelType type)
{
    return type == tPixelType::pixRGBA8 || type == tPixelType::pixRGBA16 || type == tPixelType::pixRGBA15 ||
           type == tPixelType::pixRGBAHalf || type == tPixelType::pixRGBAFloat;
}

bool ttiledImageExport::reduceRow(const unsigned char* source, tPixelType type, int width, unsigned char* bgra)
{
    switch (type) {
    case tPixelType::pixRGBA8:
        std::memcpy(bgra, source, size_t(width) * 4);
        return true;
    case tPixelType::pixRGBA16: {
        const auto* s = reinterpret_cast<const uint16_t*>(source);
        for (size_t i = 0, n = size_t(width) * 4; i < n; ++i)
            bgra[i] = uint8_t(s[i] >> 8);
        return true;
    }
    case tPixelType::pixRGBA15: {
        const auto* s = reinterpret_cast<const pixRGBA15*>(source);
        for (int i = 0; i < width; ++i, bgra += 4) {
            // Colours hold 0 to 32767; a value below 0 is black, not a wrapped high byte.
            const int16_t c[3] = {s[i].B, s[i].G, s[i].R};
            for (int k = 0; k < 3; ++k)
                bgra[k] = c[k] <= 0 ? 0 : uint8_t(c[k] >> 7);
            bgra[3] = uint8_t(uint16_t(s[i].A) >> 8);
        }
        return true;
    }
    case tPixelType::pixRGBAHalf: {
        const auto* s = reinterpret_cast<const pixRGBAHalf*>(source);
        auto* d = reinterpret_cast<pixRGBA8*>(bgra);
        for (int i = 0; i < width; ++i)
            convert(s[i], d[i]);
        return true;
    }
    case tPixelType::pixRGBAFloat: {
        const auto* s = reinterpret_cast<const pixRGBAFloat*>(source);
        auto* d = reinterpret_cast<pixRGBA8*>(bgra);
        for (int i = 0; i < width; ++i)
            convert(s[i], d[i]);
        return true;
    }
    default:
        return false;
    }
}

int ttiledImageExport::writeJpeg(const wchar_t* path, unsigned width, unsigned height, unsigned quality, void* image,
                                 GetLine getLine, UnlockLine unlockLine, tPixelType pixelType, int xOffset,
                                 int yOffset, void* colorTransform)
{
    if (!path || !getLine || !unlockLine || !canReduce(pixelType) || xOffset < 0 || yOffset < 0 || width == 0 ||
        height == 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
        return 0;
    // Explicit UTF-8: the file name must not depend on the character-type locale.
    const QByteArray target = QString::fromWCharArray(path).toUtf8();
    SafeFile out;
    FILE* file = out.open(target.toStdString(), SafeFile::kReadableByAll);
    if (!file) {
        const QByteArray message = "can't open " + target + "\n";
        std::fputs(message.constData(), stderr);
        return 0;
    }
    std::vector<unsigned char> bgra, rgb;
    try {
        bgra.assign(size_t(width) * 4, 0);
        rgb.resize(size_t(width) * 3);
    } catch (const std::bad_alloc&) {
        return 0; // the temporary file goes with out
    }
    const RowJob job{file,      width,     height,  quality,
                     image,     getLine,   unlockLine, pixelType,
                     xOffset,   yOffset,   static_cast<cmsHTRANSFORM>(colorTransform),
                     bgra.data(), rgb.data()};
    if (!compressRows(job))
        return 0;
    // Tiles are many and rebuilt by the next export: the rename alone keeps a good file whole.
    return out.commit(false) ? 1 : 0;
}

} // namespace cbl
