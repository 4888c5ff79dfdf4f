/*
 * Loads and saves PNG images through libpng, moving pixels row by row between the file and the
 * line callbacks of the host's record. Loading and XMP reading both go through readPng, which
 * checks chunk lengths, reads the header and hands over to a callable; both saves go through
 * writePng, which asks a callable for each row. libpng errors do not return: they jump to the
 * setjmp point in those two frames and skip destructors, so row buffers live in the caller or are
 * made before that point. Without a destination, pngLoad stops after size, type, resolution and
 * metadata.
 */
#include "platform/formats/png_format.h"

#include "common/safe_file.h"
#include "platform/formats/exif_io.h"
#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <png.h>

namespace vxfmt {

namespace fmt = cbl::format;

namespace {

constexpr char kXmpKey[] = "XML:com.adobe.xmp";

// libpng expects an error handler not to return. The jump lands at the setjmp of readPng or
// writePng, which frees the structs and answers with a failure.
void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

FILE* openPng(const cbl::_FormatRecord& rec)
{
    static const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    return openWithMagic(rec, kSignature, sizeof kSignature);
}

// ppm cannot hold every dpi exactly; values within the rounding step are whole dpi.
double dpiFromPpm(png_uint_32 ppm)
{
    // 72 dpi is stored as 2835 ppm, which reads back as 72.009 and snaps to 72. Half a ppm is
    // 0.0127 dpi, just inside the tolerance.
    const double dpi = ppm * 0.0254;
    const double whole = std::round(dpi);
    return std::fabs(dpi - whole) <= 0.0128 ? whole : dpi;
}

std::string findXmp(png_structp png, png_infop info)
{
    png_textp texts = nullptr;
    int n = 0;
    png_get_text(png, info, &texts, &n);
    for (int i = 0; i < n; ++i) {
        if (texts[i].key && std::strcmp(texts[i].key, kXmpKey) == 0 && texts[i].text) {
            // libpng keeps the length of an iTXt entry in itxt_length and that of tEXt and zTXt in
            // text_length; the compression value tells which kind it is.
            const size_t len = texts[i].compression >= PNG_ITXT_COMPRESSION_NONE ? texts[i].itxt_length : texts[i].text_length;
            return std::string(texts[i].text, len);
        }
    }
    return {};
}

constexpr png_uint_32 kMaxChunkAlloc = 16u << 20;

png_structp newReader()
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png) {
        // Larger sides become libpng errors while the header is read, so width and height fit an
        // int and row sizes cannot overflow.
        png_set_user_limits(png, kMaxSide, kMaxSide);
        png_set_chunk_malloc_max(png, kMaxChunkAlloc);
    }
    return png;
}

uint32_t bigEndian32(const unsigned char* b)
{
    // Widened before the shift, since a byte of 128 or more shifted by 24 would overflow a signed
    // int.
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// libpng allocates some chunks (eXIf) at their stated length without its chunk limit. Before
// it reads the header, every chunk up to the image data must fit in the file, and eXIf in
// the limit. The file is left just after the signature.
bool chunkLengthsFit(FILE* file)
{
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(file);
    bool fits = end >= start;
    int64_t pos = start;
    while (fits) {
        unsigned char head[8];
        if (std::fseek(file, long(pos), SEEK_SET) != 0 || std::fread(head, 1, 8, file) != 8)
            break; // a short file is libpng's to report
        const uint32_t length = bigEndian32(head);
        // A chunk takes its length plus 12 bytes for the length field, type and checksum. IHDR
        // with 13 data bytes at position 8 puts the next chunk at 8 + 25 = 33. The sum is done in
        // 64 bits, so a length near the 31-bit limit cannot wrap.
        if (length > 0x7fffffffu || int64_t(length) + 12 > int64_t(end) - pos ||
            (std::memcmp(head + 4, "eXIf", 4) == 0 && length > kMaxChunkAlloc)) {
            fits = false;
            break;
        }
        if (std::memcmp(head + 4, "IDAT", 4) == 0 || std::memcmp(head + 4, "IEND", 4) == 0)
            break;
        pos += int64_t(length) + 12;
    }
    return std::fseek(file, start, SEEK_SET) == 0 && fits;
}

// afterInfo runs in a frame of its own: none of its C++ objects may live in the frame that
// setjmp returns to, where the optimiser could keep them in registers the jump clobbers.
template <typename AfterInfo>
__attribute__((noinline)) int runAfterInfo(AfterInfo& afterInfo, png_structp png, png_infop info)
{
    return afterInfo(png, info);
}

// Shared frame of both readers: afterInfo(png, info) runs once the header is read and
// gives the answer. libpng's errors longjmp back here past afterInfo, so what must be
// freed lives in the caller.
template <typename AfterInfo>
int readPng(const cbl::_FormatRecord& rec, AfterInfo afterInfo)
{
    FILE* file = openPng(rec);
    if (!file)
        return fmt::kNotThisFormat;
    if (!chunkLengthsFit(file)) {
        std::fclose(file);
        return fmt::kBadFile;
    }
    png_structp png = newReader();
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // info is null when either struct could not be made, and png_destroy_read_struct accepts a
    // null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(file);
        return fmt::kBadFile;
    }
    // Must come before the reading calls below, whose errors jump here. png, info and file are not
    // changed after it, so their values are still defined when a jump returns.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return fmt::kBadFile;
    }
    png_init_io(png, file);
    // openPng has already consumed the 8 signature bytes.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const int answer = runAfterInfo(afterInfo, png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return answer;
}

} // namespace

