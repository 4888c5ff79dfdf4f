#include "platform/formats/jpeg_format.h"

#include "common/cpu_count.h"
#include "common/jpeg_data_end.h"
#include "common/safe_file.h"
#include "platform/formats/exif_io.h"
#include "platform/formats/format_settings.h"
#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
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
    if (level < 0 && cbl::jpegDataEndsEarly(err->mgr.msg_code)) {
        err->truncated = true;
        (*cinfo->err->error_exit)(cinfo);
    }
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

void setupCompress(jpeg_compress_struct& cinfo, int w, int h, double dpi, int quality = currentSettings().jpegQuality)
{
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.density_unit = 1;
    const long d = dpi > 0 && dpi < 65535 ? long(dpi + 0.5) : 72;
    cinfo.X_density = cinfo.Y_density = UINT16(d);
}

// ---- the striped write -----------------------------------------------------------------------
// A large image is cut into strips of whole MCU rows, encoded on threads of their own with the
// same tables, and joined as the restart intervals of one baseline scan: each strip starts from
// fresh DC predictors, exactly as a decoder does after a restart marker, so the file decodes to
// the same pixels as one pass would give, and the encoding keeps up with rows that arrive from
// many workers at once.

constexpr int kStripRows = 64;               // four MCU rows of 2x2 subsampled colour
constexpr int64_t kStripedMinPixels = 1 << 20; // below this one pass is as quick

bool stripedWrite(int w, int h) { return h >= 4 * kStripRows && int64_t(w) * h >= kStripedMinPixels; }

// One strip as a JPEG of its own in out; the first strip (meta given) carries the markers.
bool encodeStrip(const uint8_t* rgb, int w, int rows, double dpi, int quality, unsigned restartInterval,
                 const cbl::_FormatRecord* meta, std::vector<uint8_t>& out)
{
    jpeg_compress_struct cinfo;
    ErrorManager err;
    initErrors(err);
    cinfo.err = &err.mgr;
    unsigned char* buf = nullptr; // grown by the library
    unsigned long size = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buf);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buf, &size);
    setupCompress(cinfo, w, rows, dpi, quality);
    cinfo.restart_interval = restartInterval;
    jpeg_start_compress(&cinfo, TRUE);
    if (meta)
        writeMetadata(&cinfo, *meta, dpi);
    for (int y = 0; y < rows; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + size_t(y) * size_t(w) * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    bool ok = buf && size > 0;
    if (ok) {
        try {
            out.assign(buf, buf + size);
        } catch (...) {
            ok = false;
        }
    }
    std::free(buf);
    return ok;
}

// Where a strip's entropy-coded data starts (after its scan header) and the offset of its image
// height in the frame header; false for a stream not laid out as our encoder writes it.
bool scanLayout(const std::vector<uint8_t>& j, size_t& dataStart, size_t& heightAt)
{
    heightAt = 0;
    size_t i = 2; // after SOI
    while (i + 4 <= j.size()) {
        if (j[i] != 0xFF)
            return false;
        const uint8_t marker = j[i + 1];
        const size_t length = size_t(j[i + 2]) << 8 | j[i + 3];
        if (length < 2 || i + 2 + length > j.size())
            return false;
        if (marker == 0xC0 && length >= 7)
            heightAt = i + 5;
        if (marker == 0xDA) {
            dataStart = i + 2 + length;
            return heightAt != 0;
        }
        i += 2 + length;
    }
    return false;
}

// Strips in order with their restart markers, the first one's frame header given the whole
// image's height; the file ends with EOI.
class StripJoiner {
public:
    StripJoiner(FILE* file, int height) : file_(file), height_(height) {}
    bool add(const std::vector<uint8_t>& strip)
    {
        size_t dataStart = 0, heightAt = 0;
        const size_t n = strip.size();
        if (!scanLayout(strip, dataStart, heightAt) || n < dataStart + 2 || strip[n - 2] != 0xFF ||
            strip[n - 1] != 0xD9)
            return false;
        if (count_ == 0) {
            std::vector<uint8_t> head(strip.begin(), strip.begin() + std::ptrdiff_t(n - 2));
            head[heightAt] = uint8_t(height_ >> 8);
            head[heightAt + 1] = uint8_t(height_ & 0xFF);
            if (!put(head.data(), head.size()))
                return false;
        } else {
            const uint8_t restart[2] = {0xFF, uint8_t(0xD0 + ((count_ - 1) & 7))};
            if (!put(restart, 2) || !put(strip.data() + dataStart, n - 2 - dataStart))
                return false;
        }
        ++count_;
        return true;
    }
    bool finish()
    {
        static const uint8_t eoi[2] = {0xFF, 0xD9};
        return count_ > 0 && put(eoi, 2) && std::fflush(file_) == 0;
    }

private:
    bool put(const uint8_t* data, size_t n) { return std::fwrite(data, 1, n, file_) == n; }
    FILE* file_;
    int height_;
    int count_ = 0;
};

