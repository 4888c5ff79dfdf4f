#include "platform/formats/jpeg_format.h"

#include "common/safe_file.h"
#include "platform/formats/exif_io.h"
#include "platform/formats/format_settings.h"
#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace vxfmt {

namespace fmt = cbl::format;

namespace {

constexpr char kXmpId[] = "http://ns.adobe.com/xap/1.0/"; // followed by a zero byte
constexpr size_t kXmpIdSize = sizeof kXmpId;               // with the zero
constexpr int kMaxJpegSide = 65500;

// libjpeg reports fatal errors by longjmp back into the function that called it;
// nothing with a destructor is created between setjmp and the library calls.
struct ErrorManager {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool truncated;
};

void onError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level < 0 && err->mgr.msg_code == JWRN_JPEG_EOF)
        err->truncated = true;
}

void initErrors(ErrorManager& err)
{
    jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onError;
    err.mgr.emit_message = onMessage;
    err.truncated = false;
}

FILE* openJpeg(const cbl::_FormatRecord& rec)
{
    static const unsigned char kStart[3] = {0xFF, 0xD8, 0xFF};
    FILE* f = openWithMagic(rec, kStart, sizeof kStart);
    if (f)
        std::rewind(f);
    return f;
}

bool isXmp(const jpeg_saved_marker_ptr m)
{
    return m->marker == JPEG_APP0 + 1 && m->data_length > kXmpIdSize && std::memcmp(m->data, kXmpId, kXmpIdSize) == 0;
}

bool isExif(const jpeg_saved_marker_ptr m)
{
    return m->marker == JPEG_APP0 + 1 && m->data_length > 14 && std::memcmp(m->data, "Exif\0\0", 6) == 0;
}

void reportMetadata(cbl::_FormatRecord& rec, j_decompress_ptr cinfo)
{
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        if (isExif(m)) {
            reportExifTags(rec, m->data + 6, m->data_length - 6);
            deliverExifBlock(rec, m->data, m->data_length);
            break;
        }
    }
    if (rec.iccData && rec.iccLength) {
        JOCTET* icc = nullptr;
        unsigned int iccSize = 0;
        if (jpeg_read_icc_profile(cinfo, &icc, &iccSize) && icc)
            deliverIcc(rec, icc, iccSize);
        std::free(icc);
    }
}

int32_t densityToFixed(const jpeg_decompress_struct& c, bool x)
{
    const double d = x ? c.X_density : c.Y_density;
    if (c.density_unit == 1)
        return toFixedDpi(d);
    if (c.density_unit == 2)
        return toFixedDpi(d * 2.54);
    return 0;
}

// Shared frame of both readers: afterHeader(cinfo, err) runs once the header is read and
// gives the answer. Only a pixel read limits memory and keeps the profile's markers.
// libjpeg's errors longjmp back here past afterHeader, so what must be freed lives in
// the caller.
template <typename AfterHeader>
int readJpeg(const cbl::_FormatRecord& rec, bool pixels, AfterHeader afterHeader)
{
    FILE* file = openJpeg(rec);
    if (!file)
        return fmt::kNotThisFormat;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    initErrors(err);
    cinfo.err = &err.mgr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
        return fmt::kBadFile;
    }
    jpeg_create_decompress(&cinfo);
    if (pixels)
        cinfo.mem->max_memory_to_use = long(kMaxBuffer);
    jpeg_stdio_src(&cinfo, file);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    if (pixels)
        jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    const int answer = afterHeader(cinfo, err);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return answer;
}

} // namespace