int pngLoad(cbl::_FormatRecord& rec)
{
    // Taken before the header overwrites rec.width and rec.height: on entry the record describes
    // the host's destination.
    const int destWidth = rec.width, destHeight = rec.height;
    const int32_t destType = rec.pixelType;
    const bool wantPixels = hasDestination(rec);
    std::vector<uint8_t> rows; // one row, or the whole image when interlaced
    return readPng(rec, [&](png_structp png, png_infop info) {
        const int w = int(png_get_image_width(png, info)), h = int(png_get_image_height(png, info));
        const int depth = png_get_bit_depth(png, info);
        const int color = png_get_color_type(png, info);
        const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        const bool alpha = (color & PNG_COLOR_MASK_ALPHA) || trns;
        const bool grey = !(color & PNG_COLOR_MASK_COLOR);
        const bool sixteen = depth == 16;
        rec.width = w;
        rec.height = h;
        // Alpha outranks grey, so grey with alpha gets the same code as RGB with alpha, and a
        // palette counts as colour. Depths of 1, 2 and 4 take the 8-bit codes.
        rec.filePixelType = alpha ? (sixteen ? 4096 : 4) : grey ? (sixteen ? 262144 : 256) : (sixteen ? 1024 : 1);
        png_uint_32 rx = 0, ry = 0;
        int unit = 0;
        // Stays 0 unless pHYs is given per metre; with an unknown unit the chunk holds only an
        // aspect ratio.
        rec.xResolution = rec.yResolution = 0;
        if (png_get_pHYs(png, info, &rx, &ry, &unit) && unit == PNG_RESOLUTION_METER) {
            rec.xResolution = toFixedDpi(dpiFromPpm(rx));
            rec.yResolution = toFixedDpi(dpiFromPpm(ry));
        }
        png_charp iccName = nullptr;
        int iccCompression = 0;
        png_bytep icc = nullptr;
        png_uint_32 iccSize = 0;
        if (png_get_iCCP(png, info, &iccName, &iccCompression, &icc, &iccSize))
            deliverIcc(rec, icc, iccSize);
        png_bytep exif = nullptr;
        png_uint_32 exifSize = 0;
        if (png_get_eXIf_1(png, info, &exifSize, &exif) && exif)
            reportExifTags(rec, exif, exifSize);

        int answer = fmt::kLoaded;
        if (wantPixels) {
            // Nothing is scaled or cropped, so the destination must match the file's size exactly.
            // On a mismatch the answer is kBadFile, although size and metadata are already in the
            // record.
            if (destWidth != w || destHeight != h || !isHostLayout(destType)) {
                answer = fmt::kBadFile;
            } else {
                // These calls only register conversions: png_read_update_info must follow them,
                // and channels and row bytes must be asked for after it. A 100-pixel 8-bit palette
                // row with tRNS then has 4 channels and 400 bytes.
                png_set_palette_to_rgb(png);
                png_set_expand_gray_1_2_4_to_8(png);
                png_set_tRNS_to_alpha(png);
                if (sixteen)
                    png_set_swap(png);
                const int passes = png_set_interlace_handling(png);
                png_read_update_info(png, info);
                const FileSamples layout{sixteen ? SampleKind::u16 : SampleKind::u8, int(png_get_channels(png, info))};
                const size_t rowBytes = png_get_rowbytes(png, info);
                // Each interlace pass adds pixels to rows left by earlier passes, so all rows must
                // stay in memory until the last one. 20000 x 20000 RGB at 8 bits would need 1.2
                // billion bytes, over kMaxBuffer, while the same image without interlacing needs
                // one row of 60000.
                const bool whole = passes > 1;
                if (int64_t(rowBytes) * (whole ? h : 1) > kMaxBuffer)
                    png_longjmp(png, 1);
                rows.resize(rowBytes * (whole ? size_t(h) : 1));
                if (whole) {
                    for (int p = 0; p < passes; ++p)
                        for (int y = 0; y < h; ++y)
                            png_read_row(png, rows.data() + rowBytes * size_t(y), nullptr);
                }
                RowProgress progress(rec, h);
                for (int y = 0; y < h; ++y) {
                    uint8_t* src = rows.data() + (whole ? rowBytes * size_t(y) : 0);
                    // Decoded before the host's line is requested, so a libpng error here cannot
                    // jump away with that line still held.
                    if (!whole)
                        png_read_row(png, src, nullptr);
                    void* line = rec.writeLineProc(rec.writeLineContext, y);
                    if (!line)
                        png_longjmp(png, 1);
                    fileRowToHost(src, layout, destType, line, w);
                    if (rec.writeUnlockProc)
                        rec.writeUnlockProc(rec.writeLineContext, y);
                    progress.row(y + 1);
                }
                progress.finish();
            }
        }
        return answer;
    });
}