// Rows are read and converted on the calling thread in order, as the host hands them out;
// strips go to the encoder threads and come back in order to the joiner.
int saveStriped(cbl::_FormatRecord& rec, cbl::SafeFile& out, double dpi, bool transform)
{
    const int w = rec.width, h = rec.height;
    const int32_t type = rec.dataPixelType;
    const int quality = currentSettings().jpegQuality;
    const int strips = (h + kStripRows - 1) / kStripRows;
    const unsigned mcusPerRow = unsigned((w + 15) / 16);
    const unsigned interval = mcusPerRow * unsigned(kStripRows / 16);
    const int threads = std::clamp(cbl::usableCpuCount(), 1, 8);
    const int inFlightLimit = 2 * threads; // strips read but not yet joined

    struct Strip {
        std::vector<uint8_t> rgb;
        int rows = 0;
        std::vector<uint8_t> coded;
        bool encoded = false, failed = false;
    };
    std::vector<Strip> slots(static_cast<size_t>(strips));
    std::mutex mutex;
    std::condition_variable changed;
    int readStrips = 0;   // strips whose rows are all in
    int takenStrips = 0;  // strips an encoder has taken
    int joinedStrips = 0; // strips written to the file
    bool stop = false;

    const auto encoder = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stop || takenStrips < readStrips; });
            if (takenStrips >= readStrips)
                return; // stopped with nothing left
            Strip& strip = slots[size_t(takenStrips)];
            const bool first = takenStrips == 0;
            ++takenStrips;
            lock.unlock();
            const bool ok = encodeStrip(strip.rgb.data(), w, strip.rows, dpi, quality, interval,
                                        first ? &rec : nullptr, strip.coded);
            std::vector<uint8_t>().swap(strip.rgb);
            lock.lock();
            strip.encoded = true;
            strip.failed = !ok;
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    bool ok = true;
    bool noRoomForThread = false;
    try {
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(encoder);
    } catch (...) {
        ok = false;
        noRoomForThread = true;
    }

    StripJoiner joiner(out.file(), h);
    // Writes the strips finished in order; false on a failed strip or write.
    const auto joinReady = [&](std::unique_lock<std::mutex>& lock, int upTo) {
        while (joinedStrips < upTo) {
            changed.wait(lock, [&] { return slots[size_t(joinedStrips)].encoded; });
            Strip& strip = slots[size_t(joinedStrips)];
            if (strip.failed)
                return false;
            lock.unlock();
            const bool written = joiner.add(strip.coded);
            std::vector<uint8_t>().swap(strip.coded);
            lock.lock();
            if (!written)
                return false;
            ++joinedStrips;
        }
        return true;
    };

    std::vector<uint8_t> copy(transform ? size_t(w) * 4 : 0);
    RowProgress progress(rec, h, RowProgress::Direction::Write);
    for (int s = 0; ok && s < strips; ++s) {
        {
            // Joins what is done while too many strips are out, so memory stays bounded.
            std::unique_lock<std::mutex> lock(mutex);
            while (ok && joinedStrips < s - inFlightLimit + 1)
                ok = joinReady(lock, joinedStrips + 1);
        }
        if (!ok)
            break;
        Strip& strip = slots[size_t(s)];
        strip.rows = std::min(kStripRows, h - s * kStripRows);
        try {
            strip.rgb.resize(size_t(strip.rows) * size_t(w) * 3);
        } catch (...) {
            ok = false;
            break;
        }
        for (int r = 0; r < strip.rows && ok; ++r) {
            const int y = s * kStripRows + r;
            const void* line = rec.readLineProc(rec.readLineContext, y);
            if (!line) {
                ok = false;
                break;
            }
            uint8_t* rgb = strip.rgb.data() + size_t(r) * size_t(w) * 3;
            if (transform) {
                std::memcpy(copy.data(), line, copy.size());
                rec.cmsLineProc(rec.cmsTransform, copy.data(), w);
                hostRowToFile(copy.data(), type, rgb, SampleKind::u8, 3, w);
            } else {
                hostRowToFile(line, type, rgb, SampleKind::u8, 3, w);
            }
            if (rec.readUnlockProc)
                rec.readUnlockProc(rec.readLineContext, y);
            progress.row(y + 1);
        }
        if (!ok)
            break;
        std::lock_guard<std::mutex> lock(mutex);
        readStrips = s + 1;
        changed.notify_all();
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (ok)
            ok = joinReady(lock, strips);
        stop = true;
        // Strips read but never taken are dropped: nothing waits for them.
        readStrips = takenStrips;
        changed.notify_all();
    }
    for (std::thread& t : pool)
        t.join();
    if (!ok || !joiner.finish()) {
        if (noRoomForThread) {
            // The host learns of a shortage from errno alone, so nothing may run after it.
            out.discard();
            errno = ENOMEM;
        }
        return fmt::kNotThisFormat;
    }
    progress.finish();
    return out.commit(true) ? fmt::kLoaded : fmt::kNotThisFormat;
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
    if (stripedWrite(w, h))
        return saveStriped(rec, out, dpi, transform);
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