int jpegLoad(cbl::_FormatRecord& rec)
{
    const int destWidth = rec.width, destHeight = rec.height;
    const int32_t destType = rec.pixelType;
    const bool wantPixels = hasDestination(rec);
    std::vector<uint8_t> scratch;
    return readJpeg(rec, true, [&](jpeg_decompress_struct& cinfo, ErrorManager& err) {
        const int w = int(cinfo.image_width), h = int(cinfo.image_height);
        const bool grey = cinfo.num_components == 1;
        rec.width = w;
        rec.height = h;
        rec.xResolution = densityToFixed(cinfo, true);
        rec.yResolution = densityToFixed(cinfo, false);
        rec.filePixelType = grey ? 256 : 1;
        reportMetadata(rec, &cinfo);

        int answer = fmt::kLoaded;
        if (wantPixels) {
            if (destWidth != w || destHeight != h || !isHostLayout(destType)) {
                answer = fmt::kBadFile;
            } else {
                const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
                const bool direct = destType == 4 && !cmyk; // decode straight into the host's row
                cinfo.out_color_space = cmyk ? JCS_CMYK : direct ? JCS_EXT_BGRX : JCS_RGB;
                jpeg_start_decompress(&cinfo);
                scratch.resize(size_t(w) * 4);
                RowProgress progress(rec, h);
                const FileSamples rgb{SampleKind::u8, 3};
                while (int(cinfo.output_scanline) < h) {
                    const int y = int(cinfo.output_scanline);
                    auto* line = static_cast<uint8_t*>(rec.writeLineProc(rec.writeLineContext, y));
                    if (!line)
                        longjmp(err.jump, 1);
                    JSAMPROW row = direct ? line : scratch.data();
                    jpeg_read_scanlines(&cinfo, &row, 1);
                    if (direct) {
                        for (int x = 0; x < w; ++x)
                            line[4 * x + 3] = 0; // opaque
                    } else {
                        if (cmyk) {
                            // Adobe writes inverted CMYK; the product of ink and key is the colour.
                            const bool inverted = cinfo.saw_Adobe_marker;
                            for (int x = 0; x < w; ++x) {
                                uint8_t* p = &scratch[4 * size_t(x)];
                                const unsigned k = inverted ? p[3] : 255 - p[3];
                                for (int c = 0; c < 3; ++c) {
                                    const unsigned v = inverted ? p[c] : 255 - p[c];
                                    scratch[3 * size_t(x) + c] = uint8_t((v * k + 127) / 255);
                                }
                            }
                        }
                        fileRowToHost(scratch.data(), rgb, destType, line, w);
                    }
                    if (rec.writeUnlockProc)
                        rec.writeUnlockProc(rec.writeLineContext, y);
                    progress.row(y + 1);
                }
                jpeg_finish_decompress(&cinfo);
                progress.finish();
                if (err.truncated)
                    answer = fmt::kBadFile;
            }
        }
        return answer;
    });
}

int jpegReadXmp(cbl::_FormatRecord& rec)
{
    std::string xmp;
    const int answer = readJpeg(rec, false, [&](jpeg_decompress_struct& cinfo, ErrorManager&) {
        for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
            if (isXmp(m)) {
                xmp.assign(reinterpret_cast<const char*>(m->data) + kXmpIdSize, m->data_length - kXmpIdSize);
                break;
            }
        }
        return fmt::kLoaded;
    });
    return answer == fmt::kLoaded ? copyXmpToHost(rec, xmp) : answer;
}

namespace {

void writeMetadata(j_compress_ptr cinfo, const cbl::_FormatRecord& rec, double dpi)
{
    const std::vector<uint8_t> exif = exifForWrite(rec, dpi);
    if (!exif.empty() && exif.size() + 6 <= 65533) {
        std::vector<uint8_t> app1(6);
        std::memcpy(app1.data(), "Exif\0\0", 6);
        app1.insert(app1.end(), exif.begin(), exif.end());
        jpeg_write_marker(cinfo, JPEG_APP0 + 1, app1.data(), unsigned(app1.size()));
    }
    if (rec.xmpPacket && *rec.xmpPacket) {
        const size_t n = std::strlen(rec.xmpPacket);
        if (n + kXmpIdSize <= 65533) {
            std::vector<uint8_t> app1(kXmpId, kXmpId + kXmpIdSize);
            app1.insert(app1.end(), rec.xmpPacket, rec.xmpPacket + n);
            jpeg_write_marker(cinfo, JPEG_APP0 + 1, app1.data(), unsigned(app1.size()));
        }
    }
    const unsigned char* icc = nullptr;
    int iccSize = 0;
    if (iccToEmbed(rec, icc, iccSize))
        jpeg_write_icc_profile(cinfo, icc, unsigned(iccSize));
}

void setupCompress(jpeg_compress_struct& cinfo, int w, int h, double dpi)
{
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, currentSettings().jpegQuality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 1;
    const long d = dpi > 0 && dpi < 65535 ? long(dpi + 0.5) : 72;
    cinfo.X_density = cinfo.Y_density = UINT16(d);
}

} // namespace