int pngReadXmp(cbl::_FormatRecord& rec)
{
    std::string xmp;
    const int answer = readPng(rec, [&](png_structp png, png_infop info) {
        xmp = findXmp(png, info);
        return fmt::kLoaded;
    });
    // A file without XMP reads without error and still ends as kNotThisFormat, the answer
    // copyXmpToHost gives for an empty string.
    return answer == fmt::kLoaded ? copyXmpToHost(rec, xmp) : answer;
}

namespace {

void setResolution(png_structp png, png_infop info, int32_t fixed)
{
    // Both axes get the same value. Zero or a negative number means 72 dpi, and 72 / 0.0254 + 0.5
    // truncates to 2835 ppm.
    const double dpi = fixed > 0 ? fromFixedDpi(fixed) : 72.0;
    const auto ppm = png_uint_32(dpi / 0.0254 + 0.5);
    png_set_pHYs(png, info, ppm, ppm, PNG_RESOLUTION_METER);
}

// Shared frame of both writers; fillRow hands each file row.
template <typename FillRow>
int writePng(cbl::_FormatRecord& rec, int depth, int color, size_t rowBytes, bool metadata, FillRow fillRow)
{
    const int w = rec.width, h = rec.height;
    cbl::SafeFile out;
    if (!out.open(nativePath(rec.path), cbl::SafeFile::kReadableByAll))
        return fmt::kNotThisFormat;
    std::vector<uint8_t> row(rowBytes);
    const std::vector<uint8_t> exif = metadata ? exifForWrite(rec, fromFixedDpi(rec.xResolution)) : std::vector<uint8_t>();
    png_text xmpText{};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return fmt::kNotThisFormat;
    }
    // out, row and exif already exist here, so a jump back leaves them whole and the return
    // destroys them normally.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return fmt::kNotThisFormat;
    }
    png_init_io(png, out.file());
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), depth, color, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    setResolution(png, info, rec.xResolution);
    if (metadata) {
        const unsigned char* icc = nullptr;
        int iccSize = 0;
        if (iccToEmbed(rec, icc, iccSize))
            png_set_iCCP(png, info, "ICC profile", PNG_COMPRESSION_TYPE_BASE, icc, png_uint_32(iccSize));
        if (rec.xmpPacket && *rec.xmpPacket) {
            xmpText.compression = PNG_ITXT_COMPRESSION_NONE;
            xmpText.key = const_cast<char*>(kXmpKey);
            xmpText.text = const_cast<char*>(rec.xmpPacket);
            xmpText.itxt_length = std::strlen(rec.xmpPacket);
            png_set_text(png, info, &xmpText, 1);
        }
        // With no EXIF data the chunk is left out; PNG limits chunk lengths to 31 bits.
        if (!exif.empty() && exif.size() < 0x7fffffff)
            png_set_eXIf_1(png, info, png_uint_32(exif.size()), const_cast<png_bytep>(exif.data()));
    }
    png_write_info(png, info);
    // Set once the header is out and before the first row: rows arrive little-endian and PNG
    // stores big-endian samples.
    if (depth == 16)
        png_set_swap(png);
    RowProgress progress(rec, h, RowProgress::Direction::Write);
    for (int y = 0; y < h; ++y) {
        // fillRow reports failure through its result instead of jumping itself, so its own frame
        // is left normally.
        if (!fillRow(y, row.data()))
            png_longjmp(png, 1);
        png_write_row(png, row.data());
        progress.row(y + 1);
    }
    png_write_end(png, nullptr); // the info chunks were written before the image data
    png_destroy_write_struct(&png, &info);
    progress.finish();
    // Reached only after png_write_end has succeeded; a failed row or write returns earlier,
    // without a commit.
    return out.commit(true) ? fmt::kLoaded : fmt::kNotThisFormat;
}

// Bounds the row size too: at most 1 << 20 pixels of 8 bytes, so the size_t products in the
// callers cannot overflow.
bool validSize(const cbl::_FormatRecord& rec)
{
    return rec.width > 0 && rec.height > 0 && rec.width <= kMaxSide && rec.height <= kMaxSide && rec.readLineProc;
}

} // namespace

int pngSave(cbl::_FormatRecord& rec)
{
    const int32_t type = rec.dataPixelType;
    if (!validSize(rec) || !isHostLayout(type))
        return fmt::kNotThisFormat;
    // Host layouts other than pixRGBA8 are written with 16 bits per sample. A 100-pixel row is
    // then 100 * 4 * 2 = 800 bytes instead of 400.
    const bool eight = type == int32_t(cbl::tPixelType::pixRGBA8);
    const SampleKind kind = eight ? SampleKind::u8 : SampleKind::u16;
    const int w = rec.width;
    return writePng(rec, eight ? 8 : 16, PNG_COLOR_TYPE_RGB_ALPHA, size_t(w) * 4 * sampleBytes(kind), true,
                    [&](int y, uint8_t* row) {
                        const void* line = rec.readLineProc(rec.readLineContext, y);
                        if (!line)
                            return false;
                        hostRowToFile(line, type, row, kind, 4, w);
                        if (rec.readUnlockProc)
                            rec.readUnlockProc(rec.readLineContext, y);
                        return true;
                    });
}

int pngSaveBitmap(cbl::_FormatRecord& rec)
{
    if (!validSize(rec) || rec.dataPixelType != int32_t(cbl::tPixelType::pixBinary))
        return fmt::kNotThisFormat;
    // Rows are padded to whole bytes: 10 pixels give (10 + 7) / 8 = 2. The host's line must hold
    // at least that many, as they are copied unconverted.
    const size_t stride = (size_t(rec.width) + 7) / 8;
    // Bits are stored most significant first, set bits white: exactly PNG's 1-bit grey.
    return writePng(rec, 1, PNG_COLOR_TYPE_GRAY, stride, false, [&](int y, uint8_t* row) {
        const void* line = rec.readLineProc(rec.readLineContext, y);
        if (!line)
            return false;
        std::memcpy(row, line, stride);
        if (rec.readUnlockProc)
            rec.readUnlockProc(rec.readLineContext, y);
        return true;
    });
}

} // namespace vxfmt