int jpegSave(cbl::_FormatRecord& rec)
{
    const int w = rec.width, h = rec.height;
    const int32_t type = rec.dataPixelType;
    if (w <= 0 || h <= 0 || w > kMaxJpegSide || h > kMaxJpegSide || !rec.readLineProc || !isHostLayout(type))
        return fmt::kNotThisFormat;
    cbl::SafeFile out;
    if (!out.open(nativePath(rec.path), cbl::SafeFile::kReadableByAll))
        return fmt::kNotThisFormat;
    const double dpi = rec.xResolution > 0 ? fromFixedDpi(rec.xResolution) : 72.0;
    const volatile bool transform = rec.cmsTransform && rec.cmsLineProc && type == 4;
    std::vector<uint8_t> copy(transform ? size_t(w) * 4 : 0);
    std::vector<uint8_t> rgb(size_t(w) * 3);

    jpeg_compress_struct cinfo;
    ErrorManager err;
    initErrors(err);
    cinfo.err = &err.mgr;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return fmt::kNotThisFormat;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out.file());
    setupCompress(cinfo, w, h, dpi);
    jpeg_start_compress(&cinfo, TRUE);
    writeMetadata(&cinfo, rec, dpi);
    RowProgress progress(rec, h, RowProgress::Direction::Write);
    for (int y = 0; y < h; ++y) {
        const void* line = rec.readLineProc(rec.readLineContext, y);
        if (!line)
            longjmp(err.jump, 1);
        if (transform) {
            // The host's row is the panorama itself; only a copy is converted.
            std::memcpy(copy.data(), line, copy.size());
            rec.cmsLineProc(rec.cmsTransform, copy.data(), w);
            hostRowToFile(copy.data(), type, rgb.data(), SampleKind::u8, 3, w);
        } else {
            hostRowToFile(line, type, rgb.data(), SampleKind::u8, 3, w);
        }
        if (rec.readUnlockProc)
            rec.readUnlockProc(rec.readLineContext, y);
        JSAMPROW row = rgb.data();
        jpeg_write_scanlines(&cinfo, &row, 1);
        progress.row(y + 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    progress.finish();
    return out.commit(true) ? fmt::kLoaded : fmt::kNotThisFormat;
}

int jpegEncodeMemory(cbl::_FormatRecord& rec)
{
    const int w = rec.bufferWidth, h = rec.bufferHeight;
    const auto* pixels = static_cast<const uint8_t*>(rec.buffer);
    if (!pixels || w <= 0 || h <= 0 || w > kMaxJpegSide || h > kMaxJpegSide)
        return fmt::kNotThisFormat;
    unsigned char* buf = nullptr; // grown by the library; its address keeps it in memory
    unsigned long size = 0;
    std::vector<uint8_t> rgb(size_t(w) * 3);

    jpeg_compress_struct cinfo;
    ErrorManager err;
    initErrors(err);
    cinfo.err = &err.mgr;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buf);
        return fmt::kNotThisFormat;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buf, &size);
    setupCompress(cinfo, w, h, 72);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < h; ++y) {
        hostRowToFile(pixels + size_t(y) * w * 4, 4, rgb.data(), SampleKind::u8, 3, w);
        JSAMPROW row = rgb.data();
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (size > 0x7fffffff) {
        std::free(buf);
        return fmt::kNotThisFormat;
    }
    rec.buffer = buf;
    rec.bufferWidth = int32_t(size);
    return fmt::kLoaded;
}

int jpegFreeMemory(cbl::_FormatRecord& rec)
{
    std::free(rec.buffer);
    rec.buffer = nullptr;
    return fmt::kLoaded;
}

} // namespace vxfmt
